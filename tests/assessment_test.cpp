/*
 * Feeds hand-written engine reports through ParseEngineOutput and AssessMove and checks the
 * numeric codes left in a move's Marks. The helper Assessed does both steps in its constructor, so
 * a test builds one and reads the marks; the sacrifice test does them by hand because it needs its
 * own board and a position history. Parsing has to come first, since it supplies the candidates
 * that the assessment weighs. Scores are centipawns from the mover's side, and in the paired codes
 * for evaluation, opening, space and initiative the even number speaks of White, the odd one of
 * Black.
 */
#include "review/move_assessment.h"
#include "engine_test_util.h"
#include "test_util.h"

#include <algorithm>
#include <deque>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// A played move parsed from hand-written reports, then assessed like a run does.
struct Assessed {
    // `move` comes from this arena's New(), so keep the whole Assessed for as long as the move is
    // read or serves as another one's `previous`.
    TMoveArena records;
    TMoves moves;
    TMove* move = nullptr;

    Assessed(const std::vector<TDepthReports>& depths, const char* san, int moveNo = 1, int side = 0,
             TMove* previous = nullptr)
    {
        // The earlier half-move goes in first, so the assessed one is last and its index is
        // moves.size() - 1: 1 with a previous move, 0 without.
        if (previous != nullptr)
            moves.push_back(previous);
        move = records.New();
        move->MoveNo = uint16_t(moveNo);
        move->Side = uint8_t(side);
        move->San = QString::fromLatin1(san);
        moves.push_back(move);
        const TParseInput input{InitialBoard(), previous, records, {}, PlayedAmong(depths, InitialBoard(), move->San)};
        // The fatal ASSERT_TRUE cannot be used in a constructor. After a failed parse the
        // assessment still runs, with the failure recorded.
        EXPECT_TRUE(ParseEngineOutput(Reports(depths), *move, input).Ok());
        AssessMove(*move, int(moves.size() - 1), kAssessPlayedMove, moves);
    }
};

// n distinct moves of any shape; the parser does not check legality.
TDepthReports Many(int n, int score)
{
    // push_back on a deque leaves the existing strings where they are; a growing vector would move
    // them, and a c_str() pointer taken earlier would dangle.
    static std::deque<std::string> storage;  // keeps every text at its address
    TDepthReports reports;
    for (int i = 0; i < n; ++i) {
        // Builds from-file, from-rank and to-file out of i: 0 gives a1b4, 9 gives b2c4. The texts
        // repeat from i = 64, so n must not exceed 64 for the moves to be distinct.
        storage.push_back(std::string{char('a' + i % 8), char('1' + i / 8 % 8), char('a' + (i + 1) % 8), '4'});
        reports.emplace_back(storage.back().c_str(), score - i);
    }
    return reports;
}

}  // namespace

