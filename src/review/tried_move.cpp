/*
 * Answers a question about a move that was not played by reading it from a finished analysis.
 * FindTriedMove finds the move in the last row of the half-move's candidate table and ranks it,
 * and TriedMoveText words that result. The result holds a raw pointer into the table's records, so
 * it can be used only while those records live.
 */
#include "review/tried_move.h"

#include "annotations/move_label.h"
#include "review/cost_words.h"
#include "util/number_format.h"

#include <QCoreApplication>

#include <algorithm>

std::optional<TTriedMove> FindTriedMove(const TGameState& state, int halfMove, const QString& coord)
{
    if (halfMove < 0 || std::size_t(halfMove) >= state.Result.Searches.size() || std::size_t(halfMove) >= state.Result.Moves.size())
        return std::nullopt;
    const TCandidates& table = state.Result.Moves[std::size_t(halfMove)]->Candidates;
    if (table.empty())
        return std::nullopt;
    TTriedMove tried;
    // The loop does not stop at the match, because Count has to cover every non-null entry of the
    // row.
    for (const TMove* c : table.back()) {
        if (c == nullptr)
            continue;
        ++tried.Count;
        if (tried.Candidate == nullptr && c->Coord.str() == coord)
            tried.Candidate = c;
    }
    if (tried.Candidate == nullptr)
        return std::nullopt;
    // The rank says how many moves score better: the table lists the deep
    // search's choice and the played move first, whatever their scores.
    tried.Rank = 1 + int(std::count_if(table.back().begin(), table.back().end(), [&](const TMove* c) {
                     // Only strictly better scores count, so equal moves share a rank: scores 50,
                     // 30, 30, 10 rank 1, 2, 2, 4.
                     return c != nullptr && c->Score > tried.Candidate->Score;
                 }));
    return tried;
}

QStringList TriedMoveText(const TTriedMove& tried, QChar decimalSeparator)
{
    // Candidate must not be null here; FindTriedMove returns nothing rather than a result without
    // one.
    const TMove& c = *tried.Candidate;
    // A mate allowed is said as a mate, not as a loss in pawns.
    QString cost = CostWords(c.Loss, c.Mate, std::nullopt, decimalSeparator);
    if (cost.isEmpty())
        cost = QCoreApplication::translate("CostWords", "потеря %1").arg(FormatFixed(0, 2, decimalSeparator));
    QString verdict = QCoreApplication::translate("TriedMove", "Если бы %1: оценка %2, %3-й из %4 ходов, %5")
                          .arg(ReaderLabel(c), WhiteEvaluationText(c.Score, c.Mate, c.Side, decimalSeparator))
                          .arg(tried.Rank)
                          .arg(tried.Count)
                          .arg(cost);
    if (const QString quality = QualityName(MarkedQuality(c)); !quality.isEmpty())
        verdict += QStringLiteral(" — ") + quality;
    QStringList text{verdict};
    if (c.Next != nullptr)
        text << QCoreApplication::translate("TriedMove", "Дальше ожидалось: %1").arg(MoveLine(c.Next, 6));
    return text;
}
