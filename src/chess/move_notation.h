#pragma once
#include "chess/board.h"

#include <QString>

// Long algebraic notation with Russian piece letters ("Кg1-f3", "e7-e8Ф",
// "0-0"). San is the game file's text of the move, or empty; it decides the
// capture mark and carries the check or mate sign.
QString MoveNotation(const QString& san, const QString& coord, const TBoard& board);

// The display letter of a board piece letter (either case); empty for a pawn.
QString PieceLetter(QChar piece);
