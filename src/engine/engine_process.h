#pragma once
// A chess engine as a child process spoken to through pipes, line by line.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

class TEngineProcess {
public:
    enum class TWait { Found, TimedOut, Died, Aborted };

    TEngineProcess();
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // Starts the program without a shell, in the given working folder.
    bool Start(const QString& program, const QStringList& arguments, const QString& workingFolder);
    bool Running() const;
    qint64 ProcessId() const;
    void Send(const QString& line);

    // Appends whole lines to `lines` until one begins with `prefix` (that line
    // included), the engine exits, `abort` says so, or timeoutMs passes.
    // `idle`, when set, runs between reads so a window stays responsive.
    TWait ReadUntil(const QString& prefix, int timeoutMs, QStringList& lines, const std::function<void()>& idle,
                    const std::function<bool()>& abort);

    // Sends "quit", waits up to graceMs, then kills the child if it is still there.
    void Close(int graceMs);
    void Kill();

private:
    bool TakeLine(QStringList& lines, const QString& prefix);
    QProcess process_;
};
