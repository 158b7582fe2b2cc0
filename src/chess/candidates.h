#pragma once
// The engine's candidates of one position, by depth: row d holds depth d+1,
// slot k of a row is multipv line k+1 (nullptr where no report arrived).
// A value is an immutable snapshot; copies share the rows instead of copying them.
// A review that deepens the search of a few moves adds rows that hold only
// those moves: the table says how many of its first rows hold every line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct TMove;

using TMoveRow = std::vector<TMove*>;

class TCandidates {
public:
    using RowPtr = std::shared_ptr<const TMoveRow>;

    TCandidates() = default;
    // `broadRows`: how many of the first rows hold every line; all of them when not given.
    explicit TCandidates(std::vector<RowPtr> rows, std::size_t broadRows = SIZE_MAX);

    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    // The first rows that hold every line the engine gave (all rows unless deepened).
    std::size_t BroadRows() const { return std::min(broadRows_, size()); }
    // A row as shared, for a table built on this one's first rows.
    RowPtr Row(std::size_t depthIndex) const { return depthIndex < size() ? (*rows_)[depthIndex] : nullptr; }
    bool empty() const { return size() == 0; }
    // A row of the table; a depth the table does not have reads as an empty row,
    // so no caller can step outside the table.
    const TMoveRow& operator[](std::size_t depthIndex) const;
    // The deepest row; empty for an empty table.
    const TMoveRow& back() const { return empty() ? EmptyRow() : (*this)[size() - 1]; }
    // The record in a slot, or nullptr when the row or the slot is not there.
    TMove* At(std::size_t depthIndex, std::size_t slot) const;
    // The record in a slot of the deepest row, or nullptr.
    TMove* Deepest(std::size_t slot) const { return empty() ? nullptr : At(size() - 1, slot); }

private:
    static const TMoveRow& EmptyRow();
    std::shared_ptr<const std::vector<RowPtr>> rows_;
    std::size_t broadRows_ = SIZE_MAX;
};
