#include "analysis/candidate_tables.h"

#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "chess/move_notation.h"

#include <QHash>
#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// The played move's table while it grows. Rows of finished depths are shared
// with the snapshots handed to candidates; a shared row is copied before it
// changes, so a snapshot never does.
class TTableBuilder {
public:
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const TMoveRow& operator[](std::size_t d) const { return *rows_[d]; }

    void Resize(std::size_t depth)
    {
        rows_.resize(depth);
        for (auto& row : rows_)
            if (!row)
                row = std::make_shared<TMoveRow>();
    }

    TMoveRow& Writable(std::size_t d)
    {
        if (rows_[d].use_count() > 1)
            rows_[d] = std::make_shared<TMoveRow>(*rows_[d]);
        return *rows_[d];
    }

    TCandidates Snapshot(std::size_t depth) const
    {
        return TCandidates(std::vector<TCandidates::RowPtr>(rows_.begin(), rows_.begin() + std::ptrdiff_t(depth)));
    }

private:
    std::vector<std::shared_ptr<TMoveRow>> rows_;
};

// A line that scores above the first line of its depth (an engine's lines are
// not always in order) lost nothing: its loss is 0 rather than a negative
// difference wrapped to 65536 minus it.
uint16_t LossBelow(int best, int score)
{
    return uint16_t(std::clamp(best - score, 0, 65535));
}

void SetRank(std::vector<uint8_t>& ranks, int depth, int multiPv)
{
    if (ranks.size() < std::size_t(depth))
        ranks.resize(std::size_t(depth), 0);
    ranks[std::size_t(depth - 1)] = uint8_t(multiPv - 1);
}

// How much of the variation the candidates of a depth before the deepest
// keep: the reply and two moves more, all that is read of them (the reply the
// engine expects most often, shown with the two moves after it).
constexpr int kShallowChainMoves = 3;

// Builds the variation behind a candidate: one record per further move, at
// most `limit` of them. A move that is not legal where it stands ends the
// variation there (an engine's fault, never shown as a move); false then.
bool BuildChain(TMove& candidate, const QString& pv, const TBoard& position, TMoveArena& records,
                int limit = std::numeric_limits<int>::max())
{
    TBoard board = position;
    ApplyMove(candidate.Coord, board);
    TMove* prev = &candidate;
    qsizetype at = pv.indexOf(QLatin1Char(' '));
    for (int built = 0; built < limit && at >= 0 && at + 1 < pv.size(); ++built) {
        const qsizetype start = at + 1;
        at = pv.indexOf(QLatin1Char(' '), start);
        const QString m = pv.mid(start, at < 0 ? -1 : at - start);
        if (m.isEmpty())
            break;
        if (!IsLegalMove(board, m, prev->Side == 0 ? 1 : 0, prev->Coord))
            return false;
        TMove* n = records.New();
        prev->Next = n;
        n->Coord = m;
        n->Score = -prev->Score;
        n->Mate = MateAfterReply(prev->Mate);
        n->Depth = uint8_t(prev->Depth - 1);
        n->Loss = 0;
        n->Form = ReadMoveForm(QString(), m, board);
        n->MoveNo = prev->Side == 0 ? prev->MoveNo : uint16_t(prev->MoveNo + 1);
        n->Side = prev->Side == 0 ? 1 : 0;
        n->Prev = prev;
        ApplyMove(m, board);
        prev = n;
    }
    return true;
}

// The record of one report: its move, score, loss against the depth's best
// score and the variation behind it (whole at the deepest depth).
TMove* NewCandidate(const TReport& r, int best, const TMove& move, const TParseInput& input, bool deepest,
                    bool* whole = nullptr)
{
    TMove* c = input.Records.New();
    c->Coord = r.First;
    c->Score = r.Score;
    c->Mate = r.Mate;
    c->Depth = uint8_t(r.Depth);
    c->Loss = LossBelow(best, r.Score);
    c->MoveNo = move.MoveNo;
    c->Side = move.Side;
    const bool built = BuildChain(*c, r.Pv, input.Position, input.Records, deepest ? std::numeric_limits<int>::max() : kShallowChainMoves);
    if (whole != nullptr)
        *whole = built;
    return c;
}

// A candidate's ranks: those of the same move a depth earlier, and its own.
void ContinueRanks(TMove& c, const TMoveRow& earlierRow, const TReport& r)
{
    for (const TMove* earlier : earlierRow) {
        if (earlier != nullptr && earlier->Coord == c.Coord) {
            c.Ranks = earlier->Ranks;
            SetRank(c.Ranks, r.Depth, r.MultiPv);
            return;
        }
    }
}

