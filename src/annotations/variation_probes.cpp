#include "annotations/variation_probes.h"
#include "chess/apply_move.h"

#include <vector>

namespace {

// A pawn's step to the second or seventh rank that is no capture, promotion or check.
bool PlainPawnStepNearPromotion(const TMove& m)
{
    const TMoveForm& f = m.Form;
    const QChar rank = m.Coord.size() >= 4 ? m.Coord.str()[3] : QChar();
    return f.Piece == '\0' && f.Castles == 0 && !f.Capture && f.Promotion == '\0' && f.Sign == '\0' &&
           (rank == QLatin1Char('2') || rank == QLatin1Char('7'));
}

// Captures are always played, at most three quiet moves in a row. A plain
// pawn step to the second or seventh rank counts like a capture.
TBoard PlayOut(const TMove* m, TBoard board)
{
    int quiet = 1;
    for (; m != nullptr; m = m->Next) {
        const bool capture = m->Form.Capture;
        if (!capture && quiet >= 4)
            break;
        ApplyMove(m->Coord, board);
        if (capture || PlainPawnStepNearPromotion(*m))
            quiet = 1;
        else
            ++quiet;
    }
    return board;
}

QString Lost(const TBoard& before, const TBoard& after)
{
    QString now, was;
    for (int rank = 1; rank <= 8; ++rank) {
        for (char file = 'a'; file <= 'h'; ++file) {
            if (after.at(file, rank) == before.at(file, rank))
                continue;
            if (after.at(file, rank) != '\0')
                now += QLatin1Char(after.at(file, rank));
            if (before.at(file, rank) != '\0')
                was += QLatin1Char(before.at(file, rank));
        }
    }
    for (QChar c : now)
        if (const qsizetype at = was.indexOf(c); at >= 0)
            was.remove(at, 1);
    return was;
}

}  // namespace

QString CapturedPieces(const TMove& move, const TMove* best, const TBoard& board)
{
    return Lost(board, PlayOut(&move, board)) + QLatin1Char('|') + Lost(board, PlayOut(best, board));
}

const TMove* FindKnownAnswer(const TMove* move)
{
    if (move == nullptr)
        return nullptr;
    std::vector<const TMove*> replies;
    std::vector<int> counts;
    std::size_t best = 0;
    std::ptrdiff_t second = -1;  // no runner-up yet: it counts as 0
    auto countOf = [&](std::ptrdiff_t i) { return i < 0 ? 0 : counts[std::size_t(i)]; };

    const TCandidates& t = move->Candidates;
    for (std::size_t s = 1; s < t.size(); ++s) {
        bool firstAtDepth = true;
        for (const TMove* c : t[s]) {
            if (c == nullptr || c->Next == nullptr)
                continue;
            const TMove* r = c->Next;
            std::size_t i = 0;
            while (i < replies.size() && !(replies[i]->Coord == r->Coord && replies[i]->Form == r->Form))
                ++i;
            if (i == replies.size()) {
                replies.push_back(r);
                counts.push_back(1);
                continue;
            }
            ++counts[i];
            if (firstAtDepth && i == best) {
                replies[best] = r;
                firstAtDepth = false;
            }
            if (counts[best] < counts[i]) {
                second = std::ptrdiff_t(best);
                best = i;
            } else if (i != best && countOf(second) < counts[i]) {
                second = std::ptrdiff_t(i);
            }
        }
    }
    if (best >= replies.size())
        return nullptr;
    int firstRow = 0;
    for (const TMove* c : t[0])
        firstRow += c != nullptr;
    const int margin = counts[best] - countOf(second);
    const double threshold = double(firstRow) * double(t.size()) / 4.0;
    return margin > threshold ? replies[best] : nullptr;
}

const TMove* FindMistake(const TMove* move, int depthIndex)
{
    if (move == nullptr || depthIndex < 0 || move->Candidates.size() < std::size_t(depthIndex) + 1)
        return nullptr;
    const TMoveRow& deep = move->Candidates.back();
    const TMove* result = nullptr;
    int bestGap = 0;
    for (const TMove* c : move->Candidates[std::size_t(depthIndex)]) {
        if (c == nullptr || c->Loss >= kStepMedium)
            continue;
        const TMove* x = nullptr;
        for (const TMove* d : deep)
            if (d != nullptr && d->Coord == c->Coord) {
                x = d;
                break;
            }
        if (x == nullptr)
            continue;
        const int gap = int(x->Loss) - int(c->Loss);
        const bool qualifies = gap > kStepHigh || (gap > kStepMedium && x->Score == 0);
        if (qualifies && gap > bestGap) {
            bestGap = gap;
            result = x;
        }
    }
    return result;
}
