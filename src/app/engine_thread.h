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
    // Ends the thread once the jobs given to it are done.
    void Finish();
    ~TEngineThread() override;

    // Runs `job` in the thread, then `done` in this object's thread.
    void Start(std::function<void()> job, std::function<void()> done);
    // Runs `job` in the thread after the job under way, if any, and waits
    // for it; `waiting` runs meanwhile, for what would keep that job from
    // ending (a call it waits on).
    void RunNow(const std::function<void()>& job, const std::function<void()>& waiting = nullptr);
    // A job has been started and its `done` has not run yet.
    bool Busy() const { return busy_; }

private:
    QThread thread_;
    QObject* worker_ = nullptr;  // lives in thread_: what its jobs are queued to
    bool busy_ = false;
};
