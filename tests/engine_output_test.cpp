/*
 * Feeds engine reports, captured from real runs or written by hand, to ParseEngineOutput and
 * checks what it fills in on the played move: coordinates, notation, score, loss, ranks, the
 * candidate table and the expected variation. A test sets MoveNo and Side on the move where they
 * matter and then calls Parse, which adds the SAN, so those fields must be set before the call.
 * ReadCapture supplies the lines with their board, while Reports builds small tables to which a
 * test appends its odd lines.
 */
#include "engine/engine_output.h"
#include "annotations/move_label.h"
#include "engine_test_util.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace {

// Holds all that one parse touches. Members are destroyed in reverse order, so the arena outlives
// the move whose candidates and variation are reached by raw pointers.
struct Parsed {
    TMoveArena records;
    TMove move;
    QStringList messages;
};

// Parses lines for a played move written `san` in `position`.
void Parse(Parsed& p, const TLinesArray& lines, const TBoard& position, const char* san, TMove* previous = nullptr)
{
    p.move.San = QString::fromLatin1(san);
    const TParseInput input{position, previous, p.records, [&p](const QString& m) { p.messages << m; }};
    ParseEngineOutput(lines, p.move, input);
}

// Every candidate's ranks point back at itself, depth by depth, and the
// variation chains keep their invariants.
void ExpectConsistent(const TMove& move)
{
    const TCandidates& t = move.Candidates;
    for (std::size_t d = 0; d < t.size(); ++d) {
        for (std::size_t k = 0; k < t[d].size(); ++k) {
            const TMove* c = t[d][k];
            // A gap in the multipv numbers leaves a null slot, which is allowed.
            if (c == nullptr)
                continue;
            EXPECT_EQ(c->Depth, d + 1);
            // A candidate carries the rows up to its own depth: one in row 4 is at depth 5 and
            // sees 5 rows.
            EXPECT_EQ(c->Candidates.size(), d + 1 == t.size() ? t.size() : d + 1);
            // Ranks[e] is the candidate's slot in row e. Ranks may be empty after a skipped depth,
            // so its size bounds the loop too.
            for (std::size_t e = 0; e < c->Ranks.size() && e <= d; ++e) {
                const TMove* same = t.At(e, c->Ranks[e]);
                ASSERT_NE(same, nullptr);
                EXPECT_EQ(same->Coord.str(), c->Coord.str());
            }
            for (const TMove* n = c->Next; n != nullptr; n = n->Next) {
                // Sides alternate along a variation and a score is seen from the mover's side, so
                // the sign flips at each step.
                EXPECT_EQ(n->Score, -n->Prev->Score);
                // The cast keeps the comparison in 8 bits: after depth 0 comes 255, where plain
                // int arithmetic would give -1.
                EXPECT_EQ(n->Depth, uint8_t(n->Prev->Depth - 1));
                EXPECT_EQ(n->Loss, 0);
                EXPECT_FALSE(n->Notation.isEmpty());
            }
        }
    }
}

}  // namespace

TEST(EngineOutput, RuyLopezCapture)
{
    const TCapture cap = ReadCapture("ruylopez-T1000.txt");
    ASSERT_GT(cap.Lines.size(), 300);
    Parsed p;
    p.move.MoveNo = 4;
    Parse(p, cap.Lines, cap.Position, "Ba4");
    EXPECT_EQ(p.move.Coord.str(), QStringLiteral("b5a4"));
    // Notation uses Russian piece letters (С is the bishop), a hyphen for a quiet move and x for a
    // capture.
    EXPECT_EQ(p.move.Notation.str(), Q("Сb5-a4"));
    // The final block mixes depth 12 and depth 11: the last report is at depth 11.
    ASSERT_EQ(p.move.Candidates.size(), 11u);
    EXPECT_EQ(p.move.Candidates.back().size(), 32u);
    // Ranks keep the entry for depth 12 although the table was cut back to 11 rows, so the two
    // sizes may differ.
    EXPECT_EQ(p.move.Ranks.size(), 12u);
    for (const TMove* c : p.move.Candidates.back()) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->MoveNo, 4);
        EXPECT_EQ(c->Side, 0);
    }
    EXPECT_EQ(p.move.Candidates.At(0, 0)->Loss, 0);
    EXPECT_EQ(p.move.Candidates.At(0, 0)->Score, 28);
    EXPECT_EQ(p.move.Candidates.At(0, 6)->Notation.str(), Q("d2-d4"));
    EXPECT_EQ(p.move.Candidates.At(0, 12)->Notation.str(), Q("Сb5xa6"));
    ASSERT_NE(p.move.Next, nullptr);
    // White's move 4 is answered by Black under the same number; the number rises only after a
    // Black move, as in OneLegalMoveDeepSearch, where 16 leads to 17.
    EXPECT_EQ(p.move.Next->Side, 1);
    EXPECT_EQ(p.move.Next->MoveNo, 4);
    EXPECT_EQ(p.move.Next->Prev->Coord.str(), QStringLiteral("b5a4"));
    ExpectConsistent(p.move);
    EXPECT_TRUE(p.messages.isEmpty());
}

