#include "chess/san_forms.h"

#include <QStringList>

namespace {

QString Enclose(const QStringList& forms)
{
    return QLatin1Char('|') + forms.join(QLatin1Char('|')) + QLatin1Char('|');
}

QString CastlingForms(const QString& coord, const TBoard& pos)
{
    const bool kingOnE1 = pos.at('e', 1) == 'K';
    const bool kingOnE8 = pos.at('e', 8) == 'K' || pos.at('e', 8) == 'k';
    QString letters, zeros;
    if ((coord == QLatin1String("e1g1") && kingOnE1) || (coord == QLatin1String("e8g8") && kingOnE8)) {
        letters = QStringLiteral("O-O");
        zeros = QStringLiteral("0-0");
    } else if ((coord == QLatin1String("e1c1") && kingOnE1) || (coord == QLatin1String("e8c8") && kingOnE8)) {
        letters = QStringLiteral("O-O-O");
        zeros = QStringLiteral("0-0-0");
    } else {
        return {};
    }
    QStringList forms;
    for (const char* suffix : {"", "+", "#"})
        forms << letters + QLatin1String(suffix) << zeros + QLatin1String(suffix);
    return Enclose(forms);
}

}  // namespace

QString SanForms(const QString& coord, const TBoard& pos)
{
    if (QString castling = CastlingForms(coord, pos); !castling.isEmpty())
        return castling;
    if (coord.size() < 4)
        return QStringLiteral("|");

    const QString from = coord.mid(0, 2), to = coord.mid(2, 2);
    const QString fromFile = coord.mid(0, 1), fromRank = coord.mid(1, 1);
    auto square = [&](const QString& sq) {
        const char file = char(sq[0].unicode());
        const int rank = sq[1].unicode() - '0';
        return TBoard::IsSquare(file, rank) ? pos.at(file, rank) : '\0';
    };

    QString piece = square(from) ? QString(QChar(square(from))).toUpper() : QString();
    QString x;
    if (square(to) != '\0' || (piece == QLatin1String("P") && fromFile != to.left(1)))
        x = QStringLiteral("x");
    if (x == QLatin1String("x") && piece == QLatin1String("P"))
        piece = fromFile;
    if (piece == QLatin1String("P"))
        piece.clear();

    QStringList forms;
    QString suffix;
    if (coord.size() > 4) {
        const QString letter = coord.mid(4, 1).toUpper();
        const QString promoted = piece + x + to + QLatin1Char('=') + letter;
        forms << promoted << promoted + QLatin1Char('+') << promoted + QLatin1Char('#');
        if (letter == QLatin1String("Q"))
            forms << piece + x + to;
        suffix = letter;
    }
    const QStringList base = {piece + x + to + suffix, piece + from + x + to + suffix,
                              piece + fromFile + x + to + suffix, piece + fromRank + x + to + suffix};
    for (const char* sign : {"", "+", "#"})
        for (const QString& form : base)
            forms << form + QLatin1String(sign);
    return Enclose(forms);
}
