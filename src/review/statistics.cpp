#include "review/statistics.h"

#include "util/number_format.h"

#include <algorithm>

void TStatistics::Add(const TMove& move)
{
    TDeviation& side = Sides[move.Side == 0 ? 0 : 1];
    side.Total += std::min<int32_t>(move.Loss, 20);
    if (move.MoveNo < 10)
        side.Opening += move.Loss;
}

double TStatistics::AveragePerMove(int side, std::size_t halfMoves) const
{
    // With no half-moves at all the average is 0.
    return halfMoves > 0 ? double(Sides[side].Total) / double(halfMoves) : 0.0;
}

double TStatistics::OpeningAverage(int side) const
{
    return Sides[side].Opening / 10.0;
}

void AddStatisticsBranch(TTreeNode& root, const TStatistics& stats, std::size_t halfMoves, QChar sep)
{
    TTreeNode* players = root.Add(QStringLiteral("Статистика"), TNodeKind::Statistics)
                             ->Add(QStringLiteral("По игрокам"), TNodeKind::Statistics);
    const QString names[] = {QStringLiteral("Белые"), QStringLiteral("Черные")};
    for (int side = 0; side < 2; ++side) {
        const TDeviation& d = stats.Sides[side];
        TTreeNode* node = players->Add(names[side], TNodeKind::Player, side);
        const auto figure = TNodeKind::Figure;
        node->Add(QStringLiteral("Отклонение от лучшего варианта за партию: ") + QString::number(d.Total), figure);
        node->Add(QStringLiteral("Среднее отклонение от лучшего варианта за ход: ") +
                      FormatGeneral(stats.AveragePerMove(side, halfMoves), sep),
                  figure);
        node->Add(QStringLiteral("Отклонение в  дебюте от лучшего варианта за партию: ") + QString::number(d.Opening),
                  figure);
        node->Add(QStringLiteral("Среднее отклонение в  дебюте от лучшего варианта за ход: ") +
                      FormatGeneral(stats.OpeningAverage(side), sep),
                  figure);
    }
}
