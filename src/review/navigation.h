#pragma once
// Selecting a node of the result tree: the position it stands for on the
// board, the move's label and commentary in the memo.
#include "review/game_state.h"
#include "review/review_view.h"
#include "review/shown_line.h"

#include <optional>

// A click on, or a key released over, the node at `path`.
void SelectNode(TGameState& state, TReviewView& view, const TNodePath& path);

// The position the node at `path` shows, as the game's position and the moves after it; none for a node that shows none.
std::optional<TShownLine> ShownLineOf(TGameState& state, const TNodePath& path);

// The memo for a move judged on the position before it: label, then commentary.
void ShowPosition(const TGameState& state, TReviewView& view, const TMove& move, const TBoard& before);

extern const char* const kNotEnoughDataMessage;
