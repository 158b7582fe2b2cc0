/*
 * Turns a move into the text shown to the user, in the language in use. The overload that takes a
 * form does the writing; the other two supply that form, one by reading it from the board before
 * the move, the other from the move record.
 */
#include "chess/move_notation.h"

#include "chess/san_writer.h"
#include "util/language.h"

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

QString MoveNotation(const TMoveForm& form, QStringView coord)
{
    if (CurrentLanguage() == TLanguage::English)
        return MoveSan(form, coord);
    if (form.Castles != 0)
        return form.Castles == 2 ? QStringLiteral("0-0-0") : QStringLiteral("0-0");
    QString text = PieceLetter(QLatin1Char(form.Piece));
    text += coord.mid(0, 2);
    // Only Capture counts here: an en passant step without it gets a hyphen, though MoveSan writes
    // "x".
    text += QLatin1Char(form.Capture ? 'x' : '-');
    text += coord.mid(2, 2);
    text += PieceLetter(QLatin1Char(form.Promotion));
    if (const QChar sign = CheckSign(form); !sign.isNull())
        text += sign;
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
