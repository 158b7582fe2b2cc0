// The review database from the command line: it is a file the program
// reads, so no output replaces it; reading commands never make or change
// one; a store that fails is said and counted in the exit code; an import
// checks every line and says what became of each; an export is whole or not
// written at all.
#include "cli_test_util.h"
#include "test_util.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <thread>

namespace {

// A workspace whose database holds the reviews of the game file's two games.
struct TDbWorkspace : TWorkspace {
    QString db = Path("reviews.sqlite");
    TDbWorkspace()
    {
        const TCliRun run = RunCli(Review({QStringLiteral("--db"), db, QStringLiteral("--all-games"), game}));
        EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    }
    TCliRun Db(const QStringList& args) const { return RunCli(QStringList{QStringLiteral("--db"), db} + args); }
};

int Rows(const QString& db, const char* sql)
{
    const QString name = QStringLiteral("count-") + QString::number(qintptr(&db));
    int rows = -1;
    {
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        sqlite.setDatabaseName(db);
        if (sqlite.open()) {
            QSqlQuery q(sqlite);
            if (q.exec(QString::fromLatin1(sql)) && q.next())
                rows = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

}  // namespace

// Every output that would land on the database or on an imported file is
// refused before anything is written, and the file stays as it was.
TEST(DatabaseCli, NoOutputIsTheDatabaseOrAnImport)
{
    TDbWorkspace w;
    const QString lines = w.Path("lines.jsonl");
    ASSERT_EQ(w.Db({QStringLiteral("--db-export"), lines}).Code, 0);
    const QByteArray db = Bytes(w.db), exported = Bytes(lines);
    ASSERT_FALSE(db.isEmpty());
    const QString otherSpelling = w.dir.path() + QStringLiteral("/./reviews.sqlite");
    const QList<QStringList> cases = {
        w.Review({"--db", w.db, "--pgn", w.db, w.game}),
        w.Review({"--db", w.db, "--html", otherSpelling, w.game}),
        w.Review({"--db", w.db, "--save-review", w.db, w.game}),
        w.Review({"--db", w.db, "--engine-log", w.db, w.game}),
        w.Review({"--db", w.db, "--all-games", "--pgn", w.db, w.game}),
        {"--db", w.db, "--db-export", w.db},
        {"--db", w.db, "--db-export", w.db + "-wal"},
        {"--db", w.Path("other.sqlite"), "--db-import", lines, "--db-export", lines},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const TCliRun run = RunCli(args);
        EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
        EXPECT_EQ(Bytes(w.db), db);
        EXPECT_EQ(Bytes(lines), exported);
    }
}

// A command that only reads never makes a database nor changes one: a
// missing one is an input error, a read-only one can be read.
TEST(DatabaseCli, ReadingCommandsOnlyRead)
{
    TDbWorkspace w;
    const QString backup = w.Path("backup.jsonl");
    Write(backup, "the old backup\n");
    const QString missing = w.Path("typo/reviews.sqlite");
    for (const QStringList& args : {QStringList{"--db", missing, "--db-export", backup}, QStringList{"--db", missing, "--insights", "A"}}) {
        const TCliRun run = RunCli(args);
        EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains("typo/reviews.sqlite")) << run.Err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(w.Path("typo")));
    EXPECT_EQ(Bytes(backup), "the old backup\n");

    QFile::setPermissions(w.db, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const TCliRun insights = w.Db({"--insights", "A", "--json"});
    EXPECT_EQ(insights.Code, 0) << insights.Err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(insights.Out).object().value("games").toInt(), 1);
    const TCliRun exported = w.Db({"--db-export", "-"});
    EXPECT_EQ(exported.Code, 0) << exported.Err.toStdString();
    EXPECT_EQ(exported.Out.count('\n'), 2) << "to standard output, not to a file named «-»";
    EXPECT_FALSE(QFileInfo::exists(w.Path("-")));
    QFile::setPermissions(w.db, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// An export is whole or refused: a review the database cannot give back,
// or a disk that is full, leaves the file that was there and says why.
TEST(DatabaseCli, ExportIsWholeOrNotWritten)
{
    TDbWorkspace w;
    const QString backup = w.Path("backup.jsonl");
    Write(backup, "the old backup\n");
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    english.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    english.insert(QStringLiteral("LADYEVID_LANG"), QStringLiteral("en"));
    const TCliRun full = RunCli({"--db", w.db, "--db-export", "/dev/full"}, english);
    EXPECT_EQ(full.Code, 7);
    EXPECT_TRUE(full.Err.contains("No space left")) << "the disk's reason: " << full.Err.toStdString();
    {
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        sqlite.setDatabaseName(w.db);
        ASSERT_TRUE(sqlite.open());
        ASSERT_TRUE(QSqlQuery(sqlite).exec(QStringLiteral("UPDATE games SET document = x'00001000789c0000' WHERE id = (SELECT max(id) FROM games)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    const TCliRun damaged = w.Db({"--db-export", backup});
    EXPECT_EQ(damaged.Code, 7);
    EXPECT_FALSE(damaged.Err.isEmpty());
    EXPECT_EQ(Bytes(backup), "the old backup\n");
}

// A review that cannot be stored is said, counted and ends with exit code
// 7; the review's own outputs stand. A lock another program holds for a
// while is waited for.
TEST(DatabaseCli, StoreFailuresAndTheirExitCode)
{
    TWorkspace w;
    const QString text = w.Path("notes.txt"), folder = w.Path("folder"), newer = w.Path("newer.sqlite"), cut = w.Path("cut.sqlite");
    Write(text, "not a database");
    QDir().mkpath(folder);
    {
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        sqlite.setDatabaseName(newer);
        ASSERT_TRUE(sqlite.open());
        QSqlQuery(sqlite).exec(QStringLiteral("PRAGMA user_version = 99"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    ASSERT_EQ(RunCli(w.Review({"--db", cut, w.game})).Code, 0);
    Write(cut, Bytes(cut).left(1500));
    for (const QString& db : {text, folder, newer, cut}) {
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(db.toStdString() + (batch ? " batch" : ""));
            const QString pgn = w.Path("out.pgn");
            QFile::remove(pgn);
            const TCliRun run = RunCli(w.Review(QStringList{"--db", db, "--pgn", pgn} + (batch ? QStringList{"--all-games"} : QStringList{}) +
                                                QStringList{w.game}));
            EXPECT_EQ(run.Code, 7) << run.Err.toStdString();
            EXPECT_TRUE(run.Err.contains(batch ? ": 2 из 2" : ": 1 из 1")) << run.Err.toStdString();
            EXPECT_TRUE(QFileInfo::exists(pgn)) << "the review's own output stands";
        }
    }
    EXPECT_EQ(Bytes(text), "not a database");

    // Another program holds the write lock for a second and a half: the store waits.
    const QString db = w.Path("locked.sqlite");
    ASSERT_EQ(RunCli(w.Review({"--db", db, "--games", "2", w.game})).Code, 0);
    QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lock"));
    sqlite.setDatabaseName(db);
    ASSERT_TRUE(sqlite.open());
    ASSERT_TRUE(QSqlQuery(sqlite).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI), w.Review({"--db", db, "--games", "1", w.game}));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    QSqlQuery(sqlite).exec(QStringLiteral("ROLLBACK"));
    sqlite.close();
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    sqlite = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("lock"));
    EXPECT_EQ(Rows(db, "SELECT count(*) FROM games"), 2);
}

// Every line of an import is checked as a saved review is when opened; a
// line that fails is refused with its number and the rest go on; the same
// game again is merged, not counted as new.
TEST(DatabaseCli, ImportChecksEveryLine)
{
    TDbWorkspace w;
    const TCliRun exported = w.Db({"--db-export", "-"});
    ASSERT_EQ(exported.Code, 0);
    const QList<QByteArray> good = exported.Out.trimmed().split('\n');
    ASSERT_EQ(good.size(), 2);
    QJsonObject review = QJsonDocument::fromJson(good[0]).object();
    const auto changed = [&review](const char* key, const QJsonValue& value) {
        QJsonObject copy = review;
        copy.insert(QLatin1String(key), value);
        return QJsonDocument(copy).toJson(QJsonDocument::Compact);
    };
    QJsonObject settings = review.value("settings").toObject();
    settings.insert("nodes", 1e18);
    QJsonArray moves = review.value("moves").toArray();
    QJsonObject first = moves[0].toObject();
    first.insert("accuracy", 1e308);
    QJsonArray tooHigh = moves;
    tooHigh[0] = first;
    first = moves[0].toObject();
    first.insert("coord", "e2e5");
    QJsonArray illegal = moves, line = review.value("line").toArray();
    illegal[0] = first;
    QJsonObject firstHalf = line[0].toObject();
    firstHalf.insert("coord", "e2e5");
    line[0] = firstHalf;
    QJsonObject illegalReview = review;
    illegalReview.insert("moves", illegal);
    illegalReview.insert("line", line);
    QJsonArray longer = moves;
    longer.append(moves[0]);
    const QList<QByteArray> bad = {"{\"moves\":1}", changed("settings", settings), changed("moves", tooHigh),
                                   QJsonDocument(illegalReview).toJson(QJsonDocument::Compact), changed("moves", longer), "{not json"};
    const QString lines = w.Path("lines.jsonl");
    Write(lines, good[0] + "\n" + bad.join("\n") + "\n" + good[1] + "\n" + good[1] + "\n");
    const QString db = w.Path("new.sqlite");
    const TCliRun run = RunCli({"--lang", "en", "--db", db, "--db-import", lines});
    EXPECT_EQ(run.Code, 8) << run.Err.toStdString();
    for (int number = 2; number <= 7; ++number)
        EXPECT_TRUE(run.Err.contains(QStringLiteral("line %1:").arg(number).toUtf8())) << number << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("2 new, 1 replaced")) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("refused lines: 6")) << run.Err.toStdString();
    EXPECT_EQ(Rows(db, "SELECT count(*) FROM games"), 2);

    // A stream is read as a stream: standard input and /dev/stdin.
    for (const QString& from : {QStringLiteral("-"), QStringLiteral("/dev/stdin")}) {
        const QString piped = w.Path("piped.sqlite");
        QFile::remove(piped);
        QProcess cli;
        cli.start(QStringLiteral(LADYEVID_CLI), {"--lang", "en", "--db", piped, "--db-import", from});
        ASSERT_TRUE(cli.waitForStarted());
        cli.write(good.join("\n") + "\n");
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0);
        EXPECT_TRUE(cli.readAllStandardError().contains("2 new")) << from.toStdString();
    }
}

// Names and openings read back from the database reach a terminal without
// their control characters; a date that is no date is refused.
TEST(DatabaseCli, InsightsFilterTextsAndCheckDates)
{
    TWorkspace w;
    const QString game = w.Path("escapes.pgn");
    Write(game, "[White \"A\"]\n[Black \"B\x1b]52;c;ZXZpbA==\x07\x1b[2J\"]\n[ECO \"C\x1b]0;x\x07\"]\n\n1. e4 e5 *\n");
    const QString db = w.Path("reviews.sqlite");
    ASSERT_EQ(RunCli(w.Review({"--db", db, game})).Code, 0);
    const TCliRun insights = RunCli({"--db", db, "--insights", "A"});
    EXPECT_EQ(insights.Code, 0) << insights.Err.toStdString();
    EXPECT_FALSE(insights.Out.contains('\x1b')) << insights.Out.toStdString();
    EXPECT_FALSE(insights.Out.contains('\x07'));

    for (const char* since : {"2024", "2024-03", "2024-03-05", "2024.03.05"})
        EXPECT_EQ(RunCli({"--db", db, "--insights", "A", "--since", since}).Code, 0) << since;
    for (const char* since : {"abc", "tomorrow", "01.01.2024", "2024-13", "2024-02-30", "9999.12.311"})
        EXPECT_EQ(RunCli({"--db", db, "--insights", "A", "--since", since}).Code, 2) << since;
    EXPECT_EQ(RunCli({"--db", db, "--insights", ""}).Code, 2);

    // A name with no games is an input error that names what was meant; a spelling of a stored name finds it.
    const TCliRun unknown = RunCli({"--db", db, "--lang", "en", "--insights", "A, Jr"});
    EXPECT_EQ(unknown.Code, 2);
    EXPECT_TRUE(unknown.Err.contains("holds no game of the player \"A, Jr\"")) << unknown.Err.toStdString();
    EXPECT_TRUE(unknown.Err.contains("Similar names: A.")) << unknown.Err.toStdString();
    EXPECT_EQ(RunCli({"--db", db, "--insights", "a"}).Code, 0) << "one player, whatever the case";
}

// Names the user joins are kept; --players lists each player once; dates
// known only in part count as the days they may be, and say so.
TEST(DatabaseCli, JoinedNamesPlayersAndDateRanges)
{
    TWorkspace w;
    const QString game = w.Path("dates.pgn");
    Write(game, "[White \"Petrosian, Tigran V.\"]\n[Black \"X\"]\n[Date \"1970.??.??\"]\n\n1. e4 e5 *\n\n"
                "[White \"Petrosian,T\"]\n[Black \"Y\"]\n[Date \"1970.08.02\"]\n\n1. d4 d5 *\n\n"
                "[White \"Tigran the Great\"]\n[Black \"Z\"]\n[Date \"1969.12.31\"]\n\n1. c4 c5 *\n");
    const QString db = w.Path("reviews.sqlite");
    ASSERT_EQ(RunCli(w.Review({"--db", db, "--all-games", game})).Code, 0);
    const auto games = [&db](const QStringList& args) {
        const TCliRun run = RunCli(QStringList{"--db", db, "--json", "--insights", "Petrosian, Tigran"} + args);
        EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(run.Out).object();
        return std::pair{o.value("games").toInt(), o.value("uncertainDates").toInt()};
    };
    EXPECT_EQ(games({}), std::pair(2, 0)) << "the initial joins the given name";
    // 1970-06 on: «1970.??.??» may be in it (counted, and said), 1970.08.02 is.
    EXPECT_EQ(games({"--since", "1970-06"}), std::pair(2, 1));
    EXPECT_EQ(games({"--until", "1970-06"}), std::pair(1, 1));
    EXPECT_EQ(games({"--since", "1971"}), std::pair(0, 0));
    EXPECT_EQ(RunCli({"--db", db, "--insights", "X", "--since", "1971", "--until", "1970"}).Code, 2);

    // A join is kept: the third name is the same player from then on.
    const TCliRun join = RunCli({"--db", db, "--alias", "Tigran the Great=Petrosian, Tigran V."});
    EXPECT_EQ(join.Code, 0) << join.Err.toStdString();
    EXPECT_EQ(games({}), std::pair(3, 0));
    EXPECT_EQ(RunCli({"--db", db, "--alias", "=B"}).Code, 2);

    const TCliRun players = RunCli({"--db", db, "--json", "--players", "petros"});
    ASSERT_EQ(players.Code, 0) << players.Err.toStdString();
    const QJsonArray list = QJsonDocument::fromJson(players.Out).array();
    ASSERT_EQ(list.size(), 1) << players.Out.toStdString();
    EXPECT_EQ(list[0].toObject().value("games").toInt(), 3);
    EXPECT_EQ(list[0].toObject().value("names").toArray().size(), 3);
    const TCliRun all = RunCli({"--db", db, "--players"});
    EXPECT_EQ(all.Out.count('\n'), 4) << all.Out.toStdString();  // Petrosian, X, Y, Z
}

// A player's repertoire with one colour: by position, so that transpositions meet.
TEST(DatabaseCli, RepertoireMeetsTranspositions)
{
    TWorkspace w;
    const QString game = w.Path("fischer.pgn");
    Write(game, "[White \"Fischer, Robert J.\"]\n[Black \"A\"]\n[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 1-0\n\n"
                "[White \"Fischer,R\"]\n[Black \"B\"]\n[Result \"1/2-1/2\"]\n\n1. Nf3 Nc6 2. e4 e5 3. Bc4 1/2-1/2\n\n"
                "[White \"Robert Fischer\"]\n[Black \"C\"]\n[Result \"0-1\"]\n\n1. e4 c5 0-1\n\n"
                "[White \"D\"]\n[Black \"Fischer, Robert J.\"]\n[Result \"0-1\"]\n\n1. d4 d5 0-1\n");
    const QString db = w.Path("reviews.sqlite");
    ASSERT_EQ(RunCli(w.Review({"--db", db, "--all-games", game})).Code, 0);
    const TCliRun run = RunCli({"--db", db, "--json", "--repertoire", "Fischer, Robert", "--color", "white", "--depth", "4"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject tree = QJsonDocument::fromJson(run.Out).object();
    EXPECT_EQ(tree.value("games").toInt(), 3) << "three spellings, one player, as White only";
    int root = 0, met = 0;
    for (const QJsonValue& node : tree.value("positions").toArray()) {
        const QJsonObject o = node.toObject();
        if (o.value("position").toString() == tree.value("root").toString())
            root = o.value("games").toInt();
        // After 1. e4 e5 2. Nf3 Nc6 and 1. Nf3 Nc6 2. e4 e5: one position, White to move.
        if (o.value("position").toString() == QLatin1String("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w"))
            met = o.value("games").toInt();
    }
    EXPECT_EQ(root, 3);
    EXPECT_EQ(met, 0) << "the depth stops before the fifth half-move's position";
    const TCliRun deeper = RunCli({"--db", db, "--json", "--repertoire", "Fischer, Robert", "--depth", "5"});
    for (const QJsonValue& node : QJsonDocument::fromJson(deeper.Out).object().value("positions").toArray())
        if (node.toObject().value("position").toString() == QLatin1String("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w"))
            met = node.toObject().value("games").toInt();
    EXPECT_EQ(met, 2) << "the transposition meets";
    const TCliRun text = RunCli({"--db", db, "--lang", "en", "--repertoire", "Fischer, Robert"});
    EXPECT_TRUE(text.Out.contains("1. e4")) << text.Out.toStdString();
    EXPECT_EQ(RunCli({"--db", db, "--repertoire", "Fischer, Robert", "--color", "green"}).Code, 2);
    EXPECT_EQ(RunCli({"--db", db, "--repertoire", "Nobody"}).Code, 2);
}

// The questions players ask of their games: by colour, speed, result and the
// opponent's rating, the marks per 100 moves, the time a move took.
TEST(DatabaseCli, InsightsAnswerTheQuestions)
{
    TWorkspace w;
    const QString game = w.Path("questions.pgn");
    Write(game, "[White \"P\"]\n[Black \"Q\"]\n[Result \"1-0\"]\n[TimeControl \"180+2\"]\n[WhiteElo \"1500\"]\n[BlackElo \"2100\"]\n[Date \"2024.01.02\"]\n\n"
                "1. e4 {[%clk 0:03:00]} e5 {[%clk 0:03:00]} 2. Nf3 {[%clk 0:02:50]} Nc6 {[%clk 0:02:58]} 1-0\n\n"
                "[White \"R\"]\n[Black \"P\"]\n[Result \"1/2-1/2\"]\n[TimeControl \"1800\"]\n[WhiteElo \"1100\"]\n[BlackElo \"1520\"]\n\n"
                "1. d4 d5 1/2-1/2\n");
    const QString db = w.Path("reviews.sqlite");
    ASSERT_EQ(RunCli(w.Review({"--db", db, "--all-games", game})).Code, 0);
    const TCliRun run = RunCli({"--db", db, "--json", "--insights", "P"});
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(run.Out).object();
    const auto names = [&o](const char* key) {
        QStringList list;
        for (const QJsonValue& v : o.value(QLatin1String(key)).toArray())
            list << v.toObject().value("name").toString() + QLatin1Char('=') + QString::number(v.toObject().value("games").toInt());
        return list.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names("byColour"), "white=1 black=1");
    EXPECT_EQ(names("bySpeed"), "blitz=1 classical=1");
    EXPECT_EQ(names("byResult"), "won=1 drawn=1");
    EXPECT_EQ(names("byOpponentRating"), "2000-2399=1 <1200=1");
    EXPECT_EQ(o.value("marksPer100").toObject().value("moves").toInt(), 3);
    // 2. Nf3 took 12 s: the clock went from 3:00 to 2:50 with 2 s of increment added.
    EXPECT_EQ(o.value("timePerMove").toObject().value("from5to30s").toObject().value("moves").toInt(), 1);
    const TCliRun text = RunCli({"--db", db, "--lang", "en", "--insights", "P"});
    EXPECT_TRUE(text.Out.contains("By speed:")) << text.Out.toStdString();
}

// A game whose later move cannot be played keeps its analysed part in the
// database, marked as ending there.
TEST(DatabaseCli, AnUnplayableLaterMoveKeepsWhatWasAnalysed)
{
    TWorkspace w;
    const QString game = w.Path("broken.pgn");
    Write(game, "[White \"A\"]\n[Black \"B\"]\n\n1. e4 {[%clk 0:05:00]} e5 {[%clk 0:04:59]} 2. Ke3 *\n");
    const QString db = w.Path("reviews.sqlite");
    const TCliRun run = RunCli(w.Review({"--db", db, game}));
    EXPECT_EQ(run.Code, 3) << run.Err.toStdString();
    EXPECT_EQ(Rows(db, "SELECT count(*) FROM games"), 1);
    EXPECT_EQ(Rows(db, "SELECT count(*) FROM half_moves WHERE clock IS NOT NULL"), 2) << "the analysed half-moves and their clocks";
    const QString lines = w.Path("out.jsonl");
    ASSERT_EQ(RunCli({"--db", db, "--db-export", lines}).Code, 0);
    EXPECT_EQ(QJsonDocument::fromJson(Bytes(lines).trimmed()).object().value("end").toString(), QStringLiteral("noMatch"));
    EXPECT_EQ(RunCli({"--db", w.Path("again.sqlite"), "--db-import", lines}).Code, 0) << "and it comes back in";
    // In a batch too.
    const QString batchDb = w.Path("batch.sqlite");
    EXPECT_EQ(RunCli(w.Review({"--db", batchDb, "--all-games", game})).Code, 8);
    EXPECT_EQ(Rows(batchDb, "SELECT count(*) FROM half_moves"), 2);
}
