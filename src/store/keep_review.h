#pragma once
// A review of the open game into the database, as the command line and the
// window keep it once it is complete.
#include "review/game_state.h"
#include "store/review_db.h"

// Stores the review when every half-move of the game is analysed; false
// when it is not complete, or a deeper review of the game is kept already.
TResult<bool> KeepReview(TReviewDb& db, const TGameState& state, const QString& engine);
