#include "util/file_write.h"

#include <QSaveFile>

TStatus WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return TError{QStringLiteral("Не удалось записать файл «%1»: %2").arg(path, file.errorString())};
    return Success();
}
