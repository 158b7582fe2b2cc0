/*
 * Decides which moves a side may play, given a board without castling rights and the last move for
 * en passant. LegalMoves and LegalCoordsForSan gather candidates and pass them through
 * IsLegalMove. That checks the piece's way of moving, plays the move on a copy of the board and
 * asks KingInCheck, which relies on SquareAttacked. Castling is answered earlier, from the squares
 * the king passes.
 */
#include "chess/legal_moves.h"

#include "chess/apply_move.h"
#include "chess/piece_moves.h"
#include "chess/square.h"

#include <cstdlib>

namespace {

bool IsWhite(char piece)
{
    return piece >= 'A' && piece <= 'Z';
}

char PieceOf(bool white, char upper)
{
    return white ? upper : char(upper - 'A' + 'a');
}

// The file is an int so that callers may pass neighbours beyond the edge; the IsSquare test must
// come first, or the lookup would leave the array.
bool Holds(const TBoard& board, int file, int rank, char piece)
{
    return TBoard::IsSquare(char(file), rank) && board.at(char(file), rank) == piece;
}

// The first piece met from the square in a direction, or '\0' at the edge.
char FirstPiece(const TBoard& board, char file, int rank, int df, int dr)
{
    // Starts one step away, so the piece on the square itself is not counted.
    for (int f = file + df, r = rank + dr; TBoard::IsSquare(char(f), r); f += df, r += dr)
        if (const char piece = board.at(char(f), r); piece != '\0')
            return piece;
    return '\0';
}

// An en-passant capture answers the double step just made beside the pawn.
bool EnPassantAllowed(const TBoard& board, const QString& coord, const QString& lastCoord)
{
    const std::optional<TSquare> from = SquareAt(coord, 0), to = SquareAt(coord, 2);
    const std::optional<TSquare> lastFrom = SquareAt(lastCoord, 0), lastTo = SquareAt(lastCoord, 2);
    // Without a readable last move, en passant is refused.
    if (!lastFrom || !lastTo)
        return false;
    const char pawn = board.at(from->File, from->Rank);
    const char taken = board.at(to->File, from->Rank);
    // For e5d6 after d7d5, the pawn taken stands on d5, the last move ended there on the same
    // file, and |7 - 5| = 2.
    return (taken == 'P' || taken == 'p') && IsWhite(taken) != IsWhite(pawn) && lastTo->File == to->File &&
           lastTo->Rank == from->Rank && lastFrom->File == to->File && std::abs(lastFrom->Rank - lastTo->Rank) == 2;
}

}  // namespace

bool SquareAttacked(const TBoard& board, char file, int rank, bool byWhite)
{
    // For e4 attacked by White, the pawns looked for are on d3 and f3; for Black, on d5 and f5.
    const int behind = byWhite ? -1 : 1;  // a pawn attacks from the rank behind the square, seen from its side
    if (Holds(board, file - 1, rank + behind, PieceOf(byWhite, 'P')) ||
        Holds(board, file + 1, rank + behind, PieceOf(byWhite, 'P')))
        return true;
    static const int knight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    for (const auto& d : knight)
        if (Holds(board, file + d[0], rank + d[1], PieceOf(byWhite, 'N')))
            return true;
    for (int df = -1; df <= 1; ++df) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (df == 0 && dr == 0)
                continue;
            if (Holds(board, file + df, rank + dr, PieceOf(byWhite, 'K')))
                return true;
            // Only the nearest piece counts, since it blocks those behind it. A queen attacks
            // along all eight directions, a rook on the straight ones and a bishop on the
            // diagonals.
            const char piece = FirstPiece(board, file, rank, df, dr);
            const bool straight = df == 0 || dr == 0;
            if (piece == PieceOf(byWhite, 'Q') || piece == PieceOf(byWhite, straight ? 'R' : 'B'))
                return true;
        }
    }
    return false;
}

bool KingInCheck(const TBoard& board, int side)
{
    const char king = side == 0 ? 'K' : 'k';
    for (char file = 'a'; file <= 'h'; ++file)
        for (int rank = 1; rank <= 8; ++rank)
            if (board.at(file, rank) == king)
                return SquareAttacked(board, file, rank, side != 0);
    // A board without that king counts as not in check.
    return false;
}

bool IsLegalMove(const TBoard& board, const QString& coord, int side, const QString& lastCoord)
{
    const char piece = PieceAt(board, coord, 0);
    if (piece == '\0' || IsWhite(piece) != (side == 0))
        return false;
    const bool king = piece == 'K' || piece == 'k';
    if (king && KingOntoOwnRook(board, coord))
        return !KingInCheck(board, side);
    if (!PieceCanMove(board, coord))
        return false;
    const std::optional<TSquare> from = SquareAt(coord, 0), to = SquareAt(coord, 2);
    if (king) {
        if (const TCastling* castling = CastlingOf(coord)) {
            // Out of check, and not across or onto an attacked square.
            const int step = castling->Long ? -1 : 1;
            // The end is one step past the target so that the target is tested too: e1g1 tests e1,
            // f1 and g1, and e1c1 tests e1, d1 and c1. The b-file is left out because only the
            // rook crosses it.
            for (char file = from->File; file != char(to->File + step); file = char(file + step))
                if (SquareAttacked(board, file, from->Rank, side != 0))
                    return false;
            return true;
        }
    }
    // A pawn that changes file onto an empty square can only be capturing en passant.
    const bool pawn = piece == 'P' || piece == 'p';
    if (pawn && from->File != to->File && board.at(to->File, to->Rank) == '\0' &&
        !EnPassantAllowed(board, coord, lastCoord))
        return false;
    // Played on a copy, so the caller's board stays as it is; this is where a move by a pinned
    // piece is found to expose its king.
    TBoard after = board;
    return ApplyMove(coord, after) && !KingInCheck(after, side);
}

QStringList LegalMoves(const TBoard& board, int side, const QString& lastCoord)
{
    QStringList moves;
    for (const QString& coord : PieceMoves(board, side)) {
        const char piece = PieceAt(board, coord, 0);
        // The piece is tested as well because a rook or queen can also move from e1 to g1.
        if ((piece == 'K' || piece == 'k') && CastlingOf(coord) != nullptr)
            continue;
        if (IsLegalMove(board, coord, side, lastCoord))
            moves << coord;
    }
    return moves;
}

QStringList LegalCoordsForSan(const QString& san, const TBoard& board, int side, const QString& lastCoord,
                              bool chess960)
{
    QStringList legal;
    // With knights on b1 and f3, Nd2 could mean either; if the one on f3 is pinned, only b1d2
    // remains.
    for (const QString& coord : CoordsForSan(san, board, side, chess960))
        if (IsLegalMove(board, coord, side, lastCoord))
            legal << coord;
    return legal;
}
