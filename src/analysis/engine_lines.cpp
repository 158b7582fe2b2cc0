/*
 * Replays lines of moves from a game position and writes engine lines as text. LinePositionOf is
 * the base: it checks a shown line move by move and gives the board, side and move number at its
 * end. Stored and freshly searched lines both end in BestLinesText, which reads a candidate
 * table's deepest row; a fresh answer is first parsed into a temporary table.
 */
#include "analysis/engine_lines.h"

#include "analysis/candidate_tables.h"
#include "annotations/move_label.h"
#include "chess/apply_move.h"
#include "chess/legal_moves.h"

namespace {

// How many half-moves of each line are written.
constexpr int kLineMoves = 10;

}  // namespace

std::optional<TLinePosition> LinePositionOf(const TGameState& state, const TShownLine& line)
{
    const TGameLine& game = state.Document.Line;
    if (line.Ply < 0 || std::size_t(line.Ply) >= game.Positions.size())
        return std::nullopt;
    TLinePosition position{state.Document.StartFen, game.Coords.mid(0, line.Ply), game.Positions[std::size_t(line.Ply)], 0, 1};
    const int start = state.Document.Start.SideToMove;
    // Counted from a White move, so parity gives the side and halving gives the move number: a
    // start with Black to move at 12, Ply 2 and one tried move make 4, which is White to move at
    // 14.
    int halfMoves = start + line.Ply;
    for (const QString& coord : line.Moves) {
        const QString last = position.Coords.isEmpty() ? QString() : position.Coords.last();
        // Legality is tested first, with the last move at hand for en passant, since ApplyMove
        // changes the board the next move is tested on.
        if (!IsLegalMove(position.Board, coord, halfMoves % 2, last) || !ApplyMove(coord, position.Board))
            return std::nullopt;
        position.Coords << coord;
        ++halfMoves;
    }
    position.Side = halfMoves % 2;
    position.MoveNo = state.Document.Start.MoveNumber + halfMoves / 2;
    return position;
}

QString ShownLineText(const TGameState& state, const TShownLine& line)
{
    // The board before the line's first move, where the numbering starts; the line itself is
    // replayed only to prove it playable.
    const std::optional<TLinePosition> at = LinePositionOf(state, {line.Ply, {}});
    if (!at || !LinePositionOf(state, line))
        return {};
    return CoordLineText(at->Board, at->MoveNo, at->Side, line.Moves, int(line.Moves.size()));
}

QStringList BestLinesText(const TCandidates& table, QChar decimalSeparator, int count)
{
    // The deepest row, in the review's order: the moves a deeper search
    // valued first, then the others as the table has them.
    QStringList text;
    for (const TMove* c : table.back()) {
        // Null entries are passed over before the count is tested, so they use up none of it.
        if (c == nullptr)
            continue;
        if (text.size() == count)
            break;
        text << QStringLiteral("%1 (%2) %3")
                    .arg(WhiteEvaluationText(c->Score, c->Mate, c->Side, decimalSeparator))
                    .arg(c->Depth)
                    .arg(MoveLine(c, kLineMoves));
    }
    return text;
}

QStringList StoredLinesText(const TGameState& state, const TShownLine& line)
{
    // A position the run searched is the one before a half-move it analysed.
    if (!line.Moves.isEmpty() || line.Ply < 0 || std::size_t(line.Ply) >= state.Result.Searches.size() ||
        std::size_t(line.Ply) >= state.Result.Moves.size())
        return {};
    return BestLinesText(state.Result.Moves[std::size_t(line.Ply)]->Candidates, state.Settings.DecimalSeparator);
}

QStringList SearchedLinesText(const QStringList& answer, const TLinePosition& position, QChar decimalSeparator, int count)
{
    TMoveArena records;
    TMove searched;
    searched.MoveNo = uint16_t(position.MoveNo);
    searched.Side = uint8_t(position.Side);
    // The move before the position, for an en passant capture in the lines.
    TMove previous;
    if (!position.Coords.isEmpty()) {
        previous.Coord = position.Coords.last();
        previous.Side = uint8_t(1 - position.Side);
    }
    // Played is empty, so no candidate is adopted as the played move and only the table is used.
    const TParseInput input{position.Board, position.Coords.isEmpty() ? nullptr : &previous, records, [](const QString&) {}, {}};
    if (!ParseEngineOutput(GroupEngineLines(answer), searched, input))
        return {};
    return BestLinesText(searched.Candidates, decimalSeparator, count);
}
