/*
 * Turns scored half-moves into accuracy, average loss and mark counts for each side, then into
 * text and tree nodes. ComputeAccuracy takes each move's figures from MoveFigures and collects the
 * winning percentages from White's side, so that both players' moves form one curve.
 * VolatilityWeights turns that curve into weights, and each side's sums become its figures.
 * AccuracyFigures words them and AddAccuracyBranch hangs them in the tree.
 */
#include "review/accuracy.h"

#include "annotations/move_label.h"
#include "review/move_assessment.h"
#include "review/statistics.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

int32_t Capped(int32_t cp)
{
    // Differences beyond the cap vanish: a fall from 1500 to 1100 counts as no loss at all.
    return std::clamp(cp, -kAccuracyCapCp, kAccuracyCapCp);
}

// Divides by the number of values, so the list must not be empty; VolatilityWeights passes at
// least two.
double StandardDeviation(const std::vector<double>& values)
{
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= double(values.size());
    double variance = 0;
    for (double v : values)
        variance += (v - mean) * (v - mean);
    return std::sqrt(variance / double(values.size()));
}

}  // namespace

// 0 gives 50, 100 about 59.1, and the cap about 97.5. The curve is symmetric, so 100 minus one
// side's percentage is the other's.
double WinPercent(int32_t cp)
{
    return 50 + 50 * (2 / (1 + std::exp(-0.00368208 * Capped(cp))) - 1);
}

double MoveAccuracy(double winBefore, double winAfter)
{
    if (winAfter >= winBefore)
        return 100;
    // A drop of 10 points gives about 63.6, or 64.6 with the added point. The clamp matters at
    // both ends: a tiny drop would pass 100, and one of about 95 would fall below 0.
    const double raw = 103.1668100711649 * std::exp(-0.04354415386753951 * (winBefore - winAfter)) - 3.166924740191411;
    return std::clamp(raw + 1, 0.0, 100.0);
}

namespace {

// An analysed half-move as the accuracy counts it.
struct THalfMove {
    int Side;
    double Accuracy;
    int32_t Loss;
    uint16_t Quality;
    bool Missed;
};

// The weight of each half-move: the volatility of White's winning
// percentages in windows as many as there are half-moves, the first window
// repeated until the sliding ones begin.
std::vector<double> VolatilityWeights(const std::vector<double>& whiteWins, std::size_t halfMoves)
{
    // A tenth of the game, within 2..8: 40 half-moves give windows of 4, and 200 give 8.
    const std::size_t size = std::clamp<std::size_t>(halfMoves / 10, 2, 8);
    const std::size_t window = std::min(size, whiteWins.size());
    std::vector<double> weights;
    // Together the loops yield one weight per half-move: 40 half-moves have 41 percentages, so 2
    // repeated windows and 38 sliding ones. Writing i + 2 avoids an unsigned underflow for a short
    // window.
    for (std::size_t i = 0; i + 2 < window; ++i)
        weights.push_back(StandardDeviation({whiteWins.begin(), whiteWins.begin() + std::ptrdiff_t(window)}));
    for (std::size_t i = 0; i + window <= whiteWins.size(); ++i)
        weights.push_back(StandardDeviation(
            {whiteWins.begin() + std::ptrdiff_t(i), whiteWins.begin() + std::ptrdiff_t(i + window)}));
    // The floor keeps a quiet stretch, whose deviation is 0, from weighing nothing and making the
    // sum of weights 0; the ceiling limits a wild one.
    for (double& w : weights)
        w = std::clamp(w, 0.5, 12.0);
    return weights;
}

}  // namespace

double WhitePercentAfter(const TMove& move)
{
    return WinPercent(move.Side == 0 ? move.Score : -move.Score);
}

std::optional<TMoveFigures> MoveFigures(const TMove& move)
{
    const TMove* best = move.Candidates.Deepest(0);
    if (best == nullptr || move.Coord.isEmpty())
        return std::nullopt;
    // A book move is theory: it loses nothing, whatever the engine thinks of it.
    const double before = WinPercent(best->Score), after = move.Book ? before : WinPercent(move.Score);
    // The played move may score above the best candidate, hence the floor at 0. Both scores are
    // capped before subtracting: 1500 against 900 loses 100, not 600.
    return TMoveFigures{MoveAccuracy(before, after), move.Book ? 0 : std::max(0, Capped(best->Score) - Capped(move.Score)),
                        before, after};
}

