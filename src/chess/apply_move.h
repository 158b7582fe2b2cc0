#pragma once
// Playing a coordinate move on a board.
#include "chess/board.h"

#include <QString>

// Plays a coordinate move (e2e4, e7e8q) mechanically: castling rook, en
// passant, promotion. Returns false, leaving the board untouched, when the
// text is not a well-formed coordinate move.
bool ApplyMove(QString coord, TBoard& board);
