/*
 * Plots White's percentage over the game and lets the user pick a half-move from it. ShowGame
 * rebuilds the curve, the mark series and the tooltips together, so that ply k is entry k - 1 in
 * both the points and the tips. PlyAt turns a pointer position back into a ply, which serves both
 * the hover text and the click. A click moves the selection and emits PlyChosen.
 */
#include "eval_graph.h"

#include "chart_palette.h"

#include "annotations/move_label.h"
#include "mark_colours.h"
#include "review/move_assessment.h"
#include "review/accuracy.h"
#include "util/number_format.h"

#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>
#include <QCoreApplication>

namespace {

// The chart owns the series; the caller keeps a plain pointer for replacing its points.
QScatterSeries* Marks(QChart* chart, const QColor& color, qreal size)
{
    auto* series = new QScatterSeries(chart);
    series->setColor(color);
    series->setBorderColor(color.darker(130));
    series->setMarkerSize(size);
    chart->addSeries(series);
    return series;
}

}  // namespace

// The view is made with its chart: a chart given later would leave the
// view's own first chart to no owner.
TEvalGraph::TEvalGraph(QWidget* parent) : QChartView(new QChart(), parent)
{
    setObjectName(QStringLiteral("EvalGraph"));
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(110);
    baseTip_ = QCoreApplication::translate("EvalGraph", "Шансы белых (%) после каждого хода; щелчок выбирает ход");
    setToolTip(baseTip_);
    // Without tracking, moves would arrive only while a button is held and the hover text would
    // not follow.
    setMouseTracking(true);
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    line_ = new QLineSeries(chart);
    chart->addSeries(line_);
    doubtful_ = Marks(chart, MarkColour(DubiousMove), 8);
    mistakes_ = Marks(chart, MarkColour(WeakMove), 9);
    blunders_ = Marks(chart, MarkColour(Blunder), 10);
    // A miss is drawn as a ring around the point, so that a mistake's mark beneath it still shows.
    missed_ = Marks(chart, Qt::transparent, 15);
    missed_->setBorderColor(MarkColour(MissedChance));
    missed_->setPen(QPen(MarkColour(MissedChance), 2));
    chosen_ = Marks(chart, QColor(40, 110, 200), 12);
    // The axis counts moves, labelled at whole move numbers; a half-move sits
    // at its move number, Black's half a move on.
    plies_ = new QValueAxis(chart);
    plies_->setLabelFormat(QStringLiteral("%d"));
    plies_->setTickType(QValueAxis::TicksDynamic);
    plies_->setTickAnchor(0);
    SetMoveRange(5);
    auto* percent = new QValueAxis(chart);
    percent->setRange(0, 100);
    percent->setTickCount(3);
    percent->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(plies_, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    // Series and axes must both belong to the chart before they are attached, so this comes after
    // all of them are added.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(plies_);
        s->attachAxis(percent);
    }
    QFont small = font();
    small.setPixelSize(10);
    plies_->setLabelsFont(small);
    percent->setLabelsFont(small);
    // Last, because it colours the axes the chart has at this moment, and the curve.
    FollowPalette();
}

void TEvalGraph::ShowGame(const TMoves& moves, std::size_t analysed)
{
    QList<QPointF> points, doubtful, mistakes, blunders, missed;
    tips_.clear();
    for (std::size_t i = 0; i < analysed && i < moves.size(); ++i) {
        const TMove& m = *moves[i];
        // The first half-move (i = 0) stands at 0.5 and Black's reply at 1.
        const QPointF point(qreal(i + 1) / 2, WhitePercentAfter(m));
        points << point;
        tips_ << ReaderLabel(m) + MissedMark(m) + QStringLiteral("  ") + WhiteEvaluationText(m.Score, m.Mate, m.Side, LocaleDecimalSeparator());
        // A move may carry several marks and then enters several series, such as a mistake that is
        // also a miss.
        for (uint16_t code : m.Marks) {
            if (code == DubiousMove)
                doubtful << point;
            else if (code == WeakMove)
                mistakes << point;
            else if (code == Blunder || code == WorstMove)
                blunders << point;
            else if (code == MissedChance)
                missed << point;
        }
    }
    line_->replace(points);
    doubtful_->replace(doubtful);
    mistakes_->replace(mistakes);
    blunders_->replace(blunders);
    missed_->replace(missed);
    // The range comes from the whole game, not the analysed part, so the axis holds still while
    // analysis advances: 80 half-moves give 40.
    SetMoveRange(std::max<qreal>(5, qreal(moves.size()) / 2));
    // Places the chosen mark again on the new points; a selection past their end is dropped.
    SetSelected(selected_ <= points.size() ? selected_ : 0);
}

// The member hides the free function of the same name, hence the `::` in the call.
void TEvalGraph::FollowPalette()
{
    ::FollowPalette(*chart(), palette());
    // The curve in the text's colour: dark on a light chart, light on a dark one.
    line_->setColor(palette().color(QPalette::Text));
}

void TEvalGraph::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

void TEvalGraph::SetSelected(int ply)
{
    // Kept even when the ply has no point yet; only the mark is cleared then.
    selected_ = ply;
    const QList<QPointF> points = line_->points();
    if (ply >= 1 && ply <= points.size())
        chosen_->replace(QList<QPointF>{points[ply - 1]});
    else
        chosen_->clear();
}

QList<QPointF> TEvalGraph::Points() const
{
    return line_->points();
}

int TEvalGraph::PlyAt(QPoint position) const
{
    const qsizetype count = line_->points().size();
    // Also keeps the clamp below valid, whose upper bound must not be less than 1.
    if (count == 0)
        return 0;
    const QPointF value = chart()->mapToValue(mapToScene(position), line_);
    // Only the horizontal position counts. An x of 3.3 doubles to 6.6 and rounds to ply 7; points
    // beyond either end give the first or last analysed ply.
    return int(std::clamp<qreal>(std::round(value.x() * 2), 1, qreal(count)));
}

void TEvalGraph::SetMoveRange(qreal moves)
{
    plies_->setRange(0, std::ceil(moves));
    // At most about ten labels, each on a whole move number.
    for (const qreal step : {1, 2, 5, 10, 20, 50, 100, 200, 500}) {
        // For 40 moves the steps 1 and 2 give 40 and 20 intervals, and 5 gives 8, so the loop
        // stops there. If no step fits, the last one, 500, stays.
        plies_->setTickInterval(step);
        if (std::ceil(moves) / step <= 10)
            break;
    }
}

void TEvalGraph::mouseMoveEvent(QMouseEvent* event)
{
    // The half-move under the pointer with its evaluation.
    const int ply = PlyAt(event->position().toPoint());
    setToolTip(ply > 0 && ply <= tips_.size() ? tips_[ply - 1] : baseTip_);
    QChartView::mouseMoveEvent(event);
}

void TEvalGraph::mousePressEvent(QMouseEvent* event)
{
    if (const int ply = PlyAt(event->position().toPoint()); ply > 0) {
        // Selected before the signal, so that receivers already see the new ply.
        SetSelected(ply);
        emit PlyChosen(ply);
    }
    QChartView::mousePressEvent(event);
}
