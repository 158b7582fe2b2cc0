/*
 * Drives an engine link against a child program that plays back a script, and checks what comes
 * back: grouped output lines, error texts, progress messages and the process id. Most tests name a
 * script, run the start dialogue, a search or both, then compare the result with the messages
 * gathered on the way. A failure is expected in the returned result and not among the messages,
 * and it leaves the process id at 0. Short time-outs keep the failing cases quick, so a test that
 * needs more patience, or less, adjusts its own copy.
 */
#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"
#include "test_util.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <csignal>

namespace {

// The 100 is the search time in milliseconds; the hang test adds the same number to its time-outs,
// so change both together.
const TSearchSetup kSearch{TSearchLimit{100, 0}, TEngineInfo{}, QString()};

// The engine's failure as the user reads it: "Ошибка: ... Движок: «PATH»."
QString Failed(const char* message, const QString& program = QStringLiteral(LADYEVID_FAKE_ENGINE))
{
    // arg() binds before the +, so it fills in the program path alone and a percent sign in the
    // message stays as it is.
    return QString::fromUtf8(message) + QStringLiteral(" Движок: «%1».").arg(program);
}

// Messages pile up over successive calls, so one check at the end of a test covers both the start
// and the search.
struct Engine {
    QStringList messages;
    TEngineLink link;

    explicit Engine(const char* script, TEngineTimeouts timeouts = Short()) : link(Config(script, timeouts)) {}

    TResult<TLinesArray> Analyse()
    {
        return EngineAnalyse(link, {}, kSearch, [this](const QString& m) { messages << m; });
    }
    TResult<TEngineInfo> Init()
    {
        return EngineInit(link, {}, [this](const QString& m) { messages << m; });
    }

    // Static because the constructor's default argument needs it before an object exists. KillMs
    // keeps its default, which the hang test reads for its upper bound.
    static TEngineTimeouts Short()
    {
        TEngineTimeouts t;
        t.StartMs = 2000;
        t.ReadyMs = 300;
        t.SearchMarginMs = 500;
        t.StopMs = 300;
        t.QuitMs = 300;
        return t;
    }

    // The script path is the program's one argument. Files that a script names are looked up
    // beside the script, not in the working folder.
    static TEngineConfig Config(const char* script, TEngineTimeouts timeouts)
    {
        TEngineConfig c;
        c.Program = QStringLiteral(LADYEVID_FAKE_ENGINE);
        c.Arguments = {QStringLiteral(LADYEVID_TEST_DATA "/engine/") + QLatin1String(script)};
        c.WorkingFolder = QStringLiteral(LADYEVID_TEST_DATA);
        c.Timeouts = timeouts;
        return c;
    }
};

// Counts search reports alone: the text before them, noise and the bestmove line add nothing.
int ReportCount(const TLinesArray& lines)
{
    int n = 0;
    for (const QString& l : lines)
        n += l.startsWith(QLatin1String("info depth"));
    return n;
}

}  // namespace

// Element 0 gathers what precedes the first "info depth" line, joined without a separator, hence
// "id name Xuciok". From that report on, each line has its own element. Empty input still gives
// one empty element, so index 0 exists.
TEST(EngineLink, GroupsLinesAsTheConsoleDid)
{
    EXPECT_EQ(GroupEngineLines({"readyok"}), QStringList({"readyok"}));
    EXPECT_EQ(GroupEngineLines({"id name X", "uciok"}), QStringList({"id name Xuciok"}));
    EXPECT_EQ(GroupEngineLines({"info depth 1", "junk", "bestmove e2e4"}),
              QStringList({"", "info depth 1", "junk", "bestmove e2e4"}));
    EXPECT_EQ(GroupEngineLines({}), QStringList({""}));
}

