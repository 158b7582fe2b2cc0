#pragma once
#include <QString>
#include <QStringList>

#include "util/result.h"

struct TCliOptions {
    QString GamePath;
    int SearchMs = 1000;
    QString Engine;       // empty: look it up
    QString Annotations;  // empty: the usual places
    bool Json = false;
    QChar DecimalSeparator;  // null: the locale's
};

// Reads the command line, or says what is wrong with it.
TResult<TCliOptions> ParseCliOptions(const QStringList& arguments);
QString CliUsage();
