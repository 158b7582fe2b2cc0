/*
 * Checks how boards are set up and changed by moves, how FEN is read, which moves are legal and
 * how a move is written in English and Russian notation. Most tests run over tables of small
 * positions: BoardWith turns a list such as "Ke1 Rh1" into a board, capitals being White, and a
 * move is given by coordinates such as e2e4. ApplyMove changes the board it is given, so a test
 * that needs the old position keeps a copy. Castling, en passant and promotion are worked out from
 * the coordinates and the pieces, and the cases come in near pairs that differ in one such detail.
 */
#include "chess/board.h"
#include "chess/apply_move.h"
#include "chess/fen.h"
#include "chess/legal_moves.h"
#include "chess/move.h"
#include "chess/move_notation.h"
#include "chess/san_writer.h"
#include "chess/san_forms.h"
#include "chess/square.h"
#include "test_util.h"

#include <gtest/gtest.h>

TEST(Board, SetupAndHistory)
{
    TPositionHistory h;
    // The first push into an empty history puts in the initial position.
    PushPosition(h);
    ASSERT_EQ(h.Positions.size(), 1u);
    const TBoard& b = h.Positions[0];
    EXPECT_EQ(b.at('e', 1), 'K');
    EXPECT_EQ(b.at('d', 8), 'q');
    for (char f = 'a'; f <= 'h'; ++f) {
        EXPECT_EQ(b.at(f, 2), 'P');
        for (int r = 3; r <= 6; ++r)
            EXPECT_EQ(b.at(f, r), '\0');
    }
    // The second push adds another board to play on. The move is then made on that one, and the
    // first must still equal the initial position.
    PushPosition(h);
    ASSERT_TRUE(ApplyMove(QStringLiteral("e2e4"), h.Positions[1]));
    EXPECT_EQ(h.Positions[0], InitialBoard());
    EXPECT_EQ(h.Positions[1].at('e', 4), 'P');
}

struct ApplyCase {
    const char* before;
    const char* coord;
    const char* after;  // the whole resulting board
};

class ApplyMoveTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyMoveTest, LeavesTheRightPieces)
{
    TBoard board = BoardWith(GetParam().before);
    ASSERT_TRUE(ApplyMove(QString::fromLatin1(GetParam().coord), board));
    // Whole boards are compared, so a piece left behind or removed by mistake fails the case as
    // surely as a wrong destination.
    EXPECT_EQ(board, BoardWith(GetParam().after)) << GetParam().coord;
}

// A king going two files brings its rook along, while a rook on the same squares moves alone. A
// pawn going diagonally to an empty square removes the pawn beside it, but with d6 occupied it
// takes there and d5 stays. A pawn reaching the last rank without a letter becomes a queen of its
// own colour; a king arriving there does not change.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyMoveTest,
    ::testing::Values(ApplyCase{"Ke1 Rh1", "e1g1", "Kg1 Rf1"}, ApplyCase{"Re1 Rh1", "e1g1", "Rg1 Rh1"},
                      ApplyCase{"ke8 ra8", "e8c8", "kc8 rd8"}, ApplyCase{"Ke1 Ra1", "e1c1", "Kc1 Rd1"},
                      ApplyCase{"ke8 rh8", "e8g8", "kg8 rf8"}, ApplyCase{"Pe5 pd5", "e5d6", "Pd6"},
                      ApplyCase{"pd4 Pe4", "d4e3", "pe3"}, ApplyCase{"Pe5 pd6 pd5", "e5d6", "Pd6 pd5"},
                      ApplyCase{"Pe7", "e7e8q", "Qe8"}, ApplyCase{"Pe7", "e7e8n", "Ne8"},
                      ApplyCase{"pd2", "d2d1r", "rd1"}, ApplyCase{"Pe7", "e7e8", "Qe8"},
                      ApplyCase{"pb2", "b2b1", "qb1"}, ApplyCase{"Kg7", "g7g8", "Kg8"},
                      ApplyCase{"Pe7 rd8", "e7d8n", "Nd8"}, ApplyCase{"Ng1 pf3", "g1f3", "Nf3"}));

