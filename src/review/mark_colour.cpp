/*
 * Maps a quality code to a fixed RGB triple, with codes of similar weight sharing one.
 */
#include "review/mark_colour.h"

#include "review/move_assessment.h"

std::optional<TMarkColour> MarkColourOf(uint16_t quality)
{
    switch (quality) {
    case BrilliantMove:
    case GoodMove: return TMarkColour{30, 130, 60};
    case ClearBestMove:
    case OnlyMove: return TMarkColour{40, 110, 200};
    case InterestingMove: return TMarkColour{120, 90, 170};
    case DubiousMove: return TMarkColour{190, 150, 0};
    case WeakMove: return TMarkColour{230, 120, 20};
    case Blunder:
    case WorstMove: return TMarkColour{210, 40, 40};
    case MissedChance: return TMarkColour{200, 40, 160};
    // An unmarked move's code 0 ends here too, so callers must handle the empty result.
    default: return std::nullopt;
    }
}
