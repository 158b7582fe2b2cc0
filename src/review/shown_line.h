#pragma once
// A position a window shows: the game's after `Ply` half-moves, then `Moves`
// (a move tried on the board, an alternative, a line of the engine), in coordinates.
#include <QStringList>

struct TShownLine {
    int Ply = 0;
    QStringList Moves;
    bool operator==(const TShownLine&) const = default;
};