TEST(EngineOutput, SnapshotsShareFinishedRows)
{
    const TCapture cap = ReadCapture("middlegame-T3000.txt");
    Parsed p;
    Parse(p, cap.Lines, cap.Position, "Nc6");
    ASSERT_GE(p.move.Candidates.size(), 10u);
    const TMove* early = p.move.Candidates.At(4, 0);  // a depth-5 candidate
    ASSERT_NE(early, nullptr);
    ASSERT_EQ(early->Candidates.size(), 5u);
    // Addresses are compared, not contents, because an equal copy would pass a comparison by
    // value.
    for (std::size_t d = 0; d < 5; ++d)
        EXPECT_EQ(&early->Candidates[d], &p.move.Candidates[d]) << "row " << d << " is copied, not shared";
    ExpectConsistent(p.move);
}

TEST(EngineOutput, MiddlegameUpperboundAndRecognition)
{
    const TCapture cap = ReadCapture("middlegame-T1000.txt");
    Parsed p;
    Parse(p, cap.Lines, cap.Position, "Rxd4");
    EXPECT_EQ(p.move.Coord.str(), QStringLiteral("d1d4"));
    EXPECT_EQ(p.move.Notation.str(), Q("Лd1xd4"));
    ASSERT_EQ(p.move.Candidates.size(), 11u);
    EXPECT_EQ(p.move.Candidates.back().size(), 47u);
    ExpectConsistent(p.move);
}

TEST(EngineOutput, MateScoresAndMateSign)
{
    const TCapture cap = ReadCapture("mate-in-1-T1000.txt");
    Parsed p;
    p.move.MoveNo = 17;
    Parse(p, cap.Lines, cap.Position, "Rd8#");
    EXPECT_EQ(p.move.Coord.str(), QStringLiteral("d1d8"));
    // A mate is stored as 32000 whatever its distance, negative when the mover is the one mated.
    EXPECT_EQ(p.move.Score, 32000);
    EXPECT_EQ(p.move.Next, nullptr);
    EXPECT_EQ(p.move.Notation.str(), Q("Лd1-d8#"));
    const TMove* best = p.move.Candidates.back()[0];
    EXPECT_EQ(MoveLabel(*best), Q("17. Лd1-d8#"));
}

TEST(EngineOutput, OneLegalMoveDeepSearch)
{
    const TCapture cap = ReadCapture("one-legal-T1000.txt");
    Parsed p;
    p.move.MoveNo = 16;
    p.move.Side = 1;
    Parse(p, cap.Lines, cap.Position, "Nxb8");
    EXPECT_EQ(p.move.Coord.str(), QStringLiteral("d7b8"));
    EXPECT_EQ(p.move.Score, -32000);
    EXPECT_EQ(p.move.Depth, 245);
    EXPECT_EQ(p.move.Candidates.size(), 245u);
    ASSERT_NE(p.move.Next, nullptr);
    EXPECT_EQ(p.move.Next->Score, 32000);
    EXPECT_EQ(p.move.Next->MoveNo, 17);
    EXPECT_EQ(p.move.Next->Side, 0);
}

