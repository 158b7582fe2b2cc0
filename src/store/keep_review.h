#pragma once
// A review of the open game into the database, as the command line and the
// window keep it once it is complete.
#include "review/game_state.h"
#include "store/review_db.h"

#include <optional>

// Stores the review when every half-move of the game is analysed, or, when
// `unplayable` (the run ended at a move of the game that cannot be played),
// the half-moves analysed before it, the review's end marked "noMatch"; what
// became of it, or nothing when there is no such review to keep.
TResult<std::optional<TStoreOutcome>> KeepReview(TReviewDb& db, const TGameState& state, const QString& engine,
                                                 bool unplayable = false);
