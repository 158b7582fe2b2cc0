#pragma once
// "Think longer here": a move tried in a position of the game, searched by
// the engine for longer than a half-move of the review (one line, the
// position after the move), with the line it expects.
#include "engine/engine_link.h"
#include "review/game_state.h"
#include "review/shown_line.h"

#include <QStringList>

// How many half-move budgets the longer search takes.
constexpr int kDeeperLookBudgets = 5;

// How a longer look is followed: `Found` gets the look's text each time the
// search finishes a deeper depth; once `ShouldStop` says so, the search ends and
// the look is what it found by then.
struct TLookWatch {
    std::function<void(const QStringList& text)> Found;
    std::function<bool()> ShouldStop;
};

// The last move of `tried` (a line from a position of the game), valued by a
// search of the position after it: score, depth and line, with
// the engine's records owned by `records`; or why there is none (the engine
// could not be reached, or finished no depth). `message` says the engine's notices.
TResult<TMove*> LookDeeper(TEngineLink& link, const TGameState& state, const TShownLine& tried, TMoveArena& records,
                           const TMessageSink& message, const TLookWatch& watch = {});

// "Подумав дольше (глубина 24): 17. ... Фd8-b6 — оценка −1,05", then the line.
QStringList DeeperLookText(const TMove& look, QChar decimalSeparator);
