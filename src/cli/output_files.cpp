/*
 * Compares the paths a run would write with one another and with the paths it reads, and asks
 * whether a file could be put at each place. Both checks draw on one list of option and path
 * pairs, and each returns the first failure it meets, or success when the list is used up.
 */
#include "output_files.h"

#include "util/file_identity.h"
#include "util/file_write.h"

#include <QFileInfo>
#include <QCoreApplication>

namespace {

using TOutputs = QList<std::pair<const char*, QString>>;

// The output files named (standard output, "-", is none).
TOutputs NamedOutputs(const TCliOptions& options, bool withLog)
{
    TOutputs outputs = {{"--pgn", options.PgnOut}, {"--save-review", options.SaveReviewPath}, {"--html", options.HtmlOut},
                        {"--db-export", options.DbExport}};
    if (withLog)
        outputs.append({"--engine-log", options.EngineLog});
    outputs.removeIf([](const auto& output) { return output.second.isEmpty() || output.second == QLatin1String("-"); });
    return outputs;
}

// A path with its links and folder resolved: two names of a file not made
// yet (another spelling, a link to it) compare equal.
QString ResolvedPath(QString path)
{
    // A link is written through to what it names, made or not.
    for (int hop = 0; hop < 40 && QFileInfo(path).isSymLink(); ++hop)
        path = QFileInfo(path).symLinkTarget();
    // The loop above takes forty hops at most, so links that form a ring still end here.
    const QFileInfo info(path);
    // canonicalFilePath() is empty for a folder that does not exist, and the plain absolute path
    // stands in then. Only the folder is resolved because the file itself may be missing: with
    // /tmp/a a link to /tmp/b, a/x.pgn and b/x.pgn both give /tmp/b/x.pgn.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

bool SameOutput(const QString& a, const QString& b)
{
    return SameFile(a, b) || ResolvedPath(a) == ResolvedPath(b);
}

}  // namespace

TStatus CheckOutputs(const TCliOptions& options, const QStringList& inputs)
{
    const TOutputs outputs = NamedOutputs(options, true);
    for (qsizetype k = 0; k < outputs.size(); ++k) {
        const auto& [option, path] = outputs[k];
        if (const QString input = InputAt(path, inputs); !input.isEmpty())
            return TError{QCoreApplication::translate("OutputFiles", "%1 %2: это тот же файл, что читается («%3»); он не будет перезаписан.")
                              .arg(QString::fromUtf8(option), path, input)};
        // Each pair is compared once, a later output against those before it.
        for (qsizetype j = 0; j < k; ++j)
            if (SameOutput(outputs[j].second, path))
                return TError{QCoreApplication::translate("OutputFiles", "%1 %2 и %3 %4 называют один файл: одно записалось бы поверх другого.")
                                  .arg(QString::fromUtf8(outputs[j].first), outputs[j].second, QString::fromUtf8(option), path)};
    }
    return Success();
}

TStatus CheckOutputPlaces(const TCliOptions& options)
{
    // Without the engine log, the places are tried in list order.
    for (const auto& [option, path] : NamedOutputs(options, false))
        if (const TStatus place = CheckOutputPlace(path); !place)
            return place.Failure();
    return Success();
}
