#pragma once
// "Learn from your mistakes": one player's moves marked ?!, ?, ?? or ???, in
// game order, each to be found again from the position before it. A try is
// judged from that position's table of every legal move, without the engine.
#include "review/game_state.h"
#include "review/tried_move.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

enum class TTrainingOutcome : uint8_t { Open, Solved, Shown, Skipped };

struct TTrainingStep {
    int HalfMove = 0;  // 0-based: the board shows the position before it
    int Tries = 0;     // moves tried that the table holds
    TTrainingOutcome Outcome = TTrainingOutcome::Open;
};

struct TTraining {
    int Side = 0;  // 0 White, 1 Black
    std::vector<TTrainingStep> Steps;
    std::size_t At = 0;  // the step shown; Steps.size() once every step is done
    bool Done() const { return At >= Steps.size(); }
    TTrainingStep& Current() { return Steps[At]; }
    const TTrainingStep& Current() const { return Steps[At]; }
};

// The analysed half-moves of `side` that carry an error mark.
TTraining StartTraining(const TGameState& state, int side);

enum class TTrainingVerdict : uint8_t {
    Unknown,  // not a move of the table: illegal, so it snaps back
    Played,   // the game's own move
    TooWeak,  // loses more than an inaccuracy against the best
    Solved,
};

struct TTrainingTry {
    TTrainingVerdict Verdict = TTrainingVerdict::Unknown;
    std::optional<TTriedMove> Tried;
};

// Judges a move tried in the current step's position and counts it; a move
// within an inaccuracy of the best solves the step.
TTrainingTry JudgeTrainingTry(const TGameState& state, TTraining& training, const QString& coord);

// "3 из 7"
QString TrainingProgress(const TTraining& training);
// What to find, without the engine's answer.
QString TrainingTask(const TGameState& state, const TTraining& training);
// The answer to a try, the task first.
QStringList TrainingTryText(const TGameState& state, const TTraining& training, const TTrainingTry& answer);
// The engine's best move of the current step and its line.
QStringList TrainingAnswer(const TGameState& state, const TTraining& training);
// Found, shown and skipped, once the walk is over.
QString TrainingSummary(const TTraining& training);
