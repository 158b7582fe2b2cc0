/*
 * Feeds recorded and hand-written engine output to ParseEngineOutput and checks the depth-by-depth
 * candidate tables, ranks, losses and variation chains it leaves in the played move. A test
 * creates a Parsed, sets the move's number and side where its expectations depend on them, and
 * then calls Parse with the position before the move. The parser works with the arena stored
 * beside that move, and its remarks collect in the same object. Tables are indexed from zero,
 * first by depth and then by rank, so row 0 is depth 1 and place 0 is the engine's first choice.
 */
#include "chess/move_notation.h"
#include "chess/apply_move.h"
#include "analysis/candidate_tables.h"
#include "annotations/move_label.h"
#include "engine_test_util.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the arena declared first outlives the move, whose
// tables and chain are made of pointers to other moves.
struct Parsed {
    TMoveArena records;
    TMove move;
    QStringList messages;
};

// Parses lines for a played move written `san` in `position`.
TStatus TryParse(Parsed& p, const TLinesArray& lines, const TBoard& position, const char* san, TMove* previous = nullptr)
{
    // The text has to be in the move before PlayedOn gets that move in the initialiser below.
    p.move.San = QString::fromLatin1(san);
    // The message callback holds p by reference, which is sound because input ends with this call.
    // What it collects lets a test count the remarks as well as read them.
    const TParseInput input{position, previous, p.records, [&p](const QString& m) { p.messages << m; },
                            PlayedOn(position, p.move, previous)};
    return ParseEngineOutput(lines, p.move, input);
}

// The same for lines that can be read.
void Parse(Parsed& p, const TLinesArray& lines, const TBoard& position, const char* san, TMove* previous = nullptr)
{
    // A failed parse is recorded without stopping the calling test, which goes on with whatever
    // the move holds.
    const TStatus parsed = TryParse(p, lines, position, san, previous);
    EXPECT_TRUE(parsed.Ok()) << parsed.Error().toStdString();
}

// Every candidate's ranks point back at itself, depth by depth, and the
// variation chains keep their invariants.
void ExpectConsistent(const TMove& move)
{
    // An ASSERT that fails in this function returns from here alone; the calling test carries on.
    const TCandidates& t = move.Candidates;
    for (std::size_t d = 0; d < t.size(); ++d) {
        for (std::size_t k = 0; k < t[d].size(); ++k) {
            const TMove* c = t[d][k];
            // Empty places are passed over here. The capture test checks for itself that its
            // tables have none.
            if (c == nullptr)
                continue;
            EXPECT_EQ(c->Depth, d + 1);
            // A candidate found at depth 3 carries three rows, its own depth and the two before
            // it, whether or not deeper rows exist.
            EXPECT_EQ(c->Candidates.size(), d + 1 == t.size() ? t.size() : d + 1);
            // Ranks[e] is the place the same move held at depth e + 1, so following it into row e
            // must lead to the same coordinates. The second bound keeps the walk within the depths
            // this candidate has seen.
            for (std::size_t e = 0; e < c->Ranks.size() && e <= d; ++e) {
                const TMove* same = t.At(e, c->Ranks[e]);
                ASSERT_NE(same, nullptr);
                EXPECT_EQ(same->Coord.str(), c->Coord.str());
            }
            for (const TMove* n = c->Next; n != nullptr; n = n->Next) {
                // The side to move changes at each ply and a score is from the mover's view, so 30
                // for one move is -30 for the reply.
                EXPECT_EQ(n->Score, -n->Prev->Score);
                // The subtraction is done in int, so the cast is needed to compare like with like
                // once a chain runs past depth 0: 0 - 1 becomes 255, as it does in the stored
                // field.
                EXPECT_EQ(n->Depth, uint8_t(n->Prev->Depth - 1));
                EXPECT_EQ(n->Loss, 0);
                EXPECT_FALSE(MoveNotation(*n).isEmpty());
            }
        }
    }
}

}  // namespace

