#pragma once
// "What if I had played this?": a move tried in an analysed position,
// answered from that position's table of every legal move, without the engine.
#include "review/game_state.h"

#include <QString>
#include <optional>

struct TTriedMove {
    const TMove* Candidate = nullptr;  // the move's record at the deepest finished depth
    int Rank = 0;                      // 1 + the moves that score better: 1 for the engine's best
    int Count = 0;                     // the moves the table holds
};

// The tried coordinate move in the position before half-move `halfMove`
// (0-based) of the last run; nothing when that half-move was not analysed
// or its table lacks the move.
std::optional<TTriedMove> FindTriedMove(const TGameState& state, int halfMove, const QString& coord);

// "Если бы 17. ... Фd8-b6: оценка -1,20, 12-й из 38 ходов, потеря 2,05 — ошибка",
// then the engine's line after the move.
QStringList TriedMoveText(const TTriedMove& tried, QChar decimalSeparator);
