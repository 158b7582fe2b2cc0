// The deep scheme: every move searched for a share of the budget, then one
// line of the position and one of the position after the played move, deeper;
// the verdict rests on those two, and every move stays listed.
#include "analysis/search_plan.h"
#include "formats/saved_review.h"
#include "review/move_assessment.h"
#include "review/tried_move.h"
#include "review_test_util.h"
#include "test_util.h"

#include <QFile>
#include <algorithm>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList Coords(const TMoveRow& row)
{
    QStringList coords;
    for (const TMove* c : row)
        coords << (c != nullptr ? c->Coord.str() : QStringLiteral("-"));
    return coords;
}

uint16_t Quality(const TMove& m)
{
    for (uint16_t code : m.Marks)
        if (code >= 1 && code <= 9)
            return code;
    return 0;
}

}  // namespace

TEST(DeepSearch, VerdictRestsOnTheDeeperSearch)
{
    struct TCase {
        const char* script;
        int score, loss, depth;
        std::vector<uint8_t> ranks;
        uint16_t quality;
        QString label;
        QStringList deepest;  // the moves listed at the deepest depth
        std::vector<int> depths;  // the depth each listed move's score comes from
        int notices = 0;          // of the engine's faults, said once
        int depthOne = 0;         // searches asked once more for depth 1
        QStringList line;         // the deep search's line, where the case is about it
    };
    const TCase cases[] = {
        // Worst at depth 2, the deep search's choice at depth 4: no mark.
        {"deep-search-best.script", 40, 0, 4, {3, 3, 0, 0}, 0, Q("1. Кg1-f3"), {"g1f3", "d2d4", "e2e4", "c2c4"},
         {4, 2, 2, 2}, 0, 0, {"g1f3", "d7d5", "d2d4"}},
        // The search after the move confirms the loss (its score turned round,
        // one depth deeper): the worst of every move.
        {"deep-search-blunder.script", -150, 190, 5, {3, 3, 0, 1}, WorstMove, Q("1. Кg1-f3???"),
         {"d2d4", "g1f3", "e2e4", "c2c4"}, {4, 5, 2, 2}, 0, 0, {}},
        // A deep search no deeper than the broad one changes nothing.
        {"deep-search-shallow.script", -200, 235, 2, {3, 3}, WorstMove, Q("1. Кg1-f3???"), {"d2d4", "e2e4", "c2c4", "g1f3"},
         {2, 2, 2, 2}, 0, 0, {}},
        // A deep search that finishes no depth is the engine's fault: said, and the broad verdict stands.
        {"deep-search-empty.script", -200, 235, 2, {3, 3}, WorstMove, Q("1. Кg1-f3???"), {"d2d4", "e2e4", "c2c4", "g1f3"},
         {2, 2, 2, 2}, 1, 1, {}},
        // A line of the deep search with an impossible move: said, and the line ends before it.
        {"deep-illegal-pv.script", 40, 0, 4, {3, 3, 0, 0}, 0, Q("1. Кg1-f3"), {"g1f3", "d2d4", "e2e4", "c2c4"},
         {4, 2, 2, 2}, 1, 0, {"g1f3", "d7d5"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.script);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("engine.log"));
        TRunFixture f("one_knight_move.pgn", c.script, log);
        f.state.Settings.Scheme = TSearchScheme::Deep;
        ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f.view.Messages.size(), c.notices) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
        if (c.notices > 0) {
            EXPECT_TRUE(f.view.Messages[0].contains(Q("глубокого поиска"))) << f.view.Messages[0].toStdString();
        }
        const TMove& m = *f.state.Result.Moves[0];
        EXPECT_EQ(m.Coord.str(), QStringLiteral("g1f3"));
        EXPECT_EQ(m.Score, c.score);
        EXPECT_EQ(m.Loss, c.loss);
        EXPECT_EQ(m.Depth, c.depth);
        EXPECT_EQ(m.Ranks, c.ranks);
        EXPECT_EQ(Quality(m), c.quality);
        EXPECT_EQ(f.state.Result.Tree.Root().Children[0]->Children[0]->Text, c.label);
        // Every move stays listed, the deeper ones first, each with the depth of its score.
        const TMoveRow& deepest = m.Candidates.back();
        ASSERT_EQ(Coords(deepest), c.deepest);
        if (!c.line.isEmpty()) {
            QStringList line;
            for (const TMove* n = deepest[0]; n != nullptr; n = n->Next)
                line << n->Coord.str();
            EXPECT_EQ(line, c.line);
        }
        std::vector<int> depths;
        for (const TMove* listed : deepest)
            depths.push_back(listed->Depth);
        EXPECT_EQ(depths, c.depths);
        // What each listed move is said to lose is against the deepest row's best, whatever
        // depth its score comes from, and only a move that scores as much is called the best.
        const TTreeNode& moveNode = *f.state.Result.Tree.Root().Children[0]->Children[0];
        const auto alternatives = std::find_if(moveNode.Children.begin(), moveNode.Children.end(),
                                               [](const auto& n) { return n->Kind == TNodeKind::Alternatives; });
        ASSERT_NE(alternatives, moveNode.Children.end());
        for (std::size_t j = 0; j < deepest.size(); ++j) {
            EXPECT_EQ(deepest[j]->Loss, std::max(0, deepest[0]->Score - deepest[j]->Score)) << deepest[j]->Coord.str().toStdString();
            const auto& details = (*alternatives)->Children[j]->Children;
            const bool saysBest = std::any_of(details.begin(), details.end(),
                                              [](const auto& n) { return n->Text == Q("Это лучший ход в данной позиции!"); });
            EXPECT_EQ(saysBest, deepest[j]->Score >= deepest[0]->Score) << deepest[j]->Coord.str().toStdString();
            // A move tried on the board is ranked by the scores, not by its place in the list.
            const std::optional<TTriedMove> tried = FindTriedMove(f.state, 0, deepest[j]->Coord.str());
            ASSERT_TRUE(tried.has_value());
            EXPECT_EQ(tried->Rank, 1 + std::count_if(deepest.begin(), deepest.end(),
                                                     [&](const TMove* o) { return o->Score > deepest[j]->Score; }))
                << deepest[j]->Coord.str().toStdString();
        }

        const QStringList sent = TranscriptDialogue(log).filter(QRegularExpression(QStringLiteral("^> ")));
        QStringList asked = sent.filter(QRegularExpression(QStringLiteral("^> (go|setoption name MultiPV)")));
        // A search that finished no depth is asked once more for depth 1, by the dialogue itself.
        EXPECT_EQ(asked.removeAll(QStringLiteral("> go depth 1")), c.depthOne);
        // Every search is asked at once in a game this short, the longest
        // first; the half-move's T is shared by its two searches and the
        // start position's, each keeping 90 % of its own.
        EXPECT_EQ(asked, QStringList({Q("> setoption name MultiPV value 100"), Q("> setoption name MultiPV value 1"),
                                      Q("> go movetime 31"), Q("> setoption name MultiPV value 1"), Q("> go movetime 31"),
                                      Q("> setoption name MultiPV value 100"), Q("> go movetime 13")}));
        EXPECT_TRUE(sent.contains(QStringLiteral("> position startpos moves g1f3"))) << "the position after the move is searched";
        // The three searches are kept: the saved review rebuilds the same verdict.
        EXPECT_EQ(f.state.Result.Searches.size(), 1u);
    }
}

