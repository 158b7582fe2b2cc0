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

void AddStatisticsBranch(TTreeNode& root, const TStatistics& stats, std::size_t halfMoves, QChar sep)
{
    TTreeNode* players = root.Add(QStringLiteral("Статистика"))->Add(QStringLiteral("По игрокам"));
    const QString names[] = {QStringLiteral("Белые"), QStringLiteral("Черные")};
    for (int side = 0; side < 2; ++side) {
        const TDeviation& d = stats.Sides[side];
        TTreeNode* node = players->Add(names[side]);
        // With no half-moves at all the average is shown as 0.
        const double perMove = halfMoves > 0 ? double(d.Total) / double(halfMoves) : 0.0;
        node->Add(QStringLiteral("Отклонение от лучшего варианта за партию: ") + QString::number(d.Total));
        node->Add(QStringLiteral("Среднее отклонение от лучшего варианта за ход: ") + FormatGeneral(perMove, sep));
        node->Add(QStringLiteral("Отклонение в  дебюте от лучшего варианта за партию: ") + QString::number(d.Opening));
        node->Add(QStringLiteral("Среднее отклонение в  дебюте от лучшего варианта за ход: ") +
                  FormatGeneral(d.Opening / 10.0, sep));
    }
}
