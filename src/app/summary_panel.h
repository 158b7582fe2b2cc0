#pragma once
// Who played how well, first thing beside the game: per side the accuracy,
// the average loss and the count of each mark, with a note while the review
// covers only part of the game. A click on a count chooses that side's first
// move of the mark, the next click the next one.
#include "review/review_summary.h"

#include <QWidget>

class QGridLayout;
class QLabel;
class QToolButton;

class TSummaryPanel : public QWidget {
    Q_OBJECT

public:
    explicit TSummaryPanel(QWidget* parent = nullptr);
    // The players' names head the rows.
    void Show(const TReviewSummary& summary, const QString& white, const QString& black, QChar decimalSeparator);
    const TReviewSummary& Summary() const { return summary_; }

signals:
    void PlyChosen(int ply);  // the position after that half-move (1-based)

private:
    // A mark's column: the codes it counts.
    struct TColumn {
        std::vector<uint16_t> Codes;
    };
    void CountClicked(int side, std::size_t column);

    TReviewSummary summary_;
    std::vector<TColumn> columns_;
    QLabel* names_[2] = {};
    QLabel* accuracy_[2] = {};
    QLabel* loss_[2] = {};
    std::vector<QToolButton*> counts_[2];
    QLabel* partial_ = nullptr;
    // The count clicked last and the place reached among its moves.
    int lastSide_ = -1;
    std::size_t lastColumn_ = 0, lastIndex_ = 0;
};
