#pragma once
// Learning from one's mistakes: the walk over a side's marked moves, the
// tries on the board, the answers and the summary, under the board with the
// training's own bar. Nothing here knows the window.
#include "move_trial.h"
#include "review/mistake_training.h"
#include "review/review_view.h"
#include "review_session.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TTrainingBar;

// The side whose mistakes to train on, chosen in a small dialog: 0 White, 1 Black, -1 none.
int AskTrainingSide(QWidget* parent, const TPlayers& players);

class TTrainingWalk {
public:
    TTrainingWalk(TReviewSession& session, TReviewView& view, TMoveTrial& trial, TTrainingBar& bar);

    std::function<int()> ChooseSide;
    std::function<void(const QString&)> ShowBox;
    // The window shows the position before the mistake at `ply`, as the
    // current half-move, with nothing of the engine's answer.
    std::function<void(int ply)> ShowTask;
    // The trainee sees the board from their own side (0 White, 1 Black).
    std::function<void(int side)> FaceSide;
    // The training is over: the board faces as it did before it.
    std::function<void()> LeaveSide;
    // The walk is over: the window goes on from the half-move after `ply`.
    std::function<void(int ply)> Ended;

    // Asks whose mistakes, then shows the first; says so when that side made none.
    void Start();
    void Next();        // skips the open step, or goes on after an answered one
    void ShowAnswer();
    void End();         // the board stays as it is
    // A move tried at `ply`: true when the open step there took it.
    bool Try(const QString& coord, int ply);
    const std::optional<TTraining>& Training() const { return training_; }

private:
    void ShowStep();

    TReviewSession& session_;
    TReviewView& view_;
    TMoveTrial& trial_;
    TTrainingBar& bar_;
    std::optional<TTraining> training_;
};
