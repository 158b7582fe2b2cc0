#include "review/move_memo.h"

#include "annotations/comment_composer.h"
#include "annotations/move_label.h"

TMoveMemo MoveMemo(const TGameState& state, const TMove& move, const TBoard& before)
{
    return {ReaderLabel(move), ComposeComment(move, before, state.Result.Moves, state.Settings.Annotations)};
}

std::vector<TMoveMemo> AnalysedMemos(const TGameState& state)
{
    std::vector<TMoveMemo> analysed;
    for (std::size_t k = 0; k < state.Result.Searches.size(); ++k)
        analysed.push_back(MoveMemo(state, *state.Result.Moves[k], state.Result.History.Positions[k]));
    return analysed;
}
