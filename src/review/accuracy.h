#pragma once
// Each player's accuracy by the published formula of the large online
// review servers: a score in centipawns (capped at +-1000) becomes a winning
// percentage, a move's accuracy comes from the drop of the mover's winning
// percentage from the best move to the played one (both scores of the same
// finished depth), and the game's figure is the mean of a volatility-weighted
// mean and the harmonic mean of the moves' accuracies. Beside it: the average
// centipawn loss (scores capped the same way) and the count of each mark.
#include "chess/move.h"
#include "review/result_tree.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

constexpr int kAccuracyCapCp = 1000;

// 50 + 50 * (2 / (1 + exp(-0.00368208 * cp)) - 1), cp capped at +-1000.
double WinPercent(int32_t cp);
// White's winning percentage after a move (its score is the mover's).
double WhitePercentAfter(const TMove& move);
// 103.1668 * exp(-0.04354 * drop) - 3.1669, plus 1 for the analysis' own
// uncertainty, within 0..100; 100 when the move lost nothing.
double MoveAccuracy(double winBefore, double winAfter);

// An analysed half-move's own figures: the mover's accuracy and the loss in
// centipawns (a book move loses nothing), and the mover's winning
// percentages of the best and the played move.
struct TMoveFigures {
    double Accuracy = 0;
    int32_t Loss = 0;
    double WinBefore = 0, WinAfter = 0;
};
// None for a half-move that was not analysed (no table, or not recognised).
std::optional<TMoveFigures> MoveFigures(const TMove& move);

struct TPlayerAccuracy {
    int Moves = 0;             // analysed half-moves of the player
    double Accuracy = 0;       // percent
    double AverageLoss = 0;    // centipawns per move
    std::array<int, 10> Marks{};  // half-moves with quality code 1..9
    int Missed = 0;            // missed chances
};

// The player's half-moves with a quality code 1..9 or the missed chance.
int MarkCount(const TPlayerAccuracy& player, uint16_t code);

using TAccuracy = std::array<TPlayerAccuracy, 2>;  // White, Black

// The figures of the analysed half-moves among `moves` (recognised, with a table of candidates).
TAccuracy ComputeAccuracy(const TMoves& moves);

// A side's figures, "label: value": accuracy, average loss, the moves of each mark.
QStringList AccuracyFigures(const TPlayerAccuracy& player, QChar decimalSeparator);

// "Точность" / "Белые", "Черные" with AccuracyFigures each.
void AddAccuracyBranch(TTreeNode& root, const TAccuracy& accuracy, QChar decimalSeparator);