// The table's records of the deepest row see the whole table, and the
// previous half-move's expected reply, when it is one of them, takes their
// table and ranks.
void ShareDeepestRow(const TCandidates& full, const TParseInput& input)
{
    TMove* expected = input.Previous != nullptr ? input.Previous->Next : nullptr;
    for (TMove* c : full.back()) {
        if (c == nullptr)
            continue;
        if (c->Depth == full.size())
            c->Candidates = full;
        if (expected != nullptr && expected->Coord == c->Coord) {
            expected->Candidates = full;
            expected->Ranks = c->Ranks;
            expected->Prev = input.Previous;
        }
    }
}

// The played move takes the data of a candidate that is the same move.
void TakeCandidateData(TMove& move, const TMove& c, const TBoard& position)
{
    move.Score = c.Score;
    move.Mate = c.Mate;
    move.Loss = c.Loss;
    move.Depth = c.Depth;
    move.Next = c.Next;
    move.Coord = c.Coord;
    move.Form = ReadMoveForm(move.San, move.Coord, position);
}

// The played move takes the data of its own candidate, at `slot` of the row
// of depth `rowDepth` (a record keeps the depth its score comes from, which
// need not be its row's).
void AdoptCandidate(TMove& move, const TMove& c, int slot, int rowDepth, const TBoard& position)
{
    TakeCandidateData(move, c, position);
    move.Ranks = c.Ranks;
    SetRank(move.Ranks, rowDepth, slot + 1);
}

// What depends only on a candidate's first move, worked out once per move:
// the same moves come back at every depth.
struct TFirstMoveFacts {
    TMoveForm Form;
    bool IsPlayed = false;
};

}  // namespace

TStatus ParseEngineOutput(const TLinesArray& lines, TMove& move, const TParseInput& input)
{
    TTableBuilder table;
    QHash<QString, TFirstMoveFacts> firstMoves;
    int currentDepth = 1;
    int best = 0;
    const TResult<std::vector<TReport>> finished = FinishedReports(lines, input.Message);
    if (!finished)
        return finished.Failure();
    const std::vector<TReport>& reports = finished.Value();
    const int deepestDepth = reports.empty() ? 0 : reports.back().Depth;
    for (const TReport& r : reports) {
        // A deeper depth begins: the candidates of the finished one see the table as it stands.
        if (currentDepth < r.Depth && table.size() >= std::size_t(currentDepth)) {
            const TCandidates snapshot = table.Snapshot(std::size_t(currentDepth));
            for (TMove* c : table[std::size_t(currentDepth - 1)])
                if (c != nullptr)
                    c->Candidates = snapshot;
        }
        currentDepth = r.Depth;
        if (r.MultiPv == 1)
            best = r.Score;

        table.Resize(std::size_t(currentDepth));
        TMoveRow& row = table.Writable(std::size_t(currentDepth - 1));
        if (row.size() < std::size_t(r.MultiPv))
            row.resize(std::size_t(r.MultiPv), nullptr);

        TMove* c = NewCandidate(r, best, move, input, r.Depth == deepestDepth);
        row[std::size_t(r.MultiPv - 1)] = c;
        if (currentDepth > 1)
            ContinueRanks(*c, table[std::size_t(currentDepth - 2)], r);
        else
            c->Ranks = {uint8_t(r.MultiPv - 1)};
        auto known = firstMoves.find(r.First);
        if (known == firstMoves.end())
            known = firstMoves.insert(r.First, {ReadMoveForm(QString(), r.First, input.Position),
                                                input.Played.contains(r.First)});
        c->Form = known->Form;
    }

    if (table.empty())
        return Success();
    const TCandidates full = table.Snapshot(table.size());
    move.Candidates = full;
    ShareDeepestRow(full, input);
    // Everything said of the played move comes from the deepest finished
    // depth; a move the engine did not list there stays unrecognised.
    const auto isPlayed = [&firstMoves](const TMove* c) { return c != nullptr && firstMoves.value(c->Coord).IsPlayed; };
    const TMoveRow& deepest = table[table.size() - 1];
    const auto found = std::find_if(deepest.begin(), deepest.end(), isPlayed);
    if (found != deepest.end())
        AdoptCandidate(move, **found, int(found - deepest.begin()), int(table.size()), input.Position);
    return Success();
}

