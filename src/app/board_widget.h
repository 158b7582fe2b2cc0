#pragma once
// The board: paints a position as squares with chess symbols (DejaVu Sans)
// as large as the widget allows, square, with the last move's squares tinted
// and arrows: the engine's expected move (blue), or at a mistake the move
// played (in its mark's colour) and the better one (green). A move is given by clicking its
// two squares or by dragging the piece: both report the squares as clicks.
#include "chess/board.h"
#include "review/review_view.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class TBoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit TBoardWidget(QWidget* parent = nullptr);
    void SetBoard(const TBoard& board);
    const TBoard& Position() const { return board_; }
    void SetMarks(const TBoardMarks& marks);
    const TBoardMarks& Marks() const { return marks_; }
    const QString& LastMove() const { return marks_.LastMove; }
    const QString& BestMove() const { return marks_.Reply; }
    void SetFlipped(bool flipped);
    bool Flipped() const { return flipped_; }
    int SquareSize() const;
    // Where a square is painted (file 0..7 from a, rank 0..7 from 1).
    QRect SquareRect(int file, int rank) const;
    // The square under a point of the widget ("e4"), empty off the board.
    QString SquareAt(QPoint point) const;
    // A square picked as a move's start, outlined, with the squares its piece
    // may go to marked; empty for none.
    void SetPicked(const QString& square, const QStringList& targets = {});
    const QString& Picked() const { return picked_; }
    const QStringList& Targets() const { return targets_; }

signals:
    void SquareClicked(const QString& square);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TBoard board_;
    QString picked_;
    QStringList targets_;
    TBoardMarks marks_;
    bool flipped_ = false;
    QString pressed_;       // the square the button went down on
    QPoint pressPoint_;
    bool dragging_ = false;  // the picked piece follows the pointer
    QPoint dragPoint_;
};
