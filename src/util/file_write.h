#pragma once
// Writing an output file without losing what was there: a regular file (or
// a new name) is written through a temporary one renamed into place, so a
// file that was there stays whole until the new one is complete. A device or
// a pipe (/dev/null, /dev/stdout, a FIFO) is written to as it is: renaming
// over it would replace it with a regular file. A folder is refused.
#include "util/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <memory>

// Whether an output file can be written at `path`, found before any work is
// done for it; fails (as File) when the path is a folder, or its folder is
// missing or may not be written in.
TStatus CheckOutputPlace(const QString& path);

// An output file open for writing, to be finished with FinishOutput.
TResult<std::shared_ptr<QFileDevice>> OpenOutput(const QString& path);

// Puts what was written in place (or only flushes a device or a pipe).
TStatus FinishOutput(QFileDevice& file);

// Drops what was written to a file opened by OpenOutput: the file that was
// there stays as it was (a device or a pipe keeps what it was given).
void CancelOutput(QFileDevice& file);

// Why a write to the output failed, as the file's error says it (taken
// before the output is cancelled, which would say only that it was).
TError OutputError(const QFileDevice& file);

// A whole file at once.
TStatus WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes an output of a review. Of a review not analysed to its end, a file
// that holds more than the new text (the complete review of the same game,
// say) is kept as it is, and the reason is returned.
TStatus WriteOutput(const QString& path, const QByteArray& bytes, bool complete);
