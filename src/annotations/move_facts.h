#pragma once
// The facts of a move as a string of tokens, each between blanks: what the
// commentary rules are written in.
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
// Capture tokens for a string of lost piece letters, each token after a blank.
QString CaptureFacts(const QString& pieces, const QString& prefix, uint8_t side);

// The facts of move on the position before it; moves is the game's half-move list.
TMoveFacts BuildMoveFacts(const TMove& move, const TBoard& board, const TMoves& moves);
