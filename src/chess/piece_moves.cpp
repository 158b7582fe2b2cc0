/*
 * Finds moves by geometry and occupancy, without asking whether a king is left in check. One test
 * answers for a pair of squares, and move lists come from running it for the pieces of a side
 * against a set of target squares. To read a game's text, the squares named in it become the
 * targets, and a coordinate move is kept only if WrittenAs accepts the text for it. The king's
 * move onto its own rook takes a separate path, because the common test refuses a target holding a
 * piece of the same colour.
 */
#include "chess/piece_moves.h"

#include "chess/san_forms.h"
#include "chess/square.h"

#include <QChar>
#include <cstdlib>
#include <vector>

namespace {

bool IsWhite(char piece)
{
    return piece >= 'A' && piece <= 'Z';
}

// Steps from `from` towards `to` by the signs of the file and rank differences, testing the
// squares strictly between. The two must share a file, rank or diagonal, or the walk would miss
// `to` and not stop there; callers check this first.
bool PathClear(const TBoard& board, TSquare from, TSquare to)
{
    const int df = (to.File > from.File) - (to.File < from.File);
    const int dr = (to.Rank > from.Rank) - (to.Rank < from.Rank);
    char file = char(from.File + df);
    int rank = from.Rank + dr;
    for (; file != to.File || rank != to.Rank; file = char(file + df), rank += dr)
        if (board.at(file, rank) != '\0')
            return false;
    return true;
}

bool PawnCanMove(const TBoard& board, TSquare from, TSquare to, bool white)
{
    const int forward = white ? 1 : -1;
    const int df = to.File - from.File, dr = to.Rank - from.Rank;
    const char target = board.at(to.File, to.Rank);
    if (df == 0) {
        // A white e2e4 has dr 2: e3 is tested here and e4 by the return below.
        const bool doubleStep = dr == 2 * forward && from.Rank == (white ? 2 : 7) &&
                                board.at(from.File, from.Rank + forward) == '\0';
        return target == '\0' && (dr == forward || doubleStep);
    }
    if (std::abs(df) != 1 || dr != forward)
        return false;
    // A capture, or en passant onto the square a double step passed.
    return target != '\0' || to.Rank == (white ? 6 : 3);
}

}  // namespace

namespace {

bool CanMove(const TBoard& board, TSquare from, TSquare to)
{
    const char piece = board.at(from.File, from.Rank);
    const char target = board.at(to.File, to.Rank);
    if (piece == '\0' || (target != '\0' && IsWhite(target) == IsWhite(piece)))
        return false;
    const int df = std::abs(to.File - from.File), dr = std::abs(to.Rank - from.Rank);
    if (df == 0 && dr == 0)
        return false;
    switch (IsWhite(piece) ? piece : char(piece - 'a' + 'A')) {
    // Only a step of 1 by 2 has the product 2.
    case 'N': return df * dr == 2;
    case 'K':
        // A two-file step counts only for the four coordinates CastlingOf knows, so a king
        // standing elsewhere cannot make it; for e1g1 PathClear tests f1.
        return (df <= 1 && dr <= 1) ||
               (df == 2 && dr == 0 && CastlingOf(SquareName(from.File, from.Rank) + SquareName(to.File, to.Rank)) &&
                PathClear(board, from, to));
    case 'R': return (df == 0 || dr == 0) && PathClear(board, from, to);
    case 'B': return df == dr && PathClear(board, from, to);
    case 'Q': return (df == 0 || dr == 0 || df == dr) && PathClear(board, from, to);
    case 'P': return PawnCanMove(board, from, to, IsWhite(piece));
    default: return false;
    }
}

}  // namespace

bool PieceCanMove(const TBoard& board, const QString& coord)
{
    const std::optional<TSquare> from = SquareAt(coord, 0), to = SquareAt(coord, 2);
    return from && to && CanMove(board, *from, *to);
}

namespace {

// The moves of `side`'s pieces onto the given squares.
QStringList MovesOnto(const TBoard& board, int side, const std::vector<TSquare>& targets)
{
    QStringList moves;
    for (char ff = 'a'; ff <= 'h'; ++ff) {
        for (int fr = 1; fr <= 8; ++fr) {
            const char piece = board.at(ff, fr);
            if (piece == '\0' || IsWhite(piece) != (side == 0))
                continue;
            const bool pawn = piece == 'P' || piece == 'p';
            for (const TSquare to : targets) {
                if (!CanMove(board, {ff, fr}, to))
                    continue;
                const QString coord = SquareName(ff, fr) + SquareName(to.File, to.Rank);
                if (pawn && (to.Rank == 8 || to.Rank == 1))
                    for (const char promotion : {'q', 'r', 'b', 'n'})
                        moves << coord + QLatin1Char(promotion);
                else
                    moves << coord;
            }
        }
    }
    return moves;
}

}  // namespace

QStringList PieceMoves(const TBoard& board, int side)
{
    std::vector<TSquare> every;
    for (char file = 'a'; file <= 'h'; ++file)
        for (int rank = 1; rank <= 8; ++rank)
            every.push_back({file, rank});
    return MovesOnto(board, side, every);
}

namespace {

// The king of `side` onto each rook of its own on its rank.
QStringList KingOntoOwnRooks(const TBoard& board, int side)
{
    const char king = side == 0 ? 'K' : 'k', rook = side == 0 ? 'R' : 'r';
    QStringList moves;
    for (int rank = 1; rank <= 8; ++rank)
        for (char kingFile = 'a'; kingFile <= 'h'; ++kingFile)
            if (board.at(kingFile, rank) == king)
                for (char rookFile = 'a'; rookFile <= 'h'; ++rookFile)
                    if (board.at(rookFile, rank) == rook)
                        moves << SquareName(kingFile, rank) + SquareName(rookFile, rank);
    return moves;
}

}  // namespace

QStringList CoordsForSan(const QString& san, const TBoard& board, int side, bool chess960)
{
    // Every form of a move names the square it goes to, castling aside
    // (the king's two-file step): only moves onto those squares can fit.
    std::vector<TSquare> targets;
    const bool castling = san.startsWith(QLatin1Char('O')) || san.startsWith(QLatin1Char('0'));
    if (castling && chess960) {
        QStringList coords = KingOntoOwnRooks(board, side);
        coords.removeIf([&](const QString& coord) { return !WrittenAs(coord, board, san); });
        return coords;
    }
    // Both ranks are listed whichever side moves: MovesOnto takes only this side's pieces, and
    // WrittenAs drops other moves onto these squares.
    if (castling)
        targets = {{'g', 1}, {'c', 1}, {'g', 8}, {'c', 8}};
    // Each adjacent pair of characters is tried as a square: "Nbd7" yields d7 alone, "Ng1f3"
    // yields g1 and f3. An extra target costs only time, since WrittenAs still has to accept the
    // move.
    for (qsizetype at = 0; at + 1 < san.size(); ++at)
        if (const std::optional<TSquare> square = SquareAt(san, at))
            targets.push_back(*square);
    QStringList coords;
    // A square named twice in the text gives the same moves twice, hence the duplicate test. For
    // "e8=N" a white pawn on e7 offers four promotions, and only e7e8n fits.
    for (const QString& coord : MovesOnto(board, side, targets))
        if (!coords.contains(coord) && WrittenAs(coord, board, san))
            coords << coord;
    return coords;
}
