/*
 * Writes output so that a failure leaves an existing regular file as it was. OpenOutput checks the
 * place and picks the kind of device; the caller writes, then calls FinishOutput to put the result
 * in place or CancelOutput to drop it. WriteFileAtomically runs that sequence for bytes already in
 * memory.
 */
#include "util/file_write.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QCoreApplication>

namespace {

TError WriteError(const QString& path, const QString& why)
{
    return TError{QCoreApplication::translate("FileWrite", "Не удалось записать файл «%1»: %2").arg(path, why), TErrorKind::File};
}

}  // namespace

// Creates and changes nothing, so it can also be called ahead of long work to refuse a bad path
// early.
TStatus CheckOutputPlace(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return WriteError(path, QCoreApplication::translate("FileWrite", "это папка."));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return WriteError(path, QCoreApplication::translate("FileWrite", "нет папки «%1».").arg(folder.filePath()));
    // A regular file is replaced through a temporary one beside it: the folder must take it.
    if ((!target.exists() || target.isFile()) && !folder.isWritable())
        return WriteError(path, QCoreApplication::translate("FileWrite", "в папку «%1» нельзя записывать.").arg(folder.filePath()));
    return Success();
}

TResult<std::shared_ptr<QFileDevice>> OpenOutput(const QString& path)
{
    if (const TStatus place = CheckOutputPlace(path); !place)
        return place.Failure();
    const QFileInfo target(path);
    std::shared_ptr<QFileDevice> file;
    // A device or a pipe is written directly, because renaming a temporary file over it would
    // replace the node itself.
    if (target.exists() && !target.isFile())
        file = std::make_shared<QFile>(path);
    else
        file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return WriteError(path, file->errorString());
    return file;
}

TStatus FinishOutput(QFileDevice& file)
{
    auto* save = qobject_cast<QSaveFile*>(&file);
    // commit() renames the temporary file over the target and fails if an earlier write did. A
    // plain QFile is flushed first, so that its error covers the buffered bytes too.
    if (save != nullptr ? !save->commit() : !file.flush() || file.error() != QFileDevice::NoError)
        return WriteError(file.fileName(), file.errorString());
    return Success();
}

void CancelOutput(QFileDevice& file)
{
    // A plain QFile has no temporary file to discard, so nothing is done for it.
    if (auto* save = qobject_cast<QSaveFile*>(&file); save != nullptr)
        save->cancelWriting();
}

TError OutputError(const QFileDevice& file)
{
    return WriteError(file.fileName(), file.errorString());
}

TStatus WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    TResult<std::shared_ptr<QFileDevice>> file = OpenOutput(path);
    if (!file)
        return file.Failure();
    // A short write counts as a failure too.
    if (file.Value()->write(bytes) != bytes.size()) {
        const TError failed = OutputError(*file.Value());
        CancelOutput(*file.Value());
        return failed;
    }
    return FinishOutput(*file.Value());
}

TStatus WriteOutput(const QString& path, const QByteArray& bytes, bool complete)
{
    const QFileInfo existing(path);
    // Size stands for progress: an unfinished 3,000 bytes will not replace a file of 5,000, but
    // will replace one of 3,000 or less.
    if (!complete && existing.isFile() && existing.size() > bytes.size())
        return TError{QCoreApplication::translate("FileWrite", "Файл «%1» не перезаписан: анализ не завершён, а в файле больше, чем получено сейчас.")
                          .arg(path),
                      TErrorKind::File};
    return WriteFileAtomically(path, bytes);
}
