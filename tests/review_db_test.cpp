// The review database: a review stored once however often it comes, replaced
// only by a deeper one, whole or not at all; files it cannot use refused and
// left as they were; the insights of a small collection whose figures are known.
#include "store/insights.h"
#include "store/stored_training.h"
#include "store/review_db.h"
#include "test_util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct TMoveSpec {
    const char* San;
    int Loss;
    int Quality;  // 0 for no mark
    double Accuracy;
    double Clock = -1;  // seconds left; below 0: not given
};

// A review as --json writes it, of a game between `white` and `black`.
QJsonObject Review(const char* white, const char* black, const char* result, const char* date, qint64 nodes,
                   const std::vector<TMoveSpec>& moves, const char* eco = "C20", double whiteAccuracy = 90,
                   double blackAccuracy = 80)
{
    QJsonArray line, list;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        line.append(QJsonObject{{"name", moves[i].San}, {"coord", QStringLiteral("m%1").arg(i)}, {"position", "8/8/8/8/8/8/8/8"}});
        QJsonObject m{{"moveNo", int(i / 2 + 1)}, {"side", i % 2 == 0 ? "white" : "black"}, {"san", moves[i].San},
                      {"coord", QStringLiteral("m%1").arg(i)}, {"score", 0}, {"loss", moves[i].Loss},
                      {"marks", QJsonArray{moves[i].Quality}}, {"book", false}, {"accuracy", moves[i].Accuracy}};
        if (moves[i].Clock >= 0)
            m.insert(QStringLiteral("clock"), moves[i].Clock);
        list.append(m);
    }
    return {{"tags", QJsonObject{{"White", white}, {"Black", black}, {"Result", result}, {"Date", date}, {"ECO", eco}}},
            {"result", result},
            {"startPosition", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
            {"startSide", "white"},
            {"line", line},
            {"settings", QJsonObject{{"moveTimeMs", 1000}, {"nodes", nodes}, {"search", "deep"}}},
            {"accuracy", QJsonObject{{"white", QJsonObject{{"accuracy", whiteAccuracy}, {"averageLoss", 20}}},
                                     {"black", QJsonObject{{"accuracy", blackAccuracy}, {"averageLoss", 40}}}}},
            {"moves", list}};
}

std::unique_ptr<TReviewDb> OpenDb(const QString& path)
{
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
    EXPECT_TRUE(db.Ok()) << db.Error().toStdString();
    return db ? std::move(db).Value() : nullptr;
}

int Count(const TReviewDb& db, const char* table)
{
    QSqlQuery q(QSqlDatabase::database(db.Connection()));
    q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toInt() : -1;
}

double Budget(const TReviewDb& db)
{
    QSqlQuery q(QSqlDatabase::database(db.Connection()));
    q.exec(QStringLiteral("SELECT budget FROM games"));
    return q.next() ? q.value(0).toDouble() : -1;
}

const std::vector<TMoveSpec> kShort = {{"e4", 0, 0, 100}, {"e5", 30, 6, 80}};

}  // namespace

TEST(ReviewDb, StoredOnceAndReplacedOnlyByADeeperReview)
{
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("sub/reviews.sqlite")));
    ASSERT_TRUE(db);
    struct TCase {
        qint64 Nodes;
        bool Stored;
        double Budget;  // the one kept
    } cases[] = {{280000, true, 1000}, {280000, true, 1000}, {560000, true, 2000}, {140000, false, 2000}};
    for (const TCase& c : cases) {
        const TResult<bool> stored = db->Store(Review("A", "B", "1-0", "2024.01.02", c.Nodes, kShort), {}, QStringLiteral("sf"));
        ASSERT_TRUE(stored.Ok()) << stored.Error().toStdString();
        EXPECT_EQ(stored.Value(), c.Stored) << c.Nodes;
        EXPECT_EQ(Count(*db, "games"), 1) << "never stored twice";
        EXPECT_EQ(Count(*db, "half_moves"), 2);
        EXPECT_DOUBLE_EQ(Budget(*db), c.Budget);
    }
    // Another game (other tags) is a game of its own.
    ASSERT_TRUE(db->Store(Review("A", "C", "0-1", "2024.01.03", 280000, kShort), {}, {}).Ok());
    EXPECT_EQ(Count(*db, "games"), 2);
}

