#pragma once
// Legal moves on a board that holds pieces only: the moves that leave the
// mover's king safe. En passant is legal only right after the double step it
// answers (`lastCoord`, empty when unknown). Castling is judged by the king's
// path only (the board keeps no castling rights); it is never generated, since
// it can neither escape a check nor be written like another move.
#include "chess/board.h"

#include <QString>
#include <QStringList>

bool SquareAttacked(const TBoard& board, char file, int rank, bool byWhite);
bool KingInCheck(const TBoard& board, int side);  // side 0 White, 1 Black
bool IsLegalMove(const TBoard& board, const QString& coord, int side, const QString& lastCoord);
// Every legal move of `side` but castling.
QStringList LegalMoves(const TBoard& board, int side, const QString& lastCoord);
// The legal moves `san` may stand for: one, or none when the text fits no
// legal move, or several when it leaves out a needed distinction.
QStringList LegalCoordsForSan(const QString& san, const TBoard& board, int side, const QString& lastCoord,
                              bool chess960 = false);