// Real Stockfish searches stopped by the clock: the last iteration is cut off,
// and its final block mixes the new depth with repeats of the one before.
TEST(EngineOutput, CapturesKeepOnlyFinishedDepths)
{
    struct Case {
        const char* file;
        const char* san;
        int moveNo, side;
        std::size_t lines;  // multipv lines per depth
        bool lastDepthCut;  // the final block holds an unfinished depth
        // Rows that leave this out get 0, which makes the expected depth come from the labels in
        // the capture instead.
        int provenAt = 0;   // the depth a mate is proven at, when the engine repeats it to the end
    };
    const Case cases[] = {
        {"startpos-T1000.txt", "e4", 1, 0, 20, true},       {"ruylopez-T1000.txt", "Ba4", 4, 0, 32, true},
        {"middlegame-T1000.txt", "Rxd4", 24, 0, 47, true}, {"middlegame-T3000.txt", "Rxd4", 24, 0, 47, true},
        {"mate-in-2-T1000.txt", "Qb8+", 16, 0, 46, true},  {"mate-in-1-T1000.txt", "Rd8#", 17, 0, 33, true},
        {"endgame-T1000.txt", "c7", 1, 0, 5, false},       {"one-legal-T1000.txt", "Nxb8", 16, 1, 1, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TCapture cap = ReadCapture(c.file);
        // The greatest depth named by any readable report, including those of an iteration that
        // was cut off. Lines that give no report leave it unchanged.
        int labelled = 0;
        for (const QString& line : cap.Lines)
            if (const auto r = ReadReport(line, {}))
                labelled = std::max(labelled, r->Depth);
        Parsed p;
        // Number and side go in before parsing, because the candidates are expected to carry the
        // same move number.
        p.move.MoveNo = uint16_t(c.moveNo);
        p.move.Side = uint8_t(c.side);
        Parse(p, cap.Lines, cap.Position, c.san);
        const TCandidates& t = p.move.Candidates;
        ASSERT_FALSE(p.move.Coord.isEmpty());
        // If the reports go up to depth 12 and the last block is cut, 11 rows are expected; if it
        // is whole, 12. A proven mate overrides both, so 5 rows remain however far the engine
        // repeated it.
        EXPECT_EQ(int(t.size()), c.provenAt > 0 ? c.provenAt : c.lastDepthCut ? labelled - 1 : labelled);
        for (std::size_t d = 0; d < t.size(); ++d) {
            // The row size is asserted first because place 0 is read just below.
            ASSERT_EQ(t[d].size(), c.lines) << "depth " << d + 1;
            EXPECT_TRUE(std::none_of(t[d].begin(), t[d].end(), [](const TMove* m) { return m == nullptr; }));
            EXPECT_EQ(t[d][0]->Loss, 0);
        }
        // Everything said of the played move is its own candidate's at the deepest depth.
        EXPECT_EQ(p.move.Depth, t.size());
        // The last rank belongs to the deepest row, so it is the place to look up the played
        // move's own candidate.
        const TMove* own = t.Deepest(p.move.Ranks.back());
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->Coord.str(), p.move.Coord.str());
        EXPECT_EQ(own->Score, p.move.Score);
        EXPECT_EQ(own->Loss, p.move.Loss);
        EXPECT_EQ(own->Mate, p.move.Mate);
        // Loss is the best score less the move's own, held at 0 from below: a best of 35 and an
        // own score of 25 give 10.
        EXPECT_EQ(int(p.move.Loss), std::max(0, t.Deepest(0)->Score - p.move.Score));
        // Equal pointers mean that the played move and its candidate share one continuation, not
        // two equal copies.
        EXPECT_EQ(p.move.Next, own->Next);
        for (const TMove* m : t.back())
            EXPECT_EQ(m->MoveNo, c.moveNo);
        ExpectConsistent(p.move);
        EXPECT_TRUE(p.messages.isEmpty());
    }
}