TEST(EngineLink, DialogueWithAWellBehavedEngine)
{
    Engine e("basic.script");
    // Building the link starts no process; the id stays 0 until the first dialogue.
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
    ASSERT_TRUE(e.Init().Ok());
    const uint32_t pid = e.link.EngineProcessId();
    EXPECT_NE(pid, 0u);
    const TResult<TLinesArray> searched = e.Analyse();
    ASSERT_TRUE(searched.Ok()) << searched.Error().toStdString();
    const TLinesArray& lines = searched.Value();
    EXPECT_EQ(ReportCount(lines), 9);
    EXPECT_TRUE(lines.last().startsWith(QLatin1String("bestmove")));
    EXPECT_EQ(e.link.EngineProcessId(), pid) << "the engine is reused";
    EXPECT_TRUE(e.messages.isEmpty()) << e.messages.join(QLatin1Char('|')).toStdString();
    e.link.Close();
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
}

// Without moves the "moves" word is left out too, and an empty study position means the standard
// start. The third move shows that a promotion letter passes through unchanged.
TEST(EngineLink, PositionCommand)
{
    const QStringList moves{QStringLiteral("e2e4"), QStringLiteral("e7e5"), QStringLiteral("e7e8q")};
    EXPECT_EQ(PositionCommand({}), QStringLiteral("position startpos"));
    EXPECT_EQ(PositionCommand(moves.mid(0, 2)), QStringLiteral("position startpos moves e2e4 e7e5"));
    EXPECT_EQ(PositionCommand(moves), QStringLiteral("position startpos moves e2e4 e7e5 e7e8q"));
    const QString study = QStringLiteral("8/8/1KP5/3r4/8/8/8/k7 w - - 0 1");
    EXPECT_EQ(PositionCommand({}, study), QStringLiteral("position fen ") + study);
    EXPECT_EQ(PositionCommand(moves.mid(0, 1), study), QStringLiteral("position fen ") + study + QStringLiteral(" moves e2e4"));
}

TEST(EngineLink, ReadyOnlyOnTheThirdAttempt)
{
    Engine e("not-ready-twice.script");
    const TResult<TLinesArray> lines = e.Analyse();
    // Comparing the whole list also catches a second notice: late readiness costs one message and
    // the search still succeeds.
    EXPECT_EQ(e.messages, QStringList({QString::fromUtf8(kEngineNotReady)})) << "said once";
    ASSERT_TRUE(lines.Ok());
    EXPECT_EQ(ReportCount(lines.Value()), 9);
}

TEST(EngineLink, SlowAnswerInPiecesArrivesWhole)
{
    Engine e("slow.script");
    const TResult<TLinesArray> searched = e.Analyse();
    ASSERT_TRUE(searched.Ok());
    const TLinesArray& lines = searched.Value();
    // Guards the index below. Element 0 is the text before the reports, so the first report is
    // element 1.
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines[1], QStringLiteral("info depth 1 seldepth 1 multipv 1 score cp 30 nodes 20 pv e2e4"));
    EXPECT_EQ(ReportCount(lines), 10);
    EXPECT_TRUE(e.messages.isEmpty());
}

TEST(EngineLink, CrashDuringSearch)
{
    Engine e("crash.script");
    const TResult<TLinesArray> lines = e.Analyse();
    ASSERT_FALSE(lines.Ok());
    EXPECT_EQ(lines.Kind(), TErrorKind::Engine);
    EXPECT_EQ(lines.Error(), Failed(kEngineDied));
    EXPECT_TRUE(e.messages.isEmpty());
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
    // The next run starts a fresh engine.
    static_cast<void>(e.Init());
    EXPECT_NE(e.link.EngineProcessId(), 0u);
}

// An engine that floods its answer is stopped past the largest answer taken,
// and said to be the fault; its "info string" lines never pile up meanwhile.
TEST(EngineLink, FloodingEngineIsStopped)
{
    // Only the search margin is widened, so that the flood error is reached before the stall
    // error.
    TEngineTimeouts roomy = Engine::Short();
    roomy.SearchMarginMs = 30000;  // a slow machine reads the flood for a while: it is no stall
    Engine e("flood.script", roomy);
    const TResult<TLinesArray> lines = e.Analyse();
    ASSERT_FALSE(lines.Ok());
    EXPECT_EQ(lines.Kind(), TErrorKind::Engine);
    EXPECT_EQ(lines.Error(), Failed(kEngineFlooded));
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
}

