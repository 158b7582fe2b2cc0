/*
 * Words what a played move cost its mover. Mate distances are judged first, positive when the
 * mover mates and negative when he is mated, and the centipawn loss only after them; an empty
 * string means there is nothing to tell.
 */
#include "review/cost_words.h"

#include "util/number_format.h"

#include <QCoreApplication>

namespace {

// A loss this large is a mate given up: no centipawn score comes near it.
constexpr int kMateLoss = MateScore / 2;

}  // namespace

QString CostWords(int loss, TMateDistance played, std::optional<TMateDistance> best, QChar sep)
{
    const bool mates = played && *played > 0, mated = played && *played < 0;
    // An absent best and a best without mate look alike from here on; only the mate-sized loss
    // below still tells them apart.
    const TMateDistance bestMate = best.value_or(std::nullopt);
    if (bestMate && *bestMate > 0) {
        if (mates && *played > *bestMate)
            return QCoreApplication::translate("CostWords", "мат в %1 вместо мата в %2").arg(*played).arg(*bestMate);
        return mates ? QString() : QCoreApplication::translate("CostWords", "упускает мат в %1").arg(*bestMate);
    }
    if (mated) {
        // Played -3 against best -6 shortens the defence from 6 to 3 and is told; an equal or
        // longer defence is not.
        if (bestMate && *bestMate < 0)
            return -*played < -*bestMate
                       ? QCoreApplication::translate("CostWords", "допускает мат в %1 (лучший ход оттягивал его до %2)").arg(-*played).arg(-*bestMate)
                       : QString();
        return QCoreApplication::translate("CostWords", "допускает мат в %1").arg(-*played);
    }
    if (mates || loss <= 0)
        return QString();
    if (loss >= kMateLoss)
        return best ? QString() : QCoreApplication::translate("CostWords", "упускает мат");
    return QCoreApplication::translate("CostWords", "потеря %1").arg(FormatFixed(loss / 100.0, 2, sep));
}

bool MateCost(int loss, TMateDistance played)
{
    // A mate-sized loss counts only when the played move has no mate distance of its own.
    return (played && *played < 0) || (!played && loss >= kMateLoss);
}

QString CostWords(const TMove& played, QChar sep)
{
    const TMove* best = played.Candidates.Deepest(0);
    // With no other best move to compare, an empty distance is passed as a known best without
    // mate, so a mate-sized loss stays unworded.
    if (best == nullptr || best->Coord.str() == played.Coord.str())
        return CostWords(played.Loss, played.Mate, TMateDistance(), sep);
    return CostWords(played.Loss, played.Mate, best->Mate, sep);
}
