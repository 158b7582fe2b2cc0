#pragma once
// The review as a player reads it in a terminal: the players, the event and
// the opening; a table per side (accuracy, average loss, the marks, book
// moves); the game as a numbered move list with marks and evaluations
// (White's view, as the graph); and the key moments, each mistake and
// brilliant move with the better move, its line, the loss and what is said
// of it. Lines fit 100 columns.
#include "review/game_state.h"
#include "review/move_memo.h"

#include <QString>
#include <vector>

// `header`: the players, event and opening lines, as the view shows them
// (empty lines are left out); `analysed`: the memo of each analysed
// half-move. With `colour`, the marks are coloured as in the window (ANSI
// escapes, for a terminal).
QString TextReport(const TGameState& state, const QStringList& header, const std::vector<TMoveMemo>& analysed,
                   bool colour);
