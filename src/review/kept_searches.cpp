/*
 * Stores a half-move's searches as one compressed text and cuts them apart again by their line
 * counts. Searches of 2 and 3 lines become "2 3" followed by five lines, so a kept line must not
 * itself contain a line break.
 */
#include "review/kept_searches.h"

// The first line holds each search's number of lines; all lines follow.
QByteArray PackSearches(const std::vector<QStringList>& searches)
{
    QStringList counts, lines;
    for (const QStringList& search : searches) {
        counts << QString::number(search.size());
        lines << search;
    }
    return qCompress((counts.join(QLatin1Char(' ')) + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))).toUtf8(), 9);
}

std::vector<QStringList> UnpackSearches(const QByteArray& packed)
{
    const QStringList lines = QString::fromUtf8(qUncompress(packed)).split(QLatin1Char('\n'));
    std::vector<QStringList> searches;
    qsizetype at = 1;
    for (const QString& count : lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qsizetype n = count.toLongLong(&ok);
        // One count that does not fit rejects everything, not just its own search.
        if (!ok || n < 0 || at + n > lines.size())
            return {};
        searches.push_back(lines.mid(at, n));
        at += n;
    }
    return searches;
}
