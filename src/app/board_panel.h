#pragma once
// The board with its rank numbers on the left and file letters below, laid
// out by hand so that every label stays beside its row or column at any size
// and either way round.
#include <QWidget>

class QLabel;
class TBoardWidget;
class TFileLetters;

class TBoardPanel : public QWidget {
    Q_OBJECT

public:
    explicit TBoardPanel(QWidget* parent = nullptr);
    TBoardWidget* Board() const { return board_; }
    void SetFlipped(bool flipped);
    // A bar (the evaluation's) shown at the board's left, beside its rank numbers.
    void SetSideBar(QWidget* bar);
    QSize sizeHint() const override { return {300, 300}; }
    QSize minimumSizeHint() const override { return {8 * 27 + 16, 8 * 27 + 18}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    TBoardWidget* board_ = nullptr;
    QLabel* ranks_[8] = {};  // Label2 (rank 8) .. Label9 (rank 1)
    TFileLetters* files_ = nullptr;  // Label10
    QWidget* sideBar_ = nullptr;
};