// Addresses are compared, not contents, because equal rows would also pass if each candidate kept
// its own copy of the whole history.
TEST(EngineOutput, SnapshotsShareFinishedRows)
{
    const TCapture cap = ReadCapture("middlegame-T3000.txt");
    Parsed p;
    Parse(p, cap.Lines, cap.Position, "Nc6");
    // With ten or more depths, row 4 lies well before the end, so the candidate taken from it has
    // a shorter table than the played move.
    ASSERT_GE(p.move.Candidates.size(), 10u);
    const TMove* early = p.move.Candidates.At(4, 0);  // a depth-5 candidate
    ASSERT_NE(early, nullptr);
    ASSERT_EQ(early->Candidates.size(), 5u);
    for (std::size_t d = 0; d < 5; ++d)
        EXPECT_EQ(&early->Candidates[d], &p.move.Candidates[d]) << "row " << d << " is copied, not shared";
}

TEST(EngineOutput, MatesKeepTheirDistance)
{
    {
        const TCapture cap = ReadCapture("mate-in-2-T1000.txt");
        Parsed p;
        p.move.MoveNo = 16;
        Parse(p, cap.Lines, cap.Position, "Qb8+");
        // The score says just who mates, as plus or minus MateScore; the number of moves is kept
        // apart in Mate.
        EXPECT_EQ(p.move.Score, MateScore);
        EXPECT_EQ(p.move.Mate, TMateDistance(2));
        EXPECT_EQ(FormatEvaluation(p.move.Score, p.move.Mate, QLatin1Char(',')), QStringLiteral("#2"));
        // After the first move of a mate in 2, the reply is by the side that gets mated in 1,
        // hence -1, and the next move mates, hence 1. The 99 makes a move without a distance show
        // up as a mismatch.
        std::vector<int> line;
        for (const TMove* n = p.move.Next; n != nullptr; n = n->Next)
            line.push_back(n->Mate.value_or(99));
        EXPECT_EQ(line, std::vector<int>({-1, 1})) << "Nxb8, then Rd8# mates at once";
    }
    {
        const TCapture cap = ReadCapture("mate-in-1-T1000.txt");
        Parsed p;
        p.move.MoveNo = 17;
        Parse(p, cap.Lines, cap.Position, "Rd8#");
        EXPECT_EQ(p.move.Coord.str(), QStringLiteral("d1d8"));
        EXPECT_EQ(p.move.Mate, TMateDistance(1));
        // The mating move ends the game, so its chain has nothing after it.
        EXPECT_EQ(p.move.Next, nullptr);
        EXPECT_EQ(MoveNotation(p.move), Q("Лd1-d8#"));
        EXPECT_EQ(MoveLabel(*p.move.Candidates.Deepest(0)), Q("17. Лd1-d8#"));
        // A move that scores in centipawns has no mate distance.
        EXPECT_FALSE(p.move.Candidates.Deepest(1)->Mate.has_value());
    }
    {
        const TCapture cap = ReadCapture("one-legal-T1000.txt");
        Parsed p;
        p.move.MoveNo = 16;
        // Black is to move here, which decides the number and side of the reply checked below.
        p.move.Side = 1;
        Parse(p, cap.Lines, cap.Position, "Nxb8");
        EXPECT_EQ(p.move.Coord.str(), QStringLiteral("d7b8"));
        // The forced move loses, so score and distance are negative for Black; the reply holds the
        // same mate with both signs turned.
        EXPECT_EQ(p.move.Score, -MateScore);
        EXPECT_EQ(p.move.Mate, TMateDistance(-1));
        // The engine repeats the proven mate through depth 245; the review keeps the depths up to the proof.
        EXPECT_EQ(p.move.Depth, 5);
        EXPECT_EQ(p.move.Ranks.size(), 5U);
        ASSERT_NE(p.move.Next, nullptr);
        EXPECT_EQ(p.move.Next->Score, MateScore);
        EXPECT_EQ(p.move.Next->Mate, TMateDistance(1));
        // The move number goes up after Black's move: 16 for Black is followed by 17 for White.
        EXPECT_EQ(p.move.Next->MoveNo, 17);
        EXPECT_EQ(p.move.Next->Side, 0);
    }
    // For a mate the distance is printed, with its sign. Without one, centipawns are divided by
    // 100 and joined with the given separator, so 35 becomes 0,35.
    EXPECT_EQ(FormatEvaluation(-MateScore, TMateDistance(-3), QLatin1Char(',')), QStringLiteral("#-3"));
    EXPECT_EQ(FormatEvaluation(35, std::nullopt, QLatin1Char(',')), QStringLiteral("0,35"));
}

