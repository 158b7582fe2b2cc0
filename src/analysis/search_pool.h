#pragma once
// Engines that search half-moves ahead of the review. Each half-move is
// searched from its own position with the hash cleared, so the searches of
// different half-moves are independent: K engines, each in a thread of its
// own with its own link, search K half-moves at once while the review reads
// the results in game order.
#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"

#include <QStringList>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A search as asked, and its lines once made (or why the engine failed it).
struct TMadeSearch {
    bool Made = false;
    TSearchAsk Ask;
    QStringList Coords;  // the moves to the position searched
    TResult<TLinesArray> Lines{TLinesArray()};
};

class TSearchPool {
public:
    // How a search went.
    struct TOutcome {
        // The search's lines, or why the engine failed: Stopped when the
        // search was cut short, Input when the engine refused a setting.
        TResult<TLinesArray> Lines{TLinesArray()};
        QStringList Messages;  // what the engine's answers made worth telling meanwhile, in order
        // The deep search of the position after the played move, when one was asked for and made.
        TMadeSearch Deeper;
    };

    // The engines start at once, each set up with `settings`.
    TSearchPool(const TEngineConfig& config, const TEngineSettings& settings, const TSearchLimit& limit,
                const QString& startFen, int engines);
    // Every search is abandoned and every engine ended before this returns.
    ~TSearchPool();
    TSearchPool(const TSearchPool&) = delete;
    TSearchPool& operator=(const TSearchPool&) = delete;

    // Waits until every engine has been set up or has failed to, or `abort`
    // says so: the pool is ready before the first search.
    void WaitReady(const std::function<bool()>& abort);

    // Queues a search of the position after `coords`. Searches needed now
    // (urgent) go before those made ahead; among each, the earlier half-move first.
    // With `deepenFor` (the played move), the same engine then makes the deep
    // search of the position after that move, as the review would ask it: the
    // half-move's searches are then made ahead. Returns the search's ticket.
    int Ask(int halfMove, const QStringList& coords, const TSearchAsk& ask, bool urgent, const QString& deepenFor = {});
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
        QString DeepenFor;
    };
    void Work(TEngineConfig config, TEngineSettings settings);
    std::optional<TJob> NextJob();  // waits for one; none when the pool closes
    TOutcome Search(TEngineLink& link, const TSearchSetup& setup, const TJob& job, QStringList& said);

    TSearchLimit limit_;
    QString startFen_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<TJob> queue_;
    std::map<int, TJob> asked_;             // ticket -> what was asked
    std::map<int, TOutcome> done_;          // ticket -> outcome
    std::vector<TEngineLink*> links_;       // of the running workers, to abort them
    int nextTicket_ = 0;
    std::size_t initialised_ = 0;  // engines set up (or failed to be)
    bool closing_ = false;
    std::vector<std::thread> workers_;
};
