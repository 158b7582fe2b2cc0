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
    history.CurrentPosition = int(history.Positions.size());
    if (history.Positions.empty()) {
        history.Positions.emplace_back();
        SetupBoard(history, 0);
    } else {
        history.Positions.push_back(history.Positions.back());
    }
}

void ResetHistory(TPositionHistory& history)
{
    history.Positions.clear();
    PushPosition(history);
}

namespace {

bool WellFormed(const QString& coord)
{
    if (coord.size() != 4 && coord.size() != 5)
        return false;
    for (int i : {0, 2})
        if (!TBoard::IsSquare(char(coord[i].unicode()), coord[i + 1].unicode() - '0'))
            return false;
    return coord.size() == 4 || QStringLiteral("qrbn").contains(coord[4]);
}

}  // namespace

bool ApplyMove(QString coord, TBoard& board)
{
    if (!WellFormed(coord))
        return false;
    const char fromFile = char(coord[0].unicode()), toFile = char(coord[2].unicode());
    const int fromRank = coord[1].unicode() - '0', toRank = coord[3].unicode() - '0';
    const char piece = board.at(fromFile, fromRank);

    // Castling: the rook jumps first; the king moves below like any piece.
    struct Castle { const char* coord; char rookFrom, rookTo; int rank; };
    static const Castle castles[] = {{"e1g1", 'h', 'f', 1}, {"e1c1", 'a', 'd', 1},
                                     {"e8g8", 'h', 'f', 8}, {"e8c8", 'a', 'd', 8}};
    if (piece == 'K' || piece == 'k') {
        for (const Castle& c : castles) {
            if (coord == QLatin1String(c.coord)) {
                board.at(c.rookTo, c.rank) = board.at(c.rookFrom, c.rank);
                board.at(c.rookFrom, c.rank) = '\0';
                break;
            }
        }
    }

    // En passant: a pawn moving diagonally to an empty square takes the pawn beside it.
    if ((piece == 'P' || piece == 'p') && board.at(toFile, toRank) == '\0' && fromFile != toFile)
        board.at(toFile, fromRank) = '\0';

    board.at(toFile, toRank) = piece;
    board.at(fromFile, fromRank) = '\0';

    const char landed = board.at(toFile, toRank);
    if (coord.size() == 5 || (toRank == 8 && landed == 'P') || (toRank == 1 && landed == 'p')) {
        if (coord.size() == 4)
            coord += QLatin1Char('q');
        const char letter = char(coord[4].unicode());
        // The colour of the new piece follows the rank it lands on.
        board.at(toFile, toRank) = toRank == 8 ? char(letter - 'a' + 'A') : letter;
    }
    return true;
}
