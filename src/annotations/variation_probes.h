#pragma once
// Probes of the engine's lines: material lost along them, the reply the
// engine expects whatever is played, and a tempting candidate that loses.
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

// What a line does to the material, in pawns (1, 3, 3, 5, 9), for the side
// that plays its first move. Counted from the start of the exchange the first
// move belongs to: a recapture only takes back, and wins nothing.
struct TLineMaterial {
    int Gain = 0;          // at the line's end
    int ExchangeGain = 0;  // after the first move and the captures that follow it without a pause
    // The pieces each side lost in that exchange, upper case, in the order "QRBNP".
    QString MoverLost, OpponentLost;
    bool FromTheMove = true;  // the exchange starts with the first move, not with captures before it

    bool operator==(const TLineMaterial&) const = default;
};

// `board` is the position before `first`; `exchangeStart` the position before
// the captures just played that `first` may answer (the same board when there
// were none). Only a capture belongs to the exchange before it.
TLineMaterial LineMaterial(const TMove& first, const TBoard& board, const TBoard& exchangeStart);

// The mover's material minus the opponent's.
int MaterialBalance(const TBoard& board, int side);

// The reply expected against most candidates across depths 2 and deeper,
// when its lead over the runner-up exceeds a quarter of candidates x depths.
// Its Prev is the candidate it answers.
const TMove* FindKnownAnswer(const TMove* move);

// A candidate that looked acceptable at depthIndex (loss below 90) and loses
// heavily at the deepest depth; the deep-depth record is returned.
const TMove* FindMistake(const TMove* move, int depthIndex);
