/*
 * Carries one command at a time to a chess engine running as a child process and returns its
 * grouped answer. EngineCommand starts the child when none runs, sends the text and lets
 * AwaitAnswer read up to the expected reply or a time limit. When the child fails it is killed and
 * dropped and the reason kept, so the next command starts another. An abort differs: it lasts for
 * the life of the link, and later commands return nothing.
 */
#include "engine/engine_link.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QStandardPaths>
#include <QCoreApplication>

// These are only marked for translation here; Named translates them when a failure is reported, in
// the language then in use.
const char* const kEngineConnectFailed = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Не удалось подключить шахматный движок!");
const char* const kEngineDied = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Шахматный движок неожиданно прекратил работу!");
const char* const kEngineStalled = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Шахматный движок перестал отвечать и был остановлен!");
const char* const kEngineFlooded = QT_TRANSLATE_NOOP("EngineLink", "Ошибка: Шахматный движок написал в одном ответе больше 64 МБ и был остановлен!");

QString FindEngine(const QString& explicitPath, const QString& programFolder)
{
    // Returned unchecked: a wrong path fails at the start and is reported, rather than giving way
    // silently to another engine.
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
    const QString debian = QStringLiteral("/usr/games/stockfish");
    return QFileInfo(debian).isExecutable() ? debian : QString();
}

TLinesArray GroupEngineLines(const QStringList& lines)
{
    // Element 0 exists from the outset, so even no lines give one empty element. "id name X" and
    // "uciok" are glued into "id name Xuciok", while "info depth 1" and "bestmove e2e4" give three
    // elements, the first empty.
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

TEngineLink::TEngineLink(TEngineConfig config, TMessageSink message)
    : config_(std::move(config)), message_(std::move(message))
{
}

TEngineLink::~TEngineLink()
{
    Close();
}

QString ProgramProblem(const QString& path)
{
    if (!path.contains(QLatin1Char('/')))
        return {};
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("EngineLink", "Файл не найден: %1").arg(path);
    if (!file.isFile() || !file.isExecutable())
        return QCoreApplication::translate("EngineLink", "Файл «%1» нельзя запустить: это не программа "
                                                         "или у неё нет права на исполнение.")
            .arg(path);
    return {};
}

bool TEngineLink::EnsureStarted()
{
    if (process_ && process_->Running())
        return true;
    processId_ = 0;
    // A child that ended is replaced by a new one, which knows nothing of the commands sent to the
    // old.
    process_ = std::make_unique<TEngineProcess>(config_.Timeouts, config_.Transcript);
    if (config_.Program.isEmpty() || !process_->Start(config_.Program, config_.Arguments, config_.WorkingFolder)) {
        process_.reset();
        return false;
    }
    processId_ = uint32_t(process_->ProcessId());
    everStarted_ = true;
    return true;
}

void TEngineLink::Lost(TFailure failure, const char* message)
{
    // Does not touch lastAnswer_, so lines stored before the loss stay readable.
    failure_ = failure;
    if (process_)
        process_->Kill();
    process_.reset();
    processId_ = 0;
    if (message != nullptr && message_)
        message_(Named(message));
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
        // The minimum keeps the retry wait from ever exceeding the ordinary one.
        return {QStringLiteral("readyok"), readyFailed_
                                               ? std::min(config_.Timeouts.ReadyMs, config_.Timeouts.ReadyRetryMs)
                                               : config_.Timeouts.ReadyMs};
    // The margin is added to the search time: a search of 3000 ms with a margin of 2000 may take
    // 5000.
    case TAwait::BestMove: return {QStringLiteral("bestmove"), searchMs + config_.Timeouts.SearchMarginMs};
    case TAwait::Nothing: break;
    }
    return {QString(), 0};
}

TLinesArray TEngineLink::EngineCommand(const QString& command, TAwait await, int searchMs)
{
    // Cleared first, so that LastFailure and LastAnswer speak of this command alone, even when it
    // returns early.
    failure_ = TFailure::None;
    lastAnswer_.clear();
    if (aborted_) {
        failure_ = TFailure::Aborted;
        return {};
    }
    if (!EnsureStarted()) {
        failure_ = TFailure::NotStarted;
        // A path that names no runnable file says so.
        if (message_) {
            const QString problem = ProgramProblem(config_.Program);
            message_(Named(kEngineConnectFailed) + (problem.isEmpty() ? QString() : QLatin1Char(' ') + problem));
        }
        return {};
    }
    // A search's report is what comes after "go": a line left from before would end it early.
    if (await == TAwait::BestMove)
        process_->DropPending();
    process_->BeginAnswer();
    if (!process_->Send(command)) {
        // The pipe is closed or stuck: the engine is gone or has stopped reading.
        const bool ended = process_->HasEnded();
        // `ended` has to be read before this call, which destroys process_.
        Lost(ended ? TFailure::Died : TFailure::Stalled, ended ? kEngineDied : kEngineStalled);
        return {};
    }

    // One empty element means sent with nothing to wait for; a failure returns an empty list.
    if (await == TAwait::Nothing)
        return TLinesArray{QString()};
    return AwaitAnswer(await, searchMs);
}

TLinesArray TEngineLink::AwaitAnswer(TAwait await, int searchMs)
{
    const auto [prefix, timeoutMs] = AwaitedReply(await, searchMs);
    const auto abort = [this] { return aborted_.load(); };
    QStringList lines;
    TEngineProcess::TWait wait = process_->ReadUntil(prefix, timeoutMs, lines, abort);
    if (wait == TEngineProcess::TWait::TimedOut && await == TAwait::BestMove) {
        // An engine that cannot even take "stop" gets no more time than one that ignores it.
        if (!process_->Send(QStringLiteral("stop")))
            wait = TEngineProcess::TWait::TimedOut;
        else
            wait = process_->ReadUntil(prefix, config_.Timeouts.StopMs, lines, abort);
        // Reached both when "stop" could not be sent and when it was ignored. Any other outcome of
        // the second wait goes on to the switch below.
        if (wait == TEngineProcess::TWait::TimedOut) {
            Lost(TFailure::Stalled, kEngineStalled);
            return {};
        }
    }
    // The child is kept; only later waits for "readyok" become shorter.
    if (wait == TEngineProcess::TWait::TimedOut && await == TAwait::ReadyOk)
        readyFailed_ = true;
    // Stored before the switch, so what an engine wrote before dying can still be read. A search
    // that ignored "stop" has already returned, leaving the answer empty.
    lastAnswer_ = lines;
    switch (wait) {
    case TEngineProcess::TWait::Died:
        Lost(TFailure::Died, kEngineDied);
        return {};
    case TEngineProcess::TWait::Aborted:
        Lost(TFailure::Aborted, nullptr);
        return {};
    case TEngineProcess::TWait::Flooded:
        // Flooding has no failure value of its own: callers see Stalled, and only the message
        // tells them apart.
        Lost(TFailure::Stalled, kEngineFlooded);
        return {};
    default:
        // A time-out of "uci" or "isready" returns what came; the caller's
        // check for the expected reply then reports it.
        return GroupEngineLines(lines);
    }
}

void TEngineLink::Close()
{
    // May be called repeatedly, as the destructor does after an explicit Close. It leaves failure_
    // alone, and a later command would start the engine again unless aborted.
    if (process_)
        process_->Close();
    process_.reset();
    processId_ = 0;
}
