#pragma once
// The move record in its three roles: played half-move, engine candidate,
// move of a variation. Records are owned by a TMoveArena and linked by plain
// pointers; the candidate tables share their finished rows.
#include "chess/candidates.h"
#include "chess/move_form.h"
#include "chess/score.h"
#include "chess/short_string.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

struct TMove {
    uint16_t MoveNo = 0;
    uint8_t Side = 0;  // 0 White, 1 Black
    uint8_t Depth = 0;
    bool Book = false;  // a played move that keeps the game in known opening theory
    TShortString<6> San;
    TMoveForm Form;  // what the move is, for its notation
    TShortString<5> Coord;
    int32_t Score = 0;  // centipawns for the mover; a mate is +-MateScore
    TMateDistance Mate;  // the reported distance when Score is a mate
    uint16_t Loss = 0;  // best score of the same depth minus this one, never below 0
    TMove* Next = nullptr;
    TMove* Prev = nullptr;
    TCandidates Candidates;
    std::vector<uint8_t> Ranks;
    std::vector<uint16_t> Marks;
};

// Owns every record of one analysis run; addresses stay valid until Clear().
class TMoveArena {
public:
    TMove* New() { return &records_.emplace_back(); }
    void Clear() { records_.clear(); }
    std::size_t size() const { return records_.size(); }

private:
    std::deque<TMove> records_;
};

using TMoves = std::vector<TMove*>;
