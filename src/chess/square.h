#pragma once
// Squares and castling as coordinate moves write them, read in one place.
#include "chess/board.h"

#include <QString>
#include <optional>

struct TSquare {
    char File;  // 'a'..'h'
    int Rank;   // 1..8
};

// "e4" for file 'e', rank 4.
QString SquareName(char file, int rank);

// The square written at text[at], text[at + 1] ("e4"), or nothing.
std::optional<TSquare> SquareAt(QStringView text, qsizetype at);

// The piece on the square written at coord[at], or '\0' when there is none
// or the text is not a square.
char PieceAt(const TBoard& board, const QString& coord, qsizetype at);

// A castling as the king's coordinate move, with the rook's jump.
struct TCastling {
    const char* Coord;  // "e1g1"
    char RookFrom, RookTo;
    int Rank;
    bool Long;  // 0-0-0
};

// The castling a king's coordinate move stands for, or nullptr for any other move.
const TCastling* CastlingOf(const QString& coord);

// Castling as Chess960 engines write it: the king's move onto its own rook.
// Standard chess never has such a move, so it is read the same way in any game.
struct TRookCastling {
    bool Long;         // towards the a-file: 0-0-0
    char KingTo, RookTo;
    int Rank;
};
std::optional<TRookCastling> KingOntoOwnRook(const TBoard& board, const QString& coord);

// Whether a coordinate move castles on this board, and to which side (true:
// 0-0-0), written either way: the king's move onto its own rook, or its
// two-file step from the e-file (on the first rank only the White king
// castles, on the eighth either king). Nothing for any other move.
std::optional<bool> CastlesLong(const TBoard& board, const QString& coord);
