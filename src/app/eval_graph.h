#pragma once
// The game as a graph: White's winning percentage after every analysed
// half-move (the accuracy formula's curve of the score, so a won position
// and a mate both stay near 100), with the doubtful, bad and losing moves
// marked. A click picks the nearest half-move; the chosen one is marked; the
// pointer shows the half-move under it with its evaluation. The axis counts
// moves: half-move k stands at k / 2.
#include "chess/move.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class TEvalGraph : public QChartView {
    Q_OBJECT

public:
    explicit TEvalGraph(QWidget* parent = nullptr);
    // The first `analysed` half-moves of the game; ply k is half-move k - 1.
    void ShowGame(const TMoves& moves, std::size_t analysed);
    void SetSelected(int ply);  // 0: none
    int Selected() const { return selected_; }
    QList<QPointF> Points() const;
    // The analysed ply nearest to a point of the widget, 0 when there is none.
    int PlyAt(QPoint position) const;

signals:
    void PlyChosen(int ply);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A new palette (the desktop turned dark or light) recolours the chart.
    void changeEvent(QEvent* event) override;

private:
    void FollowPalette();
    void SetMoveRange(qreal moves);  // the axis from move 0 to `moves`

    QLineSeries* line_ = nullptr;
    QScatterSeries* doubtful_ = nullptr;
    QScatterSeries* mistakes_ = nullptr;
    QScatterSeries* blunders_ = nullptr;
    QScatterSeries* missed_ = nullptr;  // rings around the half-moves that missed a chance
    QScatterSeries* chosen_ = nullptr;
    QValueAxis* plies_ = nullptr;
    int selected_ = 0;
    QStringList tips_;  // per half-move: its label and evaluation
    QString baseTip_;
};
