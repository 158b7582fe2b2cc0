#pragma once
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

// What the coordinate move is on the board. San is the game file's text of
// the move, or empty; an "x" in it makes a capture (an en passant capture is
// one only so) and it carries the check or mate sign, which castling drops.
TMoveForm ReadMoveForm(const QString& san, const QString& coord, const TBoard& board);

// A move in the notation of the language in use: in Russian, long algebraic
// notation with Russian piece letters ("Кg1-f3", "e7-e8Ф", "0-0",
// "Фd1xd8#"), the sign only as the game's text gives it; in English, SAN
// (MoveSan).
QString MoveNotation(const TMoveForm& form, QStringView coord);
QString MoveNotation(const QString& san, const QString& coord, const TBoard& board);
QString MoveNotation(const TMove& move);

// The display letter of a board piece letter (either case); empty for a pawn.
QString PieceLetter(QChar piece);
