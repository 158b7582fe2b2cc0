#pragma once
// The thread the window's engine lives in. A run and the engine's longer
// look are made there, one job at a time, so the window keeps painting and
// taking clicks while the engine thinks; the engine's process belongs to
// this thread for its whole life.
#include <QObject>
#include <QThread>
#include <functional>

class TEngineThread : public QObject {
    Q_OBJECT

public:
    explicit TEngineThread(QObject* parent = nullptr);
    // Ends the thread once its job is done; `waiting` runs meanwhile, for
    // what would keep the job from ending (a call it waits on).
    void Finish(const std::function<void()>& waiting);
    ~TEngineThread() override;

    // Runs `job` in the thread, then `done` in this object's thread.
    void Start(std::function<void()> job, std::function<void()> done);
    // Runs `job` in the thread and waits for it; only while no job is under way.
    void RunNow(const std::function<void()>& job);
    // A job has been started and its `done` has not run yet.
    bool Busy() const { return busy_; }

private:
    QThread thread_;
    QObject* worker_ = nullptr;  // lives in thread_: what its jobs are queued to
    bool busy_ = false;
};
