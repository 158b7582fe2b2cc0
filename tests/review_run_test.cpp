#include "analysis/engine_lines.h"
#include "analysis/analysis_run.h"
#include "chess/apply_move.h"
#include "analysis/deeper_look.h"
#include "review/navigation.h"
#include "review/statistics.h"
#include "review/accuracy.h"
#include "review/move_assessment.h"
#include "review_test_util.h"
#include "test_util.h"

#include "engine/uci_dialogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The index of the first child whose text starts with `prefix`, -1 if none.
int ChildIndex(const TTreeNode& node, const char* prefix)
{
    for (std::size_t i = 0; i < node.Children.size(); ++i)
        if (node.Children[i]->Text.startsWith(Q(prefix)))
            return int(i);
    return -1;
}

QStringList ChildTexts(const TTreeNode& node)
{
    QStringList texts;
    for (const auto& c : node.Children)
        texts << c->Text;
    return texts;
}

QStringList StatisticsLines(const TResultTree& tree)
{
    const QStringList all = TreeLines(tree);
    const qsizetype from = all.indexOf(QStringLiteral("  Статистика"));
    return all.mid(from, all.indexOf(QStringLiteral("  Точность")) - from);
}

QStringList Stats(const char* w1, const char* w2, const char* w3, const char* w4, const char* b1, const char* b2,
                  const char* b3, const char* b4)
{
    return {Q("  Статистика"), Q("    По игрокам"), Q("      Белые"),
            Q("        Отклонение от лучшего варианта за партию: ") + Q(w1),
            Q("        Среднее отклонение от лучшего варианта за ход: ") + Q(w2),
            Q("        Отклонение в  дебюте от лучшего варианта за партию: ") + Q(w3),
            Q("        Среднее отклонение в  дебюте от лучшего варианта за ход: ") + Q(w4), Q("      Черные"),
            Q("        Отклонение от лучшего варианта за партию: ") + Q(b1),
            Q("        Среднее отклонение от лучшего варианта за ход: ") + Q(b2),
            Q("        Отклонение в  дебюте от лучшего варианта за партию: ") + Q(b3),
            Q("        Среднее отклонение в  дебюте от лучшего варианта за ход: ") + Q(b4)};
}

}  // namespace

TEST(AnalysisRun, ShortGameTree)
{
    TRunFixture f("short.pgn", "short-game.script");
    EXPECT_EQ(f.Run(), TRunEnd::Completed);
    EXPECT_TRUE(f.view.Messages.isEmpty()) << f.view.Messages.join(QLatin1Char('\n')).toStdString();

    const TTreeNode& root = f.state.Result.Tree.Root();
    EXPECT_EQ(ChildTexts(root), QStringList({"Ходы", "Статистика", "Точность"}));
    const TTreeNode& moves = *root.Children[0];
    EXPECT_EQ(ChildTexts(moves), QStringList({"1. e2-e4", "1. ... e7-e5", Q("2. Кg1-f3"), Q("2. ... Кb8-c6")}));
    EXPECT_EQ(ChildTexts(*moves.Children[3]),
              QStringList({Q("Оценка: -0,45 (оценка для чёрных)"), Q("Глубина анализа: 3 п/x"), Q("Первая оценка (при 1 п/х): -0,45"),
                           Q("У белых небольшое преимущество"), Q("Ожидалось: 2. ... Кg8-f6 (-0,4)"),
                           Q("Первая мысль: 2. ... Кg8-f6 (-0,4)"), Q("Теперь ожидается: 3. Сf1-b5"),
                           Q("Доступные варианты")}));
    const TTreeNode& variants = *moves.Children[3]->Children.back();
    EXPECT_EQ(ChildTexts(variants), QStringList({Q("[2. ... Кg8-f6]"), Q("[2. ... Кb8-c6]"), Q("[2. ... d7-d6]")}));
    EXPECT_EQ(ChildTexts(*variants.Children[1]), ChildTexts(*moves.Children[3])
                                                      .mid(0, 7));
    // The played move's own line carries its marks once, not once per assessment.
    for (const TMove* m : f.state.Result.Moves)
        EXPECT_EQ(m->Candidates.back()[m->Ranks.back()]->Marks, m->Marks) << m->San.str().toStdString();
    EXPECT_EQ(StatisticsLines(f.state.Result.Tree), Stats("0", "0", "0", "0", "5", "1,25", "5", "0,5"));

    EXPECT_EQ(f.view.Board, f.state.Result.History.Positions[4]);
    EXPECT_EQ(f.view.ProgressDone, -1);
    EXPECT_TRUE(f.view.AnalyzeEnabled);
    EXPECT_FALSE(f.state.Run.Running);
    EXPECT_EQ(f.view.EventsProcessed, 4);
}

