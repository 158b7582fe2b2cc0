#include "annotations/motifs/motif_reader.h"

#include "annotations/motifs/board_attacks.h"
#include "annotations/motifs/mate_patterns.h"
#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "chess/square.h"

#include <algorithm>
#include <array>

namespace {

// The line replayed: the board before each half-move and after the last.
struct TReplay {
    std::vector<TBoard> Boards;  // [k] before half-move k; [n] after the last
    QStringList Moves;           // the legal ones
    int Side = 0;
    QString LastCoord;
    char LastTaken = '\0';

    int Count() const { return int(Moves.size()); }
    int Mover(int ply) const { return Side ^ (ply & 1); }
    int From(int ply) const { return SquareIndex(*SquareAt(Moves[ply], 0)); }
    int To(int ply) const { return SquareIndex(*SquareAt(Moves[ply], 2)); }
    char At(int ply, int square) const { return Boards[std::size_t(ply)].squares[std::size_t(square)]; }
    const TBoard& After(int ply) const { return Boards[std::size_t(ply) + 1]; }
};

bool Castles(const QString& coord, const TBoard& board) { return CastlesLong(board, coord).has_value(); }

char CapturedAt(const TReplay& r, int ply) { return ply < r.Count() ? TakenBy(r.Boards[std::size_t(ply)], r.Moves[ply]) : '\0'; }

bool LegalReplyTo(const TBoard& board, int side, const QString& last, int square)
{
    for (const QString& m : LegalMoves(board, side, last))
        if (SquareIndex(*SquareAt(m, 2)) == square)
            return true;
    return false;
}

bool IsSlider(char piece) { return (piece | 0x20) == 'b' || (piece | 0x20) == 'r' || (piece | 0x20) == 'q'; }

bool SlidesAlong(char piece, std::pair<int, int> step)
{
    const bool diagonal = step.first != 0 && step.second != 0;
    const char p = char(piece | 0x20);
    return p == 'q' || (p == 'b' && diagonal) || (p == 'r' && !diagonal);
}

// The first two pieces met from `from` along a step: their squares, -1 where none.
std::array<int, 2> FirstTwo(const TBoard& board, int from, int df, int dr)
{
    std::array<int, 2> found{-1, -1};
    int k = 0;
    for (int f = from / 8 + df, r = from % 8 + dr; f >= 0 && f < 8 && r >= 0 && r < 8 && k < 2; f += df, r += dr) {
        const int square = f * 8 + r;
        if (board.squares[std::size_t(square)] != '\0')
            found[std::size_t(k++)] = square;
    }
    return found;
}

int Balance(const TBoard& board, int side)
{
    int sum = 0;
    for (char p : board.squares)
        if (p != '\0' && (p | 0x20) != 'k')
            sum += SideOf(p) == side ? PieceValue(p) : -PieceValue(p);
    return sum;
}

// What the side has won from the board before `ply` to the line's end.
int GainFrom(const TReplay& r, int ply) { return Balance(r.Boards.back(), r.Side) - Balance(r.Boards[std::size_t(ply)], r.Side); }

bool EndsInMate(const TReplay& r)
{
    const int n = r.Count();
    if (n == 0 || r.Mover(n - 1) != r.Side)
        return false;
    const int loser = r.Side ^ 1;
    return KingInCheck(r.Boards.back(), loser) && LegalMoves(r.Boards.back(), loser, r.Moves.back()).isEmpty();
}

// The side is mated at the line's end.
bool MatedAtEnd(const TReplay& r)
{
    const int n = r.Count();
    return n > 0 && r.Mover(n - 1) != r.Side && KingInCheck(r.Boards.back(), r.Side) &&
           LegalMoves(r.Boards.back(), r.Side, r.Moves.back()).isEmpty();
}

// The line wins for the side from `ply` on: a mate, or material kept by a side that is not mated.
bool Pays(const TReplay& r, int ply) { return EndsInMate(r) || (GainFrom(r, ply) >= 1 && !MatedAtEnd(r)); }

TMotif Make(const TReplay& r, TMotifKind kind, int ply, char piece, int square, std::vector<int> targets,
            const TBoard& board)
{
    TMotif m;
    m.Kind = kind;
    m.Ply = ply;
    m.Move = r.Moves[ply];
    m.Piece = piece;
    m.Square = square;
    m.Targets = std::move(targets);
    for (int t : m.Targets)
        m.TargetPieces += QLatin1Char(board.squares[std::size_t(t)] == '\0' ? '-' : board.squares[std::size_t(t)]);
    return m;
}

// Whether the side wins one of the pieces `targets` holds after `ply`: where
// it stands at the side's next half-move, or two half-moves later by the
// attacker on `by` when that next half-move gives check; or, when a target
// takes the attacker there (and is worth more), by taking it back at once.
bool WinsTarget(const TReplay& r, int ply, const std::vector<int>& targets, int by)
{
    if (ply + 2 >= r.Count())
        return false;
    const char attacker = r.At(ply + 1, by);
    const auto standing = [&](int k, int t) { return r.At(k, t) == r.At(ply + 1, t); };
    for (int t : targets) {
        if (r.To(ply + 2) == t && standing(ply + 2, t) && CapturedAt(r, ply + 2) != '\0')
            return true;
        if (r.From(ply + 1) == t && r.To(ply + 1) == by && r.To(ply + 2) == by &&
            PieceValue(r.At(ply + 1, t)) > PieceValue(attacker))
            return true;
    }
    if (ply + 4 >= r.Count() || r.At(ply + 2, by) != attacker || r.From(ply + 2) == by ||
        !KingInCheck(r.After(ply + 2), r.Side ^ 1))
        return false;
    for (int t : targets)
        if (r.From(ply + 4) == by && r.To(ply + 4) == t && standing(ply + 4, t))
            return true;
    return false;
}

void Fork(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& after = r.After(i);
    const int f = r.To(i), opp = r.Side ^ 1;
    const char piece = after.squares[std::size_t(f)];
    std::vector<int> targets;
    for (int s : AttackedSquares(after, f)) {
        const char x = after.squares[std::size_t(s)];
        // Pawns are not what a fork is played for.
        if (x == '\0' || SideOf(x) != opp || (x | 0x20) == 'p')
            continue;
        if ((x | 0x20) == 'k' || PieceValue(x) > PieceValue(piece) || Attackers(after, s, opp).empty())
            targets.push_back(s);
    }
    // The biggest first, as a player names them: "king and rook".
    std::stable_sort(targets.begin(), targets.end(), [&after](int a, int b) {
        return PieceValue(after.squares[std::size_t(a)]) > PieceValue(after.squares[std::size_t(b)]);
    });
    if (targets.size() >= 2 && WinsTarget(r, i, targets, f) && Pays(r, i))
        out.push_back(Make(r, TMotifKind::Fork, i, piece, f, targets, after));
}

// The line piece on `a` takes what stood behind on `w` at the side's next
// half-move, or later when every half-move of the side until then gives check
// and both pieces stay where they are.
bool TakesBehind(const TReplay& r, int i, int a, int w)
{
    const char piece = r.After(i).squares[std::size_t(a)], back = r.After(i).squares[std::size_t(w)];
    for (int k = i + 2; k < r.Count() && r.At(k, a) == piece && r.At(k, w) == back; k += 2) {
        if (r.From(k) == a && r.To(k) == w)
            return true;
        if (!KingInCheck(r.After(k), r.Side ^ 1))
            return false;
    }
    return false;
}

void Skewer(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& after = r.After(i);
    const int a = r.To(i), opp = r.Side ^ 1;
    const char piece = after.squares[std::size_t(a)];
    if (!IsSlider(piece) || i + 2 >= r.Count())
        return;
    for (const auto& d : kNeighbourSteps) {
        if (!SlidesAlong(piece, {d[0], d[1]}))
            continue;
        const auto [v, w] = FirstTwo(after, a, d[0], d[1]);
        if (v < 0 || w < 0)
            continue;
        const char front = after.squares[std::size_t(v)], back = after.squares[std::size_t(w)];
        if (SideOf(front) != opp || SideOf(back) != opp || PieceValue(front) <= PieceValue(back))
            continue;
        if (r.From(i + 1) == v && TakesBehind(r, i, a, w))
            out.push_back(Make(r, TMotifKind::Skewer, i, piece, a, {v, w}, after));
    }
}

// The square of the piece of the other side that pins `square` to its king, or -1.
int AbsolutePinner(const TBoard& board, int square)
{
    const char piece = board.squares[std::size_t(square)];
    const int side = SideOf(piece), king = KingSquare(board, side);
    const auto step = LineStep(king, square);
    if (king < 0 || step == std::make_pair(0, 0))
        return -1;
    for (int s : Between(king, square))
        if (board.squares[std::size_t(s)] != '\0')
            return -1;
    const auto [next, unused] = FirstTwo(board, square, step.first, step.second);
    if (next < 0)
        return -1;
    const char pinner = board.squares[std::size_t(next)];
    return SideOf(pinner) != side && IsSlider(pinner) && SlidesAlong(pinner, step) ? next : -1;
}

// The pinned piece stays where it is until the side takes it.
bool TakenWhereItStands(const TReplay& r, int ply, int square)
{
    const char pinned = r.At(ply + 1, square);
    for (int k = ply + 1; k < r.Count(); ++k) {
        if (r.At(k, square) != pinned)
            return false;
        if (r.Mover(k) == r.Side && r.To(k) == square) {
            // Won, not traded: no piece bigger than the pinned one is taken back there.
            const bool retaken = k + 1 < r.Count() && r.To(k + 1) == square;
            return !retaken || PieceValue(r.At(k + 1, square)) <= PieceValue(pinned);
        }
    }
    return false;
}

// A pin used: a capture that looked defended, whose defender may not take
// back for its king, or would open the line to a bigger piece behind it that
// the side then wins (it was safe while the defender stood).
void PinnedDefender(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& after = r.After(i);
    const int a = r.To(i), opp = r.Side ^ 1;
    const bool legal = LegalReplyTo(after, opp, r.Moves[i], a);
    if (legal && i + 1 < r.Count() && r.To(i + 1) == a)
        return;  // taken back
    const std::vector<int> defenders = Attackers(r.Boards[std::size_t(i)], a, opp);
    const auto pinned = [&](int d, int pinner, int behind) {
        out.push_back(Make(r, TMotifKind::Pin, i, after.squares[std::size_t(d)], d, {pinner, behind}, after));
        out.back().Pattern = QStringLiteral("defender");
    };
    if (!legal) {
        for (int d : defenders) {
            const int pinner = (after.squares[std::size_t(d)] | 0x20) == 'k' ? -1 : AbsolutePinner(after, d);
            if (pinner >= 0 && Pays(r, i)) {
                pinned(d, pinner, KingSquare(after, opp));
                return;
            }
        }
        return;
    }
    if (defenders.size() != 1 || (after.squares[std::size_t(defenders.front())] | 0x20) == 'k')
        return;
    const int d = defenders.front();
    for (const auto& step : kNeighbourSteps) {
        const int pinner = FirstTwo(after, d, step[0], step[1])[0], behind = FirstTwo(after, d, -step[0], -step[1])[0];
        if (pinner < 0 || behind < 0)
            continue;
        const char p = after.squares[std::size_t(pinner)], x = after.squares[std::size_t(behind)];
        if (SideOf(p) != r.Side || !IsSlider(p) || !SlidesAlong(p, {step[0], step[1]}) || SideOf(x) != opp ||
            (x | 0x20) == 'k')
            continue;
        TBoard back = after;  // the defender takes back
        back.squares[std::size_t(a)] = back.squares[std::size_t(d)];
        back.squares[std::size_t(d)] = '\0';
        if (ExchangeGain(after, behind, r.Side) == 0 &&
            ExchangeGain(back, behind, r.Side) > PieceValue(after.squares[std::size_t(a)]) && Pays(r, i)) {
            pinned(d, pinner, behind);
            return;
        }
    }
}

void Pin(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& after = r.After(i);
    const int a = r.To(i), opp = r.Side ^ 1;
    const char piece = after.squares[std::size_t(a)];
    // A pin made: the moved line piece holds a piece before a bigger one, and the pinned piece is won.
    if (IsSlider(piece))
        for (const auto& d : kNeighbourSteps) {
            if (!SlidesAlong(piece, {d[0], d[1]}))
                continue;
            const auto [p, t] = FirstTwo(after, a, d[0], d[1]);
            if (p < 0 || t < 0)
                continue;
            const char pinned = after.squares[std::size_t(p)], behind = after.squares[std::size_t(t)];
            if (SideOf(pinned) != opp || SideOf(behind) != opp || (pinned | 0x20) == 'k')
                continue;
            // Against the king any piece is pinned; against another piece only a
            // piece that is worth less than it, when both are worth more than a pawn.
            const bool absolute = (behind | 0x20) == 'k';
            if (!absolute && ((pinned | 0x20) == 'p' || PieceValue(behind) <= PieceValue(pinned) ||
                              PieceValue(behind) <= PieceValue(piece)))
                continue;
            if (TakenWhereItStands(r, i, p) && Pays(r, i)) {
                out.push_back(Make(r, TMotifKind::Pin, i, pinned, p, {a, t}, after));
                out.back().Pattern = absolute ? QStringLiteral("absolute") : QStringLiteral("relative");
            }
        }
    // A pin used: the moved piece attacks a piece pinned to its king and takes it where it stands.
    if (i + 2 < r.Count() && r.From(i + 2) == a) {
        const int p = r.To(i + 2);
        const char pinned = after.squares[std::size_t(p)];
        const int pinner = pinned != '\0' && SideOf(pinned) == opp && (pinned | 0x20) != 'k' && Attacks(after, a, p)
                               ? AbsolutePinner(after, p)
                               : -1;
        if (pinner >= 0 && pinner != a && TakenWhereItStands(r, i, p) && Pays(r, i)) {
            out.push_back(Make(r, TMotifKind::Pin, i, pinned, p, {pinner, KingSquare(after, opp)}, after));
            out.back().Pattern = QStringLiteral("absolute");
        }
    }
    if (CapturedAt(r, i) != '\0')
        PinnedDefender(r, i, out);
}

void Discovered(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& before = r.Boards[std::size_t(i)];
    const TBoard& after = r.After(i);
    const int s = r.From(i), moved = r.To(i), opp = r.Side ^ 1;
    if (Castles(r.Moves[i], before))
        return;
    for (int b = 0; b < 64; ++b) {
        const char line = after.squares[std::size_t(b)];
        if (b == moved || line == '\0' || SideOf(line) != r.Side || !IsSlider(line))
            continue;
        const auto step = LineStep(b, s);
        if (step == std::make_pair(0, 0) || !SlidesAlong(line, step))
            continue;
        // What the line piece sees through the square left.
        const auto [x, unused] = FirstTwo(after, b, step.first, step.second);
        if (x < 0 || x == moved || Attacks(before, b, x) || SideOf(after.squares[std::size_t(x)]) != opp)
            continue;
        const char target = after.squares[std::size_t(x)];
        if ((target | 0x20) == 'k') {
            out.push_back(Make(r, TMotifKind::DiscoveredCheck, i, line, b, {x}, after));
            continue;
        }
        if (PieceValue(target) <= PieceValue(line) && !Attackers(after, x, opp).empty())
            continue;
        // The target is won where it stands, or where it fled to.
        const bool fled = i + 2 < r.Count() && r.From(i + 1) == x && r.From(i + 2) == b && r.To(i + 2) == r.To(i + 1);
        const bool lineTakes = fled || WinsTarget(r, i, {x}, b);
        const bool moverTakes = i + 2 < r.Count() && r.From(i + 2) == moved && CapturedAt(r, i + 2) != '\0';
        if ((lineTakes || moverTakes) && Pays(r, i))
            out.push_back(Make(r, TMotifKind::DiscoveredAttack, i, line, b, {x}, after));
    }
}

void DoubleCheck(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& after = r.After(i);
    const int king = KingSquare(after, r.Side ^ 1);
    if (king < 0)
        return;
    std::vector<int> checkers = Attackers(after, king, r.Side);
    if (checkers.size() >= 2)
        out.push_back(Make(r, TMotifKind::DoubleCheck, i, after.squares[std::size_t(r.To(i))], r.To(i), checkers, after));
}

void Mate(const TReplay& r, std::vector<TMotif>& out)
{
    if (!EndsInMate(r))
        return;
    const int last = r.Count() - 1;
    const TBoard& end = r.Boards.back();
    const int loser = r.Side ^ 1;
    TMotif m = Make(r, TMotifKind::Mate, last, end.squares[std::size_t(r.To(last))], r.To(last),
                    {KingSquare(end, loser)}, end);
    m.Pattern = MatePattern(end, loser);
    m.Count = (last + 2) / 2;
    out.push_back(m);
}

// A piece with no square to go to that the side does not win.
bool Trapped(const TBoard& board, int square, int side, const QString& last)
{
    const char piece = board.squares[std::size_t(square)];
    const int value = PieceValue(piece), enemy = side ^ 1;
    for (const QString& m : LegalMoves(board, side, last)) {
        if (SquareIndex(*SquareAt(m, 0)) != square)
            continue;
        const int to = SquareIndex(*SquareAt(m, 2));
        if (PieceValue(board.squares[std::size_t(to)]) >= value)
            return false;
        TBoard moved = board;
        ApplyMove(m, moved);
        const std::vector<int> attackers = Attackers(moved, to, enemy);
        const bool cheaper = std::any_of(attackers.begin(), attackers.end(),
                                         [&](int a) { return PieceValue(moved.squares[std::size_t(a)]) < value; });
        if (!cheaper && (attackers.empty() || !Attackers(moved, to, side).empty()))
            return false;
    }
    return true;
}

// The piece on `square` after `ply`, followed as it moves, is taken by the side later in the line.
bool WonLater(const TReplay& r, int ply, int square)
{
    int at = square;
    for (int k = ply + 1; k < r.Count(); ++k) {
        if (r.Mover(k) != r.Side && r.From(k) == at)
            at = r.To(k);
        else if (r.Mover(k) == r.Side && r.To(k) == at)
            return true;
    }
    return false;
}

// A piece the side's half-move leaves without a square, that the side then wins.
void TrappedPiece(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const TBoard& before = r.Boards[std::size_t(i)];
    const TBoard& after = r.After(i);
    const int opp = r.Side ^ 1;
    if (KingInCheck(after, opp))
        return;
    for (int x = 0; x < 64; ++x) {
        const char piece = after.squares[std::size_t(x)];
        if (piece == '\0' || SideOf(piece) != opp || (piece | 0x20) == 'p' || (piece | 0x20) == 'k' ||
            before.squares[std::size_t(x)] != piece)
            continue;
        const std::vector<int> attackers = Attackers(after, x, r.Side);
        const bool cheaper = std::any_of(attackers.begin(), attackers.end(), [&](int a) {
            return PieceValue(after.squares[std::size_t(a)]) < PieceValue(piece);
        });
        // A piece pinned to its king is held by the pin, not trapped.
        if (attackers.empty() || (!cheaper && !Attackers(after, x, opp).empty()) || AbsolutePinner(after, x) >= 0)
            continue;
        const QString last = i >= 1 ? r.Moves[i - 1] : r.LastCoord;
        if (Trapped(after, x, opp, r.Moves[i]) && !Trapped(before, x, opp, last) && WonLater(r, i, x) && Pays(r, i))
            out.push_back(Make(r, TMotifKind::TrappedPiece, i, piece, x, {r.To(i)}, after));
    }
}

// The piece the opponent just took with, or '\0' when the half-move before was no capture on `square`.
char PriorCaptureOn(const TReplay& r, int i, int square)
{
    if (i >= 1)
        return r.To(i - 1) == square && CapturedAt(r, i - 1) != '\0' ? r.At(i, square) : '\0';
    if (r.LastTaken == '\0' || r.LastCoord.size() < 4)
        return '\0';
    const auto to = SquareAt(r.LastCoord, 2);
    return to && SquareIndex(*to) == square ? r.At(0, square) : '\0';
}

void HangingPiece(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const char taken = CapturedAt(r, i);
    const int t = r.To(i), opp = r.Side ^ 1;
    if (taken == '\0' || r.At(i, t) == '\0' || !Attackers(r.Boards[std::size_t(i)], t, opp).empty() ||
        LegalReplyTo(r.After(i), opp, r.Moves[i], t))
        return;
    // Taking back a piece that has just taken is an exchange unless it wins more than was lost.
    if (const char prior = PriorCaptureOn(r, i, t); prior != '\0') {
        const char lost = i >= 1 ? r.At(i - 1, t) : r.LastTaken;
        if (PieceValue(taken) <= PieceValue(lost))
            return;
    }
    if (Pays(r, i))
        out.push_back(Make(r, TMotifKind::HangingPiece, i, taken, t, {t}, r.Boards[std::size_t(i)]));
}

bool Forcing(const TReplay& r, int ply) { return KingInCheck(r.After(ply), r.Mover(ply) ^ 1) || CapturedAt(r, ply) != '\0'; }

// Whether `taker` of `side` wins by taking what stands on `square`: a piece
// worth 3 or more, not the king, bigger than the taker or undefended.
bool WinsByTaking(const TBoard& board, int square, char taker, int side)
{
    const char x = board.squares[std::size_t(square)];
    return x != '\0' && SideOf(x) != side && (x | 0x20) != 'k' && PieceValue(x) >= 3 &&
           (PieceValue(x) > PieceValue(taker) || Attackers(board, square, side ^ 1).empty());
}

// The captures the side has at `ply` that a player expects: taking back what
// was just taken, or taking a piece that wins (undefended, or worth more).
std::vector<int> ExpectedCaptures(const TReplay& r, int ply)
{
    const TBoard& board = r.Boards[std::size_t(ply)];
    const QString last = ply >= 1 ? r.Moves[ply - 1] : r.LastCoord;
    std::vector<int> squares;
    for (const QString& m : LegalMoves(board, r.Side, last)) {
        const int from = SquareIndex(*SquareAt(m, 0)), to = SquareIndex(*SquareAt(m, 2));
        const char x = board.squares[std::size_t(to)];
        if (x == '\0' || std::find(squares.begin(), squares.end(), to) != squares.end())
            continue;
        if (PriorCaptureOn(r, ply, to) != '\0' || WinsByTaking(board, to, board.squares[std::size_t(from)], r.Side))
            squares.push_back(to);
    }
    return squares;
}

// Whether the side, were it to move again on `board`, would win material by
// a capture (a piece worth 3 or more, undefended or bigger than the taker) or
// by a check that also attacks such a piece; the piece on `waiting` aside.
bool WinsOnTheSpot(const TBoard& board, int side, int waiting)
{
    for (const QString& m : LegalMoves(board, side, QString())) {
        const int from = SquareIndex(*SquareAt(m, 0)), to = SquareIndex(*SquareAt(m, 2));
        const char mover = board.squares[std::size_t(from)];
        const auto wins = [&](const TBoard& b, int square) { return square != waiting && WinsByTaking(b, square, mover, side); };
        if (wins(board, to))
            return true;
        TBoard after = board;
        ApplyMove(m, after);
        if (!KingInCheck(after, side ^ 1))
            continue;
        for (int s : AttackedSquares(after, to))
            if (wins(after, s))
                return true;
    }
    return false;
}

// A quiet half-move with a threat the other side has to answer: the side
// would win material (besides the piece waiting on `waiting`) were it to
// move again, could not before the move, and can no longer after the answer.
// A piece that steps out of an attack is escaping, not threatening, and an
// answer that gives check or takes is no answer to the threat.
bool Threatens(const TReplay& r, int i, int waiting)
{
    if (i + 1 >= r.Count() || !Attackers(r.Boards[std::size_t(i)], r.From(i), r.Side ^ 1).empty() ||
        KingInCheck(r.After(i + 1), r.Side) || CapturedAt(r, i + 1) != '\0')
        return false;
    return !WinsOnTheSpot(r.Boards[std::size_t(i)], r.Side, waiting) && WinsOnTheSpot(r.After(i), r.Side, waiting) &&
           !WinsOnTheSpot(r.After(i + 1), r.Side, waiting);
}

// A forcing move, or a threat answered, played before an expected capture,
// which still comes: every half-move of the side until then is forcing too,
// and the piece waits.
void IntermediateMove(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const bool forcing = Forcing(r, i);
    for (int q : ExpectedCaptures(r, i)) {
        if (!forcing && !Threatens(r, i, q))
            continue;
        const char waiting = r.At(i, q);
        if (r.To(i) == q)
            continue;
        for (int k = i + 2; k < r.Count() && r.At(k, q) == waiting; k += 2) {
            if (r.To(k) == q) {
                if (Pays(r, i))
                    out.push_back(Make(r, TMotifKind::IntermediateMove, i, r.After(i).squares[std::size_t(r.To(i))], r.To(i), {q},
                                       r.Boards[std::size_t(i)]));
                return;
            }
            if (!Forcing(r, k))
                break;
        }
    }
}

// A forcing half-move that pulls a defender off: the piece that answers it
// guarded (or stood in the way to) the square the side then wins on.
void Deflection(const TReplay& r, int i, std::vector<TMotif>& out)
{
    if (i + 2 >= r.Count())
        return;
    const TBoard& mid = r.After(i);
    const int opp = r.Side ^ 1;
    const bool forcing = Forcing(r, i);
    const int d = r.From(i + 1), y = r.From(i + 2), t = r.To(i + 2);
    const char defender = mid.squares[std::size_t(d)];
    // Taking the defender where it went is the exchange, and checking a king
    // there is attraction; a king is deflected only by taking, not by stepping out of check.
    const bool takes = CapturedAt(r, i + 1) != '\0';
    const bool hitsItThere = (defender | 0x20) == 'k' && Attacks(r.After(i + 2), t, r.To(i + 1)) &&
                             PieceValue(CapturedAt(r, i + 2)) < 3;
    if (!forcing || t == r.To(i + 1) || hitsItThere ||
        ((defender | 0x20) == 'k' && !takes))
        return;
    // The other guards of the square do not count when they are kings the
    // side's other pieces keep off it.
    std::vector<int> guards = Attackers(mid, t, opp);
    const std::vector<int> others = Attackers(mid, t, r.Side);
    const bool covered = std::any_of(others.begin(), others.end(), [y](int a) { return a != y; });
    std::erase_if(guards, [&](int g) { return covered && (mid.squares[std::size_t(g)] | 0x20) == 'k'; });
    const bool guarded = guards.size() == 1 && guards.front() == d;
    const std::vector<int> path = Between(y, t);
    const bool blocked = guards.empty() && std::find(path.begin(), path.end(), d) != path.end();
    if (!guarded && !blocked)
        return;
    const bool mates = EndsInMate(r) && r.Count() - 1 == i + 2;
    const bool wins = PieceValue(CapturedAt(r, i + 2)) >= 3 || KingInCheck(r.After(i + 2), opp);
    if (!mates && !(wins && Pays(r, i)))
        return;
    out.push_back(Make(r, TMotifKind::Deflection, i, defender, d, {r.To(i + 1), t}, mid));
}

// Whether the pawn on `square` after `ply` goes on to queen (or promote) in
// the line before the other side takes it.
bool Promotes(const TReplay& r, int ply, int square)
{
    int at = square;
    for (int k = ply + 1; k < r.Count(); ++k) {
        if (r.Mover(k) != r.Side && r.To(k) == at)
            return false;
        if (r.Mover(k) == r.Side && r.From(k) == at) {
            if (r.Moves[k].size() >= 5)
                return true;
            at = r.To(k);
        }
    }
    return false;
}

// A sacrifice taken by the piece that stood in front of a pawn of the side:
// the pawn steps into the square it left and goes on to promote.
void BlockerDeflected(const TReplay& r, int i, std::vector<TMotif>& out)
{
    if (i + 2 >= r.Count() || r.To(i + 1) != r.To(i))
        return;
    const int d = r.From(i + 1), pawn = r.From(i + 2);
    const char given = r.After(i).squares[std::size_t(r.To(i))];
    if ((r.At(i + 2, pawn) | 0x20) != 'p' || r.To(i + 2) != d || pawn / 8 != d / 8 ||
        PieceValue(given) <= PieceValue(CapturedAt(r, i)) || !Promotes(r, i + 2, d) || !Pays(r, i))
        return;
    out.push_back(Make(r, TMotifKind::Deflection, i, r.After(i).squares[std::size_t(d)], d, {r.To(i + 1), d}, r.After(i)));
}

// A sacrifice taken by a piece that is then hit where it stands.
void Attraction(const TReplay& r, int i, std::vector<TMotif>& out)
{
    if (i + 2 >= r.Count())
        return;
    const int a = r.To(i);
    const char given = r.After(i).squares[std::size_t(a)];
    if (r.To(i + 1) != a || PieceValue(given) <= PieceValue(CapturedAt(r, i)))
        return;
    // The lured piece is hit where it went: the king checked, or the piece forked.
    const char lured = r.After(i + 1).squares[std::size_t(a)];
    bool hit = (lured | 0x20) == 'k' ? KingInCheck(r.After(i + 2), r.Side ^ 1) : false;
    if (!hit) {
        std::vector<TMotif> forks;
        Fork(r, i + 2, forks);
        hit = !forks.empty() && std::find(forks.front().Targets.begin(), forks.front().Targets.end(), a) != forks.front().Targets.end();
    }
    if (!hit || !Pays(r, i))
        return;
    out.push_back(Make(r, TMotifKind::Attraction, i, r.After(i + 1).squares[std::size_t(a)], a, {r.From(i + 1)}, r.After(i + 1)));
}

// A capture the one defender may not take back: taking back would leave
// another piece it alone guards to be taken. Read where the line shows the
// capture kept (no taking back), by playing the taking back on a copy.
void OverloadedPiece(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const int q = r.To(i), opp = r.Side ^ 1;
    if (CapturedAt(r, i) == '\0' || (i + 1 < r.Count() && r.To(i + 1) == q) || !Pays(r, i))
        return;
    const TBoard& after = r.After(i);
    const std::vector<int> guards = Attackers(after, q, opp);
    if (guards.size() != 1)
        return;
    const int d = guards.front();
    const QString retake = IndexName(d) + IndexName(q);
    if (!IsLegalMove(after, retake, opp, r.Moves[i]))
        return;
    TBoard taken = after;
    ApplyMove(retake, taken);
    for (int y = 0; y < 64; ++y) {
        const char piece = after.squares[std::size_t(y)];
        if (y == q || piece == '\0' || SideOf(piece) != opp || PieceValue(piece) < 3 || (piece | 0x20) == 'k')
            continue;
        const std::vector<int> yGuards = Attackers(after, y, opp);
        if (yGuards.size() != 1 || yGuards.front() != d || !Attackers(taken, y, opp).empty())
            continue;
        for (int by : Attackers(taken, y, r.Side)) {
            const QString take = IndexName(by) + IndexName(y);
            if (IsLegalMove(taken, take, r.Side, retake)) {
                out.push_back(Make(r, TMotifKind::OverloadedPiece, i, after.squares[std::size_t(d)], d, {q, y}, after));
                return;
            }
        }
    }
}

void RemovingDefender(const TReplay& r, int i, std::vector<TMotif>& out)
{
    if (i + 2 >= r.Count() || CapturedAt(r, i) == '\0')
        return;
    const TBoard& before = r.Boards[std::size_t(i)];
    const int d = r.To(i), opp = r.Side ^ 1, t = r.To(i + 2);
    const char target = before.squares[std::size_t(t)];
    if (target == '\0' || SideOf(target) != opp || t == d || r.At(i + 2, t) != target)
        return;
    const std::vector<int> guards = Attackers(before, t, opp);
    if (guards.size() != 1 || guards.front() != d || Attackers(before, t, r.Side).empty() || !Pays(r, i))
        return;
    out.push_back(Make(r, TMotifKind::RemovingDefender, i, before.squares[std::size_t(d)], d, {t}, before));
}

void Promotion(const TReplay& r, int i, std::vector<TMotif>& out)
{
    const QString& m = r.Moves[i];
    if (m.size() < 5 || (r.At(i, r.From(i)) | 0x20) != 'p')
        return;
    const TMotifKind kind = m[4].toLower() == QLatin1Char('q') ? TMotifKind::Promotion : TMotifKind::Underpromotion;
    out.push_back(Make(r, kind, i, r.After(i).squares[std::size_t(r.To(i))], r.To(i), {}, r.After(i)));
}

void Material(const TReplay& r, std::vector<TMotif>& out)
{
    const int n = r.Count();
    // A line that ends on a capture may end in the middle of an exchange: its count is not settled.
    if (n == 0 || CapturedAt(r, n - 1) != '\0' || EndsInMate(r) || MatedAtEnd(r))
        return;
    const int gain = GainFrom(r, 0);
    if (gain < 1)
        return;
    int won = n - 1;
    while (won > 0 && Balance(r.Boards[std::size_t(won)], r.Side) - Balance(r.Boards[0], r.Side) >= gain)
        --won;
    TMotif m = Make(r, TMotifKind::Material, won, '\0', r.To(won), {}, r.After(won));
    m.Count = gain;
    out.push_back(m);
}

}  // namespace

