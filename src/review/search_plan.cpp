#include "review/search_plan.h"

#include "chess/move.h"
#include "engine/engine_report.h"

TSearchAsk BroadAsk(TSearchScheme scheme)
{
    if (scheme == TSearchScheme::Broad)
        return {};
    return {{}, kEveryLine, kBroadSharePercent};
}

TSearchAsk DeepAsk(const QStringList& deepestMoves, const QString& played)
{
    QStringList moves;
    for (const QString& move : deepestMoves)
        if (moves.size() < kDeepBestMoves && !moves.contains(move))
            moves << move;
    if (!moves.contains(played))
        moves << played;
    return {moves, int(moves.size()), 100 - kBroadSharePercent};
}

QStringList DeepestMoves(const TCandidates& table)
{
    QStringList moves;
    for (const TMove* c : table.back())
        if (c != nullptr)
            moves << c->Coord.str();
    return moves;
}

QStringList DeepestMoves(const QStringList& searchLines)
{
    QStringList moves;
    try {
        const std::vector<TReport> reports = FinishedReports(searchLines, {});
        for (const TReport& r : reports)
            if (r.Depth == reports.back().Depth)
                moves << r.First;
    } catch (const TEngineOutputError&) {
        return {};  // the review reads these lines and says what is wrong
    }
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