TEST(EngineLink, HangingEngineIsStoppedThenEnded)
{
    Engine e("hang.script");
    QElapsedTimer timer;
    timer.start();
    const TResult<TLinesArray> lines = e.Analyse();
    ASSERT_FALSE(lines.Ok());
    EXPECT_EQ(lines.Error(), Failed(kEngineStalled));
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
    // "stop" only after the search time and its margin; the end follows within
    // the stop time-out and the kill, not after some unbounded wait.
    const TEngineTimeouts t = Engine::Short();
    // With the short time-outs this is 100 + 500 + 300 = 900 ms at the least. The upper bound adds
    // the kill time-out and 3000 ms of slack for starting the process and a busy machine.
    EXPECT_GE(timer.elapsed(), 100 + t.SearchMarginMs + t.StopMs);
    EXPECT_LT(timer.elapsed(), 100 + t.SearchMarginMs + t.StopMs + t.KillMs + 3000);
}

// A program silent after "uci" costs the one wait for "uciok": it is not
// asked for its readiness, nor said to be not ready, and is ended.
TEST(EngineLink, EngineSilentAtTheStartIsStopped)
{
    TEngineTimeouts t = Engine::Short();
    // Cut from 2000 because the test has to sit through this whole wait.
    t.StartMs = 300;
    Engine e("silent-start.script", t);
    const TResult<TEngineInfo> init = e.Init();
    ASSERT_FALSE(init.Ok());
    EXPECT_EQ(init.Kind(), TErrorKind::Engine);
    EXPECT_EQ(init.Error(), Failed(kEngineStalled));
    EXPECT_TRUE(e.messages.isEmpty()) << e.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
}

TEST(EngineLink, GarbageLinesStayApart)
{
    Engine e("garbage.script");
    ASSERT_TRUE(e.Init().Ok());
    const TResult<TLinesArray> searched = e.Analyse();
    ASSERT_TRUE(searched.Ok());
    const TLinesArray& lines = searched.Value();
    EXPECT_EQ(lines[0], QStringLiteral("garbage before the reports"));
    // contains() compares whole elements, so noise glued to a neighbouring report would fail here.
    EXPECT_TRUE(lines.contains(QStringLiteral("this line is noise")));
    EXPECT_TRUE(lines.contains(QStringLiteral("info depth 1 seldepth 1 multipv 2 score cp 20 nodes 20 pv d2d4")));
    EXPECT_TRUE(e.messages.isEmpty());
}

TEST(EngineLink, MissingEngine)
{
    QStringList messages;
    TEngineConfig config;
    config.Program = QStringLiteral("/nonexistent/stockfish");
    // Built by hand because the fixture's configuration points at the scripted program.
    TEngineLink link(config);
    const TResult<TEngineInfo> init = EngineInit(link, {}, [&](const QString& m) { messages << m; });
    ASSERT_FALSE(init.Ok());
    EXPECT_EQ(init.Kind(), TErrorKind::Engine);
    EXPECT_EQ(init.Error(), Failed(kEngineConnectFailed, config.Program) + QStringLiteral(" Файл не найден: /nonexistent/stockfish"));
    // A failed start does not spoil the link: a search on it tries again and gives the same error
    // text.
    EXPECT_EQ(EngineAnalyse(link, {}, kSearch, [&](const QString& m) { messages << m; }).Error(), init.Error());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(link.EngineProcessId(), 0u);
}

TEST(EngineLink, EngineKilledFromOutside)
{
    Engine e("basic.script");
    ASSERT_TRUE(e.Init().Ok());
    // This must stop the test on 0, since kill() with process id 0 would signal the test's own
    // process group.
    ASSERT_NE(e.link.EngineProcessId(), 0u);
    ::kill(pid_t(e.link.EngineProcessId()), SIGKILL);
    // The death shows up at the next use, which must report it and not quietly start another
    // engine.
    EXPECT_EQ(e.Analyse().Error(), Failed(kEngineDied));
    EXPECT_EQ(e.link.EngineProcessId(), 0u);
}
