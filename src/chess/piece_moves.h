#pragma once
// Finding the coordinate move a game file's algebraic text stands for, from
// the pieces' ways of moving.
#include "chess/board.h"

#include <QString>
#include <QStringList>

// True when the piece on `from` can move to `to` by its way of moving: the
// squares between free, a pawn's push, double push and capture (en passant
// by its shape), the king's castling step. Checks and pins are not looked at.
bool PieceCanMove(const TBoard& board, const QString& coord);

// Every coordinate move the pieces of `side` (0 White, 1 Black) can make by
// their way of moving, a pawn reaching the last rank once per promotion piece.
// Checks and pins are not looked at.
QStringList PieceMoves(const TBoard& board, int side);

// The coordinate moves of `side` that its pieces can make
// and that `san` may stand for. Checks and pins are not looked at: two moves
// come back when the text leaves out a distinction a pin makes for it.
// Castling is the king's two-file step, or in Chess960 the king's move onto
// its own rook, as engines write it there.
QStringList CoordsForSan(const QString& san, const TBoard& board, int side, bool chess960 = false);
