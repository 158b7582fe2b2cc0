#include "output_files.h"

#include "util/file_identity.h"
#include "util/file_write.h"

#include <QFileInfo>
#include <QCoreApplication>

TStatus CheckOutputs(const TCliOptions& options, const QStringList& inputs)
{
    const QList<std::pair<const char*, QString>> outputs = {
        {"--pgn", options.PgnOut}, {"--save-review", options.SaveReviewPath}, {"--engine-log", options.EngineLog}};
    for (const auto& [option, path] : outputs) {
        if (path.isEmpty() || path == QLatin1String("-"))
            continue;
        if (const QString input = InputAt(path, inputs); !input.isEmpty())
            return TError{QCoreApplication::translate("OutputFiles", "%1 %2: это тот же файл, что читается («%3»); он не будет перезаписан.")
                              .arg(QString::fromUtf8(option), path, input)};
    }
    return Success();
}

TStatus WriteOutput(const QString& path, const QByteArray& bytes, bool runCompleted)
{
    const QFileInfo existing(path);
    if (!runCompleted && existing.isFile() && existing.size() > bytes.size())
        return TError{QCoreApplication::translate("OutputFiles", "Файл «%1» не перезаписан: анализ не завершён, а в файле больше, чем получено сейчас.")
                          .arg(path)};
    return WriteFileAtomically(path, bytes);
}
