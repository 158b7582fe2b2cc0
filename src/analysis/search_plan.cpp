#include "analysis/search_plan.h"

#include "chess/move.h"
#include "chess/score.h"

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

TSearchAsk ConfirmAsk()
{
    return {{}, 1, kConfirmSharePercent};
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
