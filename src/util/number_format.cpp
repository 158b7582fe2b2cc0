/*
 * Formats numbers with QString::number, which writes a point whatever the locale, then swaps the
 * point for the caller's separator.
 */
#include "util/number_format.h"

#include <QLocale>

QString FormatGeneral(double value, QChar decimalSeparator)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString FormatFixed(double value, int decimals, QChar decimalSeparator)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), decimalSeparator);
}

QString FormatPawns(int centipawns, QChar decimalSeparator)
{
    // Dividing by 100.0 keeps the fraction: -120 with a comma gives "-1,2".
    return FormatGeneral(centipawns / 100.0, decimalSeparator);
}

QChar LocaleDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point[0];
}