TEST(Board, MalformedMoveLeavesBoardUntouched)
{
    // The texts fail for different reasons: too short or too long, a file or rank off the board, a
    // target that is no square, a promotion to a king, and a promotion letter in upper case.
    for (const char* bad : {"", "e2", "e2e", "e2e4qq", "i2e4", "e9e4", "e2exq", "e7e8k", "e2e4Q"}) {
        // A fresh board for each text keeps one wrongly accepted move from spoiling the cases
        // after it.
        TBoard board = InitialBoard();
        EXPECT_FALSE(ApplyMove(QString::fromLatin1(bad), board)) << bad;
        EXPECT_EQ(board, InitialBoard()) << bad;
    }
}

// A move's text with a letter outside ASCII names no square, even where the
// letter's low byte is a file's ("ť" is U+0165, "e" is 0x65).
TEST(Board, SquaresAreReadFromAsciiOnly)
{
    EXPECT_TRUE(SquareAt(u"e4", 0).has_value());
    EXPECT_FALSE(SquareAt(u"\u01654", 0).has_value());
    EXPECT_FALSE(WrittenAs(QStringLiteral("e2e4"), InitialBoard(), QString::fromUtf16(u"\u01652\u01654")));
}

TEST(SanForms, ExamplesVerbatim)
{
    // Exact comparison fixes the order of the forms too. Four spellings of g1f3, with no origin,
    // the full square, the file or the rank, are repeated with "+" and "#", which makes twelve.
    const TBoard start = InitialBoard();
    EXPECT_EQ(SanForms(QStringLiteral("g1f3"), start),
              QStringLiteral("|Nf3|Ng1f3|Ngf3|N1f3|Nf3+|Ng1f3+|Ngf3+|N1f3+|Nf3#|Ng1f3#|Ngf3#|N1f3#|"));
    EXPECT_EQ(SanForms(QStringLiteral("e2e4"), start),
              QStringLiteral("|e4|e2e4|ee4|2e4|e4+|e2e4+|ee4+|2e4+|e4#|e2e4#|ee4#|2e4#|"));
    EXPECT_EQ(SanForms(QStringLiteral("e4d5"), BoardWith("Pe4 pd5")),
              QStringLiteral(
                  "|exd5|ee4xd5|eexd5|e4xd5|exd5+|ee4xd5+|eexd5+|e4xd5+|exd5#|ee4xd5#|eexd5#|e4xd5#|"));
    // The spellings with "=" come first, then those without. The bare "e8" stands once and takes
    // no check sign.
    EXPECT_EQ(SanForms(QStringLiteral("e7e8q"), BoardWith("Pe7")),
              QStringLiteral("|e8=Q|e8=Q+|e8=Q#|e8|e8Q|e7e8Q|ee8Q|7e8Q|e8Q+|e7e8Q+|ee8Q+|7e8Q+|e8Q#|e7e8Q#|ee8Q#|7e8Q#|"));
}

struct FormCase {
    const char* board;
    const char* coord;
    const char* san;
    // Whether san is expected among the forms; false marks a spelling that must be refused.
    bool member;
};

class SanMembershipTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(SanMembershipTest, RecognisesTheWrittenMove)
{
    const FormCase& c = GetParam();
    const QString forms = SanForms(QString::fromLatin1(c.coord), BoardWith(c.board));
    // The bars on both sides make this a match of a whole form. Without them "e8" would be found
    // inside "e8Q", and "Nf3" inside "Nf3+".
    EXPECT_EQ(forms.contains(QLatin1Char('|') + QString::fromLatin1(c.san) + QLatin1Char('|')), c.member)
        << c.coord << " " << c.san << " in " << forms.toStdString();
}

