/*
 * Builds SAN from a move's form, piece by piece. WriteSan reads that form without any game text,
 * so the sign rests on the board alone, and turns a "+" into "#" when the other side has no legal
 * reply.
 */
#include "chess/san_writer.h"

#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "chess/move_reading.h"
#include "chess/square.h"

QChar CheckSign(const TMoveForm& form)
{
    return form.Sign == '#' ? QLatin1Char('#') : form.Sign == '+' || form.Check ? QLatin1Char('+') : QChar();
}

QString MoveSan(const TMoveForm& form, QStringView coord)
{
    const QChar sign = CheckSign(form);
    QString text;
    if (form.Castles != 0) {
        text = form.Castles == 2 ? QStringLiteral("O-O-O") : QStringLiteral("O-O");
    } else {
        if (form.Piece != '\0')
            text += QLatin1Char(form.Piece);
        const bool capture = TakesPiece(form);
        // Disambiguation works as two bits, so 3 writes file and rank. A pawn names its file just
        // when it captures: "e4d5" gives "exd5".
        if ((form.Disambiguation & 1) != 0 || (form.Piece == '\0' && capture))
            text += coord.mid(0, 1);
        if ((form.Disambiguation & 2) != 0)
            text += coord.mid(1, 1);
        if (capture)
            text += QLatin1Char('x');
        text += coord.mid(2, 2);
        if (form.Promotion != '\0')
            text += QStringLiteral("=%1").arg(QLatin1Char(form.Promotion));
    }
    if (!sign.isNull())
        text += sign;
    return text;
}

QString WriteSan(const TBoard& board, const QString& coord, int side)
{
    const std::optional<TSquare> to = SquareAt(coord, 2);
    if (PieceAt(board, coord, 0) == '\0' || !to)
        return coord;
    TMoveForm form = ReadMoveForm(QString(), coord, board);
    // A pawn reaching the last rank with no piece named becomes a queen.
    if (form.Piece == '\0' && form.Castles == 0 && form.Promotion == '\0' && (to->Rank == 8 || to->Rank == 1))
        form.Promotion = 'Q';
    QString san = MoveSan(form, coord);
    // With Check set, CheckSign has put "+" last, so the last character can be overwritten.
    // Without a check no replies are looked for, and a stalemate gets no sign.
    if (form.Check) {
        TBoard after = board;
        ApplyMove(coord, after);
        if (LegalMoves(after, 1 - side, coord).isEmpty())
            san.back() = QLatin1Char('#');
    }
    return san;
}
