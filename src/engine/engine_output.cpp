#include "engine/engine_output.h"

#include "chess/move_notation.h"
#include "chess/san_forms.h"

#include <QHash>
#include <algorithm>

TEngineOutputError::TEngineOutputError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

namespace {

// MultiPV stops at 500 and no search goes deeper than 255 plies; larger
// numbers are not engine reports and must not size the tables.
constexpr int kMaxMultiPv = 500;
constexpr int kMaxDepth = 255;

// The decimal integer that follows `key` in the line, up to the next blank.
int ItemAfter(const QString& line, qsizetype keyEnd)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '), keyEnd);
    const QString text = blank < 0 ? QString() : line.mid(keyEnd, blank - keyEnd);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw TEngineOutputError(
            QStringLiteral("«%1» не является целым числом. Строка движка: %2").arg(text, line));
    return value;
}

int ItemAfterKey(const QString& line, const QString& key, qsizetype from = 0)
{
    const qsizetype at = line.indexOf(key, from);
    if (at < 0)
        throw TEngineOutputError(QStringLiteral("В строке движка нет «%1»: %2").arg(key.trimmed(), line));
    return ItemAfter(line, at + key.size());
}

struct TReport {
    int Depth = 0, MultiPv = 0, Score = 0;
    QString Pv, First;
};

// Reads a report; false for one without a usable depth, multipv number or variation.
bool ReadReport(const QString& line, TReport& r, const TMessageSink& message)
{
    r.Depth = ItemAfter(line, 11);  // after "info depth "
    r.MultiPv = ItemAfterKey(line, QStringLiteral(" multipv "));
    if (const qsizetype cp = line.indexOf(QLatin1String(" score cp ")); cp >= 0) {
        r.Score = ItemAfter(line, cp + 10);
    } else {
        if (line.contains(QLatin1String("score mate 0 ")) && message)
            message(line);
        r.Score = line.contains(QLatin1String("score mate -")) ? -MateScore : MateScore;
    }
    const qsizetype pv = line.indexOf(QLatin1String(" pv "));
    if (pv < 0)
        return false;
    r.Pv = line.mid(pv + 4);
    r.First = r.Pv.section(QLatin1Char(' '), 0, 0);
    return r.Depth >= 1 && r.Depth <= kMaxDepth && r.MultiPv >= 1 && r.MultiPv <= kMaxMultiPv && !r.First.isEmpty();
}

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

// A report that scores above the last multipv-1 line (the final block of a
// timed search mixes a new depth with the previous one) lost nothing: its loss
// is 0 rather than a negative difference wrapped to 65536 minus it.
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

// Builds the variation behind a candidate: one record per further move.
void BuildChain(TMove& candidate, const QString& pv, const TBoard& position, TMoveArena& records)
{
    TBoard board = position;
    ApplyMove(candidate.Coord, board);
    TMove* prev = &candidate;
    qsizetype at = pv.indexOf(QLatin1Char(' '));
    while (at >= 0 && at + 1 < pv.size()) {
        const qsizetype start = at + 1;
        at = pv.indexOf(QLatin1Char(' '), start);
        const QString m = pv.mid(start, at < 0 ? -1 : at - start);
        if (m.isEmpty())
            break;
        TMove* n = records.New();
        prev->Next = n;
        n->Coord = m;
        n->Score = -prev->Score;
        n->Depth = uint8_t(prev->Depth - 1);
        n->Loss = 0;
        n->Line = pv.mid(start);
        n->Notation = MoveNotation(QString(), m, board);
        n->MoveNo = prev->Side == 0 ? prev->MoveNo : uint16_t(prev->MoveNo + 1);
        n->Side = prev->Side == 0 ? 1 : 0;
        n->Prev = prev;
        ApplyMove(m, board);
        prev = n;
    }
}

// What depends only on a candidate's first move, worked out once per move:
// the same moves come back at every depth.
struct TFirstMoveFacts {
    QString Notation;
    bool IsPlayed = false;
};

}  // namespace

bool IsReport(const QString& line)
{
    return line.startsWith(QLatin1String("info depth "), Qt::CaseInsensitive) &&
           line.indexOf(QLatin1String(" multipv "), 11, Qt::CaseInsensitive) >= 0;
}

void ParseEngineOutput(const TLinesArray& lines, TMove& move, const TParseInput& input)
{
    TTableBuilder table;
    QHash<QString, TFirstMoveFacts> firstMoves;
    int currentDepth = 1;
    int best = 0;
    const QString sought = QLatin1Char('|') + move.San.str() + QLatin1Char('|');

    for (const QString& line : lines) {
        if (!IsReport(line))
            continue;
        TReport r;
        if (!ReadReport(line, r, input.Message))
            continue;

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

        TMove* c = input.Records.New();
        row[std::size_t(r.MultiPv - 1)] = c;
        c->Coord = r.First;
        c->Score = r.Score;
        c->Depth = uint8_t(currentDepth);
        c->Loss = LossBelow(best, r.Score);
        c->Line = r.Pv;
        c->MoveNo = move.MoveNo;
        c->Side = move.Side;
        BuildChain(*c, r.Pv, input.Position, input.Records);

        if (currentDepth > 1) {
            for (const TMove* earlier : table[std::size_t(currentDepth - 2)]) {
                if (earlier != nullptr && earlier->Coord == r.First) {
                    c->Ranks = earlier->Ranks;
                    SetRank(c->Ranks, currentDepth, r.MultiPv);
                    break;
                }
            }
        } else {
            c->Ranks = {uint8_t(r.MultiPv - 1)};
        }
        auto known = firstMoves.find(r.First);
        if (known == firstMoves.end())
            known = firstMoves.insert(r.First, {MoveNotation(QString(), r.First, input.Position),
                                                SanForms(r.First, input.Position).contains(sought)});
        c->Notation = known->Notation;

        if (known->IsPlayed) {
            move.Score = r.Score;
            move.Loss = LossBelow(best, r.Score);
            move.Depth = uint8_t(currentDepth);
            move.Line = r.Pv;
            move.Next = c->Next;
            move.Coord = r.First;
            move.Notation = MoveNotation(move.San, move.Coord, input.Position);
            SetRank(move.Ranks, currentDepth, r.MultiPv);
        }
    }

    if (table.empty())
        return;
    const TCandidates full = table.Snapshot(table.size());
    move.Candidates = full;
    TMove* expected = input.Previous != nullptr ? input.Previous->Next : nullptr;
    for (TMove* c : table[table.size() - 1]) {
        if (c == nullptr)
            continue;
        c->Candidates = full;
        if (expected != nullptr && expected->Coord == c->Coord) {
            expected->Candidates = full;
            expected->Ranks = c->Ranks;
            expected->Prev = input.Previous;
        }
    }
}
