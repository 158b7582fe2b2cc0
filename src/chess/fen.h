#pragma once
// A position in Forsyth-Edwards notation, read strictly: a set-up position
// that is not a legal chess position is refused with what is wrong, and is
// never sent to an engine (some engines crash on one).
#include "chess/board.h"
#include "util/result.h"

#include <QString>

struct TFenPosition {
    TBoard Board;
    int SideToMove = 0;  // 0 White, 1 Black
    QString Castling;    // "KQkq", a part of it, or "-"
    QString EnPassant;   // a square or "-"
    int HalfMoveClock = 0;
    int MoveNumber = 1;
    QString Text;        // the six fields, one blank between them, as the engine gets them
    bool Chess960 = false;
    QString DroppedCastling;  // rights the text gave that the pieces cannot have, dropped
};

// In Chess960 the castling rights may also name the rook's file (Shredder
// notation "HAha"), and a right needs the king on its first rank with a rook
// of its colour on that side. A right the pieces cannot have (a king or rook
// that has left its square) is dropped, as every reader does, and named in
// DroppedCastling; letters that are no right at all are refused.
TResult<TFenPosition> ParseFen(const QString& fen, bool chess960 = false);

// The pieces of a board as FEN's first field ("rnbqkbnr/pppppppp/8/...").
QString PiecePlacement(const TBoard& board);

// The standard start position.
constexpr const char* kStandardStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