// The final block of a stopped search mixes an unfinished depth with the one
// before: the move is judged on the finished depth alone, and its node agrees
// with its own entry among the alternatives.
TEST(AnalysisRun, UnfinishedDepthLeavesNoContradiction)
{
    TRunFixture f("one_move.pgn", "stopped-search.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed);
    const TTreeNode& move = *f.state.Result.Tree.Root().Children[0]->Children[0];
    EXPECT_EQ(move.Text, QStringLiteral("1. e2-e4"));
    const QStringList details = ChildTexts(move);
    EXPECT_EQ(details.mid(0, 2), QStringList({Q("Оценка: 0,4 (оценка для белых)"), Q("Глубина анализа: 3 п/x")}));
    EXPECT_TRUE(details.contains(Q("Это лучший ход в данной позиции!")));
    const TTreeNode& own = *move.Children.back()->Children[0];
    EXPECT_EQ(own.Text, QStringLiteral("[1. e2-e4]"));
    EXPECT_EQ(ChildTexts(own).mid(0, 2), details.mid(0, 2));
}


// An engine that gives fewer lines than there are moves: its MultiPV maximum
// is asked for, and a played move outside its lines is searched on its own
// and judged against the best line, instead of stopping the review.
TEST(AnalysisRun, MoveOutsideTheEnginesLinesIsSearchedAlone)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TRunFixture f("one_knight_move.pgn", "capped-multipv.script", log);
    f.state.Settings.Engine.HashMb = 32;
    ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.view.Messages.isEmpty()) << "an info line before readyok is no failure";
    const TMove& m = *f.state.Result.Moves[0];
    EXPECT_EQ(m.Coord.str(), QStringLiteral("g1f3"));
    EXPECT_EQ(m.Score, -45);
    EXPECT_EQ(m.Loss, 80);
    EXPECT_EQ(m.Depth, 2);
    EXPECT_TRUE(m.Ranks.empty());
    EXPECT_EQ(f.state.Result.Tree.Root().Children[0]->Children[0]->Text, Q("1. Кg1-f3?!"));
    const QStringList sent = TranscriptDialogue(log).filter(QRegularExpression(QStringLiteral("^> ")));
    EXPECT_TRUE(sent.contains(QStringLiteral("> setoption name MultiPV value 2")));
    EXPECT_TRUE(sent.contains(QStringLiteral("> setoption name Hash value 32")));
    EXPECT_TRUE(sent.filter(QStringLiteral("Threads")).isEmpty()) << "an unset option is not sent";
    EXPECT_TRUE(sent.contains(QStringLiteral("> go movetime 50 searchmoves g1f3")));
    EXPECT_TRUE(TranscriptDialogue(log).contains(QStringLiteral("< bestmove g1f3")));

    // A value outside the declared range is refused before any search.
    TRunFixture g("one_knight_move.pgn", "capped-multipv.script");
    g.state.Settings.Engine.HashMb = 65;
    EXPECT_EQ(g.Run(), TRunEnd::NotStarted);
    EXPECT_EQ(g.view.Messages, QStringList{Q("Движок «Capped» принимает Hash от 1 до 64, а не 65.")});
}

