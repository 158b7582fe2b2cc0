#pragma once
// Who played how well, as a summary shows it beside the game: each side's
// accuracy, average loss and marks, how far the review went, and the mark of
// every analysed half-move, so that a side's moves of one mark, or the
// mistakes in turn, can be walked.
#include "review/accuracy.h"
#include "review/game_state.h"

#include <cstdint>
#include <vector>

struct TReviewSummary {
    TAccuracy Accuracy;
    std::vector<uint16_t> Marks;  // per analysed half-move: its mark's quality code, 0 for none
    std::vector<bool> Missed;     // per analysed half-move: whether it missed a chance
    int FirstSide = 0;            // the side of the game's first half-move
    int Total = 0;                // the game's half-moves
    int Analysed() const { return int(Marks.size()); }
    int SideOf(int halfMove) const { return (FirstSide + halfMove) % 2; }
};

// The summary of the review as it stands: during a run, of the half-moves analysed so far.
TReviewSummary SummaryOf(const TGameState& state);

// The half-moves (0-based) of `side` whose mark is one of `codes` (a quality
// or the missed chance), in order.
std::vector<int> HalfMovesMarked(const TReviewSummary& summary, int side, const std::vector<uint16_t>& codes);

// The nearest half-move after (direction 1) or before (-1) `halfMove` that
// carries an error mark (?!, ?, ??, ???) or missed a chance, of `side` only when it is 0 or 1;
// -1 when there is none that way.
int NearestMistake(const TReviewSummary& summary, int halfMove, int direction, int side = -1);
