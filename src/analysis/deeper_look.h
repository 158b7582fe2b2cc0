#pragma once
// "Think longer here": a move tried in a position of the game, searched by
// the engine for longer than a half-move of the review (one line, the
// position after the move), with the line it expects.
#include "engine/engine_link.h"
#include "review/game_state.h"

#include <QStringList>
#include <optional>

// How many half-move budgets the longer search takes.
constexpr int kDeeperLookBudgets = 5;

// The tried move `coord` in the game's position after `ply` half-moves,
// valued by a search of the position after it: score, depth and line, with
// the engine's records owned by `records`. Nothing when the engine could not
// be reached or answered nothing (the link or `message` has said why).
std::optional<TMove*> LookDeeper(TEngineLink& link, const TGameState& state, int ply, const QString& coord,
                                 TMoveArena& records, const TMessageSink& message);

// "Подумав дольше (глубина 24): 17. ... Фd8-b6 — оценка −1,05", then the line.
QStringList DeeperLookText(const TMove& look, QChar decimalSeparator);