// An engine that ignores searchmoves: the position after the move is searched.
TEST(AnalysisRun, MoveOutsideTheLinesOfAnEngineIgnoringSearchmoves)
{
    TRunFixture f("one_knight_move.pgn", "ignores-searchmoves.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    const TMove& m = *f.state.Result.Moves[0];
    EXPECT_EQ(m.Coord.str(), QStringLiteral("g1f3"));
    EXPECT_EQ(m.Score, -30);
    EXPECT_EQ(m.Depth, 3);
    EXPECT_EQ(m.Loss, 65);
    ASSERT_NE(m.Next, nullptr);
    EXPECT_EQ(m.Next->Coord.str(), QStringLiteral("d7d5"));
    EXPECT_EQ(m.Next->Score, 30);
    EXPECT_EQ(f.state.Result.Tree.Root().Children[0]->Children[0]->Text, Q("1. Кg1-f3?!"));
}

// An engine that searches far past its node budget is told of once: each of
// its searches runs until the time-out stops it.
TEST(AnalysisRun, EngineIgnoringNodeBudgetsIsToldOnce)
{
    TRunFixture f("one_move.pgn", "ignores-nodes.script");
    f.state.Settings.SearchNodes = 1000;
    EXPECT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(f.view.Messages.size(), 1) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.view.Messages[0].startsWith(Q("Движок не соблюдает предел узлов"))) << f.view.Messages[0].toStdString();
}

TEST(AnalysisRun, EnginesWithoutMultiPvOrStoppedInDepthOne)
{
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("engine.log"));
        TRunFixture f("one_move.pgn", "single-line.script", log);
        ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f.state.Result.Moves[0]->Depth, 3);
        EXPECT_EQ(f.state.Result.Moves[0]->Score, 33);
        EXPECT_TRUE(TranscriptDialogue(log).filter(QStringLiteral("MultiPV")).isEmpty());
    }
    {
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("engine.log"));
        TRunFixture f("one_move.pgn", "stopped-in-depth-one.script", log);
        ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(f.state.Result.Moves[0]->Candidates.size(), 3u) << "the lines of the search to depth 1";
        EXPECT_TRUE(TranscriptDialogue(log).contains(QStringLiteral("> go depth 1")));
    }
}

// An engine that never answers "isready" gets the full wait once, then a
// short one: the review goes on at the pace of its searches.
TEST(AnalysisRun, NeverReadyEngineDoesNotStallTheRun)
{
    TRunFixture f("one_move.pgn", "never-ready.script");
    TEngineConfig config = f.link->Config();
    config.Timeouts.ReadyMs = 2000;
    f.link = std::make_unique<TEngineLink>(config);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(f.Run(), TRunEnd::Completed);
    // With the full wait every time: 2 s at start, then 5 x 2 s for the half-move.
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(f.view.Messages, QStringList{QString::fromUtf8(kEngineNotReady)}) << "said once";
}

