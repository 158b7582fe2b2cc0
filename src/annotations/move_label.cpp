/*
 * Builds the text a half-move is shown with: its number, its notation and the mark of its quality
 * code. MarkedQuality picks the code, QualityMark or ReaderMark turns it into a sign, and
 * LabelWith joins the parts, so the tree's caption and the reader's differ only in the function
 * passed in. MoveLine follows the Next links, while CoordLineText starts from bare coordinates and
 * has to play them on a board to name them.
 */
#include "annotations/move_label.h"

#include "annotations/assessment_codes.h"
#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "chess/move_notation.h"
#include "chess/san_writer.h"

#include <QCoreApplication>
#include <QStringList>

QString QualityMark(uint16_t code)
{
    static const char* const marks[] = {"!", "?", "!!", "??", "!?", "?!", " F", " E", "???"};
    // This sign lies outside Latin-1, so it can't be an entry of the table, which is read through
    // QLatin1String.
    if (code == MissedChance)
        return QStringLiteral(" ✕");
    return code >= 1 && code <= 9 ? QLatin1String(marks[code - 1]) : QString();
}

QString ReaderMark(uint16_t code)
{
    switch (code) {
    case ClearBestMove: return QStringLiteral(" ★");
    case OnlyMove: return QStringLiteral(" □");
    default: return QualityMark(code);
    }
}

QString MissedChanceWord()
{
    return QCoreApplication::translate("MoveLabel", "Упущено");
}

QString QualityName(uint16_t code)
{
    // The macro only marks the words for extraction; they are looked up on return, so each call
    // follows the translator installed at that moment.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("MoveLabel", "хороший ход"),         QT_TRANSLATE_NOOP("MoveLabel", "ошибка"),
        QT_TRANSLATE_NOOP("MoveLabel", "блестящий ход"),       QT_TRANSLATE_NOOP("MoveLabel", "грубая ошибка"),
        QT_TRANSLATE_NOOP("MoveLabel", "интересный ход"),      QT_TRANSLATE_NOOP("MoveLabel", "сомнительный ход"),
        QT_TRANSLATE_NOOP("MoveLabel", "явно сильнейший ход"), QT_TRANSLATE_NOOP("MoveLabel", "единственный ход"),
        QT_TRANSLATE_NOOP("MoveLabel", "худший ход в позиции")};
    if (code == MissedChance)
        return QCoreApplication::translate("MoveLabel", "упущено: ошибка соперника осталась ненаказанной");
    return code >= 1 && code <= 9 ? QCoreApplication::translate("MoveLabel", names[code - 1]) : QString();
}

QString QualityLegend()
{
    QStringList entries;
    for (const uint16_t code : kShownMarks)
        entries << ReaderMark(code).trimmed() + QStringLiteral(" — ") + QualityName(code);
    return entries.join(QLatin1Char('\n'));
}

QStringList MarkNames(uint16_t quality, bool missed)
{
    QStringList names;
    // 0 stands for no missed chance: QualityName gives it an empty name, which is dropped, as is a
    // quality of 0.
    for (const uint16_t code : {quality, missed ? uint16_t(MissedChance) : uint16_t(0)})
        if (const QString name = QualityName(code); !name.isEmpty())
            names << name;
    return names;
}

QString MoveNumberPrefix(int moveNo, int side)
{
    return QString::number(moveNo) + (side == 0 ? QStringLiteral(". ") : QStringLiteral(". ... "));
}

QString HalfMoveName(const TMove& move)
{
    return MoveNumberPrefix(move.MoveNo, move.Side) + move.San.str();
}

uint16_t MarkedQuality(const TMove& move)
{
    uint16_t quality = 0;
    for (uint16_t code : move.Marks)
        if (code >= 1 && code <= 9)
            quality = code;
    return quality;
}

namespace {

// A move's number, notation and mark, the mark as `markOf` writes its quality.
QString LabelWith(const TMove& move, QString (*markOf)(uint16_t))
{
    QString mark = markOf(MarkedQuality(move));
    QString notation = MoveNotation(move);
    // A mate the engine's line ends with: the check sign becomes the mate sign.
    if (move.Next == nullptr && move.Score == MateScore && move.Form.Sign != '#') {
        // "Qh5+" becomes "Qh5#". The sign takes the place of the quality mark, so such a move
        // shows no "!" or "?".
        if (notation.endsWith(QLatin1Char('+')))
            notation.chop(1);
        mark = QStringLiteral("#");
    }
    return MoveNumberPrefix(move.MoveNo, move.Side) + notation + mark;
}

}  // namespace

QString MoveLabel(const TMove& move)
{
    return LabelWith(move, QualityMark);
}

QString ReaderLabel(const TMove& move)
{
    return LabelWith(move, ReaderMark);
}

QString MoveLine(const TMove* move, int count)
{
    // A move's number is written once: before White's move, and before the
    // line's first move ("12. Bxf7+ Rxf7", "12. ... Rxf7 13. Qh5").
    QStringList labels;
    for (const TMove* current = move; current != nullptr && count > 0; current = current->Next, --count) {
        QString label = ReaderLabel(*current);
        // The label begins with this same prefix, so its length is what to cut: "12. ... Rxf7"
        // loses 8 characters and leaves "Rxf7".
        if (current != move && current->Side == 1)
            label.remove(0, MoveNumberPrefix(current->MoveNo, current->Side).size());
        labels << label;
    }
    return labels.join(QLatin1Char(' '));
}

QString CoordLineText(TBoard board, int moveNo, int side, const QStringList& coords, int count)
{
    QStringList words;
    QString last;
    for (const QString& coord : coords) {
        if (words.size() == count || !IsLegalMove(board, coord, side, last))
            break;
        // The notation has to be written before ApplyMove, from the position the move is played
        // in.
        const QString notation = MoveNotation(WriteSan(board, coord, side), coord, board);
        words << (side == 0 || words.isEmpty() ? MoveNumberPrefix(moveNo, side) + notation : notation);
        ApplyMove(coord, board);
        last = coord;
        // Only Black's move (side 1) raises the number, so this must come before the side flips:
        // after "12. ... Rxf7" follows 13 with White to move.
        moveNo += side;
        side = 1 - side;
    }
    return words.join(QLatin1Char(' '));
}

QString WrittenLine(const TMove* move, int count)
{
    QStringList words;
    for (bool first = true; move != nullptr && count > 0; move = move->Next, --count, first = false)
        words << (move->Side == 0 || first ? MoveNumberPrefix(move->MoveNo, move->Side) : QString()) + MoveNotation(*move);
    return words.join(QLatin1Char(' '));
}
