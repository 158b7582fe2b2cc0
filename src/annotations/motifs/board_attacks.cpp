/*
 * Works out which squares pieces attack and builds on that for exchanges, king location, shared
 * lines and captures. AttackedSquares walks each piece's moves; Attacks searches its result,
 * Attackers asks that of the pieces of one side, and ExchangeGain calls Attackers again after each
 * capture it plays. Squares travel as indexes from 0 to 63, file times 8 plus a rank counted from
 * 0, and nothing is kept between calls.
 */
#include "annotations/motifs/board_attacks.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "chess/square.h"

int SquareIndex(const TSquare& square) { return int(TBoard::Index(square.File, square.Rank)); }

// Index 28 gives file 28 / 8 = 3 and rank 28 % 8 + 1 = 5, so d5.
TSquare SquareOfIndex(int index) { return {char('a' + index / 8), index % 8 + 1}; }

QString IndexName(int index)
{
    const TSquare s = SquareOfIndex(index);
    return SquareName(s.File, s.Rank);
}

int PieceValue(char piece)
{
    // Setting bit 0x20 folds both colours to lower case; an empty square becomes a space and falls
    // through to 0.
    switch (piece | 0x20) {
    case 'p': return 1;
    case 'n':
    case 'b': return 3;
    case 'r': return 5;
    case 'q': return 9;
    case 'k': return 100;
    default: return 0;
    }
}

namespace {

constexpr int kKnight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

bool OnBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

bool Slides(char piece, int df, int dr)
{
    const char p = char(piece | 0x20);
    const bool diagonal = df != 0 && dr != 0;
    return p == 'q' || (p == 'b' && diagonal) || (p == 'r' && !diagonal);
}

}  // namespace

std::vector<int> AttackedSquares(const TBoard& board, int from)
{
    std::vector<int> out;
    const char piece = board.squares[std::size_t(from)];
    const int f = from / 8, r = from % 8;
    // The bounds test has to precede the packing: a rank of 8 or -1 would otherwise turn into a
    // square on a neighbouring file.
    const auto add = [&out](int file, int rank) {
        if (OnBoard(file, rank))
            out.push_back(file * 8 + rank);
    };
    switch (piece | 0x20) {
    case 'p': {
        // Only the two forward diagonals count, since a pawn does not attack the square it
        // advances to.
        const int dir = IsWhitePiece(piece) ? 1 : -1;
        add(f - 1, r + dir);
        add(f + 1, r + dir);
        break;
    }
    case 'n':
        for (const auto& d : kKnight)
            add(f + d[0], r + d[1]);
        break;
    case 'k':
        for (const auto& d : kNeighbourSteps)
            add(f + d[0], r + d[1]);
        break;
    case 'b':
    case 'r':
    case 'q':
        for (const auto& d : kNeighbourSteps) {
            if (!Slides(piece, d[0], d[1]))
                continue;
            for (int file = f + d[0], rank = r + d[1]; OnBoard(file, rank); file += d[0], rank += d[1]) {
                const int square = file * 8 + rank;
                // Added before the occupancy test, so the first piece met is included whichever
                // side owns it; that is how a piece guards its own.
                out.push_back(square);
                if (board.squares[std::size_t(square)] != '\0')
                    break;
            }
        }
        break;
    default: break;
    }
    return out;
}

bool Attacks(const TBoard& board, int from, int index)
{
    for (int s : AttackedSquares(board, from))
        if (s == index)
            return true;
    return false;
}

std::vector<int> Attackers(const TBoard& board, int index, int side)
{
    std::vector<int> out;
    for (int from = 0; from < 64; ++from) {
        const char piece = board.squares[std::size_t(from)];
        if (piece != '\0' && SideOf(piece) == side && from != index && Attacks(board, from, index))
            out.push_back(from);
    }
    return out;
}

int ExchangeGain(TBoard board, int square, int side)
{
    // The values each capture takes, in order; then, from the last back, a
    // side takes on only where what it wins beats stopping.
    std::vector<int> taken;
    for (int s = side; board.squares[std::size_t(square)] != '\0'; s ^= 1) {
        int taker = -1;
        // The strict comparison keeps the lowest index among equally cheap takers. Asking afresh
        // on each pass lets in pieces uncovered by the previous capture.
        for (int from : Attackers(board, square, s))
            if (taker < 0 || PieceValue(board.squares[std::size_t(from)]) < PieceValue(board.squares[std::size_t(taker)]))
                taker = from;
        if (taker < 0)
            break;
        const bool king = (board.squares[std::size_t(taker)] | 0x20) == 'k';
        if (king && !Attackers(board, square, s ^ 1).empty())
            break;
        // The value must be noted before the taker overwrites the square.
        taken.push_back(PieceValue(board.squares[std::size_t(square)]));
        board.squares[std::size_t(square)] = board.squares[std::size_t(taker)];
        board.squares[std::size_t(taker)] = '\0';
    }
    // A rook taking a pawn guarded by a pawn records 1, 5; from the back, max(0, 5 - 0) = 5, then
    // max(0, 1 - 5) = 0, so the capture is not begun.
    return std::accumulate(taken.rbegin(), taken.rend(), 0, [](int gain, int v) { return std::max(0, v - gain); });
}

int KingSquare(const TBoard& board, int side)
{
    const char king = side == 0 ? 'K' : 'k';
    for (int i = 0; i < 64; ++i)
        if (board.squares[std::size_t(i)] == king)
            return i;
    return -1;
}

std::pair<int, int> LineStep(int a, int b)
{
    const int df = b / 8 - a / 8, dr = b % 8 - a % 8;
    if (a == b || (df != 0 && dr != 0 && std::abs(df) != std::abs(dr)))
        return {0, 0};
    // From a1 (0) to c3 (18) both differences are 2, giving (1, 1).
    return {(df > 0) - (df < 0), (dr > 0) - (dr < 0)};
}

std::vector<int> Between(int a, int b)
{
    std::vector<int> out;
    const auto [sf, sr] = LineStep(a, b);
    // A zero step would never reach b, so unaligned or equal squares must leave here.
    if (sf == 0 && sr == 0)
        return out;
    // A step of (1, 1) adds 9 to the index: from a1 (0) to d4 (27) this yields 9 and 18.
    for (int s = a + sf * 8 + sr; s != b; s += sf * 8 + sr)
        out.push_back(s);
    return out;
}

char TakenBy(const TBoard& before, const QString& coord)
{
    if (CastlesLong(before, coord).has_value())
        return '\0';
    const char target = PieceAt(before, coord, 2), mover = PieceAt(before, coord, 0);
    if (target != '\0')
        return target;
    // A pawn that changes file onto an empty square takes en passant, so the piece taken is a pawn
    // of the other colour.
    if ((mover | 0x20) == 'p' && coord.size() >= 4 && coord[0] != coord[2])
        return IsWhitePiece(mover) ? 'p' : 'P';
    return '\0';
}
