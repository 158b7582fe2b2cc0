#pragma once
// A chess engine as a child process spoken to through pipes, line by line.
#include "engine/engine_transcript.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Every wait of the engine link, in milliseconds.
struct TEngineTimeouts {
    int LaunchMs = 5000;        // until the child process runs
    int StartMs = 10000;        // "uci" until "uciok"
    int ReadyMs = 10000;        // "isready" until "readyok"
    int ReadyRetryMs = 200;     // the same, once the engine has failed to answer it in a run
    int SearchMarginMs = 5000;  // beyond the search time, before "stop" is sent
    int StopMs = 3000;          // after "stop", until "bestmove"
    int WriteMs = 1000;         // until a command has reached the pipe
    int QuitMs = 1000;          // after "quit", before the process is killed
    int KillMs = 2000;          // after the kill, until the process is reaped
};

// The most one answer of the engine may hold: a search of minutes with every
// move reported at every depth writes a few megabytes.
constexpr qint64 kMaxAnswerBytes = qint64(64) << 20;

class TEngineProcess {
public:
    enum class TWait { Found, TimedOut, Died, Aborted, Flooded };

    // With a transcript, every line both ways and the engine's standard error
    // are written to it (with the engine's `number` when several share it);
    // without one, standard error is thrown away.
    TEngineProcess(TEngineTimeouts timeouts, std::shared_ptr<TEngineTranscript> transcript, int number = 0);
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // Starts the program without a shell, in the given working folder.
    bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder);
    bool Running() const;
    // True when the child has ended, waiting up to the write time for it:
    // a child that has just died may not have been reaped yet.
    bool HasEnded();
    qint64 ProcessId() const;
    // False when the line could not be written (the engine is gone or its pipe is full).
    [[nodiscard]] bool Send(const QString& line);

    // Appends whole lines to `lines` until one begins with `prefix` (that line
    // included), the engine exits, `abort` says so, timeoutMs passes, or the
    // answer passes kMaxAnswerBytes (Flooded). "info string" lines, free text
    // no reader uses, go to the transcript only.
    // Blocks the calling thread: a window runs the engine in a thread of its own.
    TWait ReadUntil(const QString& prefix, int timeoutMs, QStringList& lines, const std::function<bool()>& abort);

    // A new answer begins: its size is counted from here (a "stop" after a
    // search's time-out is still the same answer).
    void BeginAnswer() { answerBytes_ = 0; }

    // Reads and drops the whole lines already received (they are still in
    // the transcript): what came before a command is no answer to it.
    void DropPending();

    // Sends "quit", waits up to the quit time, then kills the child if it is still there.
    void Close();
    void Kill();

private:
    bool TakeLine(QStringList& lines, const QString& prefix);
    qint64 answerBytes_ = 0;  // of the answer being read
    void CopyStandardError();
    void Log(TEngineTranscript::TDirection direction, const QString& line);
    TEngineTimeouts timeouts_;
    std::shared_ptr<TEngineTranscript> transcript_;
    int number_;
    QProcess process_;
};