TEST(Assessment, QualityCodes)
{
    struct Case {
        const char* name;
        std::vector<TDepthReports> depths;
        const char* san;
        int moveNo;
        uint16_t quality;  // 0: none
    };
    // Rows run from the shallowest depth to the deepest. In the plain error cases the loss is the
    // best score less that of e2e4: 100 - 50 = 50 is dubious, 100 - 5 = 95 a mistake, 100 + 45 =
    // 145 a blunder. A loss of 141 is marked worst instead because e2e4 stands last in its list,
    // while the blunder still has g1f3 below it.
    const std::vector<Case> cases = {
        {"critical: bad at depth 1, best at the end by 1.00",
         {{{"d2d4", 300}, {"g1f3", 250}, {"e2e4", 200}},
          {{"d2d4", 300}, {"e2e4", 290}, {"g1f3", 250}},
          {{"e2e4", 350}, {"d2d4", 250}, {"g1f3", 200}}},
         "e4", 1, GoodMove},
        {"critical: the next best only holds",
         {{{"d2d4", 100}, {"g1f3", 50}, {"e2e4", 20}},
          {{"d2d4", 100}, {"e2e4", 90}, {"g1f3", 50}},
          {{"e2e4", 180}, {"d2d4", 120}, {"g1f3", 50}}},
         "e4", 1, GoodMove},
        {"no praise: the next best is as good",
         {{{"d2d4", 300}, {"g1f3", 250}, {"e2e4", 200}},
          {{"d2d4", 300}, {"e2e4", 290}, {"g1f3", 250}},
          {{"e2e4", 350}, {"d2d4", 340}, {"g1f3", 250}}},
         "e4", 1, 0},
        {"no praise: the game is decided",
         {{{"d2d4", 600}, {"g1f3", 550}, {"e2e4", 500}},
          {{"d2d4", 600}, {"e2e4", 590}, {"g1f3", 550}},
          {{"e2e4", 700}, {"d2d4", 590}, {"g1f3", 550}}},
         "e4", 1, 0},
        {"no \"???\" where every move loses",
         {{{"d2d4", -200}, {"g1f3", -300}, {"e2e4", -350}}, {{"d2d4", -200}, {"g1f3", -300}, {"e2e4", -350}}},
         "e4", 1, 0},
        {"loss 150 with the best at -200: nothing",
         {{{"d2d4", -200}, {"e2e4", -350}, {"g1f3", -400}}, {{"d2d4", -200}, {"e2e4", -350}, {"g1f3", -400}}},
         "e4", 1, 0},

        {"worst comes before blunder",
         {{{"d2d4", 100}, {"g1f3", 0}, {"e2e4", -41}}, {{"d2d4", 100}, {"g1f3", 0}, {"e2e4", -41}}},
         "e4", 1, WorstMove},
        {"blunder",
         {{{"d2d4", 100}, {"e2e4", -45}, {"g1f3", -50}}, {{"d2d4", 100}, {"e2e4", -45}, {"g1f3", -50}}},
         "e4", 1, Blunder},
        {"mistake",
         {{{"d2d4", 100}, {"e2e4", 5}, {"g1f3", -50}}, {{"d2d4", 100}, {"e2e4", 5}, {"g1f3", -50}}},
         "e4", 1, WeakMove},
        {"dubious",
         {{{"d2d4", 100}, {"e2e4", 50}, {"g1f3", -50}}, {{"d2d4", 100}, {"e2e4", 50}, {"g1f3", -50}}},
         "e4", 1, DubiousMove},
        {"interesting: grew with depth, from move 5",
         {{{"d2d4", 30}, {"e2e4", 25}, {"g1f3", 0}}, {{"d2d4", 20}, {"e2e4", 15}, {"g1f3", 0}},
          {{"d2d4", 80}, {"e2e4", 70}, {"g1f3", 0}}},
         "e4", 5, InterestingMove},
        {"only move: one candidate", {{{"e2e4", 10}}, {{"e2e4", 10}}}, "e4", 1, OnlyMove},
        {"only move: far ahead at depth 1 and at the end",
         {{{"e2e4", 400}, {"d2d4", 100}, {"g1f3", 90}}, {{"e2e4", 400}, {"d2d4", 100}, {"g1f3", 90}}},
         "e4", 1, OnlyMove},
        {"clear best",
         {{{"e2e4", 200}, {"d2d4", 100}, {"g1f3", 90}}, {{"e2e4", 300}, {"d2d4", 100}, {"g1f3", 90}}},
         "e4", 1, ClearBestMove},
    };
    for (const Case& c : cases) {
        Assessed a(c.depths, c.san, c.moveNo);
        const std::vector<uint16_t>& marks = a.move->Marks;
        // Fatal on purpose: front() on an empty vector is undefined. It also ends the test, so the
        // cases after a failing one do not run.
        ASSERT_FALSE(marks.empty()) << c.name;
        // Quality codes lie below 10 and stand first. Without one, the front mark belongs to a
        // later group, hence 10 or more.
        if (c.quality == 0)
            EXPECT_GE(marks.front(), 10) << c.name;
        else
            EXPECT_EQ(marks.front(), c.quality) << c.name;
    }
}

