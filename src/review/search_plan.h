#pragma once
// What the engine is asked for each half-move. Reporting every legal move
// costs the engine about half its depth in the same time, and a verdict on a
// move needs depth: the deep scheme gives every move a share of the
// half-move's budget, then searches the best few and the played move again,
// deeply, for the rest.
#include "chess/candidates.h"
#include "engine/uci_dialogue.h"

#include <QStringList>

// The share of the half-move's budget for the search of every move.
constexpr int kBroadSharePercent = 30;
// How many of the broad search's best moves the deep search takes, besides
// the played move: the broad search's first choice is not always the best
// (its depth is shallow), and a verdict measured against a wrong best is wrong.
constexpr int kDeepBestMoves = 2;

// The first search of a half-move: every move (as the engine was set up
// under the broad scheme, asking again for every line under the deep one).
TSearchAsk BroadAsk(TSearchScheme scheme);

// The deep search: the first kDeepBestMoves moves of the deepest finished
// depth (its moves in the engine's order) and the played move (a coordinate
// move), one line each, for the rest of the budget.
TSearchAsk DeepAsk(const QStringList& deepestMoves, const QString& played);

// The moves of a table's deepest row, and of a search's deepest finished
// depth, in the engine's order. A search that cannot be read has none.
QStringList DeepestMoves(const TCandidates& table);
QStringList DeepestMoves(const QStringList& searchLines);

// A search that recognises a played move the first search did not list,
// among `searchMoves` only when given.
TSearchAsk FollowUpAsk(TSearchScheme scheme, const QStringList& searchMoves);
