#pragma once
// The engine that thinks on the position the window shows, for the panel of
// its lines: a process and a thread of its own, apart from the review's
// engine, so it never waits for a run nor a run for it. A position asked
// anew stops the search under way and starts one there.
#include "analysis/engine_lines.h"
#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// What the engine is asked to think on.
struct TLiveAsk {
    TEngineConfig Engine;
    TEngineSettings Settings;
    TLinePosition Position;
    QChar DecimalSeparator;
};

class TLiveEngine : public QObject {
    Q_OBJECT

public:
    explicit TLiveEngine(QObject* parent = nullptr);
    // The search under way is stopped and the engine ended before this returns.
    ~TLiveEngine() override;
    TLiveEngine(const TLiveEngine&) = delete;
    TLiveEngine& operator=(const TLiveEngine&) = delete;

    // The lines found so far of the position last asked, best first (or why
    // there are none), in this object's thread, a few times a second while
    // the engine thinks and once more when it stops.
    std::function<void(const QStringList& lines, bool thinking)> Found;

    // Thinks on this position from now on; none: stops thinking.
    void Think(std::optional<TLiveAsk> ask);

private:
    void Work();
    // Tells what was found, unless another position has been asked since.
    void Tell(int generation, const QStringList& lines, bool thinking);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<TLiveAsk> asked_;
    int generation_ = 0;   // of the position asked last
    bool closing_ = false;
    TEngineLink* link_ = nullptr;  // the worker's, to abort it when closing
    std::thread worker_;
};
