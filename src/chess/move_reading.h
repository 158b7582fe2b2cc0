#pragma once
// What a coordinate move is on the board: its form, and what SAN writes to
// tell it from another piece's move to the same square.
#include "chess/board.h"
#include "chess/move_form.h"

#include <QString>
#include <cstdint>

// What the coordinate move is on the board. San is the game file's text of
// the move, or empty; an "x" in it makes a capture (an en passant capture is
// one only so) and it carries the check or mate sign, which castling drops.
TMoveForm ReadMoveForm(const QString& san, const QString& coord, const TBoard& board);

// What SAN adds to a piece move for another piece of the same kind that can
// go to the same square legally: 1 the from-file, 2 the from-rank, 3 both;
// 0 when none can (and for pawns and kings).
uint8_t SanDisambiguation(const TBoard& board, const QString& coord, int side);
