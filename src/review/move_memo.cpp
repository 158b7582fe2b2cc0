#include "review/move_memo.h"

#include "annotations/comment_composer.h"
#include "annotations/move_facts.h"
#include "annotations/move_label.h"
#include "util/in_shares.h"

#include <algorithm>

TMoveMemo MoveMemo(const TGameState& state, const TMove& move, const TBoard& before)
{
    // A half-move of the game is judged with the captures just before it: a
    // recapture takes back, and wins nothing. A move of a line has no such past here.
    const TMoves& moves = state.Result.Moves;
    TGamePast past;
    if (const auto at = std::find(moves.begin(), moves.end(), &move); at != moves.end())
        past = GamePastOf(moves, state.Result.History, std::size_t(at - moves.begin()));
    TMoveFacts facts = BuildMoveFacts(move, before, moves, past);
    QString commentary = ComposeComment(move, facts, state.Settings.Annotations);
    return {ReaderLabel(move), std::move(commentary), std::move(facts.Motifs)};
}

std::vector<TMoveMemo> AnalysedMemos(const TGameState& state)
{
    // Each half-move's commentary stands alone: they are composed at once,
    // one share per core (the review waits for them when its run ends).
    std::vector<TMoveMemo> analysed(state.Result.Searches.size());
    InShares(analysed.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            analysed[k] = MoveMemo(state, *state.Result.Moves[k], state.Result.History.Positions[k]);
    });
    return analysed;
}
