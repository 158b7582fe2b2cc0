#include "annotations/move_label.h"

#include "chess/move_notation.h"
#include "util/language.h"

#include <QStringList>

QString QualityMark(uint16_t code)
{
    static const char* const marks[] = {"!", "?", "!!", "??", "!?", "?!", " F", " E", "???"};
    return code >= 1 && code <= 9 ? QLatin1String(marks[code - 1]) : QString();
}

QString MoveNumberPrefix(int moveNo, int side)
{
    return QString::number(moveNo) + (side == 0 ? QStringLiteral(". ") : QStringLiteral(". ... "));
}

uint16_t MarkedQuality(const TMove& move)
{
    uint16_t quality = 0;
    for (uint16_t code : move.Marks)
        if (code >= 1 && code <= 9)
            quality = code;
    return quality;
}

QString MoveLabel(const TMove& move)
{
    QString mark = QualityMark(MarkedQuality(move));
    QString notation = MoveNotation(move);
    // A mate the engine's line ends with: SAN's check sign becomes the mate sign.
    if (move.Next == nullptr && move.Score == MateScore && move.Form.Sign != '#') {
        if (CurrentLanguage() == TLanguage::English && notation.endsWith(QLatin1Char('+')))
            notation.chop(1);
        mark = QStringLiteral("#");
    }
    return MoveNumberPrefix(move.MoveNo, move.Side) + notation + mark;
}

QString MoveLine(const TMove* move, int count)
{
    QStringList labels;
    for (const TMove* current = move; current != nullptr && count > 0; current = current->Next, --count)
        labels << MoveLabel(*current);
    return labels.join(QLatin1Char(' '));
}
