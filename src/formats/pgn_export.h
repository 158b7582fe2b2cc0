#pragma once
// The review as an annotated PGN game, the form other chess programs read:
// the game's tags (the seven-tag roster first) and an Annotator tag, the moves
// in standard algebraic notation, and for each analysed half-move its quality
// mark as a NAG and a comment "{ [%eval E] commentary }" with E from White's
// point of view; the engine's best line as a variation after a doubtful or
// bad move; the players' statistics after the last move. Lines of at most 80
// characters.
#include "review/game_state.h"

#include <QString>

// The NAG of a quality code (1..9), or 0: ! $1, ? $2, !! $3, ?? $4, !? $5,
// ?! $6; the clear best move $8 (singular: every other move is far worse),
// the only move $7 (forced) and the worst move $4 (a blunder).
int QualityNag(uint16_t code);

// Whether an assessment code of the position after a move is written as the
// standard NAG of the same number.
bool IsPositionNag(uint16_t code);

// "0.35", "-1.77", "#3", "#-2": White's view of the position after the move,
// the mate distance counted from there; empty after a mating move.
QString WhiteEvaluation(const TMove& move);

QString AnnotatedPgn(const TGameState& state);
