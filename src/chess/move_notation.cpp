#include "chess/move_notation.h"

#include "chess/square.h"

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

QString MoveNotation(const QString& san, const QString& coord, const TBoard& board)
{
    const char mover = PieceAt(board, coord, 0);
    if (const std::optional<bool> castlesLong = CastlesLong(board, coord))
        return *castlesLong ? QStringLiteral("0-0-0") : QStringLiteral("0-0");

    const QString separator = san.contains(QLatin1Char('x')) || PieceAt(board, coord, 2) != '\0'
                                  ? QStringLiteral("x")
                                  : QStringLiteral("-");
    QString sign;
    if (san.contains(QLatin1Char('+')))
        sign = QStringLiteral("+");
    else if (san.contains(QLatin1Char('#')))
        sign = QStringLiteral("#");
    const QString piece = mover ? PieceLetter(QChar(mover)) : QString();
    const QString promotion = coord.size() > 4 ? PieceLetter(coord[4]) : QString();
    return piece + coord.mid(0, 2) + separator + coord.mid(2, 2) + promotion + sign;
}
