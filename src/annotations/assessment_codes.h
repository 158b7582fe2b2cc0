#pragma once
// The codes an assessment gives a move: its quality (the marks), the missed
// chance beside it, and what is said of the position after it.
#include <array>
#include <cstdint>

enum TAssessmentCode : uint16_t {
    GoodMove = 1, WeakMove = 2, BrilliantMove = 3, Blunder = 4, InterestingMove = 5, DubiousMove = 6,
    ClearBestMove = 7, OnlyMove = 8, WorstMove = 9,
    DrawnPosition = 10, QuietEquality = 11, SharpEquality = 12, UnclearPosition = 13,
    SlightEdgeWhite = 14, ModerateEdgeWhite = 16, DecisiveEdgeWhite = 18, BlackCanResign = 20,
    SlightSpaceWhite = 24, ModerateSpaceWhite = 26, DecisiveSpaceWhite = 28,
    InitiativeWhite = 36, SteadyInitiativeWhite = 38, AttackWhite = 40,
    MissedChance = 50,
    OpeningVeryWeakWhite = 106, OpeningWeakWhite = 108, OpeningGoodWhite = 110, OpeningVeryGoodWhite = 112,
};

// Every mark a move can carry, in the order legends list them: the qualities, then the missed chance.
constexpr std::array<uint16_t, 10> kShownMarks = {GoodMove, WeakMove,    BrilliantMove, Blunder,  InterestingMove,
                                                  DubiousMove, ClearBestMove, OnlyMove, WorstMove, MissedChance};
