#pragma once
#include <QString>
#include <QStringList>

struct TCliOptions {
    QString GamePath;
    int SearchMs = 1000;
    QString Engine;       // empty: look it up
    QString Annotations;  // empty: the usual places
    bool Json = false;
    QChar DecimalSeparator;  // null: the locale's
};

// Reads the command line; on a usage error returns false with the message in error.
bool ParseCliOptions(const QStringList& arguments, TCliOptions& options, QString& error);
QString CliUsage();
