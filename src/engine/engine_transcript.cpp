/*
 * Keeps a timed log of the engine dialogue: Open creates the file and starts the clock, Write
 * stamps and appends one line, and Failure hands back the first write error, which Write stores
 * rather than returns.
 */
#include "engine/engine_transcript.h"

#include <QFileInfo>
#include <QCoreApplication>

TResult<std::shared_ptr<TEngineTranscript>> TEngineTranscript::Open(const QString& path)
{
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TEngineTranscript> transcript(new TEngineTranscript);
    transcript->file_.setFileName(path);
    if (QFileInfo(path).isDir() || !transcript->file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return TError{QCoreApplication::translate("EngineTranscript", "Не удалось создать журнал движка «%1»: %2")
                          .arg(path, transcript->file_.errorString())};
    transcript->clock_.start();
    return transcript;
}

void TEngineTranscript::Write(TDirection direction, const QString& line, int engine)
{
    const QString number = engine > 0 ? QStringLiteral(" #%1").arg(engine) : QString();
    // Engine 3 receiving readyok at 1234 ms gives 1234 padded to eight places, then " #3 <
    // readyok"; engine 0 gets no number.
    const QString entry = QStringLiteral("%1%2 %3 %4\n")
                              .arg(clock_.elapsed(), 8)
                              .arg(number, QChar::fromLatin1(char(direction)), line);
    // Held over write, flush and failure_, so two threads cannot mix their lines.
    const std::lock_guard<std::mutex> lock(mutex_);
    const QByteArray bytes = entry.toUtf8();
    if ((file_.write(bytes) != bytes.size() || !file_.flush()) && failure_.isEmpty())
        failure_ = QCoreApplication::translate("EngineTranscript", "Журнал движка «%1» записан не полностью: %2")
                       .arg(file_.fileName(), file_.errorString());
}

QString TEngineTranscript::Failure() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return failure_;
}
