#pragma once
// What the engine is asked for each half-move. Reporting every legal move
// costs the engine about half its depth in the same time, and a verdict on a
// move needs depth: the deep scheme gives every move a share of the
// half-move's budget, and the rest to one line of the position after the
// played move. That search values the played move (its best score turned
// round) and is the next half-move's deep search of its own position, which
// gives the best move and score: each position gets one broad and one deep
// search, and a verdict compares two deep scores.
#include "chess/candidates.h"
#include "engine/uci_dialogue.h"
#include "review/review_settings.h"

#include <QStringList>
#include <utility>
#include <vector>

// The share of the half-move's budget for the search of every move.
constexpr int kBroadSharePercent = 30;

// The first search of a half-move: every move (as the engine was set up
// under the broad scheme, asking again for every line under the deep one).
TSearchAsk BroadAsk(TSearchScheme scheme);

// The deep search of a position: one line among every move, for the rest of
// the budget.
TSearchAsk DeepAsk();

// A verdict that stands near the edge between two marks is made again from
// searches twice as long as the deep one: a loss between a dubious move and a
// mistake (a refutation the shorter search had not seen yet), or a clear loss
// where the best move scores just past the edge below which a lost position
// gets no mark.
enum class TConfirmation { None, After, Both };

// Which searches to make again, from the final scores of the position's deep
// search (`best`, the mover's view) and of the position after the played move
// (`reply`, the opponent's); none when the played move is the deep search's
// choice or a mate is in view.
TConfirmation ConfirmationFor(int best, int reply, bool playedIsBest);

// The same from the two deep searches' lines: that of the position reached
// by `line` and that of the position after `played`.
TConfirmation ConfirmationOf(const TLinesArray& here, const TLinesArray& next, const QString& played,
                             const TMessageSink& message);

// What a confirmation searches, in the order a review asks it: the position
// again (only for both), then the position after the played move.
std::vector<std::pair<QStringList, TSearchAsk>> ConfirmSearches(TConfirmation again, const QStringList& line,
                                                                const QString& played);

// The moves of a table's deepest row, in the engine's order.
QStringList DeepestMoves(const TCandidates& table);

// A search that recognises a played move the first search did not list,
// among `searchMoves` only when given.
TSearchAsk FollowUpAsk(TSearchScheme scheme, const QStringList& searchMoves);
