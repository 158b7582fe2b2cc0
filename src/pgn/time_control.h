#pragma once
// A game's TimeControl tag read as players read it: its speed, its increment.
#include <QString>

// "180+2": blitz. The big sites' names and estimate (the base time and forty
// moves of increment): ultraBullet, bullet, blitz, rapid, classical, and
// correspondence for a day per move; empty when the tag says nothing readable.
QString SpeedClass(const QString& timeControl);
// The increment in seconds ("180+2": 2), 0 when there is none.
double IncrementOf(const QString& timeControl);
