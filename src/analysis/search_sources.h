#pragma once
// Where the searches of each half-move come from during one run: the
// searches a saved review kept, or the engines (one or more), started for the
// first half-move that needs them and asked ahead on the moves of the game's text.
#include "analysis/run_end.h"
#include "analysis/search_pool.h"
#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"
#include "review/game_state.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// Where the searches of a half-move come from: the engine, or the searches a
// review kept. Each search made is kept again for the review.
class TSearchSource {
public:
    virtual ~TSearchSource() = default;
    // The lines of a search of the position reached by `line`, as asked, or why there are none.
    virtual TResult<TLinesArray> Search(const QStringList& line, const TSearchAsk& ask) = 0;
    // What a search of this source that cannot be read means: the engine's
    // fault (`engineError` itself), or, for searches a saved review kept, the file's.
    virtual TError Unreadable(TError engineError) const { return engineError; }

    std::vector<QStringList> Made;
};

class TRunSources {
public:
    // `message` says what the engines' searches make the run say.
    TRunSources(TGameState& state, TEngineLink& link, std::vector<TKeptSearches> kept,
                TMessageSink message, TRunMode mode);
    ~TRunSources();

    // Kept searches are used from the start for as long as their moves are
    // the game's: past the first change the positions are not theirs.
    bool Replays(int i);
    // A kept search that could not be replayed: when the run continues a
    // review, that half-move and the rest are searched anew.
    bool SearchAnewFrom(int i);

    const QByteArray& KeptPacked(int i) const { return kept_[std::size_t(i)].Packed; }

    // The source of half-move i, or why no engine could be started.
    TResult<std::unique_ptr<TSearchSource>> For(int i);

private:
    void StartPool(int i);
    // The searches asked ahead for half-move j: every move of its position
    // and, under the deep scheme, one line of the position after its move.
    std::vector<std::pair<QStringList, TSearchAsk>> AheadAsks(int j) const;
    int Engines() const;
    // The longer searches of half-move j's verdict near an edge, asked as
    // soon as its two deep searches (of its position, and of the one after
    // its move: ticket `after`) have ended, so the review need not wait for them.
    void AskConfirmationAhead(int j, int after);

    TGameState& state_;
    TEngineLink& link_;
    std::vector<TKeptSearches> kept_;
    TMessageSink message_;
    TRunMode mode_;
    bool replaying_ = true;
    std::unique_ptr<TSearchPool> pool_;
    std::map<int, std::vector<int>> ahead_;  // half-move -> tickets of the searches asked ahead
    std::map<int, int> deepOf_;              // position -> ticket of its deep search, until its verdict's pair is asked
};
