/*
 * Reads a time control through one shared pattern, whole base seconds with an optional
 * "+increment", to name its speed or return its increment.
 */
#include "pgn/time_control.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& Form()
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)(?:\\+(\\d+(?:\\.\\d+)?))?$"));
    return form;
}

}  // namespace

QString SpeedClass(const QString& timeControl)
{
    const QString tc = timeControl.trimmed();
    // Tested before the pattern, which matches neither "1/86400" nor "-" and would leave both
    // without a class.
    if (tc.contains(QLatin1Char('/')) || tc == QLatin1String("-"))
        return QStringLiteral("correspondence");
    const QRegularExpressionMatch m = Form().match(tc);
    if (!m.hasMatch())
        return {};
    // "180+2" gives 180 + 40 * 2 = 260, blitz; a missing increment captures nothing and converts
    // to 0.
    const double seconds = m.captured(1).toDouble() + 40 * m.captured(2).toDouble();
    return seconds < 30 ? QStringLiteral("ultraBullet") : seconds < 180 ? QStringLiteral("bullet") : seconds < 480 ? QStringLiteral("blitz")
           : seconds < 1500 ? QStringLiteral("rapid") : QStringLiteral("classical");
}

double IncrementOf(const QString& timeControl)
{
    const QRegularExpressionMatch m = Form().match(timeControl.trimmed());
    return m.hasMatch() ? m.captured(2).toDouble() : 0;
}
