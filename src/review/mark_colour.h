#pragma once
// The colour of each mark, one table for every output that colours moves
// (the window's move list and graph, the terminal report), so a mistake
// looks the same everywhere.
#include <cstdint>
#include <optional>

struct TMarkColour {
    uint8_t Red, Green, Blue;
};

// The colour of a quality code's mark; none for codes shown without colour.
std::optional<TMarkColour> MarkColourOf(uint16_t quality);
