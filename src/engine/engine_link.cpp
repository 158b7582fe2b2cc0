/*
 * Carries one command at a time to a child engine process and returns the answer as grouped lines.
 * EngineCommand starts the child when none runs, sends the text and lets AwaitAnswer read up to
 * the line that AwaitedReply names. When a search runs out of time, or its watch asks for an end,
 * "stop" is sent and the reading goes on in the same list. A child that dies, floods or stays
 * silent is ended through Lost, so the next command starts afresh; a missed "readyok" leaves it
 * running.
 */
#include "engine/engine_link.h"

#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <QFileInfo>
#include <QStandardPaths>
#include <QCoreApplication>

const char* const kEngineConnectFailed = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Не удалось подключить шахматный движок!");
const char* const kEngineDied = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Шахматный движок неожиданно прекратил работу!");
const char* const kEngineStalled = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Шахматный движок перестал отвечать и был остановлен!");
const char* const kEngineFlooded = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Шахматный движок написал в одном ответе больше 64 МБ и был остановлен!");

// An explicit path is returned unchecked, so a wrong one fails later under its own name instead of
// quietly giving way to another engine. An empty result means nothing was found.
QString FindEngine(const QString& explicitPath, const QString& programFolder)
{
    if (!explicitPath.isEmpty())
        return explicitPath;
    if (!programFolder.isEmpty()) {
        QString bundled = QDir(programFolder).filePath(QStringLiteral("engines/stockfish"));
        if (QFileInfo(bundled).isExecutable())
            return bundled;
    }
    QString onPath = QStandardPaths::findExecutable(QStringLiteral("stockfish"));
    if (!onPath.isEmpty())
        return onPath;
    // Debian puts the binary in a games folder that PATH may leave out.
    const QString debian = QStringLiteral("/usr/games/stockfish");
    return QFileInfo(debian).isExecutable() ? debian : QString();
}

TLinesArray GroupEngineLines(const QStringList& lines)
{
    // Element 0 exists even for empty input, so the append below always has a target. Lines before
    // the first report are glued without a separator: "id name X" and "uciok" become "id name
    // Xuciok".
    TLinesArray grouped{QString()};
    bool reportSeen = false;
    for (const QString& line : lines) {
        const bool report = line.startsWith(QLatin1String("info")) || line.startsWith(QLatin1String("go depth")) ||
                            line.startsWith(QLatin1String("bestmove"));
        if (report || reportSeen) {
            grouped << line;
            reportSeen = true;
        } else {
            grouped[0] += line;
        }
    }
    return grouped;
}

TEngineLink::TEngineLink(TEngineConfig config) : config_(std::move(config))
{
}

TEngineLink::~TEngineLink()
{
    Close();
}

TStatus CheckProgram(const QString& path)
{
    if (!path.contains(QLatin1Char('/')))
        return Success();
    const QFileInfo file(path);
    if (!file.exists())
        return TError{QCoreApplication::translate("EngineLink", "Файл не найден: %1").arg(path), TErrorKind::Engine};
    if (!file.isFile() || !file.isExecutable())
        return TError{QCoreApplication::translate("EngineLink", "Файл «%1» нельзя запустить: это не программа "
                                                                "или у неё нет права на исполнение.")
                          .arg(path),
                      TErrorKind::Engine};
    return Success();
}

TStatus TEngineLink::CheckRunnable() const
{
    if (const TStatus runnable = CheckProgram(config_.Program); !runnable)
        return TError{Named(kEngineConnectFailed) + QLatin1Char(' ') + runnable.Error(), TErrorKind::Engine};
    return Success();
}

bool TEngineLink::EnsureStarted()
{
    if (process_ && process_->Running())
        return true;
    // The old id is cleared first, so a failed start leaves 0 and not the number of a process that
    // has gone.
    processId_ = 0;
    process_ = std::make_unique<TEngineProcess>(config_.Timeouts, config_.Transcript, config_.Number);
    if (config_.Program.isEmpty() || !process_->Start(config_.Program, config_.Arguments, config_.WorkingFolder)) {
        process_.reset();
        return false;
    }
    processId_ = uint32_t(process_->ProcessId());
    return true;
}

// Takes the engine down and builds the error to return. A null message stands for an abort: it
// gives a Stopped error with empty text. process_ is null afterwards, so callers must have read
// what they need from it.
TError TEngineLink::Lost(const char* message)
{
    if (process_)
        process_->Kill();
    process_.reset();
    processId_ = 0;
    return message == nullptr ? TError{QString(), TErrorKind::Stopped} : TError{Named(message), TErrorKind::Engine};
}

QString TEngineLink::Named(const char* message) const
{
    return QCoreApplication::translate("EngineLink", message) + QCoreApplication::translate("EngineLink", " Движок: «%1».").arg(config_.Program);
}

std::pair<QString, int> TEngineLink::AwaitedReply(TAwait await, int searchMs) const
{
    switch (await) {
    case TAwait::UciOk: return {QStringLiteral("uciok"), config_.Timeouts.StartMs};
    case TAwait::ReadyOk:
        // The smaller value is taken so that the retry time can only shorten the wait: 10000 and
        // 200 give 200, while a configured ReadyMs of 100 stays 100.
        return {QStringLiteral("readyok"), readyFailed_
                                               ? std::min(config_.Timeouts.ReadyMs, config_.Timeouts.ReadyRetryMs)
                                               : config_.Timeouts.ReadyMs};
    // A search of 3000 ms with the default margin of 5000 may take 8000 ms before it counts as
    // timed out.
    case TAwait::BestMove: return {QStringLiteral("bestmove"), searchMs + config_.Timeouts.SearchMarginMs};
    case TAwait::Nothing: break;
    }
    return {QString(), 0};
}

