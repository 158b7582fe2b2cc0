#pragma once
// A game as the board follows it from its text alone, before any analysis:
// what stepping through a freshly opened game and the export of half-moves
// the engine never saw need.
#include "chess/board.h"
#include "chess/fen.h"
#include "pgn/move_text.h"

#include <QStringList>
#include <functional>
#include <vector>

struct TGameLine {
    QStringList Names;              // every half-move of the text: "12. Nd2", "12. ... Nd2"
    QStringList Coords;             // the half-moves the board could follow, from the start
    std::vector<TBoard> Positions;  // [0] the start, [k] after Coords[k - 1]
};

// Whether the board goes on to the position after half-move `ply` (1-based).
using TFollowWhile = std::function<bool(const TBoard& position, int ply)>;

// The board follows the moves while each fits exactly one legal move (and,
// when given, `followWhile` accepts the position it reaches).
TGameLine ResolveGameLine(const std::vector<TMoveText>& moves, const TFenPosition& start,
                          const TFollowWhile& followWhile = {});

// The same from a game's text, read here.
TGameLine ReadGameLine(const QStringList& gameText, const TFenPosition& start, const TFollowWhile& followWhile = {});
