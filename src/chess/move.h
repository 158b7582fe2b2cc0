#pragma once
// The move record in its three roles: played half-move, engine candidate,
// move of a variation. Records are owned by a TMoveArena and linked by plain
// pointers; the candidate tables share their finished rows.
#include "chess/short_string.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

struct TMove;

// One depth of candidates: slot k is multipv line k+1, nullptr where no report arrived.
using TMoveRow = std::vector<TMove*>;

// The candidates of a position by depth: row d is depth d+1. A value of this
// class is an immutable snapshot; copies share the rows instead of copying them.
class TCandidates {
public:
    using RowPtr = std::shared_ptr<const TMoveRow>;

    TCandidates() = default;
    explicit TCandidates(std::vector<RowPtr> rows);

    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    bool empty() const { return size() == 0; }
    const TMoveRow& operator[](std::size_t depthIndex) const;
    const TMoveRow& back() const { return (*this)[size() - 1]; }
    // The record in a slot, or nullptr when the row or the slot is not there.
    TMove* At(std::size_t depthIndex, std::size_t slot) const;

private:
    std::shared_ptr<const std::vector<RowPtr>> rows_;
};

struct TMove {
    uint16_t MoveNo = 0;
    uint8_t Side = 0;  // 0 White, 1 Black
    uint8_t Depth = 0;
    TShortString<6> San;
    TShortString<10> Notation;
    TShortString<5> Coord;
    int32_t Score = 0;  // centipawns for the mover; a mate is +-32000
    uint16_t Loss = 0;  // best score of the same depth minus this one, never below 0
    QString Line;
    TMove* Next = nullptr;
    TMove* Prev = nullptr;
    TCandidates Candidates;
    std::vector<uint8_t> Ranks;
    std::vector<uint16_t> Marks;
};

constexpr int32_t MateScore = 32000;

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
