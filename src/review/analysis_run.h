#pragma once
// An analysis run over the whole game: each half-move searched, recognised,
// assessed and added to the result tree, then the statistics.
#include "engine/engine_link.h"
#include "review/game_state.h"
#include "review/review_view.h"

// How a run ended.
enum class TRunEnd { NotStarted, Completed, Stopped, NoMatch, EngineError };

// Reads the game anew from the path, then analyses it. Does nothing while a
// run is in progress.
TRunEnd RunAnalysis(TGameState& state, TReviewView& view, TEngineLink& link);

// The stop button: the run ends after the half-move under way.
void RequestStop(TGameState& state);

QString NoMatchMessage(const QString& san);
