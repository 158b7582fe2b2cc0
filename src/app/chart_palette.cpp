/*
 * Copies palette colours into the chart once and keeps no link to either, so callers repeat it
 * after a palette change or after adding axes.
 */
#include "chart_palette.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPalette>

void FollowPalette(QChart& chart, const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    chart.setBackgroundBrush(palette.brush(QPalette::Base));
    chart.setTitleBrush(text);
    chart.legend()->setLabelColor(text);
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsColor(text);
        axis->setLinePenColor(palette.color(QPalette::Mid));
        axis->setGridLineColor(palette.color(QPalette::Midlight));
    }
}
