#include "analysis/search_pool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

// How often a wait looks whether it was aborted; a search that ends wakes it at once.
constexpr std::chrono::milliseconds kAbortCheck{20};

// The least of its time a planned search keeps when the budget is short
// (a game of a few half-moves) or borrowing searches take more than the
// others can give (near the end of a run).
constexpr double kLeastKept = 0.9;

}  // namespace

TSearchPool::TSearchPool(const TEngineConfig& config, const TEngineSettings& settings, const TSearchLimit& limit,
                         const QString& startFen, int engines, int budgetShares, int plannedShares)
    : limit_(limit), startFen_(startFen), budget_(budgetShares), plannedLeft_(plannedShares)
{
    for (int k = 0; k < engines; ++k) {
        TEngineConfig own = config;
        own.Number = k + 1;  // the transcript tells the engines apart
        workers_.emplace_back(&TSearchPool::Work, this, std::move(own), settings);
    }
}

TSearchPool::~TSearchPool()
{
    {
        // The flag and the aborts share one lock with the registration in Work: a link is either
        // in links_ already and aborted here, or its worker finds closing_ set and leaves.
        const std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        for (TEngineLink* link : links_)
            link->Abort();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

int TSearchPool::Ask(int halfMove, const QStringList& coords, const TSearchAsk& ask, bool urgent)
{
    int ticket = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ticket = Queue(halfMove, coords, ask, urgent, !urgent);
    }
    wake_.notify_one();
    return ticket;
}

int TSearchPool::Queue(int halfMove, const QStringList& coords, const TSearchAsk& ask, bool urgent, bool planned)
{
    for (const auto& [ticket, job] : asked_)
        if (job.HalfMove == halfMove && job.Ask == ask && job.Coords == coords) {
            for (TJob& waiting : queue_)
                if (waiting.Ticket == ticket)
                    waiting.Urgent = waiting.Urgent || urgent;
            return ticket;
        }
    const int ticket = nextTicket_++;
    queue_.push_back({ticket, halfMove, coords, ask, urgent, planned, limit_.MoveTimeMs});
    if (!planned)
        borrowing_ += ask.SharePercent;
    asked_[ticket] = queue_.back();
    return ticket;
}

void TSearchPool::AskAfter(int halfMove, int first, int second, TFollowUps decide)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        TPair pair{halfMove, first, second, std::move(decide), std::nullopt, std::nullopt};
        // A search that has ended and is not yet taken has its lines here.
        if (const auto found = done_.find(first); found != done_.end() && found->second.Lines)
            pair.FirstLines = found->second.Lines.Value();
        if (const auto found = done_.find(second); found != done_.end() && found->second.Lines)
            pair.SecondLines = found->second.Lines.Value();
        if (!FollowUp(pair)) {
            pairs_.push_back(std::move(pair));
            return;
        }
    }
    wake_.notify_all();
}

bool TSearchPool::FollowUp(const TPair& pair)
{
    if (!pair.FirstLines || !pair.SecondLines)
        return false;
    for (const auto& [coords, ask] : pair.Decide(*pair.FirstLines, *pair.SecondLines))
        Queue(pair.HalfMove, coords, ask, false, false);
    return true;
}

void TSearchPool::Ended(int ticket, const TOutcome& outcome)
{
    for (auto pair = pairs_.begin(); pair != pairs_.end();) {
        if (pair->First != ticket && pair->Second != ticket) {
            ++pair;
            continue;
        }
        if (outcome.Lines)
            (pair->First == ticket ? pair->FirstLines : pair->SecondLines) = outcome.Lines.Value();
        pair = !outcome.Lines || FollowUp(*pair) ? pairs_.erase(pair) : std::next(pair);
    }
}

void TSearchPool::AllAsked()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    allAsked_ = true;
}

QStringList TSearchPool::CoordsOf(int ticket) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = asked_.find(ticket);
    return found == asked_.end() ? QStringList() : found->second.Coords;
}

TSearchAsk TSearchPool::AskOf(int ticket) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = asked_.find(ticket);
    return found == asked_.end() ? TSearchAsk() : found->second.Ask;
}

TSearchPool::TOutcome TSearchPool::Wait(int ticket, const std::function<bool()>& abort)
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        if (const auto found = done_.find(ticket); found != done_.end()) {
            auto node = done_.extract(found);
            asked_.erase(ticket);
            return std::move(node.mapped());
        }
        if (abort && abort())
            return TOutcome{TError{QString(), TErrorKind::Stopped}, {}};
        wake_.wait_for(lock, kAbortCheck);
    }
}

std::optional<TSearchPool::TJob> TSearchPool::NextJob()
{
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (closing_)
        return std::nullopt;
    // Urgent first, then (once every search is asked) the longest, then the earliest half-move.
    const auto key = [this](const TJob& job) {
        return std::make_tuple(!job.Urgent, allAsked_ ? -job.Ask.SharePercent : 0, job.HalfMove, job.Ticket);
    };
    const auto next =
        std::min_element(queue_.begin(), queue_.end(), [&key](const TJob& a, const TJob& b) { return key(a) < key(b); });
    TJob job = std::move(*next);
    queue_.erase(next);
    job.MoveTimeMs = MoveTimeOf(job);
    return job;
}

int TSearchPool::MoveTimeOf(const TJob& job)
{
    if (limit_.Nodes > 0)
        return limit_.MoveTimeMs;  // a node budget is the same wherever and whenever it is searched
    const int share = job.Ask.SharePercent;
    double scale = 1;
    if (job.Planned) {
        // A planned search leaves what the borrowing ones waiting need,
        // shared out among the planned ones not yet made.
        scale = std::clamp((budget_ - borrowing_) / std::max(plannedLeft_, share), kLeastKept, 1.0);
        plannedLeft_ -= share;
    } else {
        borrowing_ -= share;
    }
    budget_ -= share * scale;
    return std::max(1, int(std::lround(limit_.MoveTimeMs * scale)));
}

void TSearchPool::Work(TEngineConfig config, TEngineSettings settings)
{
    QStringList said;  // what the engine's answers make worth telling, handed on with the outcome of the search under way
    TEngineLink link(std::move(config));
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (closing_)
            return;
        links_.push_back(&link);
    }
    const TResult<TEngineInfo> info = EngineInit(link, settings, [&said](const QString& m) { said << m; });
    TSearchSetup setup{limit_, info ? info.Value() : TEngineInfo{}, startFen_};
    while (std::optional<TJob> job = NextJob()) {
        TOutcome outcome;
        setup.Limit.MoveTimeMs = job->MoveTimeMs;
        if (info)
            outcome.Lines = EngineAnalyse(link, job->Coords, setup, [&said](const QString& m) { said << m; }, job->Ask);
        else
            outcome.Lines = info.Failure();
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            outcome.Messages = std::exchange(said, {});
            Ended(job->Ticket, outcome);
            done_[job->Ticket] = std::move(outcome);
        }
        wake_.notify_all();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        links_.erase(std::find(links_.begin(), links_.end(), &link));
    }
    link.Close();
}
