#pragma once
// What a half-move cost against the best move, in a player's words. A mate
// is said as a mate and never counted as pawns: a move that allows one
// "allows mate in 3", one that lets a forced mate go "misses mate in 2", a
// slower mate "mates in 6 where mate in 4 was there".
#include "chess/move.h"
#include "chess/score.h"

#include <QString>
#include <optional>

// From the played move's loss and mate distance and the best move's mate
// distance (all from the mover's side). `best` is empty where the best
// move's score is not known (a stored half-move keeps only the loss): a loss
// that only a mate can make then "misses a mate". Empty when the move cost
// nothing worth saying.
QString CostWords(int loss, TMateDistance played, std::optional<TMateDistance> best, QChar decimalSeparator);

// Whether a stored half-move's loss is a mate allowed or given up, which no
// figure in pawns may stand for.
bool MateCost(int loss, TMateDistance played);

// The same for a half-move of the review, against its deepest best candidate.
QString CostWords(const TMove& played, QChar decimalSeparator);
