#include "annotations/motifs/mate_patterns.h"

#include "annotations/motifs/board_attacks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The mating position as the patterns look at it.
struct TMate {
    const TBoard& Board;
    int Loser = 0, King = -1, Checker = -1;
    char Piece = '\0';  // the checker, lower case

    int Kf() const { return King / 8; }
    int Kr() const { return King % 8; }
    int Df() const { return Checker / 8 - Kf(); }
    int Dr() const { return Checker % 8 - Kr(); }
    int Home() const { return Loser == 0 ? 0 : 7; }
    // Whether a piece of the mated side stands on (file, rank); off the board is not.
    bool Own(int f, int r) const
    {
        if (f < 0 || f > 7 || r < 0 || r > 7)
            return false;
        const char x = Board.squares[std::size_t(f) * 8 + std::size_t(r)];
        return x != '\0' && SideOf(x) == Loser;
    }
    char KindAt(int square) const { return char(Board.squares[std::size_t(square)] | 0x20); }
    // Whether a piece of `kind` of the mating side guards `square`.
    bool GuardedBy(int square, char kind) const
    {
        const std::vector<int> guards = Attackers(Board, square, Loser ^ 1);
        return std::any_of(guards.begin(), guards.end(), [&](int g) { return KindAt(g) == kind; });
    }
    // The squares around the king its own pieces do not hold.
    std::vector<int> Flights() const
    {
        std::vector<int> squares;
        for (const auto& d : kNeighbourSteps) {
            const int f = Kf() + d[0], r = Kr() + d[1];
            if (f >= 0 && f <= 7 && r >= 0 && r <= 7 && !Own(f, r))
                squares.push_back(f * 8 + r);
        }
        return squares;
    }
};

bool Smothered(const TMate& m) { return m.Piece == 'n' && m.Flights().empty(); }

// A rook or queen along the king's first rank, the king shut in by its own
// pieces: two of the squares in front of it held by them (both, on the edge),
// the third taken.
bool BackRank(const TMate& m)
{
    if (m.Kr() != m.Home() || (m.Piece != 'r' && m.Piece != 'q') || m.Checker % 8 != m.Home())
        return false;
    const int forward = m.Loser == 0 ? 1 : -1;
    int own = 0, front = 0;
    for (int df = -1; df <= 1; ++df) {
        if (m.Kf() + df < 0 || m.Kf() + df > 7)
            continue;
        ++front;
        own += m.Own(m.Kf() + df, m.Kr() + forward);
    }
    return own >= 2 && own >= front - 1;
}

// A rook beside the king, one of them in the corner, the rook guarded by a knight.
bool Arabian(const TMate& m)
{
    const auto corner = [](int square) { return (square / 8 == 0 || square / 8 == 7) && (square % 8 == 0 || square % 8 == 7); };
    return (corner(m.King) || corner(m.Checker)) && m.Piece == 'r' && std::abs(m.Df()) + std::abs(m.Dr()) == 1 &&
           m.GuardedBy(m.Checker, 'n');
}

// A rook or queen along the edge file the king stands on, its own piece
// beside it towards the centre, a knight taking the squares on that next file.
bool Anastasia(const TMate& m)
{
    if ((m.Kf() != 0 && m.Kf() != 7) || (m.Piece != 'r' && m.Piece != 'q') || m.Df() != 0)
        return false;
    const int next = m.Kf() == 0 ? 1 : 6;
    const std::vector<int> flights = m.Flights();
    return m.Own(next, m.Kr()) &&
           std::any_of(flights.begin(), flights.end(), [&](int s) { return s / 8 == next && m.GuardedBy(s, 'n'); });
}

// A rook beside the king on its first rank, out of the corner, guarded by a
// bishop that takes a square from the king as well.
bool Opera(const TMate& m)
{
    const int file = m.Checker / 8;
    if (m.Piece != 'r' || m.Kr() != m.Home() || m.Dr() != 0 || std::abs(m.Df()) != 1 || file == 0 || file == 7)
        return false;
    const std::vector<int> flights = m.Flights();
    for (int bishop : Attackers(m.Board, m.Checker, m.Loser ^ 1))
        if (m.KindAt(bishop) == 'b' &&
            std::any_of(flights.begin(), flights.end(), [&](int s) { return s != m.Checker && Attacks(m.Board, bishop, s); }))
            return true;
    return false;
}

