#pragma once
#include <QString>

// General floating-point format: up to 15 significant digits, no trailing
// zeros, with the given decimal separator (35 / 100 -> "0,35").
QString FormatGeneral(double value, QChar decimalSeparator);

// A fixed number of decimals with the given separator (85.75, 1 -> "85,8").
QString FormatFixed(double value, int decimals, QChar decimalSeparator);

// Centipawns shown in pawns.
QString FormatPawns(int centipawns, QChar decimalSeparator);

// The decimal separator of the user's locale.
QChar LocaleDecimalSeparator();
