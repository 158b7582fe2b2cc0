#pragma once
// How an analysis run ends, and what it is asked to do.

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
