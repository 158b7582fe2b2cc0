// Several engines searching half-moves at once: the review is the one a
// single engine gives; a stop or a dead engine ends it as it ends a single
// engine's run, and no engine is left running.
#include "analysis/search_pool.h"
#include "review_test_util.h"
#include "test_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The processes this test process started that are still there.
int ChildProcesses()
{
    int children = 0;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!pid.front().isDigit() || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ")".
        const QList<QByteArray> fields = stat.readAll().split(')').last().split(' ');
        children += fields.size() > 2 && fields[2] == self.toLatin1();
    }
    return children;
}

}  // namespace

TEST(ParallelRun, SameReviewAsOneEngine)
{
    TRunFixture one("short.pgn", "short-game-any-order.script");
    ASSERT_EQ(one.Run(), TRunEnd::Completed);
    one.link->Close();
    for (int jobs : {2, 3}) {
        TRunFixture many("short.pgn", "short-game-any-order.script");
        many.state.Settings.Jobs = jobs;
        ASSERT_EQ(many.Run(), TRunEnd::Completed) << many.view.Messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(many.view.Messages.isEmpty());
        EXPECT_EQ(Shown(many.state), Shown(one.state)) << jobs;
        EXPECT_EQ(many.state.Result.Searches.size(), 4u);
        EXPECT_EQ(ChildProcesses(), 0);
    }
}

TEST(ParallelRun, StopKeepsWhatIsAnalysedInOrder)
{
    TRunFixture f("short.pgn", "short-game-any-order.script");
    f.state.Settings.Jobs = 2;
    f.view.OnPollStop = [&] {
        if (f.state.Result.Searches.size() == 1)
            RequestStop(f.state);
    };
    EXPECT_EQ(f.Run(), TRunEnd::Stopped);
    EXPECT_EQ(f.state.Result.Tree.Root().Children[0]->Children.size(), 1u);
    EXPECT_EQ(ChildProcesses(), 0);
}

TEST(ParallelRun, DeadEngineEndsTheRunOnce)
{
    TRunFixture f("short.pgn", "crash.script");
    f.state.Settings.Jobs = 2;
    EXPECT_EQ(f.Run(), TRunEnd::EngineError);
    EXPECT_EQ(f.view.Messages.filter(Q("неожиданно прекратил работу")).size(), 1) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(f.state.Result.Tree.Root().Children[0]->Children.empty());
    EXPECT_EQ(ChildProcesses(), 0);
}

// A deep search that hangs, made ahead, is handed on as failed: the run ends after that one time-out, not after a
// second engine has hung on the same search.
TEST(ParallelRun, HungDeepSearchIsWaitedForOnce)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("engine.log"));
    TRunFixture f("one_knight_move.pgn", "deep-hang.script", log);
    f.state.Settings.Scheme = TSearchScheme::Deep;
    f.state.Settings.Jobs = 2;
    EXPECT_EQ(f.Run(), TRunEnd::EngineError);
    EXPECT_EQ(f.view.Messages.filter(Q("перестал отвечать")).size(), 1) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    f.link->Close();
    QFile transcript(log);
    ASSERT_TRUE(transcript.open(QIODevice::ReadOnly));
    EXPECT_EQ(transcript.readAll().count("> position startpos moves g1f3"), 1) << "the hung search is asked once";
    EXPECT_EQ(ChildProcesses(), 0);
}

// Under a time limit the run spends its budget: the planned searches share
// it out, a search asked beside them takes its whole time from those not yet
// made, and no planned search keeps less than 90 % of its own.
TEST(SearchPool, ARunSpendsItsBudget)
{
    struct TCase {
        const char* what;
        int budget;                   // in hundredths of T
        std::vector<int> planned;     // the shares asked ahead
        int borrowing;                // the share of a search asked beside them first, 0: none
        int spent;                    // the movetime asked in all, ms at T = 1000
    };
    // Ten half-moves of the deep scheme: the start position's deep search, then each one's two.
    std::vector<int> game{70};
    for (int k = 0; k < 10; ++k)
        game.insert(game.end(), {30, 70});
    const TCase cases[] = {
        {"as planned", 1000, std::vector<int>(20, 50), 0, 10000},
        {"the start position's search shared out", 1000, game, 0, 10000},
        {"a longer search given back", 2000, std::vector<int>(40, 50), 140, 20000},
        {"too short to give it back", 100, {70, 30, 70}, 0, 1530},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("engine.log"));
        TEngineConfig config;
        config.Program = QStringLiteral(LADYEVID_FAKE_ENGINE);
        config.Arguments = {QStringLiteral(LADYEVID_TEST_DATA "/engine/any-search.script")};
        config.Transcript = TEngineTranscript::Open(log).Value();
        int planned = 0;
        for (int share : c.planned)
            planned += share;
        std::vector<int> tickets;
        {
            TSearchPool pool(config, {}, {1000, 0}, QString(), 1, c.budget, planned);
            if (c.borrowing > 0)
                tickets.push_back(pool.Ask(0, {}, {{}, 1, c.borrowing}, true));
            for (std::size_t k = 0; k < c.planned.size(); ++k)
                tickets.push_back(pool.Ask(int(k), {QStringLiteral("e2e4")}, {{}, 1, c.planned[k]}, false));
            pool.AllAsked();
            for (int ticket : tickets)
                ASSERT_TRUE(pool.Wait(ticket, {}).Lines.Ok());
        }
        int spent = 0;
        for (const QString& line : TranscriptDialogue(log).filter(QStringLiteral("> go movetime ")))
            spent += line.section(QLatin1Char(' '), 3, 3).toInt();
        // Each search's movetime is rounded down to the millisecond.
        EXPECT_LE(spent, c.spent);
        EXPECT_GE(spent, c.spent - int(tickets.size()));
        if (c.borrowing > 0) {
            EXPECT_EQ(TranscriptDialogue(log).count(QStringLiteral("> go movetime 1400")), 1) << "the borrowing search keeps its time";
        }
    }
}
