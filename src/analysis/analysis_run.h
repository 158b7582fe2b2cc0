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

enum class TRunMode {
    Fresh,     // every half-move searched by the engine
    Continue,  // the half-moves with kept searches rebuilt from them, the rest searched
    Rebuild,   // only the half-moves with kept searches rebuilt; the engine is not started
};

// Reads the game anew (from the path, or from the saved review it came from),
// then analyses it. Does nothing while a run is in progress. The searches of
// each analysed half-move are kept in state.Result.Searches.
TRunEnd RunAnalysis(TGameState& state, TReviewView& view, TEngineLink& link, TRunMode mode = TRunMode::Fresh);

// The stop button: the run ends after the half-move under way.
void RequestStop(TGameState& state);

// "12. Nd2" or "12. ... Nd2": a half-move as the game file writes it.
QString HalfMoveName(const TMove& move);
QString NoMatchMessage(const QString& move);
