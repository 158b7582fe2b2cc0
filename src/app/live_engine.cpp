/*
 * One worker thread runs the engine: it sleeps until a position it has not searched is asked,
 * analyses it, and posts the lines back to the object's thread. Think only replaces the ask and
 * raises the generation; the search under way learns of this through its stale check. The ask, the
 * generation, the closing flag and the link pointer are shared under mutex_.
 */
#include "live_engine.h"

#include <QCoreApplication>
#include <memory>

namespace {

// How long the engine thinks on one position; its lines then stay shown.
constexpr int kLiveSearchMs = 5 * 60 * 1000;

}  // namespace

TLiveEngine::TLiveEngine(QObject* parent) : QObject(parent), worker_(&TLiveEngine::Work, this) {}

TLiveEngine::~TLiveEngine()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        if (link_ != nullptr)
            link_->Abort();
    }
    wake_.notify_all();
    worker_.join();
}

void TLiveEngine::Think(std::optional<TLiveAsk> ask)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        asked_ = std::move(ask);
        ++generation_;
    }
    wake_.notify_all();
}

void TLiveEngine::Tell(int generation, const QStringList& lines, bool thinking)
{
    QMetaObject::invokeMethod(
        this,
        [this, generation, lines, thinking] {
            bool current = false;
            {
                // Checked on delivery, not on posting: lines queued for generation 4 are dropped
                // if Think has made it 5 meanwhile.
                const std::lock_guard<std::mutex> lock(mutex_);
                current = generation == generation_ && asked_.has_value();
            }
            // The mutex is released by now, so Found may call Think without deadlock.
            if (current && Found)
                Found(lines, thinking);
        },
        Qt::QueuedConnection);
}

void TLiveEngine::Work()
{
    std::unique_ptr<TEngineLink> link;
    TResult<TEngineInfo> info = TError{QString()};
    int searched = 0;  // the generation last searched
    while (true) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Asks made during a search collapse into the newest: after searching 3, a jump to 6
        // searches only 6. An empty ask raises the generation too, but leaves the worker asleep.
        wake_.wait(lock, [&] { return closing_ || (asked_ && generation_ != searched); });
        if (closing_)
            break;
        const TLiveAsk ask = *asked_;
        const int generation = searched = generation_;
        lock.unlock();
        // Another engine chosen in the settings starts anew.
        if (!link || link->Config().Program != ask.Engine.Program) {
            if (link)
                link->Close();
            link = std::make_unique<TEngineLink>(ask.Engine);
            const std::lock_guard<std::mutex> relock(mutex_);
            link_ = link.get();
            info = TError{QString()};
        }
        if (!info)
            info = EngineInit(*link, ask.Settings, [](const QString&) {});
        // This generation already counts as searched, so a failed setup waits for the next ask
        // instead of retrying in a loop.
        if (!info) {
            Tell(generation, {info.Error()}, false);
            continue;
        }
        const auto stale = [this, generation] {
            const std::lock_guard<std::mutex> relock(mutex_);
            return closing_ || generation != generation_;
        };
        link->WatchSearches({[&](const QStringList& sofar) {
                                 if (!stale())
                                     Tell(generation, SearchedLinesText(sofar, ask.Position, ask.DecimalSeparator), true);
                             },
                             stale});
        const TResult<TLinesArray> answer =
            EngineAnalyse(*link, ask.Position.Coords, {{kLiveSearchMs, 0}, info.Value(), ask.Position.StartFen},
                          [](const QString&) {}, {{}, kShownEngineLines, 100});
        // The callbacks refer to this round's locals, so they are removed before the round ends.
        link->WatchSearches({});
        if (!answer)
            info = TError{QString()};  // set up again before the next search
        Tell(generation, answer ? SearchedLinesText(answer.Value(), ask.Position, ask.DecimalSeparator) : QStringList{answer.Error()},
             false);
    }
    if (link) {
        link->Close();
        // Cleared before the link is destroyed on return, so the destructor finds null here.
        const std::lock_guard<std::mutex> lock(mutex_);
        link_ = nullptr;
    }
}
