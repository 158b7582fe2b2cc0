#pragma once
// One command to the engine and its answer, grouped into lines: element 0
// holds every line before the first one that begins with "info", "go depth"
// or "bestmove"; each such line is an element of its own.
#include "engine/engine_process.h"
#include "util/result.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

using TLinesArray = QStringList;

// What a command waits for before it returns.
enum class TAwait { Nothing, UciOk, ReadyOk, BestMove };

struct TEngineConfig {
    QString Program;  // empty: not found
    QStringList Arguments;
    QString WorkingFolder;
    TEngineTimeouts Timeouts;
    std::shared_ptr<TEngineTranscript> Transcript;  // none: no transcript
    int Number = 0;  // which of the engines searching ahead (from 1), for the transcript; 0: the window's own
};

// Finds the engine: an explicit path, then engines/stockfish below the
// program's folder, then stockfish on PATH, then /usr/games/stockfish.
QString FindEngine(const QString& explicitPath, const QString& programFolder);

// Whether a program path may be started (a bare name is looked up on PATH);
// fails (as Engine) with "Файл не найден: PATH" or as not a runnable file.
TStatus CheckProgram(const QString& path);

// Groups answer lines as described above. A line that begins with none of the
// prefixes after the first report stays an element of its own, never glued to a report.
TLinesArray GroupEngineLines(const QStringList& lines);

extern const char* const kEngineConnectFailed;
extern const char* const kEngineDied;
extern const char* const kEngineStalled;
extern const char* const kEngineFlooded;

// How a search may be watched while it runs: `Seen` gets the lines the
// engine has written so far a few times a second; once `ShouldStop` says so, the
// search is stopped ("stop") and what it found so far is its answer.
struct TSearchWatch {
    std::function<void(const QStringList& lines)> Seen;
    std::function<bool()> ShouldStop;
};

class TEngineLink {
public:
    explicit TEngineLink(TEngineConfig config);
    ~TEngineLink();

    // Sends one command, starting the engine first when none runs, and waits
    // for the answer `await` names (a search of searchMs for BestMove). Fails
    // as an Engine error naming the engine when it cannot be started, dies,
    // stops answering or floods the answer (the engine is then ended, and the
    // next command starts a new one), and as Stopped once the link is aborted.
    TResult<TLinesArray> EngineCommand(const QString& command, TAwait await, int searchMs = 0);
    // The child's process id, 0 when no engine runs.
    uint32_t EngineProcessId() const { return processId_; }
    const TEngineConfig& Config() const { return config_; }
    // Fails, as a start would, when the program's path names no file that can
    // be run: what may be said before a run touches anything.
    TStatus CheckRunnable() const;
    // The lines of the last command's answer, one per line as the engine wrote them.
    const QStringList& LastAnswer() const { return lastAnswer_; }
    // An engine that once failed to answer "isready" is given only a short
    // wait for it afterwards, so such an engine cannot stall a run; a new run
    // starts with the full wait again.
    void ForgetReadinessFailures() { readyFailed_ = false; }
    bool ReadinessFailed() const { return readyFailed_; }

    // The searches sent from now on are watched so; an empty watch ends the watching.
    void WatchSearches(TSearchWatch watch) { watch_ = std::move(watch); }

    // Makes every wait end at once and every later command return nothing.
    // Safe from another thread than the one the link works in.
    void Abort() { aborted_ = true; }
    bool Aborted() const { return aborted_; }
    // "quit", a short wait, then the end of the child we started.
    void Close();

private:
    // The line that ends the answer awaited, and how long it may take.
    // Reads the answer to the command just sent: its lines grouped, or none when the engine failed.
    TResult<TLinesArray> AwaitAnswer(TAwait await, int searchMs);
    // Reads a search's answer as ReadUntil does, showing it to the watch as it grows; a
    // stop the watch asks for ends the reading as a time-out would.
    TEngineProcess::TWait ReadWatched(const QString& prefix, int timeoutMs, QStringList& lines);
    std::pair<QString, int> AwaitedReply(TAwait await, int searchMs) const;
    bool EnsureStarted();
    // Ends the engine after a failure, which `message` says.
    TError Lost(const char* message);
    // A failure's message with the engine it is about.
    QString Named(const char* message) const;

    TEngineConfig config_;
    std::unique_ptr<TEngineProcess> process_;
    uint32_t processId_ = 0;
    std::atomic<bool> aborted_ = false;
    bool readyFailed_ = false;
    QStringList lastAnswer_;
    TSearchWatch watch_;
};
