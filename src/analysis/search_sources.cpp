#include "analysis/search_sources.h"

#include "analysis/search_plan.h"
#include "engine/engine_report.h"
#include "annotations/move_label.h"
#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "review/kept_searches.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// Whether kept report lines can be a search of the position `line` leads to
// from `start`: every report's first move is a legal move there. The searches
// of another game's positions, put under this game's moves, are not.
bool SearchOfPosition(const QStringList& lines, const TFenPosition& start, const QStringList& line)
{
    TBoard board = start.Board;
    for (const QString& coord : line)
        if (!ApplyMove(coord, board))
            return false;
    const int side = int((start.SideToMove + line.size()) % 2);
    const QString last = line.isEmpty() ? QString() : line.last();
    QSet<QString> legal;  // each move is looked at once, however many depths report it
    for (const QString& text : lines) {
        const std::optional<TReport> report = ReadReport(text);
        if (!report || legal.contains(report->First))
            continue;
        if (!IsLegalMove(board, report->First, side, last))
            return false;
        legal.insert(report->First);
    }
    return true;
}

class TKeptSearchSource : public TSearchSource {
public:
    // `continuing`: a failed replay is followed by a search anew, not the end of the run.
    TKeptSearchSource(std::vector<QStringList> searches, const TFenPosition& start, QString halfMove, bool continuing)
        : searches_(std::move(searches)), start_(start), halfMove_(std::move(halfMove)), continuing_(continuing)
    {
    }

    // A saved review's searches that end early, cannot be read, or are not of
    // the position asked for, stop the run at the half-move (a continued one
    // searches it anew).
    TResult<TLinesArray> Search(const QStringList& line, const TSearchAsk&) override
    {
        if (next_ >= searches_.size())
            return TError{QCoreApplication::translate("AnalysisRun", "Сохранённый анализ хода %1 неполон: %2").arg(halfMove_, Ending()),
                          TErrorKind::Stopped};
        if (!SearchOfPosition(searches_[next_], start_, line))
            return Unreadable({});
        Made.push_back(searches_[next_]);
        return searches_[next_++];
    }

    TError Unreadable(TError) const override
    {
        return {QCoreApplication::translate("AnalysisRun", "Сохранённый анализ хода %1 повреждён: %2").arg(halfMove_, Ending()),
                TErrorKind::Stopped};
    }

private:
    QString Ending() const
    {
        return continuing_ ? QCoreApplication::translate("AnalysisRun", "этот ход и следующие анализируются заново.")
                           : QCoreApplication::translate("AnalysisRun", "анализ остановлен на нём.");
    }

    std::vector<QStringList> searches_;
    const TFenPosition& start_;
    std::size_t next_ = 0;
    QString halfMove_;
    bool continuing_;
};

// Searches made by the pool of engines. The half-move's searches were asked
// ahead on the moves of the game's text: every move of its position, one
// line of the position after its played move (and, at the start, one of the
// start position); each counts only when those are the moves and the search
// the review asks for now. Any other search is asked now, before those made ahead.
class TPooledSearches : public TSearchSource {
public:
    TPooledSearches(TSearchPool& pool, int halfMove, std::vector<int> ahead, const TEngineLink& link, TMessageSink message)
        : pool_(pool), halfMove_(halfMove), ahead_(std::move(ahead)), link_(link), message_(std::move(message))
    {
    }

    TResult<TLinesArray> Search(const QStringList& coords, const TSearchAsk& ask) override
    {
        int ticket = 0;
        const auto asked = std::find_if(ahead_.begin(), ahead_.end(), [&](int t) {
            return pool_.AskOf(t) == ask && pool_.CoordsOf(t) == coords;
        });
        if (asked != ahead_.end()) {
            ticket = *asked;
            ahead_.erase(asked);
        } else {
            ticket = pool_.Ask(halfMove_, coords, ask, true);
        }
        TSearchPool::TOutcome outcome =
            pool_.Wait(ticket, [this] { return link_.Aborted(); });
        for (const QString& said : outcome.Messages)
            message_(said);
        if (outcome.Lines)
            Made.push_back(KeptSearchLines(outcome.Lines.Value()));
        return std::move(outcome.Lines);
    }

private:
    TSearchPool& pool_;
    int halfMove_;
    std::vector<int> ahead_;  // the tickets of the searches asked ahead for this half-move
    const TEngineLink& link_;
    TMessageSink message_;
};

}  // namespace

TRunSources::TRunSources(TGameState& state, TEngineLink& link, std::vector<TKeptSearches> kept,
                         TMessageSink message, TRunMode mode)
    : state_(state), link_(link), kept_(std::move(kept)), message_(std::move(message)), mode_(mode)
{
}

TRunSources::~TRunSources() = default;