// The pool makes the deep search after each half-move's played move on the
// engine that made its broad one, ahead of the review: the review is the one
// engine's.
TEST(DeepSearch, SeveralEnginesGiveTheSameReview)
{
    TRunFixture one("short.pgn", "short-game-deep.script");
    one.state.Settings.Scheme = TSearchScheme::Deep;
    ASSERT_EQ(one.Run(), TRunEnd::Completed) << one.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(one.state.Result.Moves[1]->Loss, 15) << "1... c5 -35 against 1... e5 valued -50 by the search after it";
    EXPECT_EQ(one.state.Result.Moves[1]->Depth, 5);
    EXPECT_EQ(one.state.Result.Moves[0]->Depth, 4) << "1. e4 is the deep search's own choice";
    one.link->Close();
    TRunFixture two("short.pgn", "short-game-deep.script");
    two.state.Settings.Scheme = TSearchScheme::Deep;
    two.state.Settings.Jobs = 2;
    ASSERT_EQ(two.Run(), TRunEnd::Completed) << two.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown(two.state), Shown(one.state));
}

// A verdict near the edge of two marks is made again from longer searches:
// between a dubious move and a mistake the search after the move, just past
// the edge of a lost position both; nowhere else.
TEST(DeepSearch, AVerdictNearAnEdgeIsSearchedAgainLonger)
{
    struct TEdge {
        int best, reply;
        bool playedIsBest;
        TConfirmation again;
    } const edges[] = {
        {40, 30, false, TConfirmation::After},      // loses 0.70: dubious or a mistake
        {40, 0, false, TConfirmation::None},        // loses 0.40: not past the dubious move's edge
        {40, 60, false, TConfirmation::None},       // loses 1.00, a mistake either way
        {40, 30, true, TConfirmation::None},        // the deep search's own choice
        {-150, 300, false, TConfirmation::Both},    // a clear loss where the best is just below -1.40
        {-230, 400, false, TConfirmation::None},    // lost beyond doubt
        {-100, 200, false, TConfirmation::None},    // a mistake, the best well above -1.40
        {200, -150, false, TConfirmation::None},    // still +1.50 after it: no mark to change
        {MateScore, 30, false, TConfirmation::None},  // a mate in view
    };
    for (const TEdge& e : edges)
        EXPECT_EQ(ConfirmationFor(e.best, e.reply, e.playedIsBest), e.again) << e.best << " " << e.reply;

    // The longer search finds what the short one missed; a review made
    // without it (as older files were) asks for none and keeps its verdict.
    // Several engines ask it ahead, as soon as the two deep searches end,
    // and the review takes that search: made once, the same review.
    QTemporaryDir dir;
    for (const auto& [confirm, jobs] : {std::pair{true, 1}, std::pair{false, 1}, std::pair{true, 3}}) {
        SCOPED_TRACE(testing::Message() << confirm << " " << jobs);
        const QString log = dir.filePath(QStringLiteral("engine-%1-%2.log").arg(int(confirm)).arg(jobs));
        TRunFixture f("one_knight_move.pgn", "deep-search-confirm.script", log);
        f.state.Settings.Scheme = TSearchScheme::Deep;
        f.state.Settings.Confirm = confirm;
        f.state.Settings.Jobs = jobs;
        ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
        const TMove& m = *f.state.Result.Moves[0];
        EXPECT_EQ(m.Loss, confirm ? 150 : 70);
        EXPECT_EQ(Quality(m), confirm ? WorstMove : DubiousMove);
        EXPECT_EQ(TranscriptDialogue(log).count(QStringLiteral("> go movetime 70")), confirm ? 1 : 0);
        // Saved and reopened, the review replays its own searches and asks the engine nothing.
        const QString path = dir.filePath(QStringLiteral("review-%1-%2.ladyevid").arg(int(confirm)).arg(jobs));
        ASSERT_TRUE(SaveReview(f.state, path).Ok());
        TRunFixture reopened("one_knight_move.pgn", "crash.script");
        ASSERT_TRUE(OpenSavedReview(reopened.state, reopened.view, path).Ok());
        EXPECT_EQ(reopened.state.Settings.Confirm, confirm);
        EXPECT_EQ(RunEndOf(RunAnalysis(reopened.state, reopened.view, *reopened.link, TRunMode::Rebuild)), TRunEnd::Completed);
        EXPECT_TRUE(reopened.view.Messages.isEmpty()) << reopened.view.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Shown(reopened.state), Shown(f.state));
    }
}