// A pawn's diagonal move counts as a capture even with the target empty, a knight's needs a piece
// there. Castling is known as O-O or 0-0 but not as Kg1, while the rook on the same squares keeps
// its ordinary forms. A missing promotion letter stands for a queen alone, so "e8" is refused for
// e7e8n. Signs such as "!" are not part of a form.
INSTANTIATE_TEST_SUITE_P(
    Cases, SanMembershipTest,
    ::testing::Values(FormCase{"Pe2", "e2e4", "e4!", false}, FormCase{"Pe5", "e5d6", "exd6", true},
                      FormCase{"Ng1", "g1f3", "Nxf3", false}, FormCase{"Ke1 Rh1", "e1g1", "O-O", true},
                      FormCase{"Ke1 Rh1", "e1g1", "Kg1", false}, FormCase{"Re1", "e1g1", "Rg1", true},
                      FormCase{"Re1", "e1g1", "Re1g1", true}, FormCase{"ke8", "e8c8", "0-0-0#", true},
                      FormCase{"Ke1", "e1g1", "0-0#", true}, FormCase{"Pe7", "e7e8q", "e8Q", true},
                      FormCase{"Pe7", "e7e8q", "e8", true}, FormCase{"Pe7", "e7e8q", "e8=Q+", true},
                      FormCase{"Pe7", "e7e8n", "e8=N", true}, FormCase{"Pe7", "e7e8q", "e8=N", false},
                      FormCase{"Pe7", "e7e8n", "e8", false}, FormCase{"Ng1 Ne1", "g1f3", "Ngf3", true},
                      FormCase{"Pe7 rd8", "e7d8q", "exd8=Q+", true}));

struct NotationCase {
    const char* board;
    const char* san;
    const char* coord;
    const char* notation;  // UTF-8
};

class NotationTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(NotationTest, WritesLongRussianNotation)
{
    const NotationCase& c = GetParam();
    // The word "start" selects the initial position; other entries are piece lists.
    const TBoard board = QLatin1String(c.board) == QLatin1String("start") ? InitialBoard() : BoardWith(c.board);
    EXPECT_EQ(MoveNotation(QString::fromLatin1(c.san), QString::fromLatin1(c.coord), board), Q(c.notation));
}

// A capture is seen from a piece on the target or from the "x" in the text: e5d6 to an empty
// square is a capture with "exd6" and a plain move without text. With text present the check or
// mate sign comes from it, as in the cases with no black king on the board. Castling drops the
// sign, so "O-O+" gives 0-0.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotationTest,
    ::testing::Values(NotationCase{"start", "", "g1f3", "Кg1-f3"}, NotationCase{"start", "", "e2e4", "e2-e4"},
                      NotationCase{"Pe4 pd5", "", "e4d5", "e4xd5"}, NotationCase{"Pe4", "exd5", "e4d5", "e4xd5"},
                      NotationCase{"Qd1 rd8", "Qxd8#", "d1d8", "Фd1xd8#"},
                      NotationCase{"Qd1 rd8", "Qxd8+", "d1d8", "Фd1xd8+"},
                      NotationCase{"Pe7", "", "e7e8q", "e7-e8Ф"}, NotationCase{"Pe7 rd8", "", "e7d8n", "e7xd8К"},
                      NotationCase{"Ke1", "O-O+", "e1g1", "0-0"}, NotationCase{"Re1", "", "e1g1", "Лe1-g1"},
                      NotationCase{"Pe5", "exd6", "e5d6", "e5xd6"}, NotationCase{"Pe5", "", "e5d6", "e5-d6"},
                      NotationCase{"Ke1", "", "e1e2", "Крe1-e2"}, NotationCase{"ke8", "", "e8c8", "0-0-0"},
                      NotationCase{"Ke1 nd2", "Kxd2+", "e1d2", "Крe1xd2+"},
                      NotationCase{"Bc1", "", "c1h6", "Сc1-h6"},
                      // A move of the engine's line has no text: its check is the board's.
                      NotationCase{"Qd1 ke8", "", "d1d7", "Фd1-d7+"}, NotationCase{"Pb7 ke8", "", "b7b8q", "b7-b8Ф+"}));

