/*
 * Recognises a move's text by writing out the spellings accepted for the coordinate move and
 * looking the text up among them. Text not found there is parsed as plain coordinates with an
 * optional piece letter. Both ways need the position before the move, which tells the moving piece
 * and, for the spellings, captures and castling. Whether a spelling also fits another move is not
 * asked here, so a caller may find several moves for one text.
 */
#include "chess/san_forms.h"

#include "chess/square.h"

#include <QStringList>

namespace {

// The bars at both ends make a search match whole forms: "|e4|" is not found in "|Ne4|".
QString Enclose(const QStringList& forms)
{
    return QLatin1Char('|') + forms.join(QLatin1Char('|')) + QLatin1Char('|');
}

QString CastlingForms(const QString& coord, const TBoard& pos)
{
    const std::optional<bool> castlesLong = CastlesLong(pos, coord);
    if (!castlesLong)
        return {};
    const bool longSide = *castlesLong;
    const QString letters = longSide ? QStringLiteral("O-O-O") : QStringLiteral("O-O");
    const QString zeros = longSide ? QStringLiteral("0-0-0") : QStringLiteral("0-0");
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
    // A lone bar cannot contain a text between two bars, so a coordinate this short matches no
    // form.
    if (coord.size() < 4)
        return QStringLiteral("|");

    const QString from = coord.mid(0, 2), to = coord.mid(2, 2);
    const QString fromFile = coord.mid(0, 1), fromRank = coord.mid(1, 1);
    const char moving = PieceAt(pos, coord, 0);
    QString piece = moving ? QString(QChar(moving)).toUpper() : QString();
    QString x;
    if (PieceAt(pos, coord, 2) != '\0' || (piece == QLatin1String("P") && fromFile != to.left(1)))
        x = QStringLiteral("x");
    // A capturing pawn is named by its file, as in "exd5"; this must come before the letter P is
    // cleared for other pawn moves.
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
        // Only a queen may go unnamed: e7e8q also accepts "e8", while e7e8n does not.
        if (letter == QLatin1String("Q"))
            forms << piece + x + to;
        suffix = letter;
    }
    // For a knight's g1f3 these are "Nf3", "Ng1f3", "Ngf3" and "N1f3", accepted whether or not the
    // distinction is needed.
    const QStringList base = {piece + x + to + suffix, piece + from + x + to + suffix,
                              piece + fromFile + x + to + suffix, piece + fromRank + x + to + suffix};
    for (const char* sign : {"", "+", "#"})
        for (const QString& form : base)
            forms << form + QLatin1String(sign);
    return Enclose(forms);
}

namespace {

// Long algebraic as converters write it, with or without the piece letter and
// the capture sign: "g1f3", "Ng1f3", "e4d5", "Qd8d5", "e7e8q", "e7e8=Q+", and
// castling as the king's move "e1g1".
bool WrittenAsCoordinates(const QString& coord, const TBoard& position, QStringView san)
{
    while (san.endsWith(QLatin1Char('+')) || san.endsWith(QLatin1Char('#')))
        san.chop(1);
    QChar piece;
    if (!san.isEmpty() && QStringLiteral("KQRBN").contains(san[0])) {
        piece = san[0];
        san = san.mid(1);
    }
    if (!SquareAt(san, 0))
        return false;
    const qsizetype to = san.size() > 2 && (san[2] == QLatin1Char('x') || san[2] == QLatin1Char(':')) ? 3 : 2;
    if (!SquareAt(san, to))
        return false;
    QStringView promotion = san.mid(to + 2);
    if (promotion.startsWith(QLatin1Char('=')))
        promotion = promotion.mid(1);
    if (promotion.size() > 1 || (promotion.size() == 1 && !QStringLiteral("QRBNqrbn").contains(promotion[0])))
        return false;
    // Lower case matches the coordinate's own promotion letter: "e7e8=Q" becomes e7e8q, and
    // "e4xd5" becomes e4d5.
    const QString written = san.mid(0, 2).toString() + san.mid(to, 2).toString() + promotion.toString().toLower();
    if (written != coord)
        return false;
    const char moving = PieceAt(position, coord, 0);
    return piece.isNull() || (moving != '\0' && QChar(moving).toUpper() == piece);
}

}  // namespace

bool WrittenAs(const QString& coord, const TBoard& position, const QString& san)
{
    return SanForms(coord, position).contains(QLatin1Char('|') + san + QLatin1Char('|')) ||
           WrittenAsCoordinates(coord, position, san);
}
