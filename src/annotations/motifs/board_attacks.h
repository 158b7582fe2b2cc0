#pragma once
// What the pieces of a board attack, square by square: the ground the motif
// reader stands on. Attacks ignore pins (a pinned piece still guards a square).
#include "chess/board.h"
#include "chess/square.h"

#include <vector>

// A square as a board index (file * 8 + rank - 1), and back.
int SquareIndex(const TSquare& square);
TSquare SquareOfIndex(int index);
QString IndexName(int index);

inline bool IsWhitePiece(char piece) { return piece >= 'A' && piece <= 'Z'; }
inline int SideOf(char piece) { return IsWhitePiece(piece) ? 0 : 1; }

// The eight steps to a square's neighbours (the directions of a line), as (file, rank).
inline constexpr int kNeighbourSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// Pawns 1, knights and bishops 3, rooks 5, queens 9; a king counts more than all.
int PieceValue(char piece);

// The squares holding pieces of `side` that attack `index`.
std::vector<int> Attackers(const TBoard& board, int index, int side);
// The squares the piece on `from` attacks (empty or not).
std::vector<int> AttackedSquares(const TBoard& board, int from);
// Whether the piece on `from` attacks `index`.
bool Attacks(const TBoard& board, int from, int index);
// What `side` wins by taking on `square` and trading there to the end, each
// side taking with its smallest piece and stopping where taking on loses; 0
// when it had better not begin. Pieces behind the takers join in as the line
// opens; a king takes only where nothing guards the square any more.
int ExchangeGain(TBoard board, int square, int side);
// The square of the king of `side`, or -1.
int KingSquare(const TBoard& board, int side);
// The squares strictly between two squares on one line (rank, file or
// diagonal); empty when they do not share one or are neighbours.
std::vector<int> Between(int a, int b);
// The step from `a` towards `b` along a shared line as (file, rank), or (0, 0).
std::pair<int, int> LineStep(int a, int b);
// The piece a coordinate move takes on this board, or '\0'; en passant takes the pawn beside.
char TakenBy(const TBoard& before, const QString& coord);