TEST(Move, ShortStringsAreCut)
{
    TMove m;
    // San has room for six characters: "exd8=Q+" has seven and loses its sign, while "O-O-O+" fits
    // exactly. Coord has room for five, enough for a move with a promotion letter.
    m.San = QStringLiteral("exd8=Q+");
    EXPECT_EQ(m.San.str(), QStringLiteral("exd8=Q"));
    m.San = QStringLiteral("O-O-O+");
    EXPECT_EQ(m.San.str(), QStringLiteral("O-O-O+"));
    m.Coord = QStringLiteral("e7e8qx");
    EXPECT_EQ(m.Coord.str(), QStringLiteral("e7e8q"));
}

TEST(Fen, StrictReading)
{
    struct Case {
        const char* fen;
        const char* error;  // a part of the message; nullptr for a valid position
    };
    // Counts of pieces are weighed against missing pawns. Four queens beside eight pawns are
    // refused, as three would have to be promoted pawns, while seven queens with no pawns are
    // possible. A check is refused when it is given by the side to move, or when three pieces give
    // it at once.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", nullptr},
        {"8/8/1KP5/3r4/8/8/8/k7 w - - 0 1", nullptr},
        {"rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3", nullptr},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0", "шесть полей"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", "восемь горизонталей"},
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "не восемь полей"},
        {"rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "знак «9»"},
        {"rnbq1bnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQ - 0 1", "ровно один король"},
        {"4k3/8/8/8/8/8/8/4K2P w - - 0 1", "пешка на 1-й"},
        {"4k3/8/8/8/8/8/8/4K3 x - - 0 1", "очередь хода"},
        {"4k3/8/8/8/8/8/8/4K3 w KK - 0 1", "права на рокировку"},
        {"4k3/8/8/8/8/8/8/4K3 w Kx - 0 1", "права на рокировку"},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e6 0 1", "взятия на проходе"},
        {"4k3/8/8/8/8/8/8/4K3 w - - -1 1", "счётчик полуходов"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", nullptr},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 -1", "номер хода"},
        {"4k3/8/8/8/8/8/8/4KR2 w - - 0 1", nullptr},
        {"4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", "под шахом"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRQ w KQkq - 0 1", "больше восьми полей"},
        {"4k3/pppppppp/p7/8/8/8/8/4K3 w - - 0 1", "9 пешек"},
        {"4k3/8/8/8/8/8/PPPPPPPP/QQQQK3 w - - 0 1", "столько не бывает"},
        {"4k3/8/8/8/8/8/8/QQQQKQQQ w - - 0 1", nullptr},
        {"k7/8/8/8/8/8/8/R1B1K3 b - - 0 1", nullptr},
        {"k7/8/1N6/3B4/8/8/8/R3K3 b - - 0 1", "трёх фигур"},
    };
    for (const Case& c : cases) {
        const TResult<TFenPosition> p = ParseFen(QString::fromLatin1(c.fen));
        // A null error means the position has to be accepted; the other rows have to fail with a
        // message containing the given part, so a refusal for the wrong reason is caught.
        if (c.error == nullptr) {
            EXPECT_TRUE(p.Ok()) << c.fen << ": " << p.Error().toStdString();
        } else {
            ASSERT_FALSE(p.Ok()) << c.fen;
            EXPECT_TRUE(p.Error().contains(Q(c.error))) << c.fen << ": " << p.Error().toStdString();
        }
    }
    EXPECT_EQ(ParseFen(QStringLiteral("4k3/8/8/8/8/8/8/4K3 w - - 0 0")).Value().Text,
              QStringLiteral("4k3/8/8/8/8/8/8/4K3 w - - 0 1")) << "move 0 is read and passed on as move 1";
    // The standard start read from FEN has to give the same board as InitialBoard, which ties the
    // two ways of setting up together.
    const TFenPosition start = ParseFen(QString::fromLatin1(kStandardStartFen)).Value();
    EXPECT_TRUE(start.DroppedCastling.isEmpty());
    EXPECT_EQ(start.Board, InitialBoard());
    EXPECT_EQ(start.MoveNumber, 1);
}

