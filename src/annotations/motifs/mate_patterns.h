#pragma once
// The names a mate goes by, read from the mating position alone: the
// checker, what guards it, and what shuts the king in.
#include "chess/board.h"

#include <QString>

// The pattern of the mate of `loser`'s king on `board` (camel case, as the
// JSON and the commentary's facts write it: "backRank"), empty when the
// position is none of the named ones.
QString MatePattern(const TBoard& board, int loser);
