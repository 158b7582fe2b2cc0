/*
 * Runs one longer engine search for a move tried in a game position and words the result for
 * display. LookDeeper sets up the engine, searches the position after the move and has that search
 * turned into a move record; DeeperLookText then reads the record's depth, score and continuation.
 */
#include "analysis/deeper_look.h"

#include "annotations/move_label.h"
#include "analysis/candidate_tables.h"

#include <QCoreApplication>

std::optional<TMove*> LookDeeper(TEngineLink& link, const TGameState& state, int ply, const QString& coord,
                                 TMoveArena& records, const TMessageSink& message)
{
    if (ply < 0 || std::size_t(ply) >= state.Document.Line.Positions.size())
        return std::nullopt;
    const TResult<TEngineInfo> engine = EngineInit(link, EngineSettingsOf(state), message);
    if (!engine) {
        if (!engine.Error().isEmpty())
            message(engine.Error());
        return std::nullopt;
    }
    // The game's moves up to the position, then the tried one.
    const QStringList line = state.Document.Line.Coords.mid(0, ply) + QStringList{coord};
    // Both limits grow by the same factor, so a SearchMs of 1000 becomes 5000 here; the ask below
    // takes 100 percent of that for a single line.
    const TSearchLimit limit{state.Settings.SearchMs * kDeeperLookBudgets, state.Settings.SearchNodes * kDeeperLookBudgets};
    const TLinesArray lines =
        EngineAnalyse(link, line, {limit, engine.Value(), state.Document.StartFen}, message, {{}, 1, 100});
    if (lines.isEmpty())
        return std::nullopt;
    TMove* look = records.New();
    // Numbers and sides count on from the start position's, as the game's half-moves do.
    const int halfMoves = ply + state.Document.Start.SideToMove;
    // A start at move 10 with side 1 to move and ply 3 gives halfMoves 4: move 12, side 0.
    look->MoveNo = uint16_t(state.Document.Start.MoveNumber + halfMoves / 2);
    look->Side = uint8_t(halfMoves % 2);
    try {
        if (!AdoptReplySearch(lines, *look, coord, {state.Document.Line.Positions[std::size_t(ply)], nullptr, records, message, {coord}}))
            return std::nullopt;
    } catch (const TEngineOutputError& error) {
        message(error.Message());
        return std::nullopt;
    }
    return look;
}

QStringList DeeperLookText(const TMove& look, QChar decimalSeparator)
{
    QStringList text{QCoreApplication::translate("DeeperLook", "Подумав дольше (глубина %1): %2 — оценка %3")
                         .arg(look.Depth)
                         .arg(MoveLabel(look), FormatEvaluation(look.Score, look.Mate, decimalSeparator))};
    // Without an expected reply the list keeps just its first line.
    if (look.Next != nullptr)
        text << QCoreApplication::translate("DeeperLook", "Дальше ожидалось: %1").arg(MoveLine(look.Next, 10));
    return text;
}
