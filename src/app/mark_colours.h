#pragma once
// The marks' colours as the widgets take them.
#include <QColor>
#include <cstdint>

// The colour of a quality code's mark; invalid for codes shown without colour.
QColor MarkColour(uint16_t quality);
