/*
 * Runs the engine as a QProcess and exchanges whole text lines with it, using blocking waits with
 * time limits. ReadUntil alternates between draining received lines through TakeLine and short
 * waits, in which Qt also notices that the child has exited. Traffic and standard error go to the
 * transcript when there is one. BeginAnswer has to precede each new answer, because the size limit
 * counts across several ReadUntil calls.
 */
#include "engine/engine_process.h"

#include <QDeadlineTimer>
#include <unistd.h>

namespace {

// A read returns as soon as the engine writes; without output it returns
// after this long to look at the abort flag.
constexpr int kAbortLookMs = 25;

}  // namespace

TEngineProcess::TEngineProcess(TEngineTimeouts timeouts, std::shared_ptr<TEngineTranscript> transcript, int number)
    : timeouts_(timeouts), transcript_(std::move(transcript)), number_(number)
{
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // A group of its own: Ctrl-C at the terminal reaches the program, which
    // stops the review in order, and not the engine, which would die mid-search.
    process_.setChildProcessModifier([] { ::setpgid(0, 0); });
    // Nobody would read standard error without a transcript, and QProcess would keep buffering it.
    if (!transcript_)
        process_.setStandardErrorFile(QProcess::nullDevice());
}

void TEngineProcess::Log(TEngineTranscript::TDirection direction, const QString& line)
{
    if (transcript_)
        transcript_->Write(direction, line, number_);
}

void TEngineProcess::CopyStandardError()
{
    if (!transcript_)
        return;
    const QByteArray text = process_.readAllStandardError();
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty())
            Log(TEngineTranscript::TDirection::Error, QString::fromUtf8(line).trimmed());
}

// Ends the child without "quit"; an orderly end needs Close first.
TEngineProcess::~TEngineProcess()
{
    Kill();
}

bool TEngineProcess::Start(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setWorkingDirectory(workingFolder);
    process_.start(QIODevice::ReadWrite | QIODevice::Text);
    return process_.waitForStarted(timeouts_.LaunchMs);
}

bool TEngineProcess::Running() const
{
    return process_.state() == QProcess::Running;
}

bool TEngineProcess::HasEnded()
{
    return !Running() || process_.waitForFinished(timeouts_.WriteMs);
}

qint64 TEngineProcess::ProcessId() const
{
    return Running() ? process_.processId() : 0;
}

bool TEngineProcess::Send(const QString& line)
{
    if (!Running())
        return false;
    Log(TEngineTranscript::TDirection::Sent, line);
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    if (process_.write(bytes) != bytes.size())
        return false;
    // write() only queues the bytes, so the loop waits until the pipe has taken them. Each wait
    // has its own WriteMs, and one without progress fails the send.
    while (process_.bytesToWrite() > 0)
        if (!process_.waitForBytesWritten(timeouts_.WriteMs))
            return false;
    return true;
}

bool TEngineProcess::TakeLine(QStringList& lines, const QString& prefix)
{
    QString line = QString::fromUtf8(process_.readLine());
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    Log(TEngineTranscript::TDirection::Received, line);
    // Counted before "info string" lines are dropped, so a flood of those also reaches the limit.
    answerBytes_ += line.size();
    if (line.startsWith(QLatin1String("info string")))
        return false;
    lines << line;
    // The awaited reply is a whole word: "bestmovex" is not "bestmove".
    return line.startsWith(prefix) && (line.size() == prefix.size() || line.at(prefix.size()).isSpace());
}

void TEngineProcess::DropPending()
{
    CopyStandardError();
    QStringList stale;
    // The empty prefix matches any line, but the result is ignored here.
    while (process_.canReadLine())
        TakeLine(stale, QString());
}

TEngineProcess::TWait TEngineProcess::ReadUntil(const QString& prefix, int timeoutMs, QStringList& lines,
                                                const std::function<bool()>& abort)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        CopyStandardError();
        // Buffered lines are taken before exit, abort and deadline are looked at, so a reply that
        // has already arrived wins, even with a timeoutMs of 0.
        while (process_.canReadLine()) {
            if (TakeLine(lines, prefix))
                return TWait::Found;
            if (answerBytes_ > kMaxAnswerBytes)
                return TWait::Flooded;
        }
        if (!Running()) {
            // Copied again to catch what the engine wrote to standard error just before it exited.
            CopyStandardError();
            // A last line without its line break is still output.
            if (process_.bytesAvailable() > 0 && TakeLine(lines, prefix))
                return TWait::Found;
            return TWait::Died;
        }
        if (abort && abort())
            return TWait::Aborted;
        if (deadline.hasExpired())
            return TWait::TimedOut;
        // Waits 25 ms at most, or 10 when 10 are left. The lower bound of 1 keeps the loop from
        // spinning on zero waits.
        process_.waitForReadyRead(int(std::min<qint64>(kAbortLookMs, std::max<qint64>(1, deadline.remainingTime()))));
    }
}

void TEngineProcess::Close()
{
    if (!Running())
        return;
    // A child that cannot even take "quit" is killed at once.
    const bool told = Send(QStringLiteral("quit"));
    // Closing the input lets an engine that reads to its end see that no more commands will come.
    process_.closeWriteChannel();
    if (!told || !process_.waitForFinished(timeouts_.QuitMs))
        Kill();
}

void TEngineProcess::Kill()
{
    // Compared with NotRunning rather than through Running(), so a child that is still starting is
    // not passed over.
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.kill();
    process_.waitForFinished(timeouts_.KillMs);
}
