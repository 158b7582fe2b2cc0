#pragma once
// How an analysis run ends, and what it is asked to do.
#include "util/result.h"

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

// How a run that returned `status` ended.
inline TRunEnd RunEndOf(const TStatus& status)
{
    if (status)
        return TRunEnd::Completed;
    switch (status.Kind()) {
    case TErrorKind::Game: return TRunEnd::NoMatch;
    case TErrorKind::Engine: return TRunEnd::EngineError;
    case TErrorKind::EngineOutput: return TRunEnd::EngineOutput;
    case TErrorKind::Stopped: return TRunEnd::Stopped;
    case TErrorKind::Input:
    case TErrorKind::File:
    case TErrorKind::Network:
    case TErrorKind::Internal: break;
    }
    return TRunEnd::NotStarted;
}
