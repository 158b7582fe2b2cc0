/*
 * Turns JSON Lines into stored reviews and stored reviews back into JSON Lines. On the way in, a
 * line passes a size limit, JSON parsing and ReviewProblem before Store decides its fate; a bad
 * line goes to Refused and reading goes on, while a read or store error fills Failure and ends the
 * whole import. On the way out, documents are inflated and written between OpenOutput and either
 * FinishOutput or CancelOutput.
 */
#include "store/review_transfer.h"

#include "store/review_check.h"
#include "util/file_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>

namespace {

// The file to read, or standard input for "-".
TResult<std::unique_ptr<QFile>> OpenInput(const QString& path)
{
    auto file = std::make_unique<QFile>();
    const bool stdIn = path == QLatin1String("-");
    if (!stdIn && QFileInfo(path).isDir())
        return TError{QCoreApplication::translate("ReviewDb", "Не удалось прочитать «%1»: это папка.").arg(path)};
    if (!stdIn)
        file->setFileName(path);
    if (!(stdIn ? file->open(stdin, QIODevice::ReadOnly) : file->open(QIODevice::ReadOnly)))
        return TError{QCoreApplication::translate("ReviewDb", "Не удалось прочитать «%1»: %2").arg(path, file->errorString())};
    return file;
}

// Reads past the rest of a line too long to take.
void SkipLine(QFile& file)
{
    // Reads in pieces of at most 1 MiB, so a line of any length costs little memory. An empty
    // chunk is the end of the input or a read error, which ImportReviews tells apart after its
    // loop.
    for (;;) {
        const QByteArray chunk = file.readLine(qint64(1) << 20);
        if (chunk.isEmpty() || chunk.endsWith('\n'))
            return;
    }
}

// One line's review stored and counted, or refused with its reason; false
// when the store failed and the import cannot go on.
bool ImportLine(TReviewDb& db, const QByteArray& line, const QString& where, TImportTally& tally)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (!doc.isObject()) {
        tally.Refused << QCoreApplication::translate("ReviewDb", "%1: это не анализ партии в JSON (%2).").arg(where, error.errorString());
        return true;
    }
    if (const std::optional<QString> problem = ReviewProblem(doc.object())) {
        tally.Refused << QStringLiteral("%1: %2.").arg(where, *problem);
        return true;
    }
    // No game text or engine name is passed along; by Store's contract a replaced row keeps the
    // text it had.
    const TResult<TStoreOutcome> kept = db.Store(doc.object(), {}, QString());
    if (!kept) {
        tally.Failure = kept.Failure();
        return false;
    }
    (kept.Value() == TStoreOutcome::Added ? tally.Added : kept.Value() == TStoreOutcome::Replaced ? tally.Replaced : tally.Kept) += 1;
    return true;
}

}  // namespace

TImportTally ImportReviews(TReviewDb& db, const QStringList& paths)
{
    TImportTally tally;
    for (const QString& path : paths) {
        TResult<std::unique_ptr<QFile>> opened = OpenInput(path);
        if (!opened) {
            tally.Failure = opened.Failure();
            return tally;
        }
        QFile& file = *opened.Value();
        // Blank and refused lines are numbered too, so the number in a message matches the line in
        // the file.
        for (qint64 number = 1;; ++number) {
            // A stream (a pipe, standard input) ends where a read gives nothing.
            const QByteArray line = file.readLine(kMaxImportLineBytes + 2);
            if (line.isEmpty())
                break;
            const QString where = QCoreApplication::translate("ReviewDb", "«%1», строка %2").arg(path).arg(number);
            // The size includes the newline: 67,108,864 bytes pass, 67,108,865 are refused. If the
            // newline is among the bytes read, the line is already used up, and SkipLine would
            // swallow the next one.
            if (line.size() > kMaxImportLineBytes) {
                if (!line.endsWith('\n'))
                    SkipLine(file);
                tally.Refused << QCoreApplication::translate("ReviewDb", "%1: строка длиннее %2 МиБ.").arg(where).arg(kMaxImportLineBytes >> 20);
                continue;
            }
            if (line.trimmed().isEmpty())
                continue;
            if (!ImportLine(db, line, where, tally))
                return tally;
        }
        // readLine gives nothing at a read error just as at the end, so without this check a file
        // cut short would pass for fully imported.
        if (file.error() != QFileDevice::NoError) {
            tally.Failure = TError{QCoreApplication::translate("ReviewDb", "Не удалось дочитать «%1»: %2").arg(path, file.errorString())};
            return tally;
        }
    }
    return tally;
}

TResult<int> ExportReviews(const TReviewDb& db, const QString& path)
{
    const QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    QSqlQuery all(sql);
    all.setForwardOnly(true);  // a row at a time, none kept behind
    // Runs before the output is opened, so a query that fails at once does not touch the target.
    if (!all.exec(QStringLiteral("SELECT id, document FROM games ORDER BY id")))
        return ReviewDbError(db.Path(), all.lastError().text());
    std::shared_ptr<QFileDevice> out;
    if (path == QLatin1String("-")) {
        auto standard = std::make_shared<QFile>();
        if (!standard->open(stdout, QIODevice::WriteOnly))
            return TError{standard->errorString(), TErrorKind::File};
        out = standard;
    } else {
        TResult<std::shared_ptr<QFileDevice>> opened = OpenOutput(path);
        if (!opened)
            return opened.Failure();
        out = opened.Value();
    }
    // The caller builds the error before CancelOutput runs, so its text tells of the failure
    // itself and not of the cancelling.
    const auto refuse = [&out](const TError& error) {
        CancelOutput(*out);
        return error;
    };
    int written = 0;
    while (all.next()) {
        const TResult<QByteArray> document = StoredDocument(all.value(1).toByteArray());
        if (!document)
            return refuse(ReviewDbError(db.Path(), QCoreApplication::translate("ReviewDb", "анализ партии %1 не читается (%2); выгрузка не записана.")
                                                     .arg(all.value(0).toLongLong())
                                                     .arg(document.Error())));
        // The document goes out byte for byte, so one review a line holds only while the stored
        // JSON has no line breaks of its own.
        if (out->write(document.Value() + '\n') < 0)
            return refuse(OutputError(*out));
        ++written;
    }
    // A damaged page ends the rows early: said, and nothing written.
    if (all.lastError().isValid())
        return refuse(ReviewDbError(db.Path(), QCoreApplication::translate("ReviewDb", "%1; выгрузка не записана.").arg(all.lastError().text())));
    // Buffered bytes may fail to reach the disk only now, so the count is returned after this step
    // has succeeded.
    if (const TStatus finished = FinishOutput(*out); !finished)
        return finished.Failure();
    return written;
}
