#pragma once
// Assessment codes of a move (quality, evaluation, space, opening,
// initiative) from the engine's scores, and their Russian sentences.
#include "annotations/assessment_codes.h"
#include "chess/board.h"
#include "chess/move.h"

#include <QString>

// Selects the played move itself instead of a slot of the deepest row.
constexpr int kAssessPlayedMove = 10000;

// The marks that say a move was a mistake: ?!, ?, ?? and ???.
constexpr bool IsErrorMark(uint16_t quality)
{
    return quality == DubiousMove || quality == WeakMove || quality == Blunder || quality == WorstMove;
}

// A missed chance: the opponent's last move was a mistake ("?" or worse)
// that gave more than kStepHigh, and this one gives more than half of it
// back, more than kStepHigh too, while the best move kept it. Judged on the played moves' own figures (mover's view):
// the opponent's best and played scores before, and this move's score and
// loss; the chance must still be there by this position's own search. No
// miss when the player's best is lost anyway or the played move keeps a
// clear advantage, as the rules leave such moves unmarked.
bool IsMissedChance(const TMove& move, const TMove& previous);
// Whether a half-move's marks include the missed chance.
bool MarkedMissed(const TMove& move);
// The missed chance's mark (" ✕") to write after a half-move's own, empty when it missed none.
QString MissedMark(const TMove& move);

// Appends the codes of the candidate in slot `which` of the deepest row of
// move.Candidates (or of the played move's own candidate for
// kAssessPlayedMove, whose codes are then copied to move.Marks). moves is the
// game's half-move list; moveIndex is move's place in it. A rule that would
// read a row, slot or rank that is not there does not fire. A played move that
// has a coordinate move but no rank (searched on its own) is judged on its
// own record against its table. A book move (move.Book) is never marked as an
// error: neither the played move nor its slot among the candidates. The
// played move gets the missed chance's code after its others. `history`
// holds the positions before each half-move: what tells a sacrifice, without
// which no move is brilliant.
void AssessMove(TMove& move, int moveIndex, int which, const TMoves& moves, const TPositionHistory* history = nullptr);

QString EvaluationText(const TMove& move);
QString InitiativeText(const TMove& move);
QString OpeningPlayText(const TMove& move);
QString SpaceCentreText(const TMove& move);
