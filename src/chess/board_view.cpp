/*
 * Turns a board into text for a chess font, choosing each character by the piece and the colour of
 * its square.
 */
#include "chess/board_view.h"

namespace {

QChar FontChar(char piece, bool dark)
{
    // The two strings match by position, so 'k' becomes 'L'; White's letters are not found and
    // pass unchanged.
    static const QString black = QStringLiteral("kqrbnp"), font = QStringLiteral("LWTVMO");
    QChar c;
    if (piece == '\0')
        c = QLatin1Char('+');
    else if (const qsizetype i = black.indexOf(QLatin1Char(piece)); i >= 0)
        c = font[i];
    else
        c = QLatin1Char(piece);
    if (dark)
        return c;
    return piece == '\0' ? QLatin1Char('U') : c.toLower();
}

}  // namespace

QStringList ShowBoard(const TBoard& board)
{
    QStringList lines;
    for (int rank = 8; rank >= 1; --rank) {
        QString line;
        // An even sum is a dark square: a1 gives 97 + 1 = 98.
        for (char file = 'a'; file <= 'h'; ++file)
            line += FontChar(board.at(file, rank), (file + rank) % 2 == 0);
        lines << line;
    }
    return lines;
}
