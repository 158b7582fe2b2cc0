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
    QString Text;        // the six fields as read, one blank between them
};

TResult<TFenPosition> ParseFen(const QString& fen);

// The standard start position.
constexpr const char* kStandardStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
