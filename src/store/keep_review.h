#pragma once
// A review of the open game into the database, as the command line and the
// window keep it once it is complete.
#include "review/game_state.h"
#include "store/review_db.h"

#include <optional>

// Stores the review when every half-move of the game is analysed; what
// became of it, or nothing when it is not complete (nothing is kept of less).
TResult<std::optional<TStoreOutcome>> KeepReview(TReviewDb& db, const TGameState& state, const QString& engine);
