#pragma once
// An analysis run over the whole game: each half-move searched, recognised,
// assessed and added to the result tree, then the statistics.
#include "analysis/run_end.h"
#include "engine/engine_link.h"
#include "review/game_state.h"
#include "review/review_view.h"

// Reads the game anew (from the path, or from the saved review it came from),
// then analyses it. Does nothing while a run is in progress. The searches of
// each analysed half-move are kept in state.Result.Searches. A run that ends
// before the last half-move says why through the view and returns it
// (RunEndOf tells how it ended).
TStatus RunAnalysis(TGameState& state, TReviewView& view, TEngineLink& link, TRunMode mode = TRunMode::Fresh);

// The stop button: the run ends after the half-move under way.
void RequestStop(TGameState& state);

QString NoMatchMessage(const QString& move);
