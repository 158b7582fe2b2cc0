/*
 * Runs jobs one at a time, in order, by queueing them to a worker object that lives in a single
 * thread. Start queues the completion back to this object's thread, where busy_ is cleared before
 * done runs, so done may start the next job. RunNow blocks its caller instead.
 */
#include "engine_thread.h"

#include <atomic>

TEngineThread::TEngineThread(QObject* parent) : QObject(parent), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("Engine"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

void TEngineThread::Finish()
{
    // Lets the destructor call Finish again after an explicit call.
    if (worker_ == nullptr)
        return;
    thread_.quit();
    thread_.wait();
    // The thread has ended: nothing runs in it any more.
    delete worker_;
    worker_ = nullptr;
}

TEngineThread::~TEngineThread()
{
    Finish();
}

void TEngineThread::Start(std::function<void()> job, std::function<void()> done)
{
    busy_ = true;
    QMetaObject::invokeMethod(worker_, [this, job = std::move(job), done = std::move(done)] {
        job();
        QMetaObject::invokeMethod(this, [this, done] {
            busy_ = false;
            done();
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void TEngineThread::RunNow(const std::function<void()>& job, const std::function<void()>& waiting)
{
    std::atomic<bool> done = false;
    // Capturing by reference works because RunNow does not return before the job has run. Called
    // from the worker's own thread it would wait forever.
    QMetaObject::invokeMethod(worker_, [&job, &done] {
        job();
        done = true;
    }, Qt::QueuedConnection);
    while (!done) {
        if (waiting)
            waiting();
        QThread::msleep(2);
    }
}