std::vector<TMotif> ReadMotifs(const TMotifLine& line)
{
    TReplay r;
    r.Side = line.Side;
    r.LastCoord = line.LastCoord;
    r.LastTaken = line.LastTaken;
    r.Boards.push_back(line.Start);
    QString last = line.LastCoord;
    for (const QString& coord : line.Moves) {
        const int side = line.Side ^ int(r.Moves.size() & 1);
        if (!SquareAt(coord, 0) || !SquareAt(coord, 2) || !IsLegalMove(r.Boards.back(), coord, side, last))
            break;
        TBoard next = r.Boards.back();
        ApplyMove(coord, next);
        r.Boards.push_back(next);
        r.Moves << coord;
        last = coord;
    }
    std::vector<TMotif> out;
    for (int i = 0; i < r.Count(); i += 2) {
        DoubleCheck(r, i, out);
        Fork(r, i, out);
        Skewer(r, i, out);
        Pin(r, i, out);
        Discovered(r, i, out);
        Deflection(r, i, out);
        BlockerDeflected(r, i, out);
        Attraction(r, i, out);
        RemovingDefender(r, i, out);
        OverloadedPiece(r, i, out);
        TrappedPiece(r, i, out);
        HangingPiece(r, i, out);
        IntermediateMove(r, i, out);
        Promotion(r, i, out);
    }
    Mate(r, out);
    Material(r, out);
    std::stable_sort(out.begin(), out.end(), [](const TMotif& a, const TMotif& b) {
        return a.Ply != b.Ply ? a.Ply < b.Ply : a.Kind < b.Kind;
    });
    return out;
}

QString MotifKindName(TMotifKind kind)
{
    static const char* const names[] = {"mate",        "doubleCheck",      "fork",          "skewer",
                                        "pin",         "discoveredCheck",  "discoveredAttack", "deflection",
                                        "attraction",  "removingDefender", "overloadedPiece", "trappedPiece",  "hangingPiece",
                                        "intermediateMove", "underpromotion", "promotion",  "material"};
    return QLatin1String(names[std::size_t(kind)]);
}

const TMotif* FindMotif(const std::vector<TMotif>& motifs, TMotifKind kind)
{
    for (const TMotif& m : motifs)
        if (m.Kind == kind)
            return &m;
    return nullptr;
}

const TMotif* LeadingMotif(const std::vector<TMotif>& motifs)
{
    // A tactic further on belongs to a later move more than to this one; a
    // piece left hanging is taken at once or it is not what the move is about.
    for (const TMotif& m : motifs)
        if (m.Kind != TMotifKind::Mate && m.Kind != TMotifKind::Material && m.Ply <= 2 &&
            (m.Kind != TMotifKind::HangingPiece || m.Ply == 0))
            return &m;
    return nullptr;
}
