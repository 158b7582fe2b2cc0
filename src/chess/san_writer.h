#pragma once
// Moves in standard algebraic notation with English piece letters ("Nbd7",
// "exd5", "e8=Q+", "O-O-O#"): the form every chess program reads.
#include "chess/board.h"

#include <QString>

// `board` is the position before the move, `side` the mover (0 White),
// `lastCoord` the move before it (for en passant), empty when there was none.
// Disambiguation counts legal moves only; "+" and "#" are judged on the board.
QString WriteSan(const TBoard& board, const QString& coord, int side, const QString& lastCoord);
