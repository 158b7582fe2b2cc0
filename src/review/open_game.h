#pragma once
// Opening a game and reading its moves at the start of a run.
#include "review/game_state.h"
#include "review/review_view.h"
#include "util/result.h"

#include <QString>

// Game `number` (1-based) of a file's games, or why there is none; an empty
// file has one empty game, refused when a run starts.
TResult<TGameEntry> ChosenGame(const std::vector<TGameEntry>& games, int number);

// Shows the path, echoes the file, reads the players and the event line and
// shows the start position. Does nothing during a run. A game that cannot be
// read or reviewed is refused: its reason is shown and returned.
// `gameNumber` chooses a game of a file that holds several (1-based).
TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path, int gameNumber = 1);

// The same for a file the caller has read already and indexed (its games
// named as the caller wants them shown): the file is not read again.
TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path, const TTextLines& lines,
                 std::vector<TGameEntry> games, int gameNumber);

// Opens a game from its own lines (a saved review's game, one game of a
// batch), shown under `path`; `gameNumber` is its number in the file it came
// from, and `firstLine` the line of that file its text starts at (0 when
// unknown). Runs read it from those lines, not from the path.
TStatus OpenGameText(TGameState& state, TReviewView& view, const QString& path, const QStringList& gameText,
                     int gameNumber, int firstLine = 0);

// The first half of a run: checks the path, resets the history and the move
// list, echoes the file (or the chosen game of a file of several) and reads
// the chosen game's half-moves into Moves; a game without moves is refused.
// When the run cannot go on, the reason is shown and returned.
TStatus ReadGameMoves(TGameState& state, TReviewView& view);

// The opening classification of the state, the program's own read on first
// use (a missing one is said once, and names nothing).
const TOpeningBook& OpeningsOf(TGameState& state, TReviewView& view);

extern const char* const kNoPathMessage;
extern const char* const kNoMovesMessage;
