/*
 * Wraps the review's mark colour in a QColor, invalid when there is none.
 */
#include "mark_colours.h"

#include "review/mark_colour.h"

QColor MarkColour(uint16_t quality)
{
    const std::optional<TMarkColour> colour = MarkColourOf(quality);
    return colour ? QColor(colour->Red, colour->Green, colour->Blue) : QColor();
}
