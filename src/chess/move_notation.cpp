#include "chess/move_notation.h"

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

namespace {

char SquareOf(const TBoard& board, const QString& coord, int at)
{
    if (coord.size() < at + 2)
        return '\0';
    const char file = char(coord[at].unicode());
    const int rank = coord[at + 1].unicode() - '0';
    return TBoard::IsSquare(file, rank) ? board.at(file, rank) : '\0';
}

}  // namespace

QString MoveNotation(const QString& san, const QString& coord, const TBoard& board)
{
    const char mover = SquareOf(board, coord, 0);
    const bool king = mover == 'K' || mover == 'k';
    if (coord == QLatin1String("e1g1") && mover == 'K')
        return QStringLiteral("0-0");
    if (coord == QLatin1String("e1c1") && mover == 'K')
        return QStringLiteral("0-0-0");
    if (coord == QLatin1String("e8g8") && king)
        return QStringLiteral("0-0");
    if (coord == QLatin1String("e8c8") && king)
        return QStringLiteral("0-0-0");

    const QString separator = san.contains(QLatin1Char('x')) || SquareOf(board, coord, 2) != '\0'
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
