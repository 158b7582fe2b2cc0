/*
 * Adds up what each side's moves lost and writes the sums and averages into the result tree.
 * TStatistics::Add runs once per move and keeps only running sums; the averages are computed from
 * them on request. AddStatisticsBranch takes its texts from DeviationFigures, handing it the
 * number format as a function.
 */
#include "review/statistics.h"

#include "util/number_format.h"

#include <algorithm>
#include <QCoreApplication>

void TStatistics::Add(const TMove& move)
{
    TDeviation& side = Sides[move.Side == 0 ? 0 : 1];
    // The two sums are capped differently, so Opening can exceed Total: a loss of 150 on move 9
    // adds 20 here and 150 to the opening.
    side.Total += std::min<int32_t>(move.Loss, 20);
    if (move.MoveNo < 10)
        side.Opening += std::min<int32_t>(move.Loss, kMateLossCap);
}

// A Total of 60 over 80 half-moves gives 0.75. The side indexes the array directly and must be 0
// or 1, whereas Add maps every nonzero side to 1.
double TStatistics::AveragePerMove(int side, std::size_t halfMoves) const
{
    // With no half-moves at all the average is 0.
    return halfMoves > 0 ? double(Sides[side].Total) / double(halfMoves) : 0.0;
}

double TStatistics::OpeningAverage(int side) const
{
    // Dividing by a double keeps the fraction: 45 gives 4.5, not 4.
    return Sides[side].Opening / 10.0;
}

QString SideName(int side)
{
    return side == 0 ? QCoreApplication::translate("Statistics", "Белые") : QCoreApplication::translate("Statistics", "Черные");
}

QStringList DeviationFigures(const TStatistics& stats, int side, std::size_t halfMoves,
                             const std::function<QString(double)>& fraction)
{
    const TDeviation& d = stats.Sides[side];
    return {QCoreApplication::translate("Statistics", "Отклонение от лучшего варианта за партию: ") + QString::number(d.Total),
            QCoreApplication::translate("Statistics", "Среднее отклонение от лучшего варианта за ход: ") +
                fraction(stats.AveragePerMove(side, halfMoves)),
            QCoreApplication::translate("Statistics", "Отклонение в  дебюте от лучшего варианта за партию: ") + QString::number(d.Opening),
            QCoreApplication::translate("Statistics", "Среднее отклонение в  дебюте от лучшего варианта за ход: ") +
                fraction(stats.OpeningAverage(side))};
}

void AddStatisticsBranch(TTreeNode& root, const TStatistics& stats, std::size_t halfMoves, QChar sep)
{
    // Add returns the new node, so the chained call nests the second branch inside the first.
    // Nothing looks for an existing branch: a second call on the same root appends another.
    TTreeNode* players = root.Add(QCoreApplication::translate("Statistics", "Статистика"), TNodeKind::Statistics)
                             ->Add(QCoreApplication::translate("Statistics", "По игрокам"), TNodeKind::Statistics);
    for (int side = 0; side < 2; ++side) {
        TTreeNode* node = players->Add(SideName(side), TNodeKind::Player, side);
        const auto general = [sep](double value) { return FormatGeneral(value, sep); };
        for (const QString& figure : DeviationFigures(stats, side, halfMoves, general))
            node->Add(figure, TNodeKind::Figure);
    }
}
