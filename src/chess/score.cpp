/*
 * Writes evaluations as text and shifts mate distances by one half-move between the two sides.
 */
#include "chess/score.h"

#include "util/number_format.h"

QString FormatEvaluation(int32_t score, TMateDistance mate, QChar decimalSeparator)
{
    if (mate)
        return QLatin1Char('#') + QString::number(*mate);
    return FormatPawns(score, decimalSeparator);
}

TMateDistance MateBeforeReply(TMateDistance mate)
{
    if (!mate)
        return std::nullopt;
    // Zero, the opponent already mated, gives 1; -2 gives 3, and 2 gives -2.
    return int16_t(*mate > 0 ? -*mate : 1 - *mate);
}

TMateDistance MateAfterReply(TMateDistance mate)
{
    if (!mate)
        return std::nullopt;
    return int16_t(*mate > 0 ? -(*mate - 1) : -*mate);
}
