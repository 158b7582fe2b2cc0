#include "formats/piece_set.h"

#include <QFile>

namespace {

constexpr char kLetters[] = "KQRBNPkqrbnp";

}  // namespace

QByteArray PieceSvg(char piece)
{
    const bool white = piece >= 'A' && piece <= 'Z';
    const char upper = white ? piece : char(piece - 'a' + 'A');
    if (piece == '\0' || QByteArrayView("KQRBNP").indexOf(upper) < 0)
        return {};
    QFile file(QStringLiteral(":/pieces/") + QLatin1Char(white ? 'w' : 'b') + QLatin1Char(upper) + QStringLiteral(".svg"));
    // Built into the program: a missing piece is a broken build, not a user's error.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("piece %c missing from the build", piece);
    return file.readAll();
}

QByteArray PieceSymbols()
{
    QByteArray symbols;
    for (const char* letter = kLetters; *letter != '\0'; ++letter) {
        const QByteArray svg = PieceSvg(*letter);
        // The drawing inside the document's <svg> element, on its 45 x 45 square.
        const qsizetype open = svg.indexOf('>', svg.indexOf("<svg"));
        const qsizetype close = svg.lastIndexOf("</svg>");
        symbols += "<symbol id=\"piece-" + QByteArray(1, *letter) + "\" viewBox=\"0 0 45 45\">" +
                   svg.mid(open + 1, close - open - 1) + "</symbol>";
    }
    return symbols;
}
