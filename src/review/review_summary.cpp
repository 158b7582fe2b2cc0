/*
 * Condenses the review's state into a summary of marks and missed chances, then answers queries
 * from that summary alone, without going back to the moves. Marks and Missed are filled in step,
 * so one half-move index serves both.
 */
#include "review/review_summary.h"

#include "annotations/move_label.h"
#include "review/move_assessment.h"

#include <algorithm>

TReviewSummary SummaryOf(const TGameState& state)
{
    TReviewSummary summary;
    summary.FirstSide = state.Document.Start.SideToMove;
    summary.Total = int(state.Result.Moves.size());
    // The analysed half-moves are the first ones, each with its kept searches.
    const std::size_t analysed = std::min(state.Result.Searches.size(), state.Result.Moves.size());
    TMoves moves(state.Result.Moves.begin(), state.Result.Moves.begin() + std::ptrdiff_t(analysed));
    summary.Accuracy = ComputeAccuracy(moves);
    for (const TMove* move : moves) {
        summary.Marks.push_back(MarkedQuality(*move));
        summary.Missed.push_back(MarkedMissed(*move));
    }
    return summary;
}

std::vector<int> HalfMovesMarked(const TReviewSummary& summary, int side, const std::vector<uint16_t>& codes)
{
    std::vector<int> marked;
    // A missed chance is kept apart from the marks, so its code is looked for once here. A
    // half-move matching both ways is still listed once.
    const bool missed = std::find(codes.begin(), codes.end(), uint16_t(MissedChance)) != codes.end();
    for (int i = 0; i < summary.Analysed(); ++i)
        if (summary.SideOf(i) == side && ((missed && summary.Missed[std::size_t(i)]) ||
                                          std::find(codes.begin(), codes.end(), summary.Marks[std::size_t(i)]) != codes.end()))
            marked.push_back(i);
    return marked;
}

int NearestMistake(const TReviewSummary& summary, int halfMove, int direction, int side)
{
    // Starts beside `halfMove`, never on it: -1 with direction 1 begins at the first half-move,
    // Analysed() with -1 at the last. A direction of 0 would not advance.
    for (int i = halfMove + direction; i >= 0 && i < summary.Analysed(); i += direction)
        if ((IsErrorMark(summary.Marks[std::size_t(i)]) || summary.Missed[std::size_t(i)]) && (side < 0 || summary.SideOf(i) == side))
            return i;
    return -1;
}
