/*
 * Turns one side's marked mistakes into steps and judges replies from the candidate tables the
 * review already holds. Steps store indices into Result.Moves, so the moves must stay in place
 * while a training lives. JudgeTrainingTry updates the current step, and the text functions then
 * word its verdict. Moving At on and setting Shown or Skipped is left to the caller.
 */
#include "review/mistake_training.h"

#include "annotations/move_label.h"
#include "chess/score.h"
#include "review/move_assessment.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Indexes Steps unchecked: the training must not be Done().
const TMove& PlayedAt(const TGameState& state, const TTraining& training)
{
    return *state.Result.Moves[std::size_t(training.Current().HalfMove)];
}

int Count(const TTraining& training, TTrainingOutcome outcome)
{
    return int(std::count_if(training.Steps.begin(), training.Steps.end(),
                             [outcome](const TTrainingStep& s) { return s.Outcome == outcome; }));
}

}  // namespace

TTraining StartTraining(const TGameState& state, int side)
{
    TTraining training;
    training.Side = side;
    // An unfinished run has fewer searches than moves: with 12 of 80 analysed, only the first 12
    // are looked at.
    const std::size_t analysed = std::min(state.Result.Searches.size(), state.Result.Moves.size());
    for (std::size_t i = 0; i < analysed; ++i) {
        const TMove& move = *state.Result.Moves[i];
        // Without a coordinate the game's own move could not be recognised among the tries, and
        // without candidates no try could be judged.
        if (move.Side == side && !move.Coord.isEmpty() && !move.Candidates.empty() && IsErrorMark(MarkedQuality(move)))
            training.Steps.push_back({int(i)});
    }
    return training;
}

TTrainingTry JudgeTrainingTry(const TGameState& state, TTraining& training, const QString& coord)
{
    TTrainingTry answer;
    if (training.Done())
        return answer;
    TTrainingStep& step = training.Current();
    answer.Tried = FindTriedMove(state, step.HalfMove, coord);
    if (!answer.Tried)
        return answer;
    ++step.Tries;
    // Tested before the loss, so the game's move gets its own verdict even when it also loses more
    // than kStepLow.
    if (coord == PlayedAt(state, training).Coord.str())
        answer.Verdict = TTrainingVerdict::Played;
    else if (answer.Tried->Candidate->Loss > kStepLow)
        answer.Verdict = TTrainingVerdict::TooWeak;
    else
        answer.Verdict = TTrainingVerdict::Solved;
    // A step already Shown or Skipped keeps that outcome, although the answer still says Solved.
    if (answer.Verdict == TTrainingVerdict::Solved && step.Outcome == TTrainingOutcome::Open)
        step.Outcome = TTrainingOutcome::Solved;
    return answer;
}

QString TrainingProgress(const TTraining& training)
{
    // Clamped for the finished walk: with 7 steps and At = 7 it stays at 7, not 8.
    return QCoreApplication::translate("Training", "%1 из %2")
        .arg(std::min(training.At + 1, training.Steps.size()))
        .arg(training.Steps.size());
}

QString TrainingTask(const TGameState& state, const TTraining& training)
{
    return QCoreApplication::translate("Training", "Ошибка %1: в партии было %2")
        .arg(TrainingProgress(training), ReaderLabel(PlayedAt(state, training)));
}

QStringList TrainingTryText(const TGameState& state, const TTraining& training, const TTrainingTry& answer)
{
    QStringList text{TrainingTask(state, training)};
    switch (answer.Verdict) {
    case TTrainingVerdict::Unknown:
        return text;
    case TTrainingVerdict::Played:
        return text << QCoreApplication::translate("Training", "Это ход партии. Попробуйте другой.");
    case TTrainingVerdict::TooWeak:
        return text << TriedMoveText(*answer.Tried, state.Settings.DecimalSeparator).first()
                    << QCoreApplication::translate("Training", "Не то. Попробуйте ещё раз.");
    case TTrainingVerdict::Solved:
        break;
    }
    // Only Solved gets this far, so Tried is set; Unknown, which may lack it, has returned above.
    text << QCoreApplication::translate("Training", "Верно!") << TriedMoveText(*answer.Tried, state.Settings.DecimalSeparator);
    // Another good move than the engine's first: the best one follows.
    return answer.Tried->Rank == 1 ? text : text << TrainingAnswer(state, training);
}

QStringList TrainingAnswer(const TGameState& state, const TTraining& training)
{
    // Slot 0 of the deepest row that has it; with none, the answer is an empty list.
    const TMove* best = PlayedAt(state, training).Candidates.Deepest(0);
    if (best == nullptr)
        return {};
    QStringList text{QCoreApplication::translate("Training", "Лучший ход: %1, оценка %2")
                         .arg(ReaderLabel(*best), WhiteEvaluationText(best->Score, best->Mate, best->Side, state.Settings.DecimalSeparator))};
    if (best->Next != nullptr)
        text << QCoreApplication::translate("Training", "Дальше ожидалось: %1").arg(MoveLine(best->Next, 6));
    return text;
}

QString TrainingSummary(const TTraining& training)
{
    // Steps still Open count in the total but in none of the other figures, so these need not add
    // up.
    return QCoreApplication::translate("Training", "Тренировка окончена: найдено %1 из %2, ответ показан: %3, пропущено: %4.")
        .arg(Count(training, TTrainingOutcome::Solved))
        .arg(training.Steps.size())
        .arg(Count(training, TTrainingOutcome::Shown))
        .arg(Count(training, TTrainingOutcome::Skipped));
}
