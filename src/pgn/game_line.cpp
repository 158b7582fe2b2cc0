/*
 * Plays a game's half-moves out on a board one by one, naming them all but keeping coordinates and
 * positions only up to the first it cannot follow.
 */
#include "pgn/game_line.h"

#include "chess/apply_move.h"
#include "annotations/move_label.h"
#include "chess/legal_moves.h"

TGameLine ResolveGameLine(const std::vector<TMoveText>& moves, const TFenPosition& start,
                          const TFollowWhile& followWhile)
{
    TGameLine line;
    line.Positions.push_back(start.Board);
    bool following = true;
    for (std::size_t n = 0; n < moves.size(); ++n) {
        // With Black to move at move 12, k starts at 1: side 1, number 12; the next half-move gets
        // side 0, number 13.
        const std::size_t k = n + std::size_t(start.SideToMove);
        const int side = int(k % 2);
        const QString& san = moves[n].San;
        line.Names << MoveNumberPrefix(int(std::size_t(start.MoveNumber) + k / 2), side) + san;
        if (!following)
            continue;
        const QStringList legal =
            LegalCoordsForSan(san, line.Positions.back(), side, line.Coords.isEmpty() ? QString() : line.Coords.last(),
                              start.Chess960);
        // No match and several matches both stop the board for good; later moves are only named.
        following = legal.size() == 1;
        if (!following)
            continue;
        TBoard next = line.Positions.back();
        ApplyMove(legal[0], next);
        following = !followWhile || followWhile(next, int(line.Coords.size()) + 1);
        if (!following)
            continue;
        // Both lists grow together, so Positions stays one longer than Coords.
        line.Coords << legal[0];
        line.Positions.push_back(next);
    }
    return line;
}

TGameLine ReadGameLine(const QStringList& gameText, const TFenPosition& start, const TFollowWhile& followWhile)
{
    return ResolveGameLine(ReadGameMoveText(TTextLines(gameText.join(QLatin1Char('\n')))).Moves, start, followWhile);
}