// "!!" is a sacrifice the shallow depths misjudged: 1. Bxh7+ gives a bishop
// for a pawn and wins. Never where no board tells a sacrifice, nor on a
// recapture, nor where the mover stays lost.
TEST(Assessment, BrilliancyIsASacrificeTheDepthRevealed)
{
    const TBoard board = BoardWith("Ke1 Qd1 Bd3 Ra1 kg8 ph7 pg7 pf7 rf8");
    // The sacrifice trails by 250 at two shallow depths (-150 against 100) and leads by 200 at the
    // last (300 against 100). The shift moves every score alike, so these gaps stay: with -500 the
    // last depth reads -200 against -400, and the mover is still lost.
    const auto depths = [](int shift) {
        const TDepthReports shallow{{"d1d2", 100 + shift}, {"e1e2", 90 + shift}, {"d3h7 g8h7 d1h5", -150 + shift}};
        return std::vector<TDepthReports>{shallow, shallow,
                                          {{"d3h7 g8h7 d1h5", 300 + shift}, {"d1d2", 100 + shift}, {"e1e2", 90 + shift}}};
    };
    struct TCase {
        const char* name;
        int shift;
        bool history, recapture;
        uint16_t quality;
    };
    const TCase cases[] = {
        {"the sacrifice", 0, true, false, BrilliantMove},
        {"no board: critical, no more", 0, false, false, GoodMove},
        {"taking back: no praise", 0, true, true, 0},
        {"lost whatever is played: the best defence", -500, true, false, GoodMove},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TMoveArena records;
        TMove previous;
        // This move ends on h7, the square the bishop takes on, so with Capture set Bxh7+ counts
        // as taking back.
        previous.Coord = QStringLiteral("c2h7");
        previous.Form.Capture = c.recapture;
        previous.Side = 1;
        TMove* move = records.New();
        move->MoveNo = 20;
        move->San = QStringLiteral("Bxh7+");
        const TMoves moves{&previous, move};
        const std::vector<TDepthReports> reports = depths(c.shift);
        ASSERT_TRUE(ParseEngineOutput(Reports(reports), *move,
                                      TParseInput{board, &previous, records, {}, PlayedAmong(reports, board, move->San)})
                        .Ok());
        // The first candidate of the deepest row is d3h7. It is flagged as a capture by hand, to
        // match the capture flag on the previous move.
        if (c.recapture)
            move->Candidates.Deepest(0)->Form.Capture = true;
        TPositionHistory history;
        history.Positions = {board, board};
        // Without a history there is no board to tell a sacrifice from, and the same scores give
        // GoodMove instead of BrilliantMove.
        AssessMove(*move, 1, kAssessPlayedMove, moves, c.history ? &history : nullptr);
        const uint16_t quality = move->Marks.empty() || move->Marks.front() > 9 ? 0 : move->Marks.front();
        // Zero asks only that there be no praise; a different code below 10 would pass as well.
        if (c.quality == 0)
            EXPECT_TRUE(quality != BrilliantMove && quality != GoodMove) << testing::PrintToString(move->Marks);
        else
            EXPECT_EQ(quality, c.quality) << testing::PrintToString(move->Marks);
    }
}

