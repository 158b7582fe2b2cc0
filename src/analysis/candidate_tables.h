#pragma once
// Turns the engine's report lines for one position into candidate records
// by depth, with their variations and ranks, and recognises the played move.
#include "chess/board.h"
#include "chess/move.h"
#include "engine/engine_link.h"
#include "engine/engine_report.h"
#include "util/message_sink.h"

struct TParseInput {
    const TBoard& Position;  // the position before the move
    TMove* Previous;         // the half-move before, or nullptr for the first
    TMoveArena& Records;     // owns the records created
    TMessageSink Message;
    QStringList Played;  // the legal moves the played move's text stands for (more than one: ambiguous)
};

// Fills `move` (the half-move whose position was searched) from the reports
// of the finished depths: its candidate table, and, when a candidate of the
// deepest depth is one of the moves in input.Played, its score,
// mate, loss, depth, line, expected reply, coordinate move, notation and
// ranks from that candidate. A move not among the deepest depth's lines keeps
// an empty Coord. Fails as EngineOutput when no report can be read.
TStatus ParseEngineOutput(const TLinesArray& lines, TMove& move, const TParseInput& input);

// The different moves of the deepest depth among `played` (the moves the
// played move's text stands for): more than one means the game file's move
// is ambiguous.
QStringList MovesMatchingPlayed(const TMove& move, const QStringList& played);

// The deep search of the same position (one line, every move) after
// ParseEngineOutput, and the search of the position after the played move
// `played` (a coordinate move): the deep search's depths beyond the table's
// become further rows holding its choice; the deepest row then holds the
// played move valued by the search after it (the best score there turned
// round, one depth deeper), unless it is the deep choice itself, and the
// other moves as the table had them. The played move takes its data from
// that row. Nothing changes, and false is returned, when the deep search got
// no deeper than the table. Fails as above.
TResult<bool> DeepenSearch(const TLinesArray& deepLines, const TLinesArray& nextLines, TMove& move, const QString& played,
                           const TParseInput& input);

// The played move `coord` as a report of its own, from a search of the
// position after it: the best line's score turned round, its mate counted
// from before the move, one depth deeper, the move then that line; a mate or
// stalemate on the board is a depth-1 report. Nothing when the search
// finished no depth. Fails as above.
TResult<std::optional<TReport>> PlayedFromReply(const TLinesArray& lines, const QString& coord, const TMessageSink& message);

// For a played move the engine did not list at the deepest depth: takes its
// score, mate, depth, variation, expected reply, coordinate move and notation
// from a search of that move alone (the deepest finished report whose move is
// the played one). Its loss is measured against the best line of the main
// search's deepest depth (move.Candidates), and it has no rank among the lines.
// False when no report is the played move. Fails as above.
TResult<bool> AdoptSingleMoveSearch(const TLinesArray& lines, TMove& move, const TParseInput& input);

// The same from a search of the position after the played move `coord` (for
// an engine that ignores searchmoves): the move's score is the reply's best
// score turned round, its line the move and the reply's line. False when the
// search finished no depth. Fails as above.
TResult<bool> AdoptReplySearch(const TLinesArray& lines, TMove& move, const QString& coord, const TParseInput& input);
