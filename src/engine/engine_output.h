#pragma once
// Turns the engine's report lines for one position into candidate records
// by depth, with their variations and ranks, and recognises the played move.
#include "chess/board.h"
#include "chess/move.h"
#include "engine/engine_link.h"
#include "util/message_sink.h"

#include <stdexcept>

// A report item that should be a decimal integer is not one.
class TEngineOutputError : public std::runtime_error {
public:
    explicit TEngineOutputError(const QString& message);
    QString Message() const { return message_; }

private:
    QString message_;
};

struct TParseInput {
    const TBoard& Position;  // the position before the move
    TMove* Previous;         // the half-move before, or nullptr for the first
    TMoveArena& Records;     // owns the records created
    TMessageSink Message;
};

// True for a line of the form "info depth * multipv *" (letter case ignored).
bool IsReport(const QString& line);

// Fills `move` (the half-move whose position was searched) from the lines:
// its candidate table, and, when a report's move has the move's text among
// its algebraic forms, its score, loss, depth, line, expected reply,
// coordinate move, notation and ranks. A move no report matches keeps an
// empty Coord. Throws TEngineOutputError for a report item that is not a number.
void ParseEngineOutput(const TLinesArray& lines, TMove& move, const TParseInput& input);
