// The window's part of learning from one's mistakes: the walk over a side's
// marked moves, the tries on the board, the answers and the summary.
#include "main_window.h"

#include "board_widget.h"
#include "eval_bar.h"
#include "eval_graph.h"
#include "move_list.h"
#include "training_bar.h"

#include "pgn/pgn_tags.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

int TForm2::AskTrainingSide()
{
    const QStringList sides{QCoreApplication::translate("Training", "Белые: %1").arg(PlayerName(state_.Document.Players, 0)),
                            QCoreApplication::translate("Training", "Чёрные: %1").arg(PlayerName(state_.Document.Players, 1))};
    bool chosen = false;
    const QString side = QInputDialog::getItem(this, windowTitle(), QCoreApplication::translate("Training", "Чьи ошибки разобрать?"),
                                               sides, 0, false, &chosen);
    return chosen ? int(sides.indexOf(side)) : -1;
}

void TForm2::TrainClicked()
{
    if (Busy() || AnalysedPlies() == 0)
        return;
    const int side = ChooseTrainingSide();
    if (side != 0 && side != 1)
        return;
    TTraining training = StartTraining(state_, side);
    if (training.Steps.empty()) {
        ShowBox(side == 0 ? QCoreApplication::translate("Training", "У белых в проанализированных ходах нет ошибок.")
                          : QCoreApplication::translate("Training", "У чёрных в проанализированных ходах нет ошибок."));
        return;
    }
    training_ = std::move(training);
    // The trainee sees the board from their own side.
    flipButton_->setChecked(side == 1);
    trainingBar_->show();
    ShowTrainingStep();
}

void TForm2::ShowTrainingStep()
{
    if (training_->Done()) {
        const QString summary = TrainingSummary(*training_);
        EndTraining();
        StepTo(ply_ + 1);
        SetMemo({summary});
        return;
    }
    ply_ = training_->Current().HalfMove;
    // The position before the mistake, without the engine's answer.
    resultTree_->setCurrentIndex(QModelIndex());
    DrawBoard(state_.Document.Line.Positions[std::size_t(ply_)]);
    MarkMoves(ply_ > 0 ? state_.Document.Line.Coords[ply_ - 1] : QString(), QString());
    evalBar_->SetWhitePercent(std::nullopt);
    graph_->SetSelected(ply_);
    moveList_->SetSelected(ply_);
    SetMemo({TrainingTask(state_, *training_), QCoreApplication::translate("Training", "Найдите ход сильнее.")});
    trainingBar_->ShowStep(TrainingProgress(*training_), false);
    board_->setFocus();
}

void TForm2::TrainingTry(const QString& coord)
{
    const TTrainingTry answer = JudgeTrainingTry(state_, *training_, coord);
    if (answer.Verdict == TTrainingVerdict::Unknown)
        return;  // an illegal move snaps back
    SetMemo(TrainingTryText(state_, *training_, answer));
    if (answer.Verdict != TTrainingVerdict::Solved)
        return;
    ShowMoveOnBoard(coord);
    trainingBar_->ShowStep(TrainingProgress(*training_), true);
}

void TForm2::ShowTrainingAnswer()
{
    if (!training_ || training_->Done())
        return;
    TTrainingStep& step = training_->Current();
    if (step.Outcome == TTrainingOutcome::Open)
        step.Outcome = TTrainingOutcome::Shown;
    ply_ = step.HalfMove;
    if (const TMove* best = state_.Result.Moves[std::size_t(ply_)]->Candidates.Deepest(0); best != nullptr)
        ShowMoveOnBoard(best->Coord.str());
    SetMemo(QStringList{TrainingTask(state_, *training_)} << TrainingAnswer(state_, *training_));
    trainingBar_->ShowStep(TrainingProgress(*training_), true);
}

void TForm2::NextTrainingStep()
{
    if (!training_ || training_->Done())
        return;
    if (training_->Current().Outcome == TTrainingOutcome::Open)
        training_->Current().Outcome = TTrainingOutcome::Skipped;
    ++training_->At;
    ShowTrainingStep();
}

void TForm2::EndTraining()
{
    if (!training_)
        return;
    training_.reset();
    trainingBar_->hide();
}
