#pragma once
#include "chess/board.h"
#include "chess/move.h"
#include "chess/move_reading.h"

#include <QString>


// A move in the notation of the language in use: in Russian, long algebraic
// notation with Russian piece letters ("Кg1-f3", "e7-e8Ф", "0-0",
// "Фd1xd8#"), the sign only as the game's text gives it; in English, SAN
// (MoveSan).
QString MoveNotation(const TMoveForm& form, QStringView coord);
QString MoveNotation(const QString& san, const QString& coord, const TBoard& board);
QString MoveNotation(const TMove& move);

// The display letter of a board piece letter (either case); empty for a pawn.
QString PieceLetter(QChar piece);
