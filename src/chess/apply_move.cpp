#include "chess/apply_move.h"

#include "chess/square.h"

namespace {

bool WellFormed(const QString& coord)
{
    if (coord.size() != 4 && coord.size() != 5)
        return false;
    if (!SquareAt(coord, 0) || !SquareAt(coord, 2))
        return false;
    return coord.size() == 4 || QStringLiteral("qrbn").contains(coord[4]);
}

}  // namespace

bool ApplyMove(QString coord, TBoard& board)
{
    if (!WellFormed(coord))
        return false;
    const char fromFile = char(coord[0].unicode()), toFile = char(coord[2].unicode());
    const int fromRank = coord[1].unicode() - '0', toRank = coord[3].unicode() - '0';
    const char piece = board.at(fromFile, fromRank);

    // Chess960 castling, the king onto its own rook: both land on their castling squares.
    if (const std::optional<TRookCastling> c = KingOntoOwnRook(board, coord)) {
        const char rook = board.at(toFile, toRank);
        board.at(fromFile, fromRank) = '\0';
        board.at(toFile, toRank) = '\0';
        board.at(c->KingTo, c->Rank) = piece;
        board.at(c->RookTo, c->Rank) = rook;
        return true;
    }

    // Castling: the rook jumps first; the king moves below like any piece.
    if (piece == 'K' || piece == 'k') {
        if (const TCastling* c = CastlingOf(coord)) {
            board.at(c->RookTo, c->Rank) = board.at(c->RookFrom, c->Rank);
            board.at(c->RookFrom, c->Rank) = '\0';
        }
    }

    // En passant: a pawn moving diagonally to an empty square takes the pawn beside it.
    if ((piece == 'P' || piece == 'p') && board.at(toFile, toRank) == '\0' && fromFile != toFile)
        board.at(toFile, fromRank) = '\0';

    board.at(toFile, toRank) = piece;
    board.at(fromFile, fromRank) = '\0';

    const char landed = board.at(toFile, toRank);
    if (coord.size() == 5 || (toRank == 8 && landed == 'P') || (toRank == 1 && landed == 'p')) {
        if (coord.size() == 4)
            coord += QLatin1Char('q');
        const char letter = char(coord[4].unicode());
        // The colour of the new piece follows the rank it lands on.
        board.at(toFile, toRank) = toRank == 8 ? char(letter - 'a' + 'A') : letter;
    }
    return true;
}
