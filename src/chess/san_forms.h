#pragma once
#include "chess/board.h"

#include <QString>

// Every algebraic text a game file may use for a coordinate move in the given
// position (the position before the move), each form enclosed by '|'.
// Membership of "|" + San + "|" is what recognises a played move.
QString SanForms(const QString& coord, const TBoard& position);

// True when the game file's text `san` is one of the coordinate move's forms,
// or its long algebraic without hyphens ("g1f3", "Ng1f3", "e7e8q", castling as
// "e1g1"): how a played move is recognised.
bool WrittenAs(const QString& coord, const TBoard& position, const QString& san);
