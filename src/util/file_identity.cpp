/*
 * Compares files by what stat reports, not by the text of their paths.
 */
#include "util/file_identity.h"

#include <QFile>
#include <sys/stat.h>

bool SameFile(const QString& a, const QString& b)
{
    struct stat first {};
    struct stat second {};
    // Inode numbers repeat between devices, so both fields must match; a failed stat ends the test
    // as false.
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString InputAt(const QString& output, const QStringList& inputs)
{
    for (const QString& input : inputs)
        if (SameFile(output, input))
            return input;
    return {};
}
