#pragma once
// A chart drawn in the colours of the widget's palette (the desktop's light
// or dark one) rather than the charts' own white: its background, title,
// legend, and the labels and grid of its axes as they stand now.
class QChart;
class QPalette;

void FollowPalette(QChart& chart, const QPalette& palette);
