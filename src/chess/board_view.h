#pragma once
#include "chess/board.h"

#include <QStringList>

// The board as eight lines of chess-font characters, rank 8 first, file a on
// the left: "+"/"U" empty dark/light squares, White "KQRBNP", Black "LWTVMO",
// each letter in lower case on a light square.
QStringList ShowBoard(const TBoard& board);
