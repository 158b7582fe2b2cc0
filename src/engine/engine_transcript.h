#pragma once
// A transcript of the engine dialogue a user can switch on: every line sent
// ("> "), received ("< ") and written to the engine's standard error ("! "),
// each with the milliseconds since the transcript was opened and, for the
// engines that search a run's half-moves, the engine's number ("#3"). Every line is
// flushed at once, so a crash leaves the transcript complete.
#include "util/result.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <memory>
#include <mutex>

class TEngineTranscript {
public:
    enum class TDirection : char { Sent = '>', Received = '<', Error = '!' };

    // Creates (or empties) the file, or says why it cannot.
    static TResult<std::shared_ptr<TEngineTranscript>> Open(const QString& path);

    void Write(TDirection direction, const QString& line, int engine = 0);  // from any thread

    // Why a line could not be written (the disk is full, say), or empty: the
    // first failure is kept, and the transcript is then incomplete.
    QString Failure() const;

private:
    TEngineTranscript() = default;
    QFile file_;
    QElapsedTimer clock_;
    mutable std::mutex mutex_;  // engines searching at once share one transcript
    QString failure_;
};
