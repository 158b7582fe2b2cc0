#pragma once
// Whether two paths name one file, by device and inode: a hard link, a
// symbolic link or another spelling of the path is the same file.
#include <QString>
#include <QStringList>

// False when either path does not name an existing file.
bool SameFile(const QString& a, const QString& b);

// The first of `inputs` that is the same file as `output`, or an empty string.
QString InputAt(const QString& output, const QStringList& inputs);
