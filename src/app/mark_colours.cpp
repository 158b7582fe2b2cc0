#include "mark_colours.h"

#include "review/move_assessment.h"

QColor MarkColour(uint16_t quality)
{
    switch (quality) {
    case BrilliantMove:
    case GoodMove: return QColor(30, 130, 60);
    case ClearBestMove:
    case OnlyMove: return QColor(40, 110, 200);
    case InterestingMove: return QColor(120, 90, 170);
    case DubiousMove: return QColor(190, 150, 0);
    case WeakMove: return QColor(230, 120, 20);
    case Blunder:
    case WorstMove: return QColor(210, 40, 40);
    default: return {};
    }
}
