#pragma once
// The UCI commands of an analysis run.
#include "chess/move.h"
#include "engine/engine_link.h"

extern const char* const kEngineNotReady;

// Once per run: uci, ucinewgame, MultiPV 100 (every legal move reported), isready.
void EngineInit(TEngineLink& link, const TMessageSink& message);

// Sets the position after the first `count` half-moves, clears the hash and
// searches for searchMs. Returns the lines of the search, or nothing when the
// engine could not be reached.
TLinesArray EngineAnalyse(TEngineLink& link, const TMoves& moves, int count, int searchMs,
                          const TMessageSink& message);

// "position startpos" or "position startpos moves e2e4 e7e5 ...".
QString PositionCommand(const TMoves& moves, int count);
