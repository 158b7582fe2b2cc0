/*
 * Reads facts out of engine lines that are already searched. LineMaterial replays a line on a copy
 * of the board and compares material at two points, the end of the first run of captures and the
 * end of the line. FindKnownAnswer and FindMistake instead compare the rows of a move's
 * Candidates, one row per depth; both return pointers into those records, or null when nothing
 * stands out.
 */
#include "annotations/variation_probes.h"
#include "chess/apply_move.h"

#include <algorithm>
#include <vector>

namespace {

// The pawn must stay last: LostPieces gathers promotions from the pieces before it and then takes
// them off the missing pawns.
constexpr char kPieceOrder[] = "QRBNP";

int PieceValue(char piece)
{
    switch (piece) {
    case 'Q': case 'q': return 9;
    case 'R': case 'r': return 5;
    case 'B': case 'b': case 'N': case 'n': return 3;
    case 'P': case 'p': return 1;
    default: return 0;
    }
}

int PieceCount(const TBoard& board, char piece)
{
    return int(std::count(board.squares.begin(), board.squares.end(), piece));
}

// The pieces of one side that `after` has fewer of than `before`. A pawn
// that promoted is not lost: it is the piece it became.
QString LostPieces(const TBoard& before, const TBoard& after, bool white)
{
    QString lost;
    int promoted = 0;
    for (const char* p = kPieceOrder; *p != '\0'; ++p) {
        const char piece = white ? *p : char(*p - 'A' + 'a');
        // A negative n means pieces gained by promotion. If White queens a pawn and loses a rook,
        // Q gives -1 and promoted becomes 1, R gives 1, and P gives 1 - 1 = 0, so the result is
        // "R".
        int n = PieceCount(before, piece) - PieceCount(after, piece);
        if (*p == 'P')
            n -= promoted;
        promoted += std::max(0, -n);
        for (; n > 0; --n)
            lost += QLatin1Char(*p);
    }
    return lost;
}

}  // namespace

int MaterialBalance(const TBoard& board, int side)
{
    int balance = 0;
    for (char piece : board.squares)
        if (piece != '\0' && piece != 'K' && piece != 'k')
            balance += (piece >= 'A' && piece <= 'Z') == (side == 0) ? PieceValue(piece) : -PieceValue(piece);
    return balance;
}

TLineMaterial LineMaterial(const TMove& first, const TBoard& board, const TBoard& exchangeStart)
{
    TLineMaterial m;
    const int side = first.Side;
    m.FromTheMove = !TakesPiece(first.Form) || exchangeStart == board;
    // For a recapture the count starts before the earlier captures: a knight lost and a bishop
    // taken back give 0, not +3. The replay itself still starts from `board`, where those captures
    // have already been made.
    const TBoard& start = m.FromTheMove ? board : exchangeStart;
    TBoard at = board;
    ApplyMove(first.Coord, at);
    const TMove* next = first.Next;
    // Stops at the first quiet move and leaves `next` there. The exchange figures must be taken
    // before the second loop plays the rest of the line on the same board.
    for (; next != nullptr && TakesPiece(next->Form); next = next->Next)
        ApplyMove(next->Coord, at);
    m.ExchangeGain = MaterialBalance(at, side) - MaterialBalance(start, side);
    m.MoverLost = LostPieces(start, at, side == 0);
    m.OpponentLost = LostPieces(start, at, side != 0);
    for (; next != nullptr; next = next->Next)
        ApplyMove(next->Coord, at);
    m.Gain = MaterialBalance(at, side) - MaterialBalance(start, side);
    return m;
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
            // Moves the stored record on to the first candidate of this deeper row that meets the
            // leading reply, so the result comes from a later depth than its first sighting.
            if (firstAtDepth && i == best) {
                replies[best] = r;
                firstAtDepth = false;
            }
            // An overtaken leader becomes the runner-up, which keeps the margin below a difference
            // between two distinct replies.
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
    // A recorded reply proves there are at least two rows, so t[0] exists here. With 4 candidates
    // and 8 depths the threshold is 4 * 8 / 4 = 8, and a lead of 9 is needed.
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
        // Candidates are matched by coordinates; one that is absent from the deepest row has no
        // final loss to compare and is passed over.
        for (const TMove* d : deep)
            if (d != nullptr && d->Coord == c->Coord) {
                x = d;
                break;
            }
        if (x == nullptr)
            continue;
        const int gap = int(x->Loss) - int(c->Loss);
        // A smaller growth of the loss is enough when the deep score is exactly 0. As bestGap
        // starts at 0, a loss that stayed equal or shrank never qualifies, and of equal gaps the
        // first is kept.
        const bool qualifies = gap > kStepHigh || (gap > kStepMedium && x->Score == 0);
        if (qualifies && gap > bestGap) {
            bestGap = gap;
            result = x;
        }
    }
    return result;
}