// Without reports there is nothing to match the SAN against, so the move stays without coordinates
// and candidates, and parsing does not throw.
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

TEST(EngineOutput, StaleFinalBlockKeepsDeepestMatch)
{
    const TCapture cap = ReadCapture("endgame-T1000.txt");
    Parsed p;
    Parse(p, cap.Lines, cap.Position, "c7");
    EXPECT_EQ(p.move.Coord.str(), QStringLiteral("c6c7"));
    EXPECT_EQ(p.move.Depth, 23);
    EXPECT_EQ(p.move.Loss, 0);
    EXPECT_EQ(p.move.Score, 275);
}

TEST(EngineOutput, HandWrittenEdgeCases)
{
    const TBoard start = InitialBoard();
    {   // multipv 3 after 1 leaves slot 1 empty
        Parsed p;
        // Reports fills slot 0 only; the appended multipv 3 goes to slot 2, as slots count from
        // zero.
        TLinesArray lines = Reports({{{"e2e4", 30}}});
        lines << QStringLiteral("info depth 1 multipv 3 score cp 10 pv d2d4");
        Parse(p, lines, start, "d4");
        ASSERT_EQ(p.move.Candidates[0].size(), 3u);
        EXPECT_EQ(p.move.Candidates[0][1], nullptr);
        EXPECT_EQ(p.move.Ranks, std::vector<uint8_t>({2}));
        // Loss is the distance from the multipv-1 score: 30 - 10 = 20.
        EXPECT_EQ(p.move.Loss, 20);
    }
    {   // a skipped depth: an empty row, and empty ranks for the next depth
        Parsed p;
        TLinesArray lines = Reports({{{"e2e4", 30}}, {{"e2e4", 30}}, {{"e2e4", 30}}});
        lines << QStringLiteral("info depth 5 multipv 1 score cp 20 pv e2e4 e7e5");
        Parse(p, lines, start, "e4");
        ASSERT_EQ(p.move.Candidates.size(), 5u);
        EXPECT_TRUE(p.move.Candidates[3].empty());
        // Depth 4 has no row to look the move up in, so the depth-5 candidate has no ranks, while
        // the played move still gets five entries.
        EXPECT_TRUE(p.move.Candidates.At(4, 0)->Ranks.empty());
        EXPECT_EQ(p.move.Ranks, std::vector<uint8_t>({0, 0, 0, 0, 0}));
    }
    {   // a lower depth shortens the table; the played move keeps its ranks
        Parsed p;
        TLinesArray lines = Reports({{{"e2e4", 30}, {"d2d4", 20}}, {{"d2d4", 35}, {"e2e4", 25}}});
        lines << QStringLiteral("info depth 3 multipv 1 score cp 40 pv e2e4 e7e5")
              << QStringLiteral("info depth 2 multipv 2 score cp 90 pv d2d4 d7d5");
        Parse(p, lines, start, "e4");
        ASSERT_EQ(p.move.Candidates.size(), 2u);
        // e2e4 is first at depth 1, second at depth 2 and first again at depth 3. The late depth-2
        // report drops row 3 but not the rank earned there.
        EXPECT_EQ(p.move.Ranks, std::vector<uint8_t>({0, 1, 0}));
        // The depth-2 candidates of before keep their snapshot of two rows.
        EXPECT_EQ(p.move.Candidates.At(1, 0)->Coord.str(), QStringLiteral("d2d4"));
        // Scoring above the last multipv-1 line (40) loses nothing; no wrap to 65486.
        EXPECT_EQ(p.move.Candidates.At(1, 1)->Loss, 0);
        // This d2d4 was itself the multipv-1 line (35) when reported, and the later report only
        // replaces slot 1.
        EXPECT_EQ(p.move.Candidates.At(1, 0)->Loss, 0);
    }
    {   // mate scores, a promotion move, a variation longer than the depth
        Parsed p;
        TBoard board = BoardWith("Pe7 Ke1 ka8");
        // The array starts with an empty line, just as Reports starts its own.
        TLinesArray lines{QString(),
                          QStringLiteral("info depth 1 multipv 1 score mate 3 pv e7e8q a8b7 e8e4 b7a7 e4a4"),
                          QStringLiteral("info depth 1 multipv 2 score mate -4 pv e1d1"),
                          QStringLiteral("info depth 1 multipv 3 score lowerbound pv e1d2")};
        Parse(p, lines, board, "e8=Q+");
        EXPECT_EQ(p.move.Coord.str(), QStringLiteral("e7e8q"));
        EXPECT_EQ(p.move.Score, 32000);
        EXPECT_EQ(p.move.Notation.str(), Q("e7-e8Ф+"));
        EXPECT_EQ(p.move.Candidates.At(0, 1)->Score, -32000);
        // A bound with neither cp nor mate and no number still reads as 32000.
        EXPECT_EQ(p.move.Candidates.At(0, 2)->Score, 32000);
        std::vector<int> depths;
        for (const TMove* n = p.move.Next; n != nullptr; n = n->Next)
            depths.push_back(n->Depth);
        // Four replies follow a depth-1 move, so their depths run 0 and then wrap to 255, 254 and
        // 253.
        EXPECT_EQ(depths, std::vector<int>({0, 255, 254, 253}));
    }
}

