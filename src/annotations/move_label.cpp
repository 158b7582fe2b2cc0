#include "annotations/move_label.h"

#include <QStringList>

QString QualityMark(uint16_t code)
{
    static const char* const marks[] = {"!", "?", "!!", "??", "!?", "?!", " F", " E", "???"};
    return code >= 1 && code <= 9 ? QLatin1String(marks[code - 1]) : QString();
}

QString MoveLabel(const TMove& move)
{
    QString mark;
    for (uint16_t code : move.Marks)
        if (code >= 1 && code <= 9)
            mark = QualityMark(code);
    if (move.Next == nullptr && move.Score == MateScore && !move.Notation.str().contains(QLatin1Char('#')))
        mark = QStringLiteral("#");
    return QString::number(move.MoveNo) + (move.Side == 0 ? QStringLiteral(". ") : QStringLiteral(". ... ")) +
           move.Notation.str() + mark;
}

QString MoveLine(const TMove* move, int count)
{
    QStringList labels;
    for (const TMove* current = move; current != nullptr && count > 0; current = current->Next, --count)
        labels << MoveLabel(*current);
    return labels.join(QLatin1Char(' '));
}