bool TRunSources::Replays(int i)
{
    // The old value is part of the condition, so the first mismatch is final: if half-move 7
    // differs, half-move 8 is not replayed even when its move agrees. The size test has to precede
    // the indexing of kept_.
    replaying_ = replaying_ && std::size_t(i) < kept_.size() &&
                 kept_[std::size_t(i)].San == state_.Result.Moves[std::size_t(i)]->San.str();
    return replaying_;
}

bool TRunSources::SearchAnewFrom(int i)
{
    if (mode_ != TRunMode::Continue || !replaying_)
        return false;
    replaying_ = false;
    // Drops half-move i and everything after it: with i = 3, the entries 0, 1 and 2 remain.
    kept_.resize(std::size_t(i));
    return true;
}

TResult<std::unique_ptr<TSearchSource>> TRunSources::For(int i)
    {
        TMove& move = *state_.Result.Moves[std::size_t(i)];
        if (replaying_)
            return std::unique_ptr<TSearchSource>(std::make_unique<TKeptSearchSource>(
                UnpackSearches(KeptPacked(i)), state_.Document.Start, HalfMoveName(move), mode_ == TRunMode::Continue));
        const bool deep = state_.Settings.Scheme == TSearchScheme::Deep;
        const bool starting = !pool_;
        if (starting)
            StartPool(i);
        // The start position's own deep search, which every later position
        // has from the half-move before it, is made beside the first one.
        std::optional<int> startDeep;
        if (starting && deep && i == 0) {
            startDeep = pool_->Ask(0, {}, DeepAsk(), false);
            deepOf_[0] = *startDeep;
        }
        // Twice as many half-moves asked as there are engines, from this one
        // on: a half-move's two searches are asked apart, so two engines may
        // make them at once, and an engine that finishes finds the next
        // search waiting while the review waits for a longer one.
        const int count = int(state_.Result.Moves.size());
        const int last = std::min(count, i + 2 * Engines());
        for (int j = i; j < last; ++j)
            if (ahead_.count(j) == 0)
                for (const auto& [coords, ask] : AheadAsks(j)) {
                    ahead_[j].push_back(pool_->Ask(j, coords, ask, false));
                    if (ask == DeepAsk())
                        AskConfirmationAhead(j, ahead_[j].back());
                }
        if (startDeep)
            ahead_[0].push_back(*startDeep);
        if (last == count)
            pool_->AllAsked();
        std::vector<int> mine = std::move(ahead_[i]);
        ahead_.erase(i);
        return std::unique_ptr<TSearchSource>(std::make_unique<TPooledSearches>(*pool_, i, std::move(mine), link_, message_));
    }

std::vector<std::pair<QStringList, TSearchAsk>> TRunSources::AheadAsks(int j) const
{
    std::vector<std::pair<QStringList, TSearchAsk>> asks;
    const QStringList& text = state_.Document.Line.Coords;
    if (j > text.size())
        return asks;
    asks.emplace_back(text.mid(0, j), BroadAsk(state_.Settings.Scheme));
    if (state_.Settings.Scheme == TSearchScheme::Deep && j < text.size())
        asks.emplace_back(text.mid(0, j + 1), DeepAsk());
    return asks;
}

void TRunSources::AskConfirmationAhead(int j, int after)
{
    deepOf_[j + 1] = after;
    const auto here = deepOf_.find(j);
    if (here == deepOf_.end())
        return;
    const int position = here->second;
    deepOf_.erase(here);
    if (!state_.Settings.Confirm)
        return;
    const QStringList line = state_.Document.Line.Coords.mid(0, j);
    const QString played = state_.Document.Line.Coords[j];
    pool_->AskAfter(j, position, after, [line, played](const TLinesArray& lines, const TLinesArray& next) {
        return ConfirmSearches(ConfirmationOf(lines, next, played, [](const QString&) {}), line, played);
    });
}

int TRunSources::Engines() const
{
    return std::max(1, state_.Settings.Jobs);
}

void TRunSources::StartPool(int i)
{
    // The run may spend T a half-move from half-move i on; the searches
    // asked ahead, the start position's own deep search with them, share it.
    const int count = int(state_.Result.Moves.size());
    int planned = state_.Settings.Scheme == TSearchScheme::Deep && i == 0 ? DeepAsk().SharePercent : 0;
    for (int j = i; j < count; ++j)
        for (const auto& asked : AheadAsks(j))
            planned += asked.second.SharePercent;
    pool_ = std::make_unique<TSearchPool>(link_.Config(), EngineSettingsOf(state_), TSearchLimit{state_.Settings.SearchMs, state_.Settings.SearchNodes},
                                          state_.Document.StartFen, Engines(), 100 * (count - i), planned);
}