TEST(Assessment, EvaluationBands)
{
    struct Case {
        int score, side, depths;
        uint16_t code;
    };
    // From 40 up the bands are 40-89 (14, 15), 90-139 (16, 17), 140-279 (18, 19) and 280 or more
    // (20, 21). A score is turned to White's view first: -40 with Black to move is +40 for White,
    // so 14. Below 40 the number of depths matters: 39 gives 13 with one row and 11 with four.
    const Case cases[] = {{0, 0, 1, 10},    {0, 1, 5, 10},    {39, 0, 4, 11},   {39, 0, 1, 13},   {-40, 0, 1, 15},
                          {-40, 1, 1, 14},  {40, 0, 1, 14},   {89, 1, 1, 15},   {90, 0, 1, 16},   {139, 1, 1, 17},
                          {140, 0, 1, 18},  {279, 1, 1, 19},  {280, 0, 1, 20},  {-280, 0, 1, 21}, {280, 1, 1, 21},
                          {-280, 1, 1, 20}, {-100, 0, 1, 17}, {32000, 0, 1, 20}};
    for (const Case& c : cases) {
        std::vector<TDepthReports> depths(std::size_t(c.depths), TDepthReports{{"e2e4", c.score}});
        Assessed a(depths, "e4", 20, c.side);
        // Searched for anywhere in the marks, because a lone candidate can also earn OnlyMove,
        // which stands ahead of the evaluation.
        EXPECT_TRUE(std::find(a.move->Marks.begin(), a.move->Marks.end(), c.code) != a.move->Marks.end())
            << "score " << c.score << " side " << c.side << " gives " << testing::PrintToString(a.move->Marks);
    }
    // Four rows, |S| < 40, but the middle of the deepest row far below the top: sharp equality.
    std::vector<TDepthReports> sharp(4, TDepthReports{{"e2e4", 30}, {"d2d4", -100}, {"g1f3", -200}});
    Assessed a(sharp, "e4", 20);
    // The front mark is tested, so this also shows that the lead of 130 over d2d4 earns no quality
    // code.
    EXPECT_EQ(a.move->Marks.front(), SharpEquality);
}

TEST(Assessment, OpeningCodesAtMoveTen)
{
    struct Case {
        int score, side;
        uint16_t code;  // 0: none
    };
    // The verdict is on the side that moved, by its own score: 95 gives 112 for White and 113 for
    // Black. At -90 a side played neither well nor badly enough for a code.
    const Case cases[] = {{95, 0, 112}, {95, 1, 113}, {60, 0, 110}, {-100, 1, 109}, {-141, 0, 106}, {-90, 0, 0}};
    for (const Case& c : cases) {
        Assessed a({{{"e2e4", c.score}}}, "e4", 10, c.side);
        const bool hasOpening = std::any_of(a.move->Marks.begin(), a.move->Marks.end(),
                                            [](uint16_t m) { return m >= 106 && m <= 113; });
        if (c.code == 0)
            EXPECT_FALSE(hasOpening) << c.score;
        else
            EXPECT_TRUE(std::find(a.move->Marks.begin(), a.move->Marks.end(), c.code) != a.move->Marks.end())
                << c.score;
    }
    // A side that made a mistake in its opening did not play it well, whatever the score.
    for (const auto& [earlier, score, code] : {std::tuple{WeakMove, 95, 0}, std::tuple{DubiousMove, 95, 112},
                                               std::tuple{Blunder, -100, 108}}) {
        TMove previous;
        // The same side as the assessed move, so the earlier mark counts against it. WeakMove
        // takes away the 112 that 95 would earn, DubiousMove does not, and a Blunder leaves the
        // unfavourable 108 in place.
        previous.Side = 0;
        previous.Marks = {uint16_t(earlier)};
        Assessed a({{{"e2e4", score}}}, "e4", 10, 0, &previous);
        uint16_t opening = 0;
        for (uint16_t m : a.move->Marks)
            if (m >= 106 && m <= 113)
                opening = m;
        EXPECT_EQ(opening, code) << earlier << " then " << score;
    }
    // The score that earns 112 at move ten must give no opening code one move before or after it.
    Assessed nine({{{"e2e4", 95}}}, "e4", 9);
    Assessed eleven({{{"e2e4", 95}}}, "e4", 11);
    for (const Assessed* a : {&nine, &eleven})
        for (uint16_t m : a->move->Marks)
            EXPECT_LT(m, 106);
}

