#pragma once
// The commentary of a move: every rule whose conditions are all among the
// move's facts, in file order, with side words and move references filled in.
#include "annotations/annotation_rules.h"
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

// True when every condition stands as a whole token in the fact string.
bool RuleMatches(const QString& facts, const TConditions& conditions);

// board is the position before the move; moves the game's half-move list;
// exchangeStart the position before the captures the move may answer.
QString ComposeComment(const TMove& move, const TBoard& board, const TMoves& moves, const TAnnotations& rules,
                       const TBoard* exchangeStart = nullptr);
