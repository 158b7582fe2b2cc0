// A player's games from the two sites, against a local server that answers
// as they do (tests/fetch_server.py, recorded real games): fetched into a
// file once, appended without duplicates, resumed after a cut, refused for an
// unknown user or a name that is no name, and reviewed into the database.
#include "cli_test_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The sites' stand-in, on a free loopback port, for as long as it lives.
struct TSiteServer {
    QProcess server;
    QString base;
    TSiteServer()
    {
        server.start(QStringLiteral("python3"), {QStringLiteral(LADYEVID_SOURCE_DIR "/tests/fetch_server.py"),
                                                 QStringLiteral(LADYEVID_TEST_DATA "/fetch")});
        EXPECT_TRUE(server.waitForReadyRead(10000));
        base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(server.readLine().trimmed());
    }
    ~TSiteServer()
    {
        server.kill();
        server.waitForFinished();
    }
    QProcessEnvironment Env() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LADYEVID_LICHESS_URL"), base);
        env.insert(QStringLiteral("LADYEVID_CHESSCOM_URL"), base);
        env.insert(QStringLiteral("LADYEVID_FETCH_WAIT_MS"), QStringLiteral("50"));
        env.insert(QStringLiteral("LADYEVID_LANG"), QStringLiteral("en"));
        return env;
    }
};

int Games(const QString& path)
{
    return int(Bytes(path).count("[Event "));
}

}  // namespace

TEST(FetchCli, NewGamesOnlyAppendedWholeAndResumed)
{
    TSiteServer site;
    TWorkspace w;
    const QString file = w.Path("alice.pgn");
    const auto fetch = [&](const char* account, const QString& to, const QStringList& more = {}) {
        return RunCli(QStringList{QStringLiteral("--fetch"), QString::fromLatin1(account), QStringLiteral("--fetch-to"), to} + more, site.Env());
    };
    // A first run that stops at two games, then one that fetches the rest, then one with nothing new.
    EXPECT_EQ(fetch("lichess:alice", file, {QStringLiteral("--max"), QStringLiteral("2")}).Code, 0);
    EXPECT_EQ(Games(file), 2);
    const QByteArray before = Bytes(file);
    const TCliRun rest = fetch("lichess:alice", file);
    EXPECT_EQ(rest.Code, 0) << rest.Err.toStdString();
    EXPECT_EQ(Games(file), 5);
    EXPECT_TRUE(Bytes(file).startsWith(before)) << "appended, never rewritten";
    EXPECT_TRUE(rest.Err.contains("3 new games")) << rest.Err.toStdString();
    EXPECT_EQ(fetch("lichess:alice", file).Code, 0);
    EXPECT_EQ(Games(file), 5) << "a second run fetches nothing twice";
    EXPECT_TRUE(Bytes(file).contains("[%clk") || Bytes(file).contains("[UTCTime")) << "the games as the site writes them";

    const struct {
        const char* name;
        const char* account;
        int code, games;
        const char* said;
    } cases[] = {
        {"a 429, then the games", "lichess:slowpoke", 0, 5, "5 new games"},
        {"a redirect", "lichess:moved", 0, 5, "5 new games"},
        {"a stream cut in the middle keeps the whole games", "lichess:cutter", 9, 2, "cut"},
        {"an unknown user", "lichess:other", 2, 0, "no such player"},
        {"a name that is no name", "lichess:a/../b", 2, 0, "letters, digits"},
        {"an unknown site", "fics:alice", 2, 0, "lichess:NAME"},
        {"chess.com, three months", "chesscom:bob", 0, 3, "3 new games"},
        {"chess.com, an unknown user", "chesscom:nobody", 2, 0, "no such player"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString to = w.Path(c.name);
        const TCliRun run = fetch(c.account, to);
        EXPECT_EQ(run.Code, c.code) << run.Err.toStdString();
        EXPECT_EQ(Games(to), c.games);
        EXPECT_TRUE(run.Err.contains(c.said)) << run.Err.toStdString();
    }
    // The months of chess.com fetched after they closed are not asked again; the month in progress is, without duplicates.
    const QString bob = w.Path("chess.com, three months");
    EXPECT_EQ(Bytes(bob + QStringLiteral(".months")).count('\n'), 2);
    EXPECT_EQ(fetch("chesscom:bob", bob).Code, 0);
    EXPECT_EQ(Games(bob), 3);
    // A month fetched with a filter may have games left out: it is asked again another time.
    const QString blitz = w.Path("bob-blitz.pgn");
    EXPECT_EQ(fetch("chesscom:bob", blitz, {QStringLiteral("--speed"), QStringLiteral("bullet")}).Code, 0);
    EXPECT_TRUE(Bytes(blitz + QStringLiteral(".months")).isEmpty());
}

TEST(FetchCli, FetchedGamesAreReviewedIntoTheDatabase)
{
    TSiteServer site;
    TWorkspace w;
    const QString db = w.Path("reviews.sqlite");
    const QStringList args = w.Review({QStringLiteral("--fetch"), QStringLiteral("lichess:alice"), QStringLiteral("--fetch-to"),
                                       w.Path("alice.pgn"), QStringLiteral("--max"), QStringLiteral("2"), QStringLiteral("--all-games"),
                                       QStringLiteral("--db"), db});
    const TCliRun run = RunCli(args, site.Env());
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const TCliRun players = RunCli({QStringLiteral("--db"), db, QStringLiteral("--players"), QStringLiteral("--json")}, site.Env());
    EXPECT_EQ(players.Code, 0) << players.Err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(players.Out).array().size(), 4) << players.Out.toStdString() << "two games, four players";
    // Nothing new: nothing to review.
    const TCliRun again = RunCli(args, site.Env());
    EXPECT_EQ(again.Code, 0) << again.Err.toStdString();
}
