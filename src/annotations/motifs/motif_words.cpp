/*
 * Turns a motif's piece letters and board squares into words of the language in use. The Russian
 * strings are also the translation keys, looked up under "MotifWords" at each call, and the list
 * of targets takes its piece names from the single-piece lookup.
 */
#include "annotations/motifs/motif_words.h"

#include "annotations/motifs/board_attacks.h"

#include <QCoreApplication>
#include <QStringList>

QString PieceWord(char piece, TWordCase wordCase)
{
    // Each case of each piece, in the order K Q R B N P.
    static const char* const words[3][6] = {
        {QT_TRANSLATE_NOOP("MotifWords", "король"), QT_TRANSLATE_NOOP("MotifWords", "ферзь"),
         QT_TRANSLATE_NOOP("MotifWords", "ладья"), QT_TRANSLATE_NOOP("MotifWords", "слон"),
         QT_TRANSLATE_NOOP("MotifWords", "конь"), QT_TRANSLATE_NOOP("MotifWords", "пешка")},
        {QT_TRANSLATE_NOOP("MotifWords", "короля"), QT_TRANSLATE_NOOP("MotifWords", "ферзя"),
         QT_TRANSLATE_NOOP("MotifWords", "ладью"), QT_TRANSLATE_NOOP("MotifWords", "слона"),
         QT_TRANSLATE_NOOP("MotifWords", "коня"), QT_TRANSLATE_NOOP("MotifWords", "пешку")},
        {QT_TRANSLATE_NOOP("MotifWords", "королём"), QT_TRANSLATE_NOOP("MotifWords", "ферзём"),
         QT_TRANSLATE_NOOP("MotifWords", "ладьёй"), QT_TRANSLATE_NOOP("MotifWords", "слоном"),
         QT_TRANSLATE_NOOP("MotifWords", "конём"), QT_TRANSLATE_NOOP("MotifWords", "пешкой")}};
    // Setting bit 0x20 lowers an ASCII letter, so 'N' and 'n' both give index 4. The table's
    // columns must keep this string's order, and its rows that of TWordCase.
    const int index = QStringLiteral("kqrbnp").indexOf(QLatin1Char(char(piece | 0x20)));
    if (piece == '\0' || index < 0)
        return {};
    return QCoreApplication::translate("MotifWords", words[int(wordCase)][index]);
}

QString TargetWords(const TMotif& motif)
{
    QStringList parts;
    // Squares and letters are paired by position; the shorter of the two ends the list.
    for (std::size_t k = 0; k < motif.Targets.size() && k < std::size_t(motif.TargetPieces.size()); ++k) {
        const char piece = motif.TargetPieces[qsizetype(k)].toLatin1();
        // A '-' holds the place of a target without a piece word, keeping later pairs aligned.
        if (piece != '-')
            parts << QCoreApplication::translate("MotifWords", "%1 %2")
                         .arg(PieceWord(piece, TWordCase::Accusative), IndexName(motif.Targets[k]));
    }
    if (parts.size() <= 1)
        return parts.join(QString());
    // Three parts a, b, c become "a, b и c"; two get no comma.
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QCoreApplication::translate("MotifWords", " и ") + last;
}
