#pragma once
// An analysis run over the whole game: each half-move searched, recognised,
// assessed and added to the result tree, then the statistics.
#include "engine/engine_link.h"
#include "review/game_state.h"
#include "review/review_view.h"

// How a run ended.
enum class TRunEnd {
    NotStarted,   // no game, a game that cannot be read, a setting the engine refuses
    Completed,    // every half-move analysed
    Stopped,      // the user stopped it
    NoMatch,      // a move of the game is not playable in its position
    EngineError,  // the engine could not be started, died or stopped answering
    EngineOutput, // the engine wrote a report that could not be read
};

// Reads the game anew from the path, then analyses it. Does nothing while a
// run is in progress.
TRunEnd RunAnalysis(TGameState& state, TReviewView& view, TEngineLink& link);

// The stop button: the run ends after the half-move under way.
void RequestStop(TGameState& state);

// "12. Nd2" or "12. ... Nd2": a half-move as the game file writes it.
QString HalfMoveName(const TMove& move);
QString NoMatchMessage(const QString& move);