TResult<TLinesArray> TEngineLink::EngineCommand(const QString& command, TAwait await, int searchMs)
{
    // Cleared before anything can fail, so LastAnswer never shows an earlier command's lines after
    // a failure.
    lastAnswer_.clear();
    if (aborted_)
        return TError{QString(), TErrorKind::Stopped};
    if (!EnsureStarted()) {
        // A path that names no runnable file says so.
        if (const TStatus runnable = CheckRunnable(); !runnable)
            return runnable.Failure();
        return TError{Named(kEngineConnectFailed), TErrorKind::Engine};
    }
    // A search's report is what comes after "go": a line left from before would end it early.
    if (await == TAwait::BestMove)
        process_->DropPending();
    // This must follow DropPending, whose discarded lines also add to the byte count.
    process_->BeginAnswer();
    if (!process_->Send(command)) {
        // The pipe is closed or stuck: the engine is gone or has stopped reading.
        return Lost(process_->HasEnded() ? kEngineDied : kEngineStalled);
    }

    // One empty element, the same shape GroupEngineLines gives for no lines.
    if (await == TAwait::Nothing)
        return TLinesArray{QString()};
    return AwaitAnswer(await, searchMs);
}

TResult<TLinesArray> TEngineLink::AwaitAnswer(TAwait await, int searchMs)
{
    const auto [prefix, timeoutMs] = AwaitedReply(await, searchMs);
    const auto abort = [this] { return aborted_.load(); };
    QStringList lines;
    TEngineProcess::TWait wait =
        await == TAwait::BestMove ? ReadWatched(prefix, timeoutMs, lines) : process_->ReadUntil(prefix, timeoutMs, lines, abort);
    // TimedOut means either that the time passed or that the watch asked for a stop; both are
    // answered with "stop". The second read appends to the same list, so reports that came earlier
    // stay in the answer.
    if (wait == TEngineProcess::TWait::TimedOut && await == TAwait::BestMove) {
        // An engine that cannot even take "stop" gets no more time than one that ignores it.
        if (!process_->Send(QStringLiteral("stop")))
            wait = TEngineProcess::TWait::TimedOut;
        else
            wait = process_->ReadUntil(prefix, config_.Timeouts.StopMs, lines, abort);
        if (wait == TEngineProcess::TWait::TimedOut)
            return Lost(kEngineStalled);
    }
    // A program that has not said "uciok" in all that time is not speaking
    // UCI at all: waiting for its readiness and its searches would only add
    // time-outs to the one already spent.
    if (wait == TEngineProcess::TWait::TimedOut && await == TAwait::UciOk)
        return Lost(kEngineStalled);
    // The engine is kept, but its next "isready" gets the shorter wait until
    // ForgetReadinessFailures is called.
    if (wait == TEngineProcess::TWait::TimedOut && await == TAwait::ReadyOk)
        readyFailed_ = true;
    lastAnswer_ = lines;
    switch (wait) {
    case TEngineProcess::TWait::Died: return Lost(kEngineDied);
    case TEngineProcess::TWait::Aborted: return Lost(nullptr);
    case TEngineProcess::TWait::Flooded: return Lost(kEngineFlooded);
    default:
        // A time-out of "isready" returns what came; the caller's check for
        // the expected reply then reports it.
        return GroupEngineLines(lines);
    }
}

// Cuts the wait into slices of at most kWatchMs and calls the watch between them, on the reading
// thread. Since ReadUntil appends, Seen gets all lines so far each time, not just the new ones.
TEngineProcess::TWait TEngineLink::ReadWatched(const QString& prefix, int timeoutMs, QStringList& lines)
{
    const auto abort = [this] { return aborted_.load(); };
    if (!watch_.Seen && !watch_.ShouldStop)
        return process_->ReadUntil(prefix, timeoutMs, lines, abort);
    // The watch looks at the search this often.
    constexpr int kWatchMs = 150;
    QElapsedTimer clock;
    clock.start();
    while (true) {
        const int left = timeoutMs - int(clock.elapsed());
        // The callbacks may use up more than the time left. Clamping to 0 matters because a
        // deadline of -1 would never expire in Qt.
        const TEngineProcess::TWait wait = process_->ReadUntil(prefix, std::clamp(left, 0, kWatchMs), lines, abort);
        // The last slice returns whatever it got. With 400 ms and quick callbacks the slices are
        // about 150, 150 and 100.
        if (wait != TEngineProcess::TWait::TimedOut || left <= kWatchMs)
            return wait;
        if (watch_.Seen)
            watch_.Seen(lines);
        // Reported as a time-out so that AwaitAnswer sends "stop" and collects the "bestmove".
        if (watch_.ShouldStop && watch_.ShouldStop())
            return TEngineProcess::TWait::TimedOut;
    }
}

// May be called repeatedly: with no process it only resets fields.
void TEngineLink::Close()
{
    if (process_)
        process_->Close();
    process_.reset();
    processId_ = 0;
}
