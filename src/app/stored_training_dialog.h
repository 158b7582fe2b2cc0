#pragma once
// Training on every mistake of a player in the review database, by spaced
// repetition: each due mistake as the position before it, to be found again
// on the board; the schedule is kept in the database.
#include "store/stored_training.h"

#include <QDialog>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class TBoardPanel;
class TBoardWidget;

class TStoredTrainingDialog : public QDialog {
    Q_OBJECT

public:
    TStoredTrainingDialog(std::unique_ptr<TReviewDb> db, const QString& player, QWidget* parent = nullptr);
    ~TStoredTrainingDialog() override;

    // A move tried on the board ("e2e4"), as two clicks give it.
    void TryMove(const QString& coord);
    void ShowAnswer();
    void Next();  // skips the mistake shown when it is still open
    std::size_t Left() const { return cards_.size() - at_; }

private:
    void ShowCard();
    void PickSquare(const QString& square);
    void Record(TStoredOutcome outcome);

    std::unique_ptr<TReviewDb> db_;
    std::vector<TStoredMistake> cards_;
    std::size_t at_ = 0;
    bool recorded_ = false;  // the shown mistake's outcome is in the schedule
    TBoardPanel* boardPanel_ = nullptr;
    TBoardWidget* board_ = nullptr;
    QLabel* task_ = nullptr;
    QLabel* said_ = nullptr;
    QPushButton* answer_ = nullptr;
    QPushButton* next_ = nullptr;
};
