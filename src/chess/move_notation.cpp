/*
 * Turns a move into display text in two steps: the board and the game's text are read once into a
 * form, and the notation is then written from that form and the coordinates alone. The board must
 * be the position before the move, since the mover and the captured piece are looked up on it. The
 * language in use is asked only when the text is written, so a stored form serves either notation.
 */
#include "chess/move_notation.h"

#include "chess/legal_moves.h"
#include "chess/san_writer.h"
#include "chess/square.h"
#include "util/language.h"

#include <string_view>

QString PieceLetter(QChar piece)
{
    switch (piece.toUpper().unicode()) {
    case 'K': return QStringLiteral("Кр");
    case 'Q': return QStringLiteral("Ф");
    case 'R': return QStringLiteral("Л");
    case 'B': return QStringLiteral("С");
    case 'N': return QStringLiteral("К");
    default: return {};
    }
}

TMoveForm ReadMoveForm(const QString& san, const QString& coord, const TBoard& board)
{
    TMoveForm form;
    // Castling is settled first and returns early: a king's move onto its own rook would otherwise
    // count as a capture. Check stays false in such a form.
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
    const int side = mover >= 'a' ? 1 : 0;
    TBoard after = board;
    // The move is played on a copy and the other side's king is then tested, so the caller's board
    // stays as it was.
    form.Check = mover != '\0' && ApplyMove(coord, after) && KingInCheck(after, 1 - side);
    form.Disambiguation = SanDisambiguation(board, coord, side);
    form.EnPassant = (mover == 'P' || mover == 'p') && coord.size() >= 4 && coord[0] != coord[2] &&
                     PieceAt(board, coord, 2) == '\0';
    return form;
}

QString MoveNotation(const TMoveForm& form, QStringView coord)
{
    if (CurrentLanguage() == TLanguage::English)
        return MoveSan(form, coord);
    if (form.Castles != 0)
        return form.Castles == 2 ? QStringLiteral("0-0-0") : QStringLiteral("0-0");
    QString text = PieceLetter(QLatin1Char(form.Piece));
    text += coord.mid(0, 2);
    text += QLatin1Char(form.Capture ? 'x' : '-');
    text += coord.mid(2, 2);
    text += PieceLetter(QLatin1Char(form.Promotion));
    if (form.Sign != '\0')
        text += QLatin1Char(form.Sign);
    return text;
}

QString MoveNotation(const QString& san, const QString& coord, const TBoard& board)
{
    return MoveNotation(ReadMoveForm(san, coord, board), coord);
}

QString MoveNotation(const TMove& move)
{
    return MoveNotation(move.Form, move.Coord.str());
}
