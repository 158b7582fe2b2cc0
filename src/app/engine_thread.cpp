#include "engine_thread.h"

#include <QDeadlineTimer>

TEngineThread::TEngineThread(QObject* parent) : QObject(parent), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("Engine"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

void TEngineThread::Finish(const std::function<void()>& waiting)
{
    if (worker_ == nullptr)
        return;
    thread_.quit();
    while (!thread_.wait(QDeadlineTimer(10)))
        if (waiting)
            waiting();
    // The thread has ended: nothing runs in it any more.
    delete worker_;
    worker_ = nullptr;
}

TEngineThread::~TEngineThread()
{
    Finish(nullptr);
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

void TEngineThread::RunNow(const std::function<void()>& job)
{
    QMetaObject::invokeMethod(worker_, [&job] { job(); }, Qt::BlockingQueuedConnection);
}
