/*
 * Values the last move of a tried line by searching the position after it for longer than usual.
 * LookDeeper replays the line, runs the search and reads the answer into a record in the caller's
 * arena. While the search runs, a callback reads the partial answer the same way, but into
 * throwaway records, and hands on only text.
 */
#include "analysis/deeper_look.h"

#include "annotations/move_label.h"
#include "analysis/candidate_tables.h"
#include "analysis/engine_lines.h"

#include <QCoreApplication>

namespace {

// The look as the lines of a search of the position after `coord` value
// it, in `before` (the position the move is made in); false when they finish no depth.
TResult<bool> ReadLook(const TLinesArray& lines, const TLinePosition& before, const QString& coord, TMove& look,
                       TMoveArena& records, const TMessageSink& message)
{
    // The parse input carries neither move number nor side, so the record gets them here.
    look.MoveNo = uint16_t(before.MoveNo);
    look.Side = uint8_t(before.Side);
    return AdoptReplySearch(lines, look, coord, {before.Board, nullptr, records, message, {coord}});
}

}  // namespace

TResult<TMove*> LookDeeper(TEngineLink& link, const TGameState& state, const TShownLine& tried, TMoveArena& records,
                           const TMessageSink& message, const TLookWatch& watch)
{
    const std::optional<TLinePosition> before =
        tried.Moves.isEmpty() ? std::nullopt : LinePositionOf(state, {tried.Ply, tried.Moves.mid(0, tried.Moves.size() - 1)});
    // The first test catches an empty line or a bad earlier move; replaying the whole line also
    // proves the last move legal.
    if (!before || !LinePositionOf(state, tried))
        return TError{QStringLiteral("No line %1 from position %2 of the game").arg(tried.Moves.join(QLatin1Char(' '))).arg(tried.Ply),
                      TErrorKind::Internal};
    const QString coord = tried.Moves.last();
    const TResult<TEngineInfo> engine = EngineInit(link, EngineSettingsOf(state), message);
    if (!engine)
        return engine.Failure();
    const QStringList line = before->Coords + QStringList{coord};
    // With 2000 ms a half-move and a factor of 5 the search gets 10000 ms; a node budget grows
    // alike.
    const TSearchLimit limit{state.Settings.SearchMs * kDeeperLookBudgets, state.Settings.SearchNodes * kDeeperLookBudgets};
    // What the search has found so far, read again at each deeper depth.
    int shownDepth = 0;
    link.WatchSearches({[&](const QStringList& sofar) {
                            if (!watch.Found)
                                return;
                            // A fresh arena for each reading keeps partial records out of the
                            // caller's; the text is made before it goes.
                            TMoveArena scratch;
                            TMove found;
                            const TResult<bool> read = ReadLook(GroupEngineLines(sofar), *before, coord, found, scratch, [](const QString&) {});
                            // After depth 12 has been shown, another reading at 12 stays silent
                            // and 13 is passed on.
                            if (read && read.Value() && found.Depth > shownDepth) {
                                shownDepth = found.Depth;
                                watch.Found(DeeperLookText(found, state.Settings.DecimalSeparator));
                            }
                        },
                        watch.ShouldStop});
    const TResult<TLinesArray> lines =
        EngineAnalyse(link, line, {limit, engine.Value(), state.Document.StartFen}, message, {{}, 1, 100});
    // The watch refers to locals of this function, so it is replaced before they go, also when the
    // search failed.
    link.WatchSearches({});
    if (!lines)
        return lines.Failure();
    TMove* look = records.New();
    const TResult<bool> adopted = ReadLook(lines.Value(), *before, coord, *look, records, message);
    if (!adopted)
        return adopted.Failure();
    // The answer could be read but held no finished depth, as when a search is stopped very early.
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