TEST(AnalysisRun, VeryLongVariation)
{
    TRunFixture f("one_knight_move.pgn", "long-line.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    int length = 0;
    for (const TMove* n = f.state.Result.Moves[0]->Next; n != nullptr; n = n->Next)
        ++length;
    EXPECT_EQ(length, 3999);
    // The report shows the line as deep as a reader follows it, and says it goes on.
    const QStringList lines = TreeLines(f.state.Result.Tree);
    EXPECT_LT(lines.size(), 3999);
    EXPECT_TRUE(lines.contains(QString((kMaxReportTreeLevel + 1) * 2, QLatin1Char(' ')) + QStringLiteral("…")));
    // The deepest expected move, opened level by level and selected like any other.
    TNodePath path{0, 0};
    TTreeNode* node = f.state.Result.Tree.ReachNode(path);
    for (int step = 0; step < 3999; ++step) {
        ExpandNode(*node);
        const auto& kids = node->Children;
        const auto next = std::find_if(kids.begin(), kids.end(),
                                       [](const auto& c) { return c->Kind == TNodeKind::Expectation; });
        ASSERT_NE(next, kids.end()) << "step " << step;
        path.push_back(int(next - kids.begin()));
        node = next->get();
    }
    SelectNode(f.state, f.view, path);
    EXPECT_EQ(f.view.Memo.value(0), Q("2000. ... Кf6-g8"));
    f.state.Result.Tree.Reset();  // and a tree that deep is freed without a deep recursion
}

TEST(AnalysisRun, StopAfterTheFirstHalfMove)
{
    TRunFixture f("short.pgn", "short-game.script");
    RequestStop(f.state);  // a stop while idle has no effect on the next run
    f.view.OnPollStop = [&] { RequestStop(f.state); };
    EXPECT_EQ(f.Run(), TRunEnd::Stopped);
    const TTreeNode& moves = *f.state.Result.Tree.Root().Children[0];
    EXPECT_EQ(moves.Children.size(), 1u);
    EXPECT_EQ(StatisticsLines(f.state.Result.Tree), Stats("0", "0", "0", "0", "0", "0", "0", "0"));
    EXPECT_TRUE(f.view.AnalyzeEnabled);
}

TEST(AnalysisRun, FirstMoveMatchesNothing)
{
    TRunFixture f("first_move_unknown.pgn", "short-game.script");
    EXPECT_EQ(f.Run(), TRunEnd::NoMatch);
    EXPECT_EQ(f.view.Messages,
              QStringList{Q("Ни один доступный ход не удалось сопоставить с короткой нотацией: 1. Ke2. Анализ прерван!")});
    EXPECT_TRUE(f.state.Result.Tree.Root().Children[0]->Children.empty());
    EXPECT_EQ(StatisticsLines(f.state.Result.Tree), Stats("0", "0", "0", "0", "0", "0", "0", "0"));
}

// A dead engine is the engine's failure, said once, never a move of the game.
TEST(AnalysisRun, EngineCrashIsAnEngineError)
{
    TRunFixture f("short.pgn", "crash.script");
    EXPECT_EQ(f.Run(), TRunEnd::EngineError);
    EXPECT_EQ(f.view.Messages, QStringList{QString::fromUtf8(kEngineDied) + QStringLiteral(" Движок: «" LADYEVID_FAKE_ENGINE "».")});
    EXPECT_FALSE(f.state.Run.Running);
    EXPECT_EQ(f.link->EngineProcessId(), 0u);
}

// Engines that misbehave: their faults are named as theirs, never as a move
// of the game that cannot be matched.
TEST(AnalysisRun, EngineFaultsAreTheEngines)
{
    struct TCase {
        const char* script;
        TRunEnd end;
    };
    const TCase cases[] = {
        {"engine-no-info.script", TRunEnd::EngineOutput},     {"engine-no-score.script", TRunEnd::EngineOutput},
        {"engine-huge-depth.script", TRunEnd::EngineOutput},  {"engine-multipv-zero.script", TRunEnd::EngineOutput},
        {"engine-bestmovex.script", TRunEnd::EngineError},   {"engine-bad-number.script", TRunEnd::Completed},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.script);
        TRunFixture f("one_move.pgn", c.script);
        EXPECT_EQ(f.Run(), c.end) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
        for (const QString& m : f.view.Messages)
            EXPECT_FALSE(m.contains(Q("сопоставить"))) << m.toStdString();
        if (c.end != TRunEnd::Completed) {
            EXPECT_FALSE(f.view.Messages.isEmpty());
        }
    }
    TRunFixture f("one_move.pgn", "engine-bad-number.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed);
    EXPECT_EQ(f.state.Result.Moves[0]->Score, 35);
    EXPECT_EQ(f.view.Messages.size(), 1) << "one notice for the line passed over";
}

// A move that leaves its own king in check is never reviewed: the run ends
// naming it before anything of it reaches the engine.
TEST(AnalysisRun, MovesIntoCheckAreRefused)
{
    struct TCase {
        const char* fen;
        const char* move;
    };
    const TCase cases[] = {
        {"4k3/8/8/8/8/8/r7/4K3 w - - 0 1", "Ke2"},      // along a rank
        {"3rk3/8/8/8/8/8/8/4K3 w - - 0 1", "Kd1"},      // along a file
        {"4k3/8/8/8/1b6/8/8/4K3 w - - 0 1", "Kd2"},     // along a diagonal
        {"4k3/8/8/8/5n2/8/8/4K3 w - - 0 1", "Ke2"},     // by a knight
        {"4k3/8/8/8/8/4p3/8/4K3 w - - 0 1", "Kd2"},     // by a pawn
        {"4r1k1/8/8/8/8/8/4N3/4K3 w - - 0 1", "Nc3"},   // out of a pin
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.move);
        const QString path = dir.filePath(QStringLiteral("game.pgn"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("[SetUp \"1\"]\n[FEN \"%1\"]\n\n1. %2 *\n")
                       .arg(QLatin1String(c.fen), QLatin1String(c.move))
                       .toUtf8());
        file.close();
        QTemporaryDir logDir;
        const QString log = logDir.filePath(QStringLiteral("engine.log"));
        TRunFixture f("one_move.pgn", "basic.script", log);
        ASSERT_TRUE(OpenGame(f.state, f.view, path).Ok());
        EXPECT_EQ(f.Run(), TRunEnd::NoMatch);
        ASSERT_EQ(f.view.Messages.size(), 1);
        EXPECT_TRUE(f.view.Messages[0].contains(Q("невозможен"))) << f.view.Messages[0].toStdString();
        EXPECT_TRUE(TranscriptDialogue(log).filter(QStringLiteral("> go")).isEmpty()) << "nothing of it reaches the engine";
    }
}

TEST(AnalysisRun, EmptyPathAndRunningRunDoNothing)
{
    TGameState state;
    TFakeView view;
    TEngineLink link(TEngineConfig{});
    EXPECT_EQ(RunEndOf(RunAnalysis(state, view, link)), TRunEnd::NotStarted);
    EXPECT_EQ(view.Messages, QStringList{QString::fromUtf8(kNoPathMessage)});
    state.Document.Path = QStringLiteral("x.pgn");
    state.Run.Running = true;
    EXPECT_EQ(RunEndOf(RunAnalysis(state, view, link)), TRunEnd::NotStarted);
    EXPECT_EQ(view.Messages.size(), 1);
}

// The published accuracy formula against figures worked out by hand for five
// half-moves (best and played score from the mover's side; the last one
// capped at 1000 both ways, so it counts as a drop from 1000 to -1000).
TEST(Accuracy, FiguresWorkedOutByHand)
{
    EXPECT_NEAR(WinPercent(0), 50.0, 1e-9);
    EXPECT_NEAR(WinPercent(-100), 40.89741, 1e-5);
    EXPECT_NEAR(WinPercent(5000), WinPercent(1000), 1e-12);
    EXPECT_NEAR(MoveAccuracy(50, WinPercent(-100)), 67.23972, 1e-4);
    EXPECT_EQ(MoveAccuracy(40, 60), 100);

    struct THalfMove {
        int side, best, played;
        uint16_t quality;
    };
    const THalfMove game[] = {{0, 30, 30, GoodMove}, {1, -20, -120, WeakMove}, {0, 200, 50, DubiousMove},
                              {1, 0, 0, 0}, {0, 2000, -2000, Blunder}};
    TMoveArena arena;
    TMoves moves;
    for (const THalfMove& h : game) {
        TMove* best = arena.New();
        best->Score = h.best;
        TMove* played = arena.New();
        played->Side = uint8_t(h.side);
        played->Coord = QStringLiteral("e2e4");
        played->Score = h.played;
        if (h.quality != 0)
            played->Marks = {h.quality, QuietEquality};
        played->Candidates = TCandidates({std::make_shared<const TMoveRow>(TMoveRow{best})});
        moves.push_back(played);
    }
    const TAccuracy a = ComputeAccuracy(moves);
    EXPECT_EQ(a[0].Moves, 3);
    EXPECT_NEAR(a[0].Accuracy, 7.2529, 1e-3);
    EXPECT_NEAR(a[0].AverageLoss, 716.667, 1e-3);
    EXPECT_NEAR(a[1].Accuracy, 79.8938, 1e-3);
    EXPECT_NEAR(a[1].AverageLoss, 50.0, 1e-9);
    EXPECT_EQ(a[0].Marks[GoodMove], 1);
    EXPECT_EQ(a[0].Marks[Blunder], 1);
    EXPECT_EQ(a[1].Marks[WeakMove], 1);
    EXPECT_EQ(a[1].Marks[0], 1);  // no quality mark
    // A side with no analysed move has no accuracy to show, not 0 %.
    EXPECT_EQ(AccuracyFigures(TPlayerAccuracy{}, QLatin1Char(',')), QStringList{Q("Точность: нет данных")});
}

TEST(Statistics, Arithmetic)
{
    TStatistics stats;
    TMove m;
    m.MoveNo = 5;
    m.Loss = 350;
    stats.Add(m);
    EXPECT_EQ(stats.Sides[0].Total, 20);
    EXPECT_EQ(stats.Sides[0].Opening, 350);
    m.MoveNo = 10;
    m.Side = 1;
    m.Loss = 7;
    stats.Add(m);
    EXPECT_EQ(stats.Sides[1].Total, 7);
    EXPECT_EQ(stats.Sides[1].Opening, 0);
    // A mate allowed in the opening (a loss of 32000 inside) counts as the accuracy's cap.
    m.MoveNo = 3;
    m.Loss = 32000;
    stats.Add(m);
    EXPECT_EQ(stats.Sides[1].Opening, kMateLossCap);

    TResultTree tree;
    TStatistics black;
    black.Sides[1] = {7, 45};
    AddStatisticsBranch(tree.Root(), black, 80, QLatin1Char(','));
    EXPECT_TRUE(TreeLines(tree).contains(Q("        Среднее отклонение от лучшего варианта за ход: 0,0875")));
    EXPECT_TRUE(TreeLines(tree).contains(Q("        Среднее отклонение в  дебюте от лучшего варианта за ход: 4,5")));
    TResultTree empty;
    AddStatisticsBranch(empty.Root(), black, 0, QLatin1Char(','));
    EXPECT_TRUE(TreeLines(empty).contains(Q("        Среднее отклонение от лучшего варианта за ход: 0")));
}

TEST(Navigation, EveryNodeKind)
{
    TRunFixture f("short.pgn", "short-game.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed);
    const std::vector<TBoard> positions = f.state.Result.History.Positions;
    const TTreeNode& moves = *f.state.Result.Tree.Root().Children[0];
    // Every node that shows a position names it as the game's and the moves
    // after it, for the engine's lines: the position the board shows.
    auto select = [&](const TNodePath& path) {
        SelectNode(f.state, f.view, path);
        const std::optional<TShownLine> shown = ShownLineOf(f.state, path);
        const std::optional<TLinePosition> position = shown ? LinePositionOf(f.state, *shown) : std::nullopt;
        if (shown) {
            EXPECT_EQ(position ? std::optional<TBoard>(position->Board) : std::nullopt, f.view.Board) << path.size();
        }
    };
    auto after = [&](int k, std::initializer_list<const char*> coords) {
        TBoard b = positions[std::size_t(k)];
        for (const char* c : coords)
            ApplyMove(QString::fromLatin1(c), b);
        return b;
    };

    // The game's node: the start position and the game's text, not what was shown before.
    f.view.Memo = QStringList{QStringLiteral("the last move's words")};
    select({});
    EXPECT_EQ(f.view.Board, positions[0]);
    EXPECT_EQ(f.view.Memo, f.state.Document.Echo);

    select({0, 3});  // the move node of Black's second move
    EXPECT_EQ(f.view.Board, positions[4]);
    ASSERT_EQ(f.view.Memo.size(), 2);
    EXPECT_EQ(f.view.Memo[0], Q("2. ... Кb8-c6"));

    const int variants = ChildIndex(*moves.Children[3], "Доступные варианты");
    select({0, 3, variants, 0});  // a candidate
    EXPECT_EQ(f.view.Board, after(3, {"g8f6"}));
    EXPECT_EQ(f.view.Memo[0], Q("2. ... Кg8-f6"));

    const int expected = ChildIndex(*moves.Children[0], "Теперь ожидается");
    select({0, 0, expected});  // the reply expected after 1. e4
    EXPECT_EQ(f.view.Board, after(1, {"e7e5"}));
    EXPECT_EQ(f.view.Memo[0], Q("1. ... e7-e5"));
    const int deeper = ChildIndex(*moves.Children[0]->Children[std::size_t(expected)], "Теперь ожидается");
    select({0, 0, expected, deeper});  // the deepest node of that line
    EXPECT_EQ(f.view.Board, after(1, {"e7e5", "g1f3"}));
    EXPECT_EQ(f.view.Memo[0], Q("2. Кg1-f3"));

    const int v0 = ChildIndex(*moves.Children[0], "Доступные варианты");
    const TTreeNode& d4 = *moves.Children[0]->Children[std::size_t(v0)]->Children[1];
    select({0, 0, v0, 1, ChildIndex(d4, "Теперь ожидается")});  // expected after a candidate
    EXPECT_EQ(f.view.Board, after(0, {"d2d4", "d7d5"}));
    EXPECT_EQ(f.view.Memo[0], Q("1. ... d7-d5"));
    const std::optional<TShownLine> line = ShownLineOf(f.state, {0, 0, v0, 1, ChildIndex(d4, "Теперь ожидается")});
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, (TShownLine{0, {QStringLiteral("d2d4"), QStringLiteral("d7d5")}}));
    const std::optional<TLinePosition> position = LinePositionOf(f.state, *line);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(position->Side, 0);
    EXPECT_EQ(position->MoveNo, 2);
    EXPECT_FALSE(LinePositionOf(f.state, {0, {QStringLiteral("e2e5")}}).has_value()) << "a move that cannot be played";
    // The review's lines of a position it searched, the deeper-searched first; none past a line's first move.
    EXPECT_EQ(StoredLinesText(f.state, {1, {}}).size(), 3);
    EXPECT_TRUE(StoredLinesText(f.state, *line).isEmpty());

    const std::optional<TBoard> board = f.view.Board;
    const QStringList memo = f.view.Memo;
    for (const TNodePath& inert : {TNodePath{0}, TNodePath{1}, TNodePath{1, 0}, TNodePath{1, 0, 0},
                                   TNodePath{1, 0, 0, 1}, TNodePath{0, 3, variants}, TNodePath{0, 3, 0},
                                   TNodePath{0, 9}, TNodePath{0, 3, variants, 7}, TNodePath{5}}) {
        select(inert);
        EXPECT_EQ(f.view.Board, board);
        EXPECT_EQ(f.view.Memo, memo);
    }
    EXPECT_EQ(f.state.Result.History.Positions, positions) << "navigation never changes the history";

    f.state.Run.Running = true;
    select({0, 0});
    EXPECT_EQ(f.view.Board, board);
    f.state.Run.Running = false;

    // A tree left from the earlier run after another game was opened: nothing happens.
    EXPECT_TRUE(OpenGame(f.state, f.view, QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_pair_per_line.pgn")).Ok());
    const std::optional<TBoard> start = f.view.Board;
    select({0, 2});
    select({0, 0, expected});
    select({0, 3, variants, 0});
    EXPECT_EQ(f.view.Board, start);
}

// Captions are for the user: navigation goes by what a node is, so a changed
// caption (or a translated one) changes nothing.
TEST(Navigation, IgnoresCaptions)
{
    TRunFixture f("short.pgn", "short-game.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed);
    const TTreeNode& moves = *f.state.Result.Tree.Root().Children[0];
    const int variants = ChildIndex(*moves.Children[3], "Доступные варианты");
    const int expected = ChildIndex(*moves.Children[0], "Теперь ожидается");
    std::function<void(TTreeNode&)> blank = [&](TTreeNode& n) {
        n.Text = QStringLiteral("?");
        for (auto& c : n.Children)
            blank(*c);
    };
    blank(f.state.Result.Tree.Root());
    SelectNode(f.state, f.view, {0, 3, variants, 0});
    EXPECT_EQ(f.view.Memo.value(0), Q("2. ... Кg8-f6"));
    SelectNode(f.state, f.view, {0, 0, expected});
    EXPECT_EQ(f.view.Memo.value(0), Q("1. ... e7-e5"));
    SelectNode(f.state, f.view, {0, 2});
    EXPECT_EQ(f.view.Memo.value(0), Q("2. Кg1-f3"));
}

TEST(Navigation, NothingBeforeAGameIsOpened)
{
    TGameState state;
    TFakeView view;
    SelectNode(state, view, {});
    EXPECT_FALSE(view.Board.has_value());
}

// The longer look after a tried move starts the engine as a run does: a
// Chess960 game is searched with UCI_Chess960 on, never off.
TEST(DeeperLook, Chess960GameTellsTheEngine)
{
    QTemporaryDir dir;
    const QString transcript = dir.filePath(QStringLiteral("engine.log"));
    TRunFixture f("chess960.pgn", "chess960.script", transcript);
    TMoveArena records;
    const TResult<TMove*> look =
        LookDeeper(*f.link, f.state, {0, {QStringLiteral("g1f3")}}, records, [&](const QString& m) { f.view.ShowMessage(m); });
    ASSERT_TRUE(look.Ok()) << look.Error().toStdString();
    f.link->Close();
    QFile log(transcript);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray sent = log.readAll();
    EXPECT_TRUE(sent.contains("> setoption name UCI_Chess960 value true")) << sent.toStdString();
    EXPECT_FALSE(sent.contains("UCI_Chess960 value false")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("> position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves g1f3"))
        << sent.toStdString();
}