// Passing the previous move lets the second parse fill in the reply that the first one expected.
// That reply is e7e5, listed second in the new table, so its rank is 1 even though c7c5 was
// played.
TEST(EngineOutput, ExpectedReplyGetsTheNextTable)
{
    const TBoard start = InitialBoard();
    Parsed first;
    Parse(first, Reports({{{"e2e4 e7e5", 30}, {"d2d4 d7d5", 20}}}), start, "e4");
    ASSERT_NE(first.move.Next, nullptr);
    TBoard after = start;
    ApplyMove(QStringLiteral("e2e4"), after);
    Parsed second;
    second.move.Side = 1;
    Parse(second, Reports({{{"c7c5", -20}, {"e7e5", -30}}}), after, "c5", &first.move);
    const TMove* reply = first.move.Next;
    EXPECT_EQ(reply->Prev, &first.move);
    EXPECT_EQ(reply->Candidates.size(), 1u);
    EXPECT_EQ(reply->Ranks, std::vector<uint8_t>({1}));
}

TEST(EngineOutput, BadNumbersAndMateZero)
{
    const TBoard start = InitialBoard();
    // Words in place of numbers and a line that ends before its variation must throw rather than
    // be read as zero.
    for (const char* line : {"info depth x multipv 1 score cp 5 pv e2e4", "info depth 1 multipv 1 score cp 5",
                             "info depth 1 multipv one score cp 5 pv e2e4"}) {
        Parsed p;
        EXPECT_THROW(Parse(p, TLinesArray{QString(), QString::fromLatin1(line)}, start, "e4"), TEngineOutputError)
            << line;
    }
    Parsed p;
    const QString mate0 = QStringLiteral("info depth 1 multipv 1 score mate 0 nodes 1 pv e2e4");
    Parse(p, TLinesArray{QString(), mate0}, start, "e4");
    // Mate 0 is passed to the callback as the whole line, yet the report is still used.
    EXPECT_EQ(p.messages, QStringList{mate0});
    EXPECT_EQ(p.move.Score, 32000);
    // Reports without a variation or with impossible numbers are passed over.
    Parsed q;
    // Only the upper-case line is usable, so finding e2e4 also proves that keywords match in
    // either case.
    Parse(q, TLinesArray{QString(), QStringLiteral("info depth 0 multipv 1 score cp 1 pv e2e4"),
                         QStringLiteral("info depth 1 multipv 0 score cp 1 pv e2e4"),
                         QStringLiteral("info depth 1 multipv 100000 score cp 1 pv e2e4"),
                         QStringLiteral("INFO DEPTH 1 seldepth 1 multipv 1 score cp 1 pv e2e4")},
          start, "e4");
    EXPECT_EQ(q.move.Coord.str(), QStringLiteral("e2e4"));
    EXPECT_EQ(q.move.Candidates.size(), 1u);
}