// Castling rights the pieces cannot have are dropped, as other readers do,
// and named; the engine gets the position without them.
TEST(Fen, CastlingRightsThatNoLongerFitAreDropped)
{
    struct Case {
        const char* fen;
        // Chooses the reading of the rights: with it on, letters of rook files such as H and b are
        // understood as well as KQkq.
        bool chess960;
        const char* dropped;
        const char* text;  // the position as the engine gets it
    };
    // A right goes when no rook stands on the needed side. With White's king on c1 and a single
    // rook on b1, K is dropped and Q stays; Black's king on g8 and rook on b8 lose k in the same
    // way. Rights that stay keep the letters they were written with, so H is not turned into K.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w K - 0 1", false, "K", "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"r3k3/8/8/8/8/8/8/R3K2R w KQkq - 3 20", false, "k", "r3k3/8/8/8/8/8/8/R3K2R w KQq - 3 20"},
        {"rnbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", false, "k",
         "rnbqkbn1/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQq - 0 1"},
        {"1r4k1/8/8/8/8/8/8/1RK4R w Hh - 0 1", true, "h", "1r4k1/8/8/8/8/8/8/1RK4R w H - 0 1"},
        {"1r4k1/8/8/8/8/8/8/1RK5 w KQkq - 0 1", true, "Kk", "1r4k1/8/8/8/8/8/8/1RK5 w Qq - 0 1"},
        {"1r4k1/8/8/8/8/8/8/1RK4R w HBb - 0 1", true, "", "1r4k1/8/8/8/8/8/8/1RK4R w HBb - 0 1"},
    };
    for (const Case& c : cases) {
        const TResult<TFenPosition> p = ParseFen(QString::fromLatin1(c.fen), c.chess960);
        ASSERT_TRUE(p.Ok()) << c.fen << ": " << p.Error().toStdString();
        EXPECT_EQ(p.Value().DroppedCastling, QString::fromLatin1(c.dropped)) << c.fen;
        EXPECT_EQ(p.Value().Text, QString::fromLatin1(c.text)) << c.fen;
    }
}

// Chess960 castling as engines write it: the king onto its own rook.
TEST(Chess960, CastlingByTheKingOntoItsRook)
{
    // Here the king stands beside one rook and far from the other, so c1b1 is long castling and
    // c1h1 short, though the king does not go two files.
    TBoard board = BoardWith("Rb1 Kc1 Rh1 kg8 rh8");
    EXPECT_EQ(MoveNotation(QString(), QStringLiteral("c1b1"), board), QStringLiteral("0-0-0"));
    EXPECT_TRUE(SanForms(QStringLiteral("c1h1"), board).contains(QStringLiteral("|O-O|")));
    TBoard after = board;
    ASSERT_TRUE(ApplyMove(QStringLiteral("c1b1"), after));
    // Both pieces end on the usual squares, c1 and d1. The king is there already, so just the rook
    // moves, and nothing is captured on b1.
    EXPECT_EQ(after, BoardWith("Kc1 Rd1 Rh1 kg8 rh8"));
    after = board;
    ASSERT_TRUE(ApplyMove(QStringLiteral("g8h8"), after));
    // Short castling for Black works alike: the king stays on g8 and the rook goes from h8 to f8.
    EXPECT_EQ(after, BoardWith("Rb1 Kc1 Rh1 kg8 rf8"));

    EXPECT_TRUE(ParseFen(QStringLiteral("1r4k1/8/8/8/8/8/8/1RK4R w HBb - 0 1"), true).Ok());
    // The classic letters are accepted in Chess960 mode too, when a rook stands on the side they
    // name.
    EXPECT_TRUE(ParseFen(QStringLiteral("1r4kr/8/8/8/8/8/8/1RK4R w KQk - 0 1"), true).Ok());
    EXPECT_FALSE(ParseFen(QStringLiteral("1r4k1/8/8/8/8/8/8/1RK4R w HB - 0 1"), false).Ok()) << "letters only in Chess960";
}