TEST(Assessment, SpaceAgainstThePreviousHalfMove)
{
    struct Case {
        int mine, theirs, side;
        uint16_t code;
    };
    // The counts are candidate moves in the reports: 40 against the opponent's 30 is enough for a
    // code, 37 against 30 is not. Larger leads, 46 and 56, give higher codes.
    const Case cases[] = {{40, 30, 0, 24}, {40, 30, 1, 25}, {56, 30, 0, 28}, {46, 30, 1, 27}, {37, 30, 0, 0}};
    for (const Case& c : cases) {
        TMoveArena arena;
        TMove* previous = arena.New();
        previous->San = QStringLiteral("e4");
        // The previous move is parsed but never assessed: the comparison needs its candidates, not
        // its marks.
        const std::vector<TDepthReports> theirs{Many(c.theirs, 0)};
        EXPECT_TRUE(ParseEngineOutput(Reports(theirs), *previous,
                                      TParseInput{InitialBoard(), nullptr, arena, {}, PlayedAmong(theirs, InitialBoard(), previous->San)})
                        .Ok());
        TDepthReports mine = Many(c.mine, 0);
        // None of the generated texts is e2e4, so the top one is renamed to let the played e4 be
        // found. The count stays the same.
        mine[0].first = "e2e4";
        Assessed a({mine}, "e4", 20, c.side, previous);
        const bool hasSpace = std::any_of(a.move->Marks.begin(), a.move->Marks.end(),
                                          [](uint16_t m) { return m >= 24 && m <= 29; });
        if (c.code == 0)
            EXPECT_FALSE(hasSpace);
        else
            EXPECT_TRUE(std::find(a.move->Marks.begin(), a.move->Marks.end(), c.code) != a.move->Marks.end())
                << c.mine << " vs " << c.theirs;
    }
    // a1b4 is the first text Many makes, so the played move is among the candidates; what is
    // lacking is a previous half-move to compare with.
    Assessed first({Many(40, 0)}, "a1b4");
    for (uint16_t m : first.move->Marks)
        EXPECT_FALSE(m >= 24 && m <= 29) << "no space code for the first half-move";
}

TEST(Assessment, InitiativeFromDepthOneToTheDeepest)
{
    struct Case {
        int first, last, side;
        uint16_t code;
    };
    // No initiative for a side that can resign.
    const Case cases[] = {{-20, 25, 0, 36}, {-20, 25, 1, 37}, {0, 100, 0, 38}, {0, 140, 1, 41}, {50, 20, 0, 0},
                          {-600, -300, 1, 0}, {-600, -279, 0, 40}};
    for (const Case& c : cases) {
        Assessed a({{{"e2e4", c.first}}, {{"e2e4", c.last}}}, "e4", 20, c.side);
        // The initiative code is expected at the end of the marks, so only the last one is looked
        // at.
        const uint16_t last = a.move->Marks.back();
        if (c.code == 0)
            EXPECT_FALSE(last >= 36 && last <= 41);
        else
            EXPECT_EQ(last, c.code);
    }
}

TEST(Assessment, PlayedMoveCopiesItsCandidatesCodes)
{
    Assessed a({{{"d2d4", 30}, {"e2e4", 20}, {"g1f3", 10}}, {{"d2d4", 30}, {"e2e4", 20}, {"g1f3", 10}}}, "e4");
    // Both indexes count from 0: the deepest of the two rows, and its second move, e2e4, which is
    // the one played.
    const TMove* candidate = a.move->Candidates.At(1, 1);
    EXPECT_EQ(candidate->Marks, a.move->Marks);
    // Here j names a candidate slot in place of kAssessPlayedMove; slot 1 is the played move, so
    // its codes are worked out a second time.
    for (int j = 0; j < 3; ++j)
        AssessMove(*a.move, 0, j, a.moves);
    EXPECT_EQ(candidate->Marks, a.move->Marks) << "assessed again: the same codes, not appended twice";
}

TEST(Assessment, Sentences)
{
    TMove m;
    // No parsing here: each text function picks the codes of its own group out of the list and
    // returns an empty string when there are none.
    m.Marks = {4, 14, 24};
    EXPECT_EQ(SpaceCentreText(m), Q("У белых небольшое преимущество в пространстве"));
    EXPECT_EQ(EvaluationText(m), Q("У белых небольшое преимущество"));
    EXPECT_EQ(InitiativeText(m), QString());
    // The marks are out of numeric order, so a sentence must be found by its code and not its
    // place. Two space codes, 24 and 25, are joined with a comma.
    m.Marks = {12, 21, 37, 24, 25, 113};
    EXPECT_EQ(EvaluationText(m), Q("Белые могут сдаваться"));
    EXPECT_EQ(InitiativeText(m), Q("Инициатива у черных"));
    EXPECT_EQ(OpeningPlayText(m), Q("Черные сыграли в дебюте очень хорошо"));
    EXPECT_EQ(SpaceCentreText(m),
              Q("У белых небольшое преимущество в пространстве, У чёрных небольшое преимущество в пространстве"));
    EXPECT_EQ(SpaceCentreText(TMove{}), QString());
}

