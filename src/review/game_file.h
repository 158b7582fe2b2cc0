#pragma once
// Opening a game and reading its moves at the start of a run.
#include "review/game_state.h"
#include "review/review_view.h"
#include "util/result.h"

#include <QString>

// Shows the path, echoes the file, reads the players and the event line and
// shows the start position. Does nothing during a run. A game that cannot be
// read or reviewed is refused: its reason is shown and returned.
TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path);

// The first half of a run: checks the path, resets the history and the move
// list, echoes the file and reads the first game's half-moves into Moves.
// When the run cannot go on, the reason is shown and returned.
TStatus ReadGameMoves(TGameState& state, TReviewView& view);

extern const char* const kNoPathMessage;
extern const char* const kSetUpNotSupportedMessage;
