/*
 * Shows the training progress and turns button clicks into signals. The bar keeps no training
 * state of its own: whoever owns the walk listens to the signals and calls ShowStep after each
 * change.
 */
#include "training_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TTrainingBar::TTrainingBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TrainingBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    progress_ = new QLabel(this);
    progress_->setObjectName(QStringLiteral("TrainingProgress"));
    // The stretch of 1 gives the label the spare width, which keeps the buttons together at the
    // right end.
    row->addWidget(progress_, 1);
    // This button has no text until the first ShowStep, which picks it by whether the step is
    // answered.
    next_ = new QPushButton(this);
    next_->setObjectName(QStringLiteral("TrainingNextButton"));
    answer_ = new QPushButton(QCoreApplication::translate("Training", "Показать ответ"), this);
    answer_->setObjectName(QStringLiteral("TrainingAnswerButton"));
    auto* end = new QPushButton(QCoreApplication::translate("Training", "Закончить"), this);
    end->setObjectName(QStringLiteral("TrainingEndButton"));
    row->addWidget(next_);
    row->addWidget(answer_);
    row->addWidget(end);
    connect(next_, &QPushButton::clicked, this, &TTrainingBar::NextChosen);
    connect(answer_, &QPushButton::clicked, this, &TTrainingBar::AnswerChosen);
    connect(end, &QPushButton::clicked, this, &TTrainingBar::EndChosen);
}

void TTrainingBar::ShowStep(const QString& progress, bool answered)
{
    progress_->setText(progress);
    next_->setText(answered ? QCoreApplication::translate("Training", "Дальше") : QCoreApplication::translate("Training", "Пропустить"));
    answer_->setEnabled(!answered);
}
