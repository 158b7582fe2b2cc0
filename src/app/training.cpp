/*
 * Runs a training session over one side's mistakes, from choosing the side to the closing summary.
 * Start builds the list of steps and ShowStep presents the current one; Try and ShowAnswer respond
 * to the trainee, and Next moves on until ShowStep finds the list done and ends the walk. Whether
 * training_ holds a value tells whether a walk is running. The window is reached through the
 * std::function members, which must be set before Start, as calling an empty one throws.
 */
#include "training.h"

#include "training_bar.h"

#include "pgn/pgn_tags.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

int AskTrainingSide(QWidget* parent, const TPlayers& players)
{
    const QStringList sides{QCoreApplication::translate("Training", "Белые: %1").arg(PlayerName(players, 0)),
                            QCoreApplication::translate("Training", "Чёрные: %1").arg(PlayerName(players, 1))};
    bool chosen = false;
    const QString side = QInputDialog::getItem(parent, parent->windowTitle(), QCoreApplication::translate("Training", "Чьи ошибки разобрать?"),
                                               sides, 0, false, &chosen);
    // White is listed first, so the index is the side. The differing prefixes keep the two entries
    // apart even when both players have the same name.
    return chosen ? int(sides.indexOf(side)) : -1;
}

TTrainingWalk::TTrainingWalk(TReviewSession& session, TReviewView& view, TMoveTrial& trial, TTrainingBar& bar)
    : session_(session), view_(view), trial_(trial), bar_(bar)
{
}

void TTrainingWalk::Start()
{
    if (session_.Busy() || session_.AnalysedPlies() == 0)
        return;
    const int side = ChooseSide();
    if (side != 0 && side != 1)
        return;
    TTraining training = StartTraining(session_.State(), side);
    if (training.Steps.empty()) {
        ShowBox(side == 0 ? QCoreApplication::translate("Training", "У белых в проанализированных ходах нет ошибок.")
                          : QCoreApplication::translate("Training", "У чёрных в проанализированных ходах нет ошибок."));
        return;
    }
    // Stored only once it is known to have a step, which ShowStep relies on when it reads
    // Steps.back() at the end.
    training_ = std::move(training);
    FaceSide(side);
    bar_.show();
    ShowStep();
}

void TTrainingWalk::ShowStep()
{
    if (training_->Done()) {
        // The summary and the last half-move are read first because End clears training_. The memo
        // is set last, so that it stands whatever Ended puts there.
        const QString summary = TrainingSummary(*training_);
        const int last = training_->Steps.back().HalfMove;
        End();
        Ended(last);
        view_.SetMemo({summary});
        return;
    }
    const TGameState& state = session_.State();
    const int ply = training_->Current().HalfMove;
    // The position before the mistake, without the engine's answer.
    ShowTask(ply);
    // Positions[ply] is the board before half-move ply, and Coords[ply - 1] the move that led to
    // it: for ply 4, the board after four half-moves and the move at index 3. At ply 0 there is no
    // earlier move to mark.
    view_.DrawBoard(state.Document.Line.Positions[std::size_t(ply)]);
    view_.MarkMoves(MarksAfter(ply > 0 ? state.Document.Line.Coords[ply - 1] : QString()));
    view_.SetMemo({TrainingTask(state, *training_), QCoreApplication::translate("Training", "Найдите ход сильнее.")});
    bar_.ShowStep(TrainingProgress(*training_), false);
}

bool TTrainingWalk::Try(const QString& coord, int ply)
{
    if (!training_ || training_->Done() || training_->Current().HalfMove != ply ||
        training_->Current().Outcome != TTrainingOutcome::Open)
        return false;
    const TGameState& state = session_.State();
    const TTrainingTry answer = JudgeTrainingTry(state, *training_, coord);
    if (answer.Verdict == TTrainingVerdict::Unknown)
        return true;  // an illegal move snaps back
    view_.SetMemo(TrainingTryText(state, *training_, answer));
    if (answer.Verdict == TTrainingVerdict::Solved) {
        trial_.ShowMoveOnBoard(coord, ply);
        bar_.ShowStep(TrainingProgress(*training_), true);
    }
    return true;
}

void TTrainingWalk::ShowAnswer()
{
    if (!training_ || training_->Done())
        return;
    const TGameState& state = session_.State();
    TTrainingStep& step = training_->Current();
    // A step already solved keeps its outcome when the answer is looked at afterwards.
    if (step.Outcome == TTrainingOutcome::Open)
        step.Outcome = TTrainingOutcome::Shown;
    if (const TMove* best = state.Result.Moves[std::size_t(step.HalfMove)]->Candidates.Deepest(0); best != nullptr)
        trial_.ShowMoveOnBoard(best->Coord.str(), step.HalfMove);
    view_.SetMemo(QStringList{TrainingTask(state, *training_)} << TrainingAnswer(state, *training_));
    bar_.ShowStep(TrainingProgress(*training_), true);
}

void TTrainingWalk::Next()
{
    if (!training_ || training_->Done())
        return;
    if (training_->Current().Outcome == TTrainingOutcome::Open)
        training_->Current().Outcome = TTrainingOutcome::Skipped;
    ++training_->At;
    ShowStep();
}

void TTrainingWalk::End()
{
    if (!training_)
        return;
    // Cleared before LeaveSide runs, so the callback already finds Training() empty. Calling End
    // again does nothing.
    training_.reset();
    bar_.hide();
    LeaveSide();
}