TAccuracy ComputeAccuracy(const TMoves& moves)
{
    // Per analysed half-move: the mover's accuracy, and White's winning
    // percentages of the best and the played move for the volatility weights.
    std::vector<THalfMove> halfMoves;
    std::vector<double> whiteWins;
    for (const TMove* move : moves) {
        // A half-move whose move was not recognised was not analysed.
        const std::optional<TMoveFigures> figures = MoveFigures(*move);
        if (!figures)
            continue;
        const double before = figures->WinBefore, after = figures->WinAfter;
        halfMoves.push_back({move->Side, figures->Accuracy, figures->Loss, MarkedQuality(*move), MarkedMissed(*move)});
        // The curve starts with the percentage before the first counted move, so it has one more
        // point than there are half-moves.
        if (whiteWins.empty())
            whiteWins.push_back(move->Side == 0 ? before : 100 - before);
        whiteWins.push_back(move->Side == 0 ? after : 100 - after);
    }
    TAccuracy result;
    if (halfMoves.empty())
        return result;
    const std::vector<double> weights = VolatilityWeights(whiteWins, halfMoves.size());

    std::array<double, 2> weighted{}, weightSum{}, inverse{};
    std::array<bool, 2> zero{};
    for (std::size_t i = 0; i < halfMoves.size(); ++i) {
        const THalfMove& h = halfMoves[i];
        TPlayerAccuracy& p = result[std::size_t(h.Side)];
        const double w = weights[std::min(i, weights.size() - 1)];
        weighted[std::size_t(h.Side)] += h.Accuracy * w;
        weightSum[std::size_t(h.Side)] += w;
        // An accuracy of 0 has no reciprocal; the flag makes the side's harmonic mean 0 instead.
        if (h.Accuracy <= 0)
            zero[std::size_t(h.Side)] = true;
        else
            inverse[std::size_t(h.Side)] += 1 / h.Accuracy;
        ++p.Moves;
        p.AverageLoss += h.Loss;
        // The quality code is the index itself, so it must stay below the size of Marks.
        ++p.Marks[h.Quality];
        p.Missed += h.Missed;
    }
    for (std::size_t side = 0; side < 2; ++side) {
        TPlayerAccuracy& p = result[side];
        // A side without counted moves keeps its zeros, as dividing by its sums would give no
        // number.
        if (p.Moves == 0)
            continue;
        // Accuracies 100 and 50 give 2 / (0.01 + 0.02) = 66.7; with equal weights the other mean
        // is 75, and the result about 70.8.
        const double harmonic = zero[side] ? 0 : p.Moves / inverse[side];
        p.Accuracy = (weighted[side] / weightSum[side] + harmonic) / 2;
        // Until here AverageLoss holds the sum of the losses.
        p.AverageLoss /= p.Moves;
    }
    return result;
}

int MarkCount(const TPlayerAccuracy& player, uint16_t code)
{
    // The missed chance has its own counter outside Marks, so it is answered before the range
    // check.
    if (code == MissedChance)
        return player.Missed;
    return code < player.Marks.size() ? player.Marks[code] : 0;
}

QStringList AccuracyFigures(const TPlayerAccuracy& p, QChar sep)
{
    // No analysed move of the side: there is nothing to measure.
    if (p.Moves == 0)
        return {QCoreApplication::translate("Accuracy", "Точность: ") +
                QCoreApplication::translate("Accuracy", "нет данных")};
    // The marks in the order of their weight, good to bad.
    static const uint16_t order[] = {3, 1, 7, 8, 5, 6, 2, 4, 9, MissedChance};
    QStringList marks;
    for (uint16_t code : order)
        marks << QCoreApplication::translate("Accuracy", "«%1» %2").arg(ReaderMark(code).trimmed()).arg(MarkCount(p, code));
    return {QCoreApplication::translate("Accuracy", "Точность: ") + FormatFixed(p.Accuracy, 1, sep) + QLatin1Char('%'),
            QCoreApplication::translate("Accuracy", "Средняя потеря за ход: ") + FormatFixed(p.AverageLoss, 0, sep) + QCoreApplication::translate("Accuracy", " сп"),
            QCoreApplication::translate("Accuracy", "Ходы по оценкам: ") + marks.join(QStringLiteral(", "))};
}

void AddAccuracyBranch(TTreeNode& root, const TAccuracy& accuracy, QChar sep)
{
    TTreeNode* branch = root.Add(QCoreApplication::translate("Accuracy", "Точность"), TNodeKind::Statistics);
    for (std::size_t side = 0; side < 2; ++side) {
        TTreeNode* node = branch->Add(SideName(int(side)), TNodeKind::Player, int(side));
        // At least one line comes back even without data, so Children.back() below exists; the
        // marks' line must stay last to receive the legend.
        for (const QString& figure : AccuracyFigures(accuracy[side], sep))
            node->Add(figure, TNodeKind::Figure);
        // The marks' line tells what each mark means.
        node->Children.back()->Tip = QualityLegend();
    }
}
