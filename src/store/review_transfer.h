#pragma once
// Reviews into and out of the database as JSON Lines, a review a line: a
// batch's or a shard's --json, or another database's export. Both work as
// streams, a review at a time, so a database or a file of any size costs the
// memory of its largest review.
#include "store/review_db.h"

#include <QStringList>
#include <optional>

// The longest line an import reads: a review of a 600-half-move game at 3 s
// a half-move is a few megabytes.
constexpr qsizetype kMaxImportLineBytes = qsizetype(64) * 1024 * 1024;

// What an import did with its lines.
struct TImportTally {
    int Added = 0;     // games stored for the first time
    int Replaced = 0;  // games whose stored review the line replaced
    int Kept = 0;      // games whose stored review is deeper, kept
    QStringList Refused;  // "FILE, строка N: why", a line each, not stored
    std::optional<TError> Failure;  // a file that could not be read, or the store failed: nothing after it was read
};

// Stores each review of the files ("-": standard input), checked first as a
// saved review is when it is opened; a line that fails is counted with its
// number and the import goes on.
TImportTally ImportReviews(TReviewDb& db, const QStringList& paths);

// Writes every stored review as JSON Lines ("-": standard output), which an
// import reads back; the number written. The file is whole or not written:
// a review that cannot be read back out of the database, or a write that
// fails, leaves the file that was there as it was.
TResult<int> ExportReviews(const TReviewDb& db, const QString& path);
