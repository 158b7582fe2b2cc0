#pragma once
// The bar under the board while a player trains on their mistakes: which
// mistake of how many, and the buttons to go on, see the answer or stop.
#include <QWidget>

class QLabel;
class QPushButton;

class TTrainingBar : public QWidget {
    Q_OBJECT

public:
    explicit TTrainingBar(QWidget* parent = nullptr);
    // The progress ("3 из 7"); `answered`: the step is over, so "next" replaces "skip".
    void ShowStep(const QString& progress, bool answered);

signals:
    void NextChosen();
    void AnswerChosen();
    void EndChosen();

private:
    QLabel* progress_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* answer_ = nullptr;
};
