#pragma once
#include "util/result.h"

#include <QByteArray>
#include <QString>

// Writes a whole file through a temporary one renamed into place: a file that
// was there stays whole until the new one is complete.
TStatus WriteFileAtomically(const QString& path, const QByteArray& bytes);
