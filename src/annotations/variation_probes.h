#pragma once
// Probes of the engine's lines: material lost along them, the reply the
// engine expects whatever is played, and a tempting candidate that loses.
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

// The pieces lost along the move's line, "|", the pieces lost along best's
// line (best may be null), in board order a1..h1, a2.., upper case White.
QString CapturedPieces(const TMove& move, const TMove* best, const TBoard& board);

// The reply expected against most candidates across depths 2 and deeper,
// when its lead over the runner-up exceeds a quarter of candidates x depths.
// Its Prev is the candidate it answers.
const TMove* FindKnownAnswer(const TMove* move);

// A candidate that looked acceptable at depthIndex (loss below 90) and loses
// heavily at the deepest depth; the deep-depth record is returned.
const TMove* FindMistake(const TMove* move, int depthIndex);
