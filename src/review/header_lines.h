#pragma once
// The lines that head a review wherever it is shown: the players, the event
// and the opening, made from the open game alone (the window's labels show
// the same lines).
#include "review/game_state.h"

#include <QStringList>

// Players, event, opening; the opening line is empty when none is named.
QStringList HeaderLines(const TGameDocument& document);

// The opening as its line says it: "Chess960" for a Chess960 game, which no
// classification names.
QString OpeningLineOf(const TGameDocument& document);
