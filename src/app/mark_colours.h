#pragma once
// The colour of each mark, one table for every widget that colours moves
// (the move list, the graph), so a mistake looks the same everywhere.
#include <QColor>
#include <cstdint>

// The colour of a quality code's mark; invalid for codes shown without colour.
QColor MarkColour(uint16_t quality);
