#pragma once
// Whether the bytes of a Qt translation (.qm) hold together: every block and
// every message the lookup can reach lies inside the file. Qt's own loader
// checks less, and a damaged file then crashes the first lookup.
#include <QByteArray>

bool IsSoundTranslation(const QByteArray& qm);
