#pragma once
// Each player's deviation from the engine's best moves over a run.
#include "chess/move.h"
#include "review/result_tree.h"

#include <QStringList>
#include <functional>

struct TDeviation {
    int32_t Total = 0;    // per half-move at most 20
    int32_t Opening = 0;  // full moves 1 to 9, a mate's loss counted as kMateLossCap
};

// What an allowed mate adds to a sum shown to the user: as much as the
// accuracy's cap, not the 32000 that stands for a mate inside the review.
constexpr int32_t kMateLossCap = 1000;

struct TStatistics {
    TDeviation Sides[2];  // White, Black

    void Add(const TMove& move);
    // A side's total over the game's whole number of half-moves (both sides'
    // half-moves, analysed or not), as the review has always divided it.
    double AveragePerMove(int side, std::size_t halfMoves) const;
    // A side's opening total divided by ten, as the review shows it.
    double OpeningAverage(int side) const;
};

// A side's four figures, "label: value", fractions written by `fraction`.
QStringList DeviationFigures(const TStatistics& stats, int side, std::size_t halfMoves,
                             const std::function<QString(double)>& fraction);

// "Белые" or "Черные".
QString SideName(int side);

// "Статистика" / "По игрокам" / "Белые", "Черные" with four lines each.
// halfMoves is the length of the game's move list, analysed or not.
void AddStatisticsBranch(TTreeNode& root, const TStatistics& stats, std::size_t halfMoves, QChar decimalSeparator);
