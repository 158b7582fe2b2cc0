#pragma once
// Engines that search half-moves ahead of the review. Every search starts
// from its own position with the hash cleared, so searches are independent
// of each other and of the engine that makes them: K engines, each in a
// thread of its own with its own link, make K searches at once while the
// review reads the results in game order.
//
// Under a time limit the run spends its budget, T for each half-move: the
// planned searches (each half-move's own, and the start position's deep
// one) share it out, those asked beside them (made again near an edge, or
// of a move the engine did not list) borrow their time from the planned
// searches not yet made, and no planned search keeps less than 90 % of its time.
#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"

#include <QStringList>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class TSearchPool {
public:
    // How a search went.
    struct TOutcome {
        // The search's lines, or why the engine failed: Stopped when the
        // search was cut short, Input when the engine refused a setting.
        TResult<TLinesArray> Lines{TLinesArray()};
        QStringList Messages;  // what the engine's answers made worth telling meanwhile, in order
    };

    // The engines start at once, each set up with `settings`; each takes
    // searches as soon as it is ready, without waiting for the others.
    // In hundredths of the limit: `budgetShares` is what the run may spend
    // under a time limit (100 a half-move), `plannedShares` what the searches
    // that will be asked ahead take in all.
    TSearchPool(const TEngineConfig& config, const TEngineSettings& settings, const TSearchLimit& limit,
                const QString& startFen, int engines, int budgetShares, int plannedShares);
    // Every search is abandoned and every engine ended before this returns.
    ~TSearchPool();
    TSearchPool(const TSearchPool&) = delete;
    TSearchPool& operator=(const TSearchPool&) = delete;

    // Queues a search of the position after `coords`. Searches needed now
    // (urgent) go before those made ahead; among each, the earlier half-move
    // first. Returns the search's ticket: that of the same search of the same
    // half-move when one is asked already and not yet taken (made urgent if it waits).
    // Those asked ahead (not urgent) are the run's planned searches.
    int Ask(int halfMove, const QStringList& coords, const TSearchAsk& ask, bool urgent);

    // The searches to make once two others have ended, decided from their lines.
    using TFollowUps = std::function<std::vector<std::pair<QStringList, TSearchAsk>>(const TLinesArray&, const TLinesArray&)>;
    // When the searches `first` and `second` have both ended well, asks ahead
    // for `halfMove` what `decide` makes of their lines, before the review
    // comes to it (the review's own asks of them then share those searches).
    void AskAfter(int halfMove, int first, int second, TFollowUps decide);
    // No more searches will be made ahead: those waiting go longest first,
    // so the short ones fill the end and no engine idles while another
    // still has a long search to make.
    void AllAsked();
    // The outcome of a ticket, waiting for it; `abort` ends the wait (the
    // outcome then says Stopped).
    TOutcome Wait(int ticket, const std::function<bool()>& abort);
    // The coordinate moves a ticket's search was asked on, and what was asked.
    QStringList CoordsOf(int ticket) const;
    TSearchAsk AskOf(int ticket) const;

private:
    struct TJob {
        int Ticket, HalfMove;
        QStringList Coords;
        TSearchAsk Ask;
        bool Urgent;
        bool Planned;     // asked ahead, as the run planned; else it borrows its time
        int MoveTimeMs;   // the limit its share is taken of, once it is made
    };

    struct TPair {
        int HalfMove, First, Second;
        TFollowUps Decide;
        std::optional<TLinesArray> FirstLines, SecondLines;
    };
    int Queue(int halfMove, const QStringList& coords, const TSearchAsk& ask, bool urgent, bool planned);  // under the lock
    void Ended(int ticket, const TOutcome& outcome);                                        // under the lock
    bool FollowUp(const TPair& pair);  // under the lock: queues its follow-ups once both lines are in
    void Work(TEngineConfig config, TEngineSettings settings);
    std::optional<TJob> NextJob();  // waits for one; none when the pool closes
    int MoveTimeOf(const TJob& job);  // under the lock: the time limit of the search about to be made

    TSearchLimit limit_;
    QString startFen_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<TJob> queue_;
    std::map<int, TJob> asked_;             // ticket -> what was asked
    std::map<int, TOutcome> done_;          // ticket -> outcome
    std::vector<TPair> pairs_;              // follow-ups waiting for their two searches
    std::vector<TEngineLink*> links_;       // of the running workers, to abort them
    int nextTicket_ = 0;
    bool allAsked_ = false;
    bool closing_ = false;
    std::vector<std::thread> workers_;
    // Under a time limit, in hundredths of the limit: what the run may still
    // spend, what the planned searches not yet made take, and what the
    // borrowing ones waiting take.
    double budget_;
    int plannedLeft_;
    int borrowing_ = 0;
};