// A finished game gives the engine nothing to report. Parsing still succeeds and leaves the move
// without coordinates or tables, unlike output whose reports are all unreadable, which is an
// error.
TEST(EngineOutput, NoReportsLeaveTheMoveUnrecognised)
{
    for (const char* name : {"checkmated-T1000.txt", "stalemate-T1000.txt"}) {
        const TCapture cap = ReadCapture(name);
        Parsed p;
        Parse(p, cap.Lines, cap.Position, "Kb8");
        EXPECT_TRUE(p.move.Coord.isEmpty()) << name;
        EXPECT_TRUE(p.move.Candidates.empty()) << name;
    }
}

TEST(EngineOutput, FinishedDepthsOnly)
{
    const TBoard start = InitialBoard();
    // Outer braces are depths and inner ones the lines in multipv order. Between the two depths
    // d2d4 rises from second to first, which the ranks below rely on.
    const TLinesArray finished = Reports({{{"e2e4", 30}, {"d2d4", 20}, {"g1f3", 10}},
                                          {{"d2d4", 35}, {"e2e4", 25}, {"g1f3", 5}}});
    {   // the final block of a stopped search: depth 3 for the first lines, stale depth 2 after
        Parsed p;
        TLinesArray lines = finished;
        // Depth 3 has one exact score, one bound and no third line, so the whole depth is dropped
        // and 60 for e2e4 must not appear. The repeated depth 2 line must not add a row either.
        lines << QStringLiteral("info depth 3 multipv 1 score cp 60 pv e2e4 e7e5")
              << QStringLiteral("info depth 3 multipv 2 score cp -200 upperbound pv d2d4")
              << QStringLiteral("info depth 2 multipv 3 score cp 5 pv g1f3");
        Parse(p, lines, start, "d4");
        ASSERT_EQ(p.move.Candidates.size(), 2u);
        EXPECT_EQ(p.move.Depth, 2);
        EXPECT_EQ(p.move.Score, 35);
        EXPECT_EQ(p.move.Loss, 0);
        // One rank per depth, counted from zero: second at depth 1, first at depth 2.
        EXPECT_EQ(p.move.Ranks, std::vector<uint8_t>({1, 0}));
    }
    // A depth with a multipv number missing, or with a bound, is not finished.
    for (const char* last : {"info depth 3 multipv 1 score cp 60 pv e2e4 e7e5\n"
                             "info depth 3 multipv 3 score cp 10 pv g1f3",
                             "info depth 3 multipv 1 score cp 60 pv e2e4 e7e5\n"
                             "info depth 3 multipv 2 score cp 50 lowerbound pv d2d4\n"
                             "info depth 3 multipv 3 score cp 10 pv g1f3"}) {
        Parsed p;
        Parse(p, finished + QString::fromLatin1(last).split(QLatin1Char('\n')), start, "e4");
        EXPECT_EQ(p.move.Candidates.size(), 2u) << last;
        // Depth 2 gives 25 for e2e4 against a best of 35, hence the loss of 10. Had depth 3 been
        // accepted, the score would be 60.
        EXPECT_EQ(p.move.Score, 25) << last;
        EXPECT_EQ(p.move.Loss, 10) << last;
    }
    {   // items in any order, and an engine without multipv gives one line per depth
        Parsed p;
        Parse(p, TLinesArray{QString(), QStringLiteral("info multipv 1 depth 1 score cp 12 time 3 pv e2e4 e7e5"),
                             QStringLiteral("info nodes 90 depth 2 score cp 20 pv e2e4")},
              start, "e4");
        ASSERT_EQ(p.move.Candidates.size(), 2u);
        EXPECT_EQ(p.move.Score, 20);
        EXPECT_EQ(p.move.Depth, 2);
    }
    {   // the played move missing from the deepest depth is not recognised from an earlier one
        Parsed p;
        // a2a3 is listed at depth 1 and gone at depth 2. The tables are kept all the same; the
        // played move alone stays without coordinates.
        Parse(p, Reports({{{"e2e4", 30}, {"a2a3", -20}}, {{"e2e4", 30}, {"d2d4", 20}}}), start, "a3");
        EXPECT_TRUE(p.move.Coord.isEmpty());
        EXPECT_EQ(p.move.Candidates.size(), 2u);
    }
}

