#include "analysis/search_plan.h"

#include "chess/move.h"
#include "chess/score.h"
#include "engine/engine_report.h"

#include <algorithm>
#include <optional>

#include <cstdlib>

TSearchAsk BroadAsk(TSearchScheme scheme)
{
    if (scheme == TSearchScheme::Broad)
        return {};
    return {{}, kEveryLine, kBroadSharePercent};
}

TSearchAsk DeepAsk()
{
    return {{}, 1, 100 - kBroadSharePercent};
}

TConfirmation ConfirmationFor(int best, int reply, bool playedIsBest)
{
    // Past this a score is a mate or as good as one: more depth changes no mark.
    constexpr int kNearMate = 2000;
    if (playedIsBest || std::abs(best) >= kNearMate || std::abs(reply) >= kNearMate)
        return TConfirmation::None;
    const int loss = best + reply, played = -reply;
    // Below the edge no loss is marked; 80 below it the deeper search does not reach over it.
    constexpr int kEdgeBand = 80;
    if (loss > kStepMedium && best <= -kStepHigh && best > -kStepHigh - kEdgeBand)
        return TConfirmation::Both;
    if (loss > kStepLow && loss <= kStepMedium && best > -kStepHigh && played < kStepHigh)
        return TConfirmation::After;
    return TConfirmation::None;
}

namespace {

// A confirmation's search, of either position: twice the deep one.
TSearchAsk ConfirmAsk()
{
    return {{}, 1, 2 * (100 - kBroadSharePercent)};
}

// The last finished line of a search, or nothing when it finished none.
std::optional<TReport> FinalLine(const TLinesArray& lines, const TMessageSink& message)
{
    const TResult<std::vector<TReport>> reports = FinishedReports(lines, message);
    if (!reports)
        return std::nullopt;
    const std::vector<TReport>& all = reports.Value();
    const auto last = std::find_if(all.rbegin(), all.rend(), [](const TReport& r) { return r.MultiPv == 1; });
    return last != all.rend() ? std::optional<TReport>(*last) : std::nullopt;
}

}  // namespace

TConfirmation ConfirmationOf(const TLinesArray& here, const TLinesArray& next, const QString& played,
                             const TMessageSink& message)
{
    const std::optional<TReport> best = FinalLine(here, message), reply = FinalLine(next, message);
    if (!best || !reply)
        return TConfirmation::None;
    return ConfirmationFor(best->Score, reply->Score, best->First == played);
}

std::vector<std::pair<QStringList, TSearchAsk>> ConfirmSearches(TConfirmation again, const QStringList& line,
                                                                const QString& played)
{
    std::vector<std::pair<QStringList, TSearchAsk>> searches;
    if (again == TConfirmation::Both)
        searches.emplace_back(line, ConfirmAsk());
    if (again != TConfirmation::None)
        searches.emplace_back(line + QStringList{played}, ConfirmAsk());
    return searches;
}

QStringList DeepestMoves(const TCandidates& table)
{
    QStringList moves;
    for (const TMove* c : table.back())
        if (c != nullptr)
            moves << c->Coord.str();
    return moves;
}

TSearchAsk FollowUpAsk(TSearchScheme scheme, const QStringList& searchMoves)
{
    // Under the deep scheme every search says how many lines it wants: an
    // engine of the pool may have been left with the deep search's few.
    if (scheme == TSearchScheme::Broad)
        return {searchMoves};
    return {searchMoves, kEveryLine, 100 - kBroadSharePercent};
}
