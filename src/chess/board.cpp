/*
 * Makes the standard start position and keeps a history that holds at least one position after
 * either reset, so that Last() has something to return.
 */
#include "chess/board.h"


TBoard InitialBoard()
{
    TBoard board;
    const char* back = "RNBQKBNR";
    for (int f = 0; f < 8; ++f) {
        const char file = char('a' + f);
        board.at(file, 1) = back[f];
        board.at(file, 2) = 'P';
        board.at(file, 7) = 'p';
        // Lowers White's letter for Black's piece on the same file: 'N' - 'A' + 'a' is 'n'.
        board.at(file, 8) = char(back[f] - 'A' + 'a');
    }
    return board;
}

void SetupBoard(TPositionHistory& history, std::size_t index)
{
    history.Positions[index] = InitialBoard();
}

void PushPosition(TPositionHistory& history)
{
    if (history.Positions.empty()) {
        history.Positions.emplace_back();
        SetupBoard(history, 0);
    } else {
        // The copy is the board the next half-move is then played on.
        history.Positions.push_back(history.Positions.back());
    }
}

void ResetHistory(TPositionHistory& history)
{
    history.Positions.clear();
    PushPosition(history);
}

void ResetHistory(TPositionHistory& history, const TBoard& start)
{
    history.Positions.assign(1, start);
}
