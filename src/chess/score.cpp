/*
 * Writes scores and mates as text, and carries a mate distance across one half-move in either
 * direction.
 */
#include "chess/score.h"

#include "util/number_format.h"

QString FormatEvaluation(int32_t score, TMateDistance mate, QChar decimalSeparator)
{
    if (mate)
        return QLatin1Char('#') + QString::number(*mate);
    return FormatPawns(score, decimalSeparator);
}

QString WhiteEvaluationText(int32_t score, TMateDistance mate, int side, QChar decimalSeparator)
{
    const int toWhite = side == 0 ? 1 : -1;
    if (mate)
        return QLatin1Char('#') + QString::number(toWhite * *mate);
    const int white = toWhite * score;
    return (white > 0 ? QStringLiteral("+") : QString()) + FormatFixed(white / 100.0, 2, decimalSeparator);
}

TMateDistance MateBeforeReply(TMateDistance mate)
{
    if (!mate)
        return std::nullopt;
    // The mover's own move adds one: an opponent mated in 2 (-2) gives 3, while an opponent's mate
    // in 3 gives -3.
    return int16_t(*mate > 0 ? -*mate : 1 - *mate);
}

TMateDistance MateAfterReply(TMateDistance mate)
{
    if (!mate)
        return std::nullopt;
    // Mate in 1 becomes 0, which MateBeforeReply turns back into 1.
    return int16_t(*mate > 0 ? -(*mate - 1) : -*mate);
}
