#include "analysis/search_plan.h"

#include "chess/move.h"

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
