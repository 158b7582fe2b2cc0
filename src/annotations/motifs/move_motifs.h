#pragma once
// The motifs of a half-move's three lines, read from the engine's records:
// what the expected reply does to the move, what the best line would have
// done instead, and what the move's own line does.
#include "annotations/motifs/motif_reader.h"
#include "chess/move.h"

struct TLineMotifs {
    const TMove* First = nullptr;  // the line's first half-move; Next gives the rest
    std::vector<TMotif> Motifs;
};

struct TMoveMotifs {
    TLineMotifs Answer, Better, Own;
};

// What the move looks back on: the half-move of the game before it and the
// piece that half-move took (nothing for a move of a line, or the first).
struct TPriorMove {
    QString Coord;
    char Took = '\0';
};

// `before` is the position before the move. The best line is read only where
// it starts with another move.
TMoveMotifs ReadMoveMotifs(const TMove& move, const TBoard& before, const TPriorMove& prior);

// The record of the line's half-move `ply`, or nullptr past its end.
const TMove* LineRecord(const TLineMotifs& line, int ply);
