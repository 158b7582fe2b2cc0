#pragma once
// The facts of a move as a string of tokens, each between blanks: what the
// commentary rules are written in.
#include "annotations/motifs/move_motifs.h"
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
    TMoveMotifs Motifs;                // the tactics of its lines
};

// What the facts of a half-move of the game look back on; a move of a line has none.
struct TGamePast {
    const TBoard* ExchangeStart = nullptr;  // the position before the captures the move may answer
    TPriorMove Prior;                       // the half-move before it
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

// The past of the game's half-move `ply`, from the positions of its history.
TGamePast GamePastOf(const TMoves& moves, const TPositionHistory& history, std::size_t ply);
// The facts of move on the position before it; moves is the game's half-move
// list; past what it looks back on (none: a move of a line).
TMoveFacts BuildMoveFacts(const TMove& move, const TBoard& board, const TMoves& moves, const TGamePast& past = {});