TEST(Assessment, MissingDataFiresNothing)
{
    TMove bare;
    TMoves moves{&bare};
    // A move without candidates must come through unmarked.
    AssessMove(bare, 0, kAssessPlayedMove, moves);
    EXPECT_TRUE(bare.Marks.empty());
    Assessed a({{{"e2e4", 30}}}, "e4");
    // The single row holds one candidate, so slot 7 is past its end and the call must add nothing
    // to either list of marks.
    AssessMove(*a.move, 0, 7, a.moves);  // no slot 7
    EXPECT_EQ(a.move->Candidates.At(0, 0)->Marks.size(), a.move->Marks.size());
}

// A missed chance: the opponent's "?" or worse, and a reply that gives most of its gain back.
TEST(Assessment, MissedChance)
{
    // White's 1. e4 loses 200 of +100: Black could stand at about +100 by the opponent's best, +250 now.
    const std::vector<TDepthReports> blunder = {{{"d2d4", 100}, {"e2e4", -100}, {"g1f3", -150}},
                                                {{"d2d4", 100}, {"e2e4", -100}, {"g1f3", -150}}};
    const std::vector<TDepthReports> sound = {{{"e2e4", 30}, {"d2d4", 20}, {"g1f3", 10}}, {{"e2e4", 30}, {"d2d4", 20}, {"g1f3", 10}}};
    // Both depths carry the same scores, from Black's side, so depth plays no part. The third move
    // is kept 50 below the played one, which is therefore never the last.
    const auto reply = [](int best, int played) {
        return std::vector<TDepthReports>{{{"d7d5", best}, {"e7e5", played}, {"g8f6", played - 50}},
                                          {{"d7d5", best}, {"e7e5", played}, {"g8f6", played - 50}}};
    };
    struct Case {
        const char* name;
        std::vector<TDepthReports> previous;
        bool book;
        std::vector<TDepthReports> move;
        bool missed;
    };
    // The gain is measured from White's best, +100, which is -100 for Black: reply(250, 20) has a
    // gain of 250 + 100 = 350 and gives back 250 - 20 = 230, about 66%. Giving back 120 of 200,
    // 60%, is not marked.
    const std::vector<Case> cases = {
        {"gives back 230 of a gain of 350", blunder, false, reply(250, 20), true},
        {"keeps most of the gain", blunder, false, reply(250, 200), false},
        {"a chance of 120 only", blunder, false, reply(20, -150), false},
        {"gives back 120 of a gain of 200", blunder, false, reply(100, -20), false},
        {"the opponent's move was sound", sound, false, reply(250, 20), false},
        {"the opponent's move was theory", blunder, true, reply(250, 20), false},
        {"still a clear advantage after it", blunder, false, reply(400, 145), false},
        {"the chance is gone by this position's search", blunder, false, reply(-10, -200), false},
    };
    for (const Case& c : cases) {
        Assessed before(c.previous, "e4");
        // Set after the earlier move's own assessment but before `after` is built, whose
        // constructor already reads it. `before` must outlive `after`, which keeps a pointer to
        // its move.
        before.move->Book = c.book;
        Assessed after(c.move, "e5", 1, 1, before.move);
        EXPECT_EQ(MarkedMissed(*after.move), c.missed) << c.name;
        // The miss stands beside the move's quality, never in its place.
        EXPECT_EQ(std::count(after.move->Marks.begin(), after.move->Marks.end(), uint16_t(MissedChance)), c.missed ? 1 : 0) << c.name;
    }
}
