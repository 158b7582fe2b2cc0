#pragma once
// Moves in standard algebraic notation with English piece letters ("Nbd7",
// "exd5", "e8=Q+", "O-O-O#"): the form every chess program reads.
#include "chess/board.h"
#include "chess/move_form.h"

#include <QString>
#include <QStringView>

// The sign after a move: "#" where the game's text gave it, "+" where the
// text or the board shows a check, none else.
QChar CheckSign(const TMoveForm& form);

// SAN of a move from its form ("Nf3", "exd5", "Rad1", "e8=Q+", "O-O"): the
// check sign as the board shows it, unless the game's text gave one.
QString MoveSan(const TMoveForm& form, QStringView coord);

// `board` is the position before the move, `side` the mover (0 White).
// Disambiguation counts legal moves only; "+" and "#" are judged on the board.
QString WriteSan(const TBoard& board, const QString& coord, int side);
