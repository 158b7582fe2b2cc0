/*
 * Reads from the position before a move what that move is. ReadMoveForm settles castling first and
 * returns early; for other moves it gathers piece, capture, promotion and sign, tries the move on
 * a copy to see a check, and has SanDisambiguation scan the board for rivals.
 */
#include "chess/move_reading.h"

#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "chess/piece_moves.h"
#include "chess/square.h"

#include <string_view>

uint8_t SanDisambiguation(const TBoard& board, const QString& coord, int side)
{
    const char mover = PieceAt(board, coord, 0);
    if (mover == '\0' || mover == 'P' || mover == 'p' || mover == 'K' || mover == 'k' || coord.size() < 4)
        return 0;
    const QString from = coord.left(2), to = coord.mid(2, 2);
    bool rivals = false, sameFile = false, sameRank = false;
    for (char file = 'a'; file <= 'h'; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            if (board.at(file, rank) != mover)
                continue;
            const QString square = SquareName(file, rank);
            const QString move = square + to;
            if (square == from || !PieceCanMove(board, move) || !IsLegalMove(board, move, side, QString()))
                continue;
            rivals = true;
            sameFile = sameFile || square[0] == from[0];
            sameRank = sameRank || square[1] == from[1];
        }
    if (!rivals)
        return 0;
    // Rooks on a1 and f1, a1 to d1: the rival shares only the rank, so 1 ("Rad1"). Rooks on d1 and
    // d8, going to d4, share the file, so 2.
    return !sameFile ? 1 : !sameRank ? 2 : 3;
}

TMoveForm ReadMoveForm(const QString& san, const QString& coord, const TBoard& board)
{
    TMoveForm form;
    if (const std::optional<bool> castlesLong = CastlesLong(board, coord)) {
        form.Castles = *castlesLong ? 2 : 1;
        return form;
    }
    const auto named = [](char piece) {
        piece = char(QChar::toUpper(uint(piece)));
        return piece != '\0' && std::string_view("KQRBN").find(piece) != std::string_view::npos ? piece : '\0';
    };
    form.Piece = named(PieceAt(board, coord, 0));
    form.Capture = san.contains(QLatin1Char('x')) || PieceAt(board, coord, 2) != '\0';
    if (coord.size() > 4)
        form.Promotion = named(coord[4].toLatin1());
    if (san.contains(QLatin1Char('+')))
        form.Sign = '+';
    else if (san.contains(QLatin1Char('#')))
        form.Sign = '#';
    const char mover = PieceAt(board, coord, 0);
    // An empty from-square counts as White here, which does no harm: Check tests the mover first,
    // and SanDisambiguation returns 0.
    const int side = mover >= 'a' ? 1 : 0;
    // The trial needs a copy, because the lines after it still read the position before the move.
    TBoard after = board;
    form.Check = mover != '\0' && ApplyMove(coord, after) && KingInCheck(after, 1 - side);
    form.Disambiguation = SanDisambiguation(board, coord, side);
    form.EnPassant = (mover == 'P' || mover == 'p') && coord.size() >= 4 && coord[0] != coord[2] &&
                     PieceAt(board, coord, 2) == '\0';
    return form;
}
