/*
 * Reads the candidate table so that a missing depth, row or slot gives an empty result instead of
 * an access out of range.
 */
#include "chess/candidates.h"

TCandidates::TCandidates(std::vector<RowPtr> rows, std::size_t broadRows)
    : rows_(std::make_shared<const std::vector<RowPtr>>(std::move(rows))), broadRows_(broadRows)
{
}

const TMoveRow& TCandidates::EmptyRow()
{
    // Static because callers get a reference, which must outlive the call.
    static const TMoveRow empty;
    return empty;
}

const TMoveRow& TCandidates::operator[](std::size_t depthIndex) const
{
    if (depthIndex >= size())
        return EmptyRow();
    const RowPtr& row = (*rows_)[depthIndex];
    return row ? *row : EmptyRow();
}

TMove* TCandidates::At(std::size_t depthIndex, std::size_t slot) const
{
    const TMoveRow& row = (*this)[depthIndex];
    return slot < row.size() ? row[slot] : nullptr;
}