// A rook beside the king, guarded by a knight that a pawn guards.
bool Hook(const TMate& m)
{
    if (m.Piece != 'r' || std::abs(m.Df()) + std::abs(m.Dr()) != 1)
        return false;
    for (int knight : Attackers(m.Board, m.Checker, m.Loser ^ 1))
        if (m.KindAt(knight) == 'n' && m.GuardedBy(knight, 'p'))
            return true;
    return false;
}

// Mate by bishops: every square the king could go to taken by a bishop,
// two of them at least. Their lines cross (Boden) or run side by side (two
// bishops); empty when it is not such a mate.
QString BishopsMate(const TMate& m)
{
    if (m.Piece != 'b')
        return {};
    TBoard open = m.Board;  // the squares behind the king count as taken
    open.squares[std::size_t(m.King)] = '\0';
    const std::pair<int, int> check = LineStep(m.Checker, m.King);
    bool crossing = false, second = false;
    for (int s : m.Flights()) {
        bool bishop = false;
        for (int g : Attackers(open, s, m.Loser ^ 1)) {
            if (m.KindAt(g) != 'b')
                continue;
            bishop = true;
            if (g == m.Checker)
                continue;
            second = true;
            const std::pair<int, int> step = LineStep(g, s);
            crossing = crossing || (step != check && step != std::make_pair(-check.first, -check.second));
        }
        if (!bishop)
            return {};
    }
    if (!second)
        return {};
    return crossing ? QStringLiteral("boden") : QStringLiteral("doubleBishop");
}

// A queen next to the king diagonally; the two squares beside the king on
// the far side held by its own pieces.
bool Dovetail(const TMate& m)
{
    return m.Piece == 'q' && std::abs(m.Df()) == 1 && std::abs(m.Dr()) == 1 && m.Own(m.Kf() - m.Df(), m.Kr()) &&
           m.Own(m.Kf(), m.Kr() - m.Dr());
}

// A queen next to the king on its rank or file; the two squares diagonally
// behind the king held by its own pieces.
bool SwallowsTail(const TMate& m)
{
    if (m.Piece != 'q' || std::abs(m.Df()) + std::abs(m.Dr()) != 1)
        return false;
    const int bf = m.Kf() - m.Df(), br = m.Kr() - m.Dr();
    return m.Own(bf + m.Dr(), br + m.Df()) && m.Own(bf - m.Dr(), br - m.Df());
}

// A queen on the square in front of a king on its first rank (Lolli) or
// diagonally in front of it (Damiano), guarded by a pawn; empty when it is neither.
QString QueenAndPawn(const TMate& m)
{
    const int forward = m.Loser == 0 ? 1 : -1;
    if (m.Piece != 'q' || m.Kr() != m.Home() || m.Dr() != forward || std::abs(m.Df()) > 1 ||
        !m.GuardedBy(m.Checker, 'p'))
        return {};
    return m.Df() == 0 ? QStringLiteral("lolli") : QStringLiteral("damiano");
}

// A queen from two squares or more along a rank or file; the king's own
// pieces on both its sides across that line.
bool Epaulette(const TMate& m)
{
    if (m.Piece != 'q' || (m.Df() != 0 && m.Dr() != 0) || std::abs(m.Df()) + std::abs(m.Dr()) < 2)
        return false;
    const int across = m.Df() == 0 ? 1 : 0;  // along a file: the sides are on the rank
    return m.Own(m.Kf() + across, m.Kr() + (1 - across)) && m.Own(m.Kf() - across, m.Kr() - (1 - across));
}

}  // namespace

QString MatePattern(const TBoard& board, int loser)
{
    const int king = KingSquare(board, loser);
    if (king < 0)
        return {};
    const std::vector<int> checkers = Attackers(board, king, loser ^ 1);
    if (checkers.size() != 1)
        return {};
    const TMate m{board, loser, king, checkers.front(), char(board.squares[std::size_t(checkers.front())] | 0x20)};
    // The first name that fits: the plainer patterns go before those that need
    // more of the board (a bishops' mate fits none of the others).
    const struct {
        const char* name;
        bool (*fits)(const TMate&);
    } named[] = {{"smothered", Smothered}, {"arabian", Arabian}, {"backRank", BackRank},
                 {"anastasia", Anastasia}, {"opera", Opera},     {"hook", Hook},
                 {"dovetail", Dovetail},   {"swallowsTail", SwallowsTail}, {"epaulette", Epaulette}};
    for (const auto& pattern : named)
        if (pattern.fits(m))
            return QLatin1String(pattern.name);
    if (QString bishops = BishopsMate(m); !bishops.isEmpty())
        return bishops;
    return QueenAndPawn(m);
}
