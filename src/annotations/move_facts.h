#pragma once
// The facts of a move as a string of tokens, each between blanks: what the
// commentary rules are written in.
#include "annotations/variation_probes.h"
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

struct TMoveFacts {
    QString Text;                      // " PTS>HIGH PTS>MED ... -checkmate "
    const TMove* Best = nullptr;       // the deepest depth's first line
    const TMove* Known = nullptr;      // the known answer
    const TMove* Plan = nullptr;       // the plan move, when the plan row found one
    const TMove* Mistake = nullptr;    // tempting at depth 1, bad at the end
    const TMove* Mistake2 = nullptr;   // the same from depth 2
};

uint8_t CountPieces(const TBoard& board);
bool IsObviousMove(const TMove& move);
// The material tokens of a line, each decided either way, each after a blank.
QString MaterialFacts(const TLineMaterial& material, const QString& prefix);

// The half-move before which the captures just played began: the start of
// the exchange a capture at `ply` may answer (`ply` itself after a quiet move).
std::size_t ExchangeStartPly(const TMoves& moves, std::size_t ply);
// The position at ExchangeStartPly in the game's history; none where the history lacks it.
const TBoard* ExchangeStartBoard(const TMoves& moves, const TPositionHistory& history, std::size_t ply);

// The facts of move on the position before it; moves is the game's half-move
// list; exchangeStart the position at ExchangeStartPly (none: the move's own).
TMoveFacts BuildMoveFacts(const TMove& move, const TBoard& board, const TMoves& moves,
                          const TBoard* exchangeStart = nullptr);