TEST(EngineOutput, RanksUpTo256Lines)
{
    TLinesArray lines{QString()};
    for (int k = 1; k <= 257; ++k)
        lines << QStringLiteral("info depth 1 multipv %1 score cp %2 pv %3")
                     .arg(k)
                     .arg(-k)
                     .arg(QLatin1String(k == 256 ? "e2e4" : "a2a3"));
    Parsed p;
    Parse(p, lines, InitialBoard(), "e4");
    ASSERT_EQ(p.move.Candidates[0].size(), 256u) << "multipv 257 is not a line of the table";
    EXPECT_EQ(p.move.Ranks, std::vector<uint8_t>({255}));
    EXPECT_EQ(p.move.Loss, 255);
}

TEST(EngineOutput, ChainDetails)
{
    // mate scores, a promotion move, a variation longer than the depth
    Parsed p;
    TBoard board = BoardWith("Pe7 Ke1 ka8");
    // Five moves at depth 1: the played one has depth 1 and the four after it run 0, 255, 254,
    // 253, since the unsigned byte wraps below zero.
    TLinesArray lines{QString(), QStringLiteral("info depth 1 multipv 1 score mate 3 pv e7e8q a8b7 e8e4 b7a7 e4a4"),
                      QStringLiteral("info depth 1 multipv 2 score mate -4 pv e1d1"),
                      QStringLiteral("info depth 1 multipv 3 nodes 5 pv e1d2")};
    Parse(p, lines, board, "e8=Q+");
    EXPECT_EQ(p.move.Coord.str(), QStringLiteral("e7e8q"));
    EXPECT_EQ(p.move.Score, MateScore);
    EXPECT_EQ(MoveNotation(p.move), Q("e7-e8Ф+"));
    // A mate in 3 and a mate against the mover in 4 become the two ends of the score scale.
    EXPECT_EQ(p.move.Candidates.At(0, 1)->Score, -MateScore);
    EXPECT_EQ(p.move.Candidates[0].size(), 2u) << "a report without a score is no result";
    std::vector<int> depths;
    for (const TMove* n = p.move.Next; n != nullptr; n = n->Next)
        depths.push_back(n->Depth);
    EXPECT_EQ(depths, std::vector<int>({0, 255, 254, 253}));
}

TEST(EngineOutput, ExpectedReplyGetsTheNextTable)
{
    const TBoard start = InitialBoard();
    Parsed first;
    Parse(first, Reports({{{"e2e4 e7e5", 30}, {"d2d4 d7d5", 20}}}), start, "e4");
    ASSERT_NE(first.move.Next, nullptr);
    // The second search starts from the board after e2e4, so the move is applied to a copy and the
    // first position stays as it was.
    TBoard after = start;
    ApplyMove(QStringLiteral("e2e4"), after);
    Parsed second;
    second.move.Side = 1;
    // The first search expected e7e5 but c5 was played. Given the previous move, this parse also
    // fills in that expected reply from the new table, where e7e5 stands second and so gets rank
    // 1.
    Parse(second, Reports({{{"c7c5", -20}, {"e7e5", -30}}}), after, "c5", &first.move);
    const TMove* reply = first.move.Next;
    EXPECT_EQ(reply->Prev, &first.move);
    EXPECT_EQ(reply->Candidates.size(), 1u);
    EXPECT_EQ(reply->Ranks, std::vector<uint8_t>({1}));
}