namespace {

// Puts the deep search's rows after the broad table's and gives the played
// move its data from the deepest row. The deepest row lists every move: the
// deep search's first, then the others as the broad search left them (each
// record keeps its own depth and score). Those others are copies whose loss
// is against the deepest row's best: a move best in the broad search is not
// "lost nothing" beside the deep search's better choice.
bool TakeDeepRows(TMove& move, std::vector<TMoveRow>& deep, const TMove* own, const QString& played,
                  const TParseInput& input)
{
    const std::size_t broadRows = move.Candidates.size();
    TMoveRow& merged = deep.back();
    const int best = merged.front()->Score;
    for (const TMove* c : move.Candidates.back())
        if (c != nullptr && std::none_of(merged.begin(), merged.end(),
                                         [c](const TMove* m) { return m != nullptr && m->Coord == c->Coord; })) {
            TMove* copy = input.Records.New();
            *copy = *c;
            copy->Loss = LossBelow(best, c->Score);
            merged.push_back(copy);
        }

    std::vector<TCandidates::RowPtr> rows;
    for (std::size_t d = 0; d < broadRows; ++d)
        rows.push_back(move.Candidates.Row(d));
    for (TMoveRow& row : deep) {
        rows.push_back(std::make_shared<const TMoveRow>(std::move(row)));
        const TCandidates snapshot(rows, broadRows);
        for (TMove* c : *rows.back())
            if (c != nullptr && (c->Depth == rows.size() || c == own))
                c->Candidates = snapshot;
    }
    const TCandidates full(rows, broadRows);
    move.Candidates = full;
    ShareDeepestRow(full, input);
    const TMoveRow& deepest = full.back();
    const auto found = std::find_if(deepest.begin(), deepest.end(),
                                    [&](const TMove* c) { return c != nullptr && c->Coord == played; });
    if (found == deepest.end())
        return false;
    AdoptCandidate(move, **found, int(found - deepest.begin()), int(full.size()), input.Position);
    return true;
}

}  // namespace

namespace {

// The rows of the depths beyond the broad search's, as the deep search gives them.
class TDeepRows {
public:
    TDeepRows(TMove& move, const TParseInput& input, int deepestDepth)
        : move_(move), input_(input), broadRows_(move.Candidates.size()), deepestDepth_(deepestDepth),
          rows_(std::size_t(deepestDepth) - broadRows_)
    {
    }

    TMove* Add(const TReport& r, int best)
    {
        bool whole = true;
        TMove* c = NewCandidate(r, best, move_, input_, r.Depth == deepestDepth_, &whole);
        cutLine_ = cutLine_ || !whole;
        c->Form = ReadMoveForm(QString(), r.First, input_.Position);
        // The ranks go on from the nearest depth that holds the move.
        for (std::size_t d = std::size_t(r.Depth) - 1; d-- > 0 && c->Ranks.empty();)
            ContinueRanks(*c, RowOf(d), r);
        if (c->Ranks.empty())
            SetRank(c->Ranks, r.Depth, r.MultiPv);
        TMoveRow& row = rows_[std::size_t(r.Depth) - 1 - broadRows_];
        if (row.size() < std::size_t(r.MultiPv))
            row.resize(std::size_t(r.MultiPv), nullptr);
        row[std::size_t(r.MultiPv - 1)] = c;
        return c;
    }

    std::vector<TMoveRow>& Rows() { return rows_; }
    // Whether a line of the deep search held a move that is not legal where it stands.
    bool CutLine() const { return cutLine_; }

private:
    const TMoveRow& RowOf(std::size_t depthIndex) const
    {
        return depthIndex < broadRows_ ? move_.Candidates[depthIndex] : rows_[depthIndex - broadRows_];
    }

    TMove& move_;
    const TParseInput& input_;
    std::size_t broadRows_;
    int deepestDepth_;
    std::vector<TMoveRow> rows_;
    bool cutLine_ = false;
};

}  // namespace

TResult<bool> DeepenSearch(const TLinesArray& deepLines, const TLinesArray& nextLines, TMove& move, const QString& played,
                           const TParseInput& input)
{
    const TResult<std::vector<TReport>> finished = FinishedReports(deepLines, input.Message);
    if (!finished)
        return finished.Failure();
    const std::vector<TReport>& reports = finished.Value();
    const std::size_t broadRows = move.Candidates.size();
    // No finished depth at all (no report, only bounds, or lines of
    // impossible moves) is the engine's fault: said, and the move keeps the
    // verdict of the search of every move. A deep search merely no deeper
    // than that one (a small budget) is no fault.
    if (reports.empty() && broadRows > 0)
        input.Message(QCoreApplication::translate("CandidateTables", "Движок не закончил ни одной глубины глубокого поиска: "
                                                  "такие ходы оценены только по поиску всех ходов (это сбой движка, а не ошибка в партии)."));
    if (reports.empty() || std::size_t(reports.back().Depth) <= broadRows || broadRows == 0)
        return false;
    const int deepestDepth = reports.back().Depth;
    TDeepRows deep(move, input, deepestDepth);
    int best = 0;
    for (const TReport& r : reports) {
        if (std::size_t(r.Depth) <= broadRows)
            continue;
        if (r.MultiPv == 1)
            best = r.Score;
        deep.Add(r, best);
    }
    if (deep.CutLine())
        input.Message(QCoreApplication::translate("CandidateTables", "В линии глубокого поиска движка есть невозможный ход: "
                                                  "линия показана до него (это сбой движка, а не ошибка в партии)."));
    TMoveRow& merged = deep.Rows().back();
    if (merged.empty() || merged.front() == nullptr)
        return false;
    // The played move, when it is not the deep search's choice, is valued by
    // the search of the position after it: its score is that position's
    // best score turned round, as deep as that search went.
    TMove* own = nullptr;
    if (merged.front()->Coord != played) {
        TResult<std::optional<TReport>> replied = PlayedFromReply(nextLines, played, input.Message);
        if (!replied)
            return replied.Failure();
        if (std::optional<TReport>& reply = replied.Value()) {
            const int ownDepth = reply->Depth;
            reply->Depth = deepestDepth;  // its place: the deepest row, after the deep search's lines
            reply->MultiPv = int(merged.size()) + 1;
            own = deep.Add(*reply, merged.front()->Score);
            own->Depth = uint8_t(ownDepth);
        }
    }
    return TakeDeepRows(move, deep.Rows(), own, played, input);
}

