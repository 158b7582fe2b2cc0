#include "analysis/deeper_look.h"

#include "annotations/move_label.h"
#include "analysis/candidate_tables.h"

#include <QCoreApplication>

namespace {

// The look as the lines of a search of the position after `coord` value it;
// false when they finish no depth.
TResult<bool> ReadLook(const TLinesArray& lines, const TGameState& state, int ply, const QString& coord, TMove& look,
                       TMoveArena& records, const TMessageSink& message)
{
    // Numbers and sides count on from the start position's, as the game's half-moves do.
    const int halfMoves = ply + state.Document.Start.SideToMove;
    look.MoveNo = uint16_t(state.Document.Start.MoveNumber + halfMoves / 2);
    look.Side = uint8_t(halfMoves % 2);
    return AdoptReplySearch(lines, look, coord, {state.Document.Line.Positions[std::size_t(ply)], nullptr, records, message, {coord}});
}

}  // namespace

TResult<TMove*> LookDeeper(TEngineLink& link, const TGameState& state, int ply, const QString& coord,
                           TMoveArena& records, const TMessageSink& message, const TLookWatch& watch)
{
    if (ply < 0 || std::size_t(ply) >= state.Document.Line.Positions.size())
        return TError{QStringLiteral("No position %1 in the game").arg(ply), TErrorKind::Internal};
    const TResult<TEngineInfo> engine = EngineInit(link, EngineSettingsOf(state), message);
    if (!engine)
        return engine.Failure();
    // The game's moves up to the position, then the tried one.
    const QStringList line = state.Document.Line.Coords.mid(0, ply) + QStringList{coord};
    const TSearchLimit limit{state.Settings.SearchMs * kDeeperLookBudgets, state.Settings.SearchNodes * kDeeperLookBudgets};
    // What the search has found so far, read again at each deeper depth.
    int shownDepth = 0;
    link.WatchSearches({[&](const QStringList& sofar) {
                            if (!watch.Found)
                                return;
                            TMoveArena scratch;
                            TMove found;
                            const TResult<bool> read = ReadLook(GroupEngineLines(sofar), state, ply, coord, found, scratch, [](const QString&) {});
                            if (read && read.Value() && found.Depth > shownDepth) {
                                shownDepth = found.Depth;
                                watch.Found(DeeperLookText(found, state.Settings.DecimalSeparator));
                            }
                        },
                        watch.Stop});
    const TResult<TLinesArray> lines =
        EngineAnalyse(link, line, {limit, engine.Value(), state.Document.StartFen}, message, {{}, 1, 100});
    link.WatchSearches({});
    if (!lines)
        return lines.Failure();
    TMove* look = records.New();
    const TResult<bool> adopted = ReadLook(lines.Value(), state, ply, coord, *look, records, message);
    if (!adopted)
        return adopted.Failure();
    if (!adopted.Value())
        return TError{QCoreApplication::translate("DeeperLook", "Движок не закончил ни одной глубины поиска: оценки нет."),
                      TErrorKind::EngineOutput};
    return look;
}

QStringList DeeperLookText(const TMove& look, QChar decimalSeparator)
{
    QStringList text{QCoreApplication::translate("DeeperLook", "Подумав дольше (глубина %1): %2 — оценка %3")
                         .arg(look.Depth)
                         .arg(MoveLabel(look), FormatEvaluation(look.Score, look.Mate, decimalSeparator))};
    if (look.Next != nullptr)
        text << QCoreApplication::translate("DeeperLook", "Дальше ожидалось: %1").arg(MoveLine(look.Next, 10));
    return text;
}
