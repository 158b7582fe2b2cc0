#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "util/result.h"

// Text files come in UTF-8 (with or without a byte-order mark) or in code
// page 1251: a BOM or valid UTF-8 means UTF-8, anything else is CP1251.
QString DecodeText(const QByteArray& bytes);
QByteArray EncodeCp1251(const QString& text);  // characters outside the code page become '?'

// The lines of a text, split at LF with a CR before it dropped. A final line
// break does not start another line.
QStringList SplitLines(const QString& text);

// Reads a whole text file, or says why it cannot (naming the path).
TResult<QStringList> ReadTextLines(const QString& path);
