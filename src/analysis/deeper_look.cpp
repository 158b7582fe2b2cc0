#include "analysis/deeper_look.h"

#include "annotations/move_label.h"
#include "analysis/candidate_tables.h"

#include <QCoreApplication>

TResult<TMove*> LookDeeper(TEngineLink& link, const TGameState& state, int ply, const QString& coord,
                           TMoveArena& records, const TMessageSink& message)
{
    if (ply < 0 || std::size_t(ply) >= state.Document.Line.Positions.size())
        return TError{QStringLiteral("No position %1 in the game").arg(ply), TErrorKind::Internal};
    const TResult<TEngineInfo> engine = EngineInit(link, EngineSettingsOf(state), message);
    if (!engine)
        return engine.Failure();
    // The game's moves up to the position, then the tried one.
    const QStringList line = state.Document.Line.Coords.mid(0, ply) + QStringList{coord};
    const TSearchLimit limit{state.Settings.SearchMs * kDeeperLookBudgets, state.Settings.SearchNodes * kDeeperLookBudgets};
    const TResult<TLinesArray> lines =
        EngineAnalyse(link, line, {limit, engine.Value(), state.Document.StartFen}, message, {{}, 1, 100});
    if (!lines)
        return lines.Failure();
    TMove* look = records.New();
    // Numbers and sides count on from the start position's, as the game's half-moves do.
    const int halfMoves = ply + state.Document.Start.SideToMove;
    look->MoveNo = uint16_t(state.Document.Start.MoveNumber + halfMoves / 2);
    look->Side = uint8_t(halfMoves % 2);
    const TResult<bool> adopted =
        AdoptReplySearch(lines.Value(), *look, coord, {state.Document.Line.Positions[std::size_t(ply)], nullptr, records, message, {coord}});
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
