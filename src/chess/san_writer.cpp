#include "chess/san_writer.h"

#include "chess/legal_moves.h"
#include "chess/square.h"

namespace {

// The file and/or rank that tell the move apart from the same kind of piece
// moving to the same square.
QString Disambiguation(const TBoard& board, const QString& coord, int side, const QString& lastCoord)
{
    const char piece = board.at(char(coord[0].unicode()), coord[1].unicode() - '0');
    bool rivals = false, sameFile = false, sameRank = false;
    for (const QString& other : LegalMoves(board, side, lastCoord)) {
        if (other.mid(2, 2) != coord.mid(2, 2) || other.left(2) == coord.left(2) ||
            board.at(char(other[0].unicode()), other[1].unicode() - '0') != piece)
            continue;
        rivals = true;
        sameFile = sameFile || other[0] == coord[0];
        sameRank = sameRank || other[1] == coord[1];
    }
    if (!rivals)
        return {};
    if (!sameFile)
        return coord.left(1);
    if (!sameRank)
        return coord.mid(1, 1);
    return coord.left(2);
}

}  // namespace

QString WriteSan(const TBoard& board, const QString& coord, int side, const QString& lastCoord)
{
    const char piece = PieceAt(board, coord, 0);
    const std::optional<TSquare> from = SquareAt(coord, 0), to = SquareAt(coord, 2);
    if (piece == '\0' || !to)
        return coord;
    const char upper = char(QChar::toUpper(char16_t(piece)));
    QString san;
    if (const std::optional<bool> castlesLong = CastlesLong(board, coord)) {
        san = *castlesLong ? QStringLiteral("O-O-O") : QStringLiteral("O-O");
    } else {
        const bool capture = board.at(to->File, to->Rank) != '\0' || (upper == 'P' && from->File != to->File);
        if (upper == 'P') {
            if (capture)
                san = QLatin1Char(from->File) + QStringLiteral("x");
            san += SquareName(to->File, to->Rank);
            if (to->Rank == 8 || to->Rank == 1)
                san += QLatin1Char('=') + (coord.size() > 4 ? coord[4].toUpper() : QLatin1Char('Q'));
        } else {
            san = QLatin1Char(upper) + Disambiguation(board, coord, side, lastCoord) +
                  (capture ? QStringLiteral("x") : QString()) + SquareName(to->File, to->Rank);
        }
    }
    TBoard after = board;
    ApplyMove(coord, after);
    const int opponent = 1 - side;
    if (KingInCheck(after, opponent))
        san += LegalMoves(after, opponent, coord).isEmpty() ? QLatin1Char('#') : QLatin1Char('+');
    return san;
}