TEST(EngineOutput, BadNumbersAndMateZero)
{
    const TBoard start = InitialBoard();
    // A search none of whose reports can be read fails; one bad line among good ones is passed over, said once.
    for (const char* line : {"info depth x multipv 1 score cp 5 pv e2e4", "info depth 1 multipv 1 score cp five pv e2e4",
                             "info depth 1 multipv one score cp 5 pv e2e4",
                             "info depth 1 multipv 1 score cp 999999999999 pv e2e4"}) {
        Parsed p;
        // With no readable report left, the result is an error of the engine output kind, not an
        // empty success as for a finished game.
        EXPECT_EQ(TryParse(p, TLinesArray{QString(), QString::fromLatin1(line)}, start, "e4").Kind(), TErrorKind::EngineOutput)
            << line;
        Parsed q;
        // The bad line comes twice after a good one: the move is still recognised, and a single
        // message carries the count of 2.
        Parse(q, TLinesArray{QString(), QStringLiteral("info depth 1 multipv 1 score cp 5 pv e2e4"),
                             QString::fromLatin1(line), QString::fromLatin1(line)},
              start, "e4");
        EXPECT_EQ(q.move.Coord.str(), QStringLiteral("e2e4")) << line;
        ASSERT_EQ(q.messages.size(), 1) << line;
        EXPECT_TRUE(q.messages[0].contains(Q("пропущено: 2"))) << q.messages[0].toStdString();
    }
    Parsed huge;
    // This number can be read and is cut down to MateScore, while the twelve-digit one above
    // counts as unreadable.
    Parse(huge, TLinesArray{QString(), QStringLiteral("info depth 1 multipv 1 score cp 99999999 pv e2e4")}, start, "e4");
    EXPECT_EQ(huge.move.Score, MateScore) << "a score beyond a mate's is a mate's";
    Parsed p;
    const QString mate0 = QStringLiteral("info depth 1 multipv 1 score mate 0 nodes 1 pv e2e4");
    // A mate distance of 0 is taken as a mate for the mover, and the two equal reports lead to one
    // remark.
    Parse(p, TLinesArray{QString(), mate0, mate0}, start, "e4");
    ASSERT_EQ(p.messages.size(), 1) << "said once";
    EXPECT_TRUE(p.messages[0].contains(QStringLiteral("score mate 0"))) << p.messages[0].toStdString();
    EXPECT_EQ(p.move.Score, MateScore);
    // Reports without a variation, free text and impossible numbers are passed over.
    Parsed q;
    // The first five lines are passed over; the last one supplies the row, so keywords in capitals
    // are read and an unneeded item such as seldepth does no harm.
    Parse(q, TLinesArray{QString(), QStringLiteral("info depth 0 multipv 1 score cp 1 pv e2e4"),
                         QStringLiteral("info depth 1 multipv 1 score cp 5"),
                         QStringLiteral("info string depth 1 multipv 1 score cp 5 pv e2e4"),
                         QStringLiteral("info depth 1 multipv 0 score cp 1 pv e2e4"),
                         QStringLiteral("info depth 1 multipv 100000 score cp 1 pv e2e4"),
                         QStringLiteral("INFO DEPTH 1 seldepth 1 multipv 1 score cp 1 pv e2e4")},
          start, "e4");
    EXPECT_EQ(q.move.Coord.str(), QStringLiteral("e2e4"));
    EXPECT_EQ(q.move.Candidates.size(), 1u);
}
