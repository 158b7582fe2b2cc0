#pragma once
// The commentary of a move: every rule whose conditions are all among the
// move's facts, in file order, with side words and move references filled in.
#include "annotations/annotation_rules.h"
#include "annotations/move_facts.h"
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

// True when every condition stands as a whole token in the fact string.
bool RuleMatches(const QString& facts, const TConditions& conditions);

// board is the position before the move; moves the game's half-move list;
// past what a half-move of the game looks back on.
QString ComposeComment(const TMove& move, const TBoard& board, const TMoves& moves, const TAnnotations& rules,
                       const TGamePast& past = {});
// The same from facts built already.
QString ComposeComment(const TMove& move, const TMoveFacts& facts, const TAnnotations& rules);