TEST(ReviewDb, FilesItCannotUseAreLeftAsTheyWere)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.sqlite"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const TResult<std::unique_ptr<TReviewDb>> refused = TReviewDb::Open(damaged);
    ASSERT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.Error().contains(damaged)) << refused.Error().toStdString();
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x'));

    const QString newer = dir.filePath(QStringLiteral("newer.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(newer);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    const TResult<std::unique_ptr<TReviewDb>> future = TReviewDb::Open(newer);
    ASSERT_FALSE(future.Ok());
    EXPECT_TRUE(future.Error().contains(QStringLiteral("99"))) << future.Error().toStdString();
}

// Two writers at once (two programs reviewing into one database, each with
// its own connection) lose nothing, and a write that never commits (rolled
// back, as SQLite's journal undoes a writer that died) leaves the database
// as it was before it.
TEST(ReviewDb, TwoWritersAtOnceAndAnUnfinishedWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reviews.sqlite"));
    ASSERT_TRUE(OpenDb(path));
    std::atomic<int> failures = 0;
    const auto writer = [&](const char* white) {
        TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
        if (!db) {
            ++failures;
            return;
        }
        for (int i = 0; i < 20; ++i) {
            const QByteArray date = QStringLiteral("2024.02.%1").arg(i + 1, 2, 10, QLatin1Char('0')).toUtf8();
            if (!db.Value()->Store(Review(white, "B", "1-0", date.constData(), 280000, kShort), {}, {}))
                ++failures;
        }
    };
    std::thread first(writer, "A"), second(writer, "C");
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    std::unique_ptr<TReviewDb> db = OpenDb(path);
    EXPECT_EQ(Count(*db, "games"), 40);
    {
        QSqlDatabase sql = QSqlDatabase::database(db->Connection());
        ASSERT_TRUE(sql.transaction());
        QSqlQuery(sql).exec(QStringLiteral("DELETE FROM half_moves"));
        sql.rollback();
    }
    EXPECT_EQ(Count(*db, "half_moves"), 80);
}

// Reviews made elsewhere come in as JSON Lines and go out again the same.
TEST(ReviewDb, ImportAndExport)
{
    QTemporaryDir dir;
    const QString shard0 = dir.filePath(QStringLiteral("0.jsonl")), shard1 = dir.filePath(QStringLiteral("1.jsonl"));
    for (const auto& [path, white] : {std::pair{shard0, "A"}, std::pair{shard1, "E"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(Review(white, "B", "1-0", "2024.03.01", 280000, kShort)).toJson(QJsonDocument::Compact) + "\n\n");
    }
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    const TResult<int> imported = db->Import({shard0, shard1});
    ASSERT_TRUE(imported.Ok()) << imported.Error().toStdString();
    EXPECT_EQ(imported.Value(), 2);
    const QString out = dir.filePath(QStringLiteral("all.jsonl"));
    ASSERT_TRUE(db->Export(out).Ok());
    std::unique_ptr<TReviewDb> copy = OpenDb(dir.filePath(QStringLiteral("copy.sqlite")));
    ASSERT_TRUE(copy->Import({out}).Ok());
    EXPECT_EQ(Count(*copy, "games"), 2);
    EXPECT_EQ(Count(*copy, "half_moves"), 4);
    const TResult<int> wrong = db->Import({dir.filePath(QStringLiteral("reviews.sqlite"))});
    EXPECT_FALSE(wrong.Ok()) << "a file that is no JSON Lines is refused";
}

// Three games of one player, with known figures: results, accuracy, months,
// phases, clock, openings by colour, and the costliest mistakes first.
TEST(Insights, SmallCollection)
{
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    const std::vector<TMoveSpec> withClock = {{"e4", 0, 0, 100, 600}, {"e5", 0, 0, 100, 600},
                                              {"Nf3", 150, 2, 40, 30}, {"Nc6", 0, 0, 100, 500}};
    ASSERT_TRUE(db->Store(Review("Me", "X", "1-0", "2024.01.05", 280000, withClock, "C40", 70, 90), {}, {}).Ok());
    ASSERT_TRUE(db->Store(Review("Y", "Me", "1/2-1/2", "2024.01.20", 280000, kShort, "C20", 60, 80), {}, {}).Ok());
    ASSERT_TRUE(db->Store(Review("Me, alias", "Z", "0-1", "2024.02.01", 280000, kShort, "C20", 50, 70), {}, {}).Ok());

    const TResult<TInsights> read = PlayerInsights(*db, {QStringLiteral("Me"), QStringLiteral("Me, alias")});
    ASSERT_TRUE(read.Ok()) << read.Error().toStdString();
    const TInsights& in = read.Value();
    EXPECT_EQ(in.Games, 3);
    EXPECT_EQ(in.Wins, 1);
    EXPECT_EQ(in.Draws, 1);
    EXPECT_EQ(in.Losses, 1);
    EXPECT_DOUBLE_EQ(in.Accuracy, (70 + 80 + 50) / 3.0);
    ASSERT_EQ(in.Months.size(), 2u);
    EXPECT_EQ(in.Months[0].Month, QStringLiteral("2024.01"));
    EXPECT_EQ(in.Months[0].Games, 2);
    // The player's own moves only: 2 + 1 + 1, all in the opening (before move 13, all pieces on).
    EXPECT_EQ(in.Phases[0].Moves + in.Phases[1].Moves + in.Phases[2].Moves, 4);
    EXPECT_EQ(in.Clock[0].Moves, 1);
    EXPECT_EQ(in.Clock[2].Moves, 1);
    EXPECT_DOUBLE_EQ(in.Clock[2].MistakesPer100, 100);
    ASSERT_FALSE(in.Costliest.empty());
    EXPECT_EQ(in.Costliest[0].San, QStringLiteral("Nf3"));
    EXPECT_EQ(in.Costliest[0].Loss, 150);
    ASSERT_EQ(in.Openings.size(), 3u) << "C40 as White, C20 as Black and as White";
    EXPECT_EQ(InsightsJson(in).value(QStringLiteral("games")).toInt(), 3);

    const TResult<TInsights> since = PlayerInsights(*db, {QStringLiteral("Me")}, QStringLiteral("2024.01.10"));
    ASSERT_TRUE(since.Ok());
    EXPECT_EQ(since.Value().Games, 1) << "the alias is not merged unless given, and the date filters";
}

TEST(Insights, PhaseRule)
{
    const QString all = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    EXPECT_EQ(PhaseOf(5, false, all), TPhase::Opening);
    EXPECT_EQ(PhaseOf(20, true, all), TPhase::Opening) << "still in the book";
    EXPECT_EQ(PhaseOf(20, false, all), TPhase::Middlegame);
    EXPECT_EQ(PhaseOf(30, false, QStringLiteral("4k3/pp3r2/8/8/8/8/PP1B4/4K2R")), TPhase::Endgame);
}

// The player's mistakes come back by spaced repetition: never trained first,
// a solved one a day later and then 2.5 times as long, a failed one at once,
// a skipped one the next day; a try is judged from the stored table.
TEST(StoredTraining, MistakesComeBackByTheirSchedule)
{
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    QJsonObject review = Review("Me", "X", "1-0", "2024.01.05", 280000, {{"e4", 0, 0, 100}, {"f6", 0, 0, 100}, {"Qh5", 150, 2, 40}});
    QJsonArray moves = review.value(QStringLiteral("moves")).toArray();
    QJsonObject mistake = moves[2].toObject();
    mistake.insert(QStringLiteral("candidates"), QJsonArray{QJsonObject{{"coord", "d2d4"}, {"loss", 0}},
                                                            QJsonObject{{"coord", "g1f3"}, {"loss", 30}},
                                                            QJsonObject{{"coord", "m2"}, {"loss", 150}}});
    moves[2] = mistake;
    review.insert(QStringLiteral("moves"), moves);
    ASSERT_TRUE(db->Store(review, {}, {}).Ok());

    const QDate day(2025, 1, 1);
    const auto due = [&](const QDate& on) {
        const TResult<std::vector<TStoredMistake>> read = DueMistakes(*db, {QStringLiteral("Me")}, on);
        EXPECT_TRUE(read.Ok()) << read.Error().toStdString();
        return read ? read.Value() : std::vector<TStoredMistake>{};
    };
    std::vector<TStoredMistake> cards = due(day);
    ASSERT_EQ(cards.size(), 1u) << "the player's one mistake";
    const TStoredMistake& card = cards[0];
    EXPECT_EQ(card.HalfMove, 2);
    EXPECT_EQ(card.Side, 0);
    EXPECT_EQ(JudgeStoredTry(card, QStringLiteral("d2d4")), TTrainingVerdict::Solved);
    EXPECT_EQ(JudgeStoredTry(card, QStringLiteral("g1f3")), TTrainingVerdict::Solved) << "within an inaccuracy";
    EXPECT_EQ(JudgeStoredTry(card, QStringLiteral("m2")), TTrainingVerdict::Played);
    EXPECT_EQ(JudgeStoredTry(card, QStringLiteral("a2a3")), TTrainingVerdict::Unknown);

    struct TStep {
        TStoredOutcome Outcome;
        int DueInDays;  // when it is due again after this outcome
    } steps[] = {{TStoredOutcome::Solved, 1}, {TStoredOutcome::Solved, 3}, {TStoredOutcome::Failed, 0}, {TStoredOutcome::Skipped, 1}};
    QDate today = day;
    for (const TStep& step : steps) {
        ASSERT_EQ(due(today).size(), 1u);
        ASSERT_TRUE(RecordTraining(*db, card, step.Outcome, today).Ok());
        if (step.DueInDays > 0) {
            EXPECT_TRUE(due(today.addDays(step.DueInDays - 1)).empty()) << "not before it is due";
        }
        today = today.addDays(step.DueInDays);
        EXPECT_EQ(due(today).size(), 1u);
    }
}

// A database of the first schema is migrated, its games kept.
TEST(ReviewDb, MigratesTheFirstSchema)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        std::unique_ptr<TReviewDb> db = OpenDb(path);
        ASSERT_TRUE(db->Store(Review("A", "B", "1-0", "2024.01.02", 280000, kShort), {}, {}).Ok());
        QSqlDatabase sql = QSqlDatabase::database(db->Connection());
        QSqlQuery(sql).exec(QStringLiteral("DROP TABLE training"));
        QSqlQuery(sql).exec(QStringLiteral("PRAGMA user_version = 1"));
    }
    std::unique_ptr<TReviewDb> db = OpenDb(path);
    ASSERT_TRUE(db);
    EXPECT_EQ(Count(*db, "games"), 1);
    EXPECT_EQ(Count(*db, "training"), 0) << "the table the second schema adds";
}
