#pragma once
// Scores: centipawns from the mover's point of view, a mate as +-MateScore,
// the steps at which the assessment, the facts and the probes change their
// verdict, and how an evaluation is written for the user.
#include <QString>
#include <cstdint>
#include <optional>

constexpr int32_t MateScore = 32000;

// Loss and score steps in centipawns: a small, a medium and a large edge,
// and the edge at which one side can resign.
constexpr int kStepLow = 40;
constexpr int kStepMedium = 90;
constexpr int kStepHigh = 140;
constexpr int kStepDecisive = 280;

// Moves to mate as the engine reported it ("score mate N"), from the mover's
// point of view: negative when the mover is mated. Empty for a score in centipawns.
using TMateDistance = std::optional<int16_t>;

// "#N" / "#-N" for a mate, else the score in pawns ("0,35").
QString FormatEvaluation(int32_t score, TMateDistance mate, QChar decimalSeparator);

// The evaluation after a move of `side` (0 White) as people read it outside
// the analysis tree: White's view with its sign and two decimals ("+0,35",
// "-1,20", "0,00"), a mate "#3" when White mates, "#-2" when Black does.
QString WhiteEvaluationText(int32_t score, TMateDistance mate, int side, QChar decimalSeparator);

// The mate distance one half-move later, for the other side: the mover's
// mate in N becomes the opponent's mated in N-1, a mated in N the opponent's mate in N.
TMateDistance MateAfterReply(TMateDistance mate);
// The other way round: the mover's mate distance from the opponent's one after the move.
TMateDistance MateBeforeReply(TMateDistance mate);