namespace {

// The played move as one record of its own, outside the table: its loss
// against the best line of the main search's deepest depth.
void AdoptOwnRecord(TMove& move, const QString& coord, int score, TMateDistance mate, int depth, const QString& pv,
                    const TParseInput& input)
{
    TMove* c = input.Records.New();
    c->Coord = coord;
    c->Score = score;
    c->Mate = mate;
    c->Depth = uint8_t(std::clamp(depth, 1, kMaxDepth));
    c->MoveNo = move.MoveNo;
    c->Side = move.Side;
    const TMove* best = move.Candidates.Deepest(0);
    c->Loss = LossBelow(best != nullptr ? best->Score : score, score);
    BuildChain(*c, pv, input.Position, input.Records);
    TakeCandidateData(move, *c, input.Position);
    move.Ranks.clear();
}

}  // namespace

TResult<bool> AdoptSingleMoveSearch(const TLinesArray& lines, TMove& move, const TParseInput& input)
{
    const TResult<std::vector<TReport>> finished = FinishedReports(lines, input.Message);
    if (!finished)
        return finished.Failure();
    const std::vector<TReport>& reports = finished.Value();
    const auto deepest = std::find_if(reports.rbegin(), reports.rend(), [&](const TReport& r) {
        return input.Played.contains(r.First);
    });
    if (deepest == reports.rend())
        return false;
    AdoptOwnRecord(move, deepest->First, deepest->Score, deepest->Mate, deepest->Depth, deepest->Pv, input);
    return true;
}

TResult<std::optional<TReport>> PlayedFromReply(const TLinesArray& lines, const QString& coord, const TMessageSink& message)
{
    const TResult<std::vector<TReport>> finished = FinishedReports(lines, message);
    if (!finished)
        return finished.Failure();
    const std::vector<TReport>& reports = finished.Value();
    const auto best = std::find_if(reports.rbegin(), reports.rend(), [](const TReport& r) { return r.MultiPv == 1; });
    if (best != reports.rend()) {
        TReport own;
        own.Depth = std::min(best->Depth + 1, kMaxDepth);
        own.Score = -best->Score;
        own.Mate = MateBeforeReply(best->Mate);
        own.Pv = coord + QLatin1Char(' ') + best->Pv;
        own.First = coord;
        return std::optional<TReport>(own);
    }
    // No move after it: the played move mated ("score mate 0") or stalemated ("score cp 0").
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("info depth 0 ")))
            continue;
        TReport own;
        own.Depth = 1;
        own.Pv = own.First = coord;
        if (line.contains(QLatin1String(" score mate 0"))) {
            own.Score = MateScore;
            own.Mate = int16_t(1);
            return std::optional<TReport>(own);
        }
        if (line.contains(QLatin1String(" score cp 0")))
            return std::optional<TReport>(own);
    }
    return std::optional<TReport>();
}

TResult<bool> AdoptReplySearch(const TLinesArray& lines, TMove& move, const QString& coord, const TParseInput& input)
{
    const TResult<std::optional<TReport>> replied = PlayedFromReply(lines, coord, input.Message);
    if (!replied)
        return replied.Failure();
    const std::optional<TReport>& own = replied.Value();
    if (!own)
        return false;
    AdoptOwnRecord(move, coord, own->Score, own->Mate, own->Depth, own->Pv, input);
    return true;
}

QStringList MovesMatchingPlayed(const TMove& move, const QStringList& played)
{
    QStringList coords;
    for (const TMove* c : move.Candidates.back())
        if (c != nullptr && !coords.contains(c->Coord.str()) && played.contains(c->Coord.str()))
            coords << c->Coord.str();
    return coords;
}
