/*
 * Pairs a move's label with commentary composed from the board before it and the annotation
 * settings.
 */
#include "review/move_memo.h"

#include "annotations/comment_composer.h"
#include "annotations/move_label.h"

TMoveMemo MoveMemo(const TGameState& state, const TMove& move, const TBoard& before)
{
    return {MoveLabel(move), ComposeComment(move, before, state.Result.Moves, state.Settings.Annotations)};
}