namespace {

// Leaf count of the legal-move tree `depth` plies deep (castling aside).
std::uint64_t Perft(const TBoard& board, int side, const QString& lastCoord, int depth)
{
    // The last move is passed along because en passant cannot be seen from the board: the same
    // pawns may or may not be takeable, depending on what was just played.
    const QStringList moves = LegalMoves(board, side, lastCoord);
    // At the last ply the moves are counted without being played. The depth has to be at least 1,
    // since a call with 0 would step past this stop.
    if (depth == 1)
        return std::uint64_t(moves.size());
    std::uint64_t leaves = 0;
    for (const QString& coord : moves) {
        // Each branch plays on its own copy, so the next move in the list starts from the same
        // board.
        TBoard next = board;
        ApplyMove(coord, next);
        // The side flips between 0 and 1, and the move just made becomes the last move of the next
        // level.
        leaves += Perft(next, 1 - side, coord, depth - 1);
    }
    return leaves;
}

}  // namespace

// The published counts of positions where castling cannot happen within the
// depth: en passant (the last move allows it), promotions and pins are all counted.
TEST(LegalMoves, PerftCounts)
{
    struct Case {
        const char* fen;
        std::vector<std::uint64_t> counts;  // depth 1, 2, ...
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {20, 400, 8902, 197281}},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", {14, 191, 2812, 43238}},
        {"n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1", {24, 496, 9483, 182838}},
    };
    for (const Case& c : cases) {
        const TResult<TFenPosition> p = ParseFen(QString::fromLatin1(c.fen), false);
        ASSERT_TRUE(p) << c.fen;
        // counts[0] is for depth 1, hence the d + 1. The search starts with an empty last move, so
        // no en passant is possible at the root.
        for (std::size_t d = 0; d < c.counts.size(); ++d)
            EXPECT_EQ(Perft(p.Value().Board, p.Value().SideToMove, QString(), int(d + 1)), c.counts[d])
                << c.fen << " depth " << d + 1;
    }
}

// English SAN from a move's form: disambiguation by legal moves only, the
// check sign from the board, en passant a capture even without the game's "x".
TEST(Notation, WritesEnglishSan)
{
    struct Case {
        const char* pieces;
        const char* san;  // the game's text, or empty for an engine's move
        const char* coord;
        const char* expected;
    };
    // The origin is added just as far as needed: the file for Rad1, the rank for N2d4 as both
    // knights stand on the c-file, and the full square for Qa1b2, where one queen shares the file
    // and another the rank. In Ne4 the knight on c3 is pinned by the bishop on b4 and does not
    // count as a rival. Qd8# keeps the sign of the game's text, although on this board the king
    // could take the queen.
    const Case cases[] = {
        {"Ke1 ke8 Ng1", "", "g1f3", "Nf3"},
        {"Ke1 ke8 Pe4 pd5", "", "e4d5", "exd5"},
        {"Ke2 ke8 Ra1 Rh1", "", "a1d1", "Rad1"},
        {"Ke1 ke8 Nc2 Nc6", "", "c2d4", "N2d4"},
        {"Ke1 ke8 Qa1 Qa3 Qc1", "", "a1b2", "Qa1b2"},
        {"Ke1 ke8 Nc3 Ng5 bb4", "", "g5e4", "Ne4"},
        {"Ke1 kd8 Pe7", "", "e7e8q", "e8=Q+"},
        {"Ke1 ke8 Rh1", "", "e1g1", "O-O"},
        {"Ke1 ke8 Pe5 pd5", "", "e5d6", "exd6"},
        {"Ke1 ke8 Qd1", "Qd8#", "d1d8", "Qd8#"},
    };
    for (const Case& c : cases) {
        const QString coord = QString::fromLatin1(c.coord);
        // ReadMoveForm needs the board before the move, as the moving piece, its rivals and the
        // captured piece are still in place there.
        EXPECT_EQ(MoveSan(ReadMoveForm(QString::fromLatin1(c.san), coord, BoardWith(c.pieces)), coord),
                  QString::fromLatin1(c.expected))
            << c.pieces << " " << c.coord;
    }
}
