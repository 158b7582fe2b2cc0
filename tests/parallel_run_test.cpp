// Several engines searching half-moves at once: the review is the one a
// single engine gives; a stop or a dead engine ends it as it ends a single
// engine's run, and no engine is left running.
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
