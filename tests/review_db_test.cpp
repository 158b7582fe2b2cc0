// The review database: a review stored once however often it comes, replaced
// only by a deeper one, whole or not at all; files it cannot use refused and
// left as they were; the insights of a small collection whose figures are known.
#include "store/insights.h"
#include "store/player_names.h"
#include "store/stored_training.h"
#include "store/review_db.h"
#include "store/review_transfer.h"
#include "chess/apply_move.h"
#include "chess/fen.h"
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

// One half-move in short form. Review() turns a list of these into its `line` and `moves` arrays,
// and the place in the list alone decides the side and move number: even places are White's. Clock
// comes last with a default, so that a brace list can leave it out.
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
    // The two arrays run in parallel: the same index is the same half-move, with the same `coord`.
    // The coords are made up from the index ("m0", "m1") and the position is one empty board
    // throughout, so code that replays moves needs WithRealMoves() first.
    QJsonArray line, list;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        line.append(QJsonObject{{"name", moves[i].San}, {"coord", QStringLiteral("m%1").arg(i)}, {"position", "8/8/8/8/8/8/8/8"}});
        // Two half-moves share a move number: i = 0 and 1 give move 1, i = 2 gives move 2 with
        // White to play.
        QJsonObject m{{"moveNo", int(i / 2 + 1)}, {"side", i % 2 == 0 ? "white" : "black"}, {"san", moves[i].San},
                      {"coord", QStringLiteral("m%1").arg(i)}, {"score", 0}, {"loss", moves[i].Loss},
                      {"marks", QJsonArray{moves[i].Quality}}, {"book", false}, {"accuracy", moves[i].Accuracy}};
        // A clock that was not given is left out as a key instead of written as -1, so a test can
        // tell "no clock" from a time. A clock of 0 seconds still counts as given.
        if (moves[i].Clock >= 0)
            m.insert(QStringLiteral("clock"), moves[i].Clock);
        list.append(m);
    }
    // The accuracy of each side is passed in and not worked out from the half-moves, so a test can
    // pick figures that are easy to check. Move time is fixed at 1000 ms; `nodes` is the setting
    // the tests vary to make one review deeper than another.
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

// Opens the database or records a test failure with the reason. The failure does not stop the test
// and the result is then null, so a caller must check the pointer before using it.
std::unique_ptr<TReviewDb> OpenDb(const QString& path)
{
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
    EXPECT_TRUE(db.Ok()) << db.Error().toStdString();
    // Value() is called on an rvalue because a unique_ptr can only be moved out of the result, not
    // copied.
    return db ? std::move(db).Value() : nullptr;
}

// Counts rows over the database's own connection. A table that does not exist gives -1 and not 0,
// so expecting 0 also proves that the table is there. The name is put into the text because SQL
// cannot bind a table name as a parameter.
int Count(const TReviewDb& db, const char* table)
{
    QSqlQuery q(QSqlDatabase::database(db.Connection()));
    q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)));
    return q.next() ? q.value(0).toInt() : -1;
}

// Reads the first row the query returns, without a WHERE or an order, so the answer is only
// meaningful while `games` holds a single row. An empty table gives -1.
double Budget(const TReviewDb& db)
{
    QSqlQuery q(QSqlDatabase::database(db.Connection()));
    q.exec(QStringLiteral("SELECT budget FROM games"));
    return q.next() ? q.value(0).toDouble() : -1;
}

// One half-move for each side. The unmarked e4 loses nothing; e5 loses 30 and carries mark 6,
// which is what makes it count as a mistake in the training test further down.
const std::vector<TMoveSpec> kShort = {{"e4", 0, 0, 100}, {"e5", 30, 6, 80}};

// The review with the moves of a real game in place of its made-up ones
// (an import checks that the moves fit the game).
QJsonObject WithRealMoves(QJsonObject review)
{
    // Room for eight half-moves, so the review passed in may not be longer. Only coords and
    // positions are replaced: the `san` of each half-move stays, so the review's moves have to
    // follow this same opening, as kShort does with e4 e5.
    static const char* const coords[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "g8f6"};
    QJsonArray line = review.value(QStringLiteral("line")).toArray(), moves = review.value(QStringLiteral("moves")).toArray();
    TBoard board = InitialBoard();
    for (qsizetype ply = 0; ply < line.size(); ++ply) {
        const QString coord = QString::fromLatin1(coords[ply]);
        // The move is applied before the position is read, so each `position` shows the board
        // after its half-move. The board carries over from one ply to the next.
        ApplyMove(coord, board);
        QJsonObject half = line[ply].toObject(), move = moves[ply].toObject();
        half.insert(QStringLiteral("coord"), coord);
        half.insert(QStringLiteral("position"), PiecePlacement(board));
        move.insert(QStringLiteral("coord"), coord);
        // Qt hands out JSON objects and arrays as copies, so a changed half-move has to be put
        // back into its array, and the arrays back into the review below. Without this the edits
        // would be lost.
        line[ply] = half;
        moves[ply] = move;
    }
    review.insert(QStringLiteral("line"), line);
    review.insert(QStringLiteral("moves"), moves);
    return review;
}

// Compact form keeps a review on a single line, which JSON Lines depends on; line breaks inside
// strings are escaped by JSON itself.
QByteArray Line(const QJsonObject& review)
{
    return QJsonDocument(review).toJson(QJsonDocument::Compact);
}

// Replaces the file's contents, one entry per line; an empty entry becomes a blank line. The
// ASSERT leaves only this function, so after a failed open the calling test carries on with the
// failure recorded.
void WriteLines(const QString& path, const QList<QByteArray>& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QByteArray& line : lines)
        file.write(line + '\n');
}

}  // namespace

TEST(ReviewDb, StoredOnceAndReplacedOnlyByADeeperReview)
{
    QTemporaryDir dir;
    // The folder `sub` does not exist yet, so opening has to create it as well as the file.
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("sub/reviews.sqlite")));
    ASSERT_TRUE(db);
    // The steps run in order against one database, so each starts from what the one before left.
    // 280000 nodes give a budget of 1000 and 560000 give 2000; an equal budget replaces the stored
    // review, and 140000 after 560000 is turned away with 2000 still in place.
    struct TCase {
        qint64 Nodes;
        bool Stored;
        double Budget;  // the one kept
    } cases[] = {{280000, true, 1000}, {280000, true, 1000}, {560000, true, 2000}, {140000, false, 2000}};
    for (const TCase& c : cases) {
        const TResult<TStoreOutcome> stored = db->Store(Review("A", "B", "1-0", "2024.01.02", c.Nodes, kShort), {}, QStringLiteral("sf"));
        ASSERT_TRUE(stored.Ok()) << stored.Error().toStdString();
        // Both a first store and a replacement count as stored here; only Kept means the new
        // review was passed over.
        EXPECT_EQ(stored.Value() != TStoreOutcome::Kept, c.Stored) << c.Nodes;
        EXPECT_EQ(Count(*db, "games"), 1) << "never stored twice";
        // Still two after a replacement: the old review's half-moves must go when the new ones
        // come in, or they would pile up.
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
        // The inner block closes the file, so its bytes are on disk before the database code opens
        // it. 4096 bytes of 'x' have no SQLite header.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    const TResult<std::unique_ptr<TReviewDb>> refused = TReviewDb::Open(damaged);
    ASSERT_FALSE(refused.Ok());
    // The message has to name the file, so that a user can tell which one was refused.
    EXPECT_TRUE(refused.Error().contains(damaged)) << refused.Error().toStdString();
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing the whole content shows that the refused open neither repaired, truncated nor
    // replaced the file.
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x'));

    const QString newer = dir.filePath(QStringLiteral("newer.sqlite"));
    {
        // A valid SQLite file, made over a plain Qt connection, whose schema version is far above
        // what the code knows. Opening must refuse it rather than treat it as old and migrate it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(newer);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
        db.close();
    }
    // Qt wants a connection removed only after the last handle to it is gone, which is why `db`
    // lives in the block above.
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
    // Creates the file and its schema and closes it again at once, so both writers start from a
    // ready database.
    ASSERT_TRUE(OpenDb(path));
    // Atomic because both threads add to it. They count their failures here, and the main thread
    // checks the total after joining.
    std::atomic<int> failures = 0;
    const auto writer = [&](const char* white) {
        // Opened inside the thread, since a Qt SQL connection may only be used by the thread that
        // created it.
        TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(path);
        if (!db) {
            ++failures;
            return;
        }
        for (int i = 0; i < 20; ++i) {
            // Pads the day to two digits, giving 2024.02.01 to 2024.02.20, so each of a writer's
            // games has its own date. The byte array is a named variable because Review() takes a
            // bare pointer into it.
            const QByteArray date = QStringLiteral("2024.02.%1").arg(i + 1, 2, 10, QLatin1Char('0')).toUtf8();
            if (!db.Value()->Store(Review(white, "B", "1-0", date.constData(), 280000, kShort), {}, {}))
                ++failures;
        }
    };
    // Different White players keep the two sets of games apart: 2 writers with 20 games each make
    // 40 rows, and two half-moves per game make 80. A write lost or merged would show in either
    // count.
    std::thread first(writer, "A"), second(writer, "C");
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    std::unique_ptr<TReviewDb> db = OpenDb(path);
    EXPECT_EQ(Count(*db, "games"), 40);
    {
        QSqlDatabase sql = QSqlDatabase::database(db->Connection());
        // The ASSERT matters: if no transaction had begun, the DELETE would commit by itself and
        // the rollback would have nothing to undo.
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
    // Each shard holds one review and then a blank line, which the import has to skip without
    // listing it as refused. The White players differ, so the two reviews are two games.
    for (const auto& [path, white] : {std::pair{shard0, "A"}, std::pair{shard1, "E"}})
        WriteLines(path, {Line(WithRealMoves(Review(white, "B", "1-0", "2024.03.01", 280000, kShort))), ""});
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    const TImportTally imported = ImportReviews(*db, {shard0, shard1});
    ASSERT_FALSE(imported.Failure) << imported.Failure->Message.toStdString();
    EXPECT_EQ(imported.Added, 2);
    EXPECT_TRUE(imported.Refused.isEmpty()) << imported.Refused.join(QLatin1Char('\n')).toStdString();
    const QString out = dir.filePath(QStringLiteral("all.jsonl"));
    const TResult<int> exported = ExportReviews(*db, out);
    ASSERT_TRUE(exported.Ok()) << exported.Error().toStdString();
    EXPECT_EQ(exported.Value(), 2);
    std::unique_ptr<TReviewDb> copy = OpenDb(dir.filePath(QStringLiteral("copy.sqlite")));
    // Imports the exported file into a fresh database, so the counts below check that the export
    // can be read back whole: 2 games of 2 half-moves.
    EXPECT_EQ(ImportReviews(*copy, {out}).Added, 2);
    EXPECT_EQ(Count(*copy, "games"), 2);
    EXPECT_EQ(Count(*copy, "half_moves"), 4);
    // The same lines again replace the stored reviews in place.
    const TImportTally again = ImportReviews(*copy, {out});
    // The budgets are equal, and a tie replaces, so both count as replaced and no row is added.
    EXPECT_EQ(again.Replaced, 2);
    EXPECT_EQ(Count(*copy, "games"), 2);
}

// One player, one name: the spellings a person reads as one name meet.
TEST(Insights, OnePlayerOneName)
{
    // Case, spacing and the order of given name and surname do not matter to the key. Initials and
    // suffixes do: "Carlsen, M." has a key of its own, and joining it to a full name is left to
    // SameNames(), which can see the other stored names.
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {
        {"Carlsen, Magnus", "Carlsen,Magnus", true},   {"Carlsen, Magnus", "carlsen,  magnus", true},
        {"Carlsen, Magnus", "Magnus Carlsen", true},   {"Carlsen, Magnus", "Carlsen, M.", false},
        {"Petrosian, Tigran", "Petrosian,T", false},   {"Ivanov", "IVANOV", true},
        {"Carlsen, Magnus", "Carlsen, Magnus Jr", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerKey(QString::fromUtf8(c.a)) == PlayerKey(QString::fromUtf8(c.b)), c.same) << c.a << " / " << c.b;

    const std::vector<TStoredPlayer> stored{{QStringLiteral("Carlsen,Magnus"), 5}, {QStringLiteral("Carlsen, M."), 2},
                                            {QStringLiteral("Anand, V"), 1}};
    // Initials join a given name where no other stored name of the surname conflicts.
    EXPECT_EQ(SameNames(stored, {QStringLiteral("Carlsen, Magnus")}),
              QStringList({QStringLiteral("Carlsen, Magnus"), QStringLiteral("Carlsen,Magnus"), QStringLiteral("Carlsen, M.")}));
    // With Mona stored too, the initial M. fits two given names of the same surname, so the
    // results for the same questions become narrower.
    std::vector<TStoredPlayer> two = stored;
    two.push_back({QStringLiteral("Carlsen, Mona"), 1});
    EXPECT_EQ(SameNames(two, {QStringLiteral("Carlsen, M.")}), QStringList({QStringLiteral("Carlsen, M.")}))
        << "«M.» may be Magnus or Mona: joined to neither";
    // The other spelling of the full name still joins; only the doubtful "Carlsen, M." drops out.
    EXPECT_EQ(SameNames(two, {QStringLiteral("Carlsen, Magnus")}), QStringList({QStringLiteral("Carlsen, Magnus"), QStringLiteral("Carlsen,Magnus")}));
    // A name joins both when the stored one has less (the initial T) and when it has more (an
    // added V).
    EXPECT_EQ(SameNames({{QStringLiteral("Petrosian,T"), 3}, {QStringLiteral("Petrosian, Tigran V"), 4}}, {QStringLiteral("Petrosian, Tigran")}),
              QStringList({QStringLiteral("Petrosian, Tigran"), QStringLiteral("Petrosian,T"), QStringLiteral("Petrosian, Tigran V")}));
    // One letter wrong in the surname finds nothing: the surname has to match exactly.
    EXPECT_EQ(NamesLike(stored, QStringLiteral("Magnus Carlssen")), QStringList());
    // Here the given name asked for is longer than the stored ones, and they are still found.
    // Unlike SameNames(), the result holds stored spellings only, without the name asked for.
    EXPECT_EQ(NamesLike(stored, QStringLiteral("carlsen, magnus carl")), QStringList({QStringLiteral("Carlsen,Magnus"), QStringLiteral("Carlsen, M.")}));

    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    // Stored surname first and asked for given name first, to show that the insights go through
    // the name matching above.
    ASSERT_TRUE(db->Store(Review("Carlsen,Magnus", "X", "1-0", "2024.01.05", 280000, kShort, "C20", 70, 90), {}, {}).Ok());
    const TResult<TInsights> read = PlayerInsights(*db, {QStringLiteral("Magnus Carlsen")});
    ASSERT_TRUE(read.Ok()) << read.Error().toStdString();
    EXPECT_EQ(read.Value().Games, 1) << "the stored spelling is found";
}

// Three games of one player, with known figures: results, accuracy, months,
// phases, clock, openings by colour, and the costliest mistakes first.
TEST(Insights, SmallCollection)
{
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    // 1. e4 loses 2.00 unmarked (say, in a won position): the costliest all the same.
    const std::vector<TMoveSpec> withClock = {{"e4", 200, 0, 100, 600}, {"e5", 0, 0, 100, 600},
                                              {"Nf3", 150, 2, 40, 30}, {"Nc6", 0, 0, 100, 500}};
    // The player is White with 70, then Black with 80, then White under the alias with 50. The
    // opponents' figures differ from these within each game, so reading the wrong side would
    // change the average.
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
    // A plain mean over games: 200 / 3, about 66.67. Weighting by the player's moves (2, 1 and 1)
    // would give 67.5 instead.
    EXPECT_DOUBLE_EQ(in.Accuracy, (70 + 80 + 50) / 3.0);
    ASSERT_EQ(in.Months.size(), 2u);
    EXPECT_EQ(in.Months[0].Month, QStringLiteral("2024.01"));
    EXPECT_EQ(in.Months[0].Games, 2);
    // The player's own moves only: 2 + 1 + 1, all in the opening (before move 13, all pieces on).
    EXPECT_EQ(in.Phases[0].Moves + in.Phases[1].Moves + in.Phases[2].Moves, 4);
    // Of the player's two timed moves, e4 with 600 seconds left falls in the first group and Nf3
    // with 30 seconds in the third. The moves of the two games without clocks add to neither.
    EXPECT_EQ(in.Clock[0].Moves, 1);
    EXPECT_EQ(in.Clock[2].Moves, 1);
    // One move in the group and that one a mistake: 1 of 1 is 100 per 100.
    EXPECT_DOUBLE_EQ(in.Clock[2].MistakesPer100, 100);
    // Must stop the test on failure, because the lines below index the list. The order is by loss
    // alone, 200 before 150, whatever the mark.
    ASSERT_GE(in.Costliest.size(), 2u);
    EXPECT_EQ(in.Costliest[0].San, QStringLiteral("e4"));
    EXPECT_EQ(in.Costliest[0].Loss, 200);
    EXPECT_EQ(in.Costliest[1].San, QStringLiteral("Nf3"));
    EXPECT_EQ(in.Costliest[1].Loss, 150);
    // An opening is counted per colour, so the same code played from both sides gives two entries.
    ASSERT_EQ(in.Openings.size(), 3u) << "C40 as White, C20 as Black and as White";
    EXPECT_EQ(InsightsJson(in).value(QStringLiteral("games")).toInt(), 3);

    // The start date drops the game of 5 January, and the game of 1 February belongs to the alias,
    // which leaves the draw of 20 January.
    const TResult<TInsights> since = PlayerInsights(*db, {QStringLiteral("Me")}, QStringLiteral("2024.01.10"));
    ASSERT_TRUE(since.Ok());
    EXPECT_EQ(since.Value().Games, 1) << "the alias is not merged unless given, and the date filters";
}

TEST(Insights, PhaseRule)
{
    // With all pieces on the board the material cannot decide, so the next three checks show the
    // move number and the book flag at work: move 5 is opening, move 20 is opening only while in
    // the book.
    const QString all = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
    EXPECT_EQ(PhaseOf(5, false, all), TPhase::Opening);
    EXPECT_EQ(PhaseOf(20, true, all), TPhase::Opening) << "still in the book";
    EXPECT_EQ(PhaseOf(20, false, all), TPhase::Middlegame);
    // Few pieces are left: a rook for Black, a rook and a bishop for White, and pawns. That makes
    // it an endgame.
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
    // The third half-move, Qh5, is the mistake: index 2, so White's, and Review() gives it the
    // coord "m2".
    QJsonObject review = Review("Me", "X", "1-0", "2024.01.05", 280000, {{"e4", 0, 0, 100}, {"f6", 0, 0, 100}, {"Qh5", 150, 2, 40}});
    QJsonArray moves = review.value(QStringLiteral("moves")).toArray();
    QJsonObject mistake = moves[2].toObject();
    // The stored table a try is judged from: a best move, one that loses 30, and the move played,
    // "m2", which loses 150. Any other coord is not in it.
    mistake.insert(QStringLiteral("candidates"), QJsonArray{QJsonObject{{"coord", "d2d4"}, {"loss", 0}},
                                                            QJsonObject{{"coord", "g1f3"}, {"loss", 30}},
                                                            QJsonObject{{"coord", "m2"}, {"loss", 150}}});
    moves[2] = mistake;
    review.insert(QStringLiteral("moves"), moves);
    ASSERT_TRUE(db->Store(review, {}, {}).Ok());

    const QDate day(2025, 1, 1);
    // A failed read is recorded as a test failure and yields an empty list, so the callers can go
    // on to check its size.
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
    // A move the table does not hold is neither right nor wrong; it needs a verdict of its own.
    EXPECT_EQ(JudgeStoredTry(card, QStringLiteral("a2a3")), TTrainingVerdict::Unknown);

    // The outcomes build on each other. The first success sets 1 day, the second 1 x 2.5 = 2.5,
    // which comes out as 3, a failure brings the card back the same day, and a skip sets the next
    // day. Starting from 1 January, the card falls due on the 2nd, the 5th, the 5th again and the
    // 6th.
    struct TStep {
        TStoredOutcome Outcome;
        int DueInDays;  // when it is due again after this outcome
    } steps[] = {{TStoredOutcome::Solved, 1}, {TStoredOutcome::Solved, 3}, {TStoredOutcome::Failed, 0}, {TStoredOutcome::Skipped, 1}};
    QDate today = day;
    for (const TStep& step : steps) {
        ASSERT_EQ(due(today).size(), 1u);
        // The same card, read before any training, is passed at each step, so the growing interval
        // has to come from the stored schedule and not from the card.
        ASSERT_TRUE(RecordTraining(*db, card, step.Outcome, today).Ok());
        // Checks the day before as well, so a card that comes back too early is caught. After a
        // failure it is due at once and there is no such day.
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
        // Makes a current database and takes it back to the first schema by removing what later
        // ones add. The block closes the connection, so the open below finds an old file and has
        // to migrate it.
        std::unique_ptr<TReviewDb> db = OpenDb(path);
        ASSERT_TRUE(db->Store(Review("A", "B", "1-0", "2024.01.02", 280000, kShort), {}, {}).Ok());
        QSqlDatabase sql = QSqlDatabase::database(db->Connection());
        QSqlQuery(sql).exec(QStringLiteral("DROP TABLE training"));
        QSqlQuery(sql).exec(QStringLiteral("DROP TABLE aliases"));
        QSqlQuery(sql).exec(QStringLiteral("DROP TABLE searches"));
        // The index goes before the column it covers, because SQLite refuses to drop an indexed
        // column.
        QSqlQuery(sql).exec(QStringLiteral("DROP INDEX half_moves_before"));
        QSqlQuery(sql).exec(QStringLiteral("ALTER TABLE half_moves DROP COLUMN before_position"));
        for (const char* column : {"time_control", "white_elo", "black_elo"})
            QSqlQuery(sql).exec(QStringLiteral("ALTER TABLE games DROP COLUMN %1").arg(QLatin1String(column)));
        // The version decides which migrations run; without this the file would pass for a current
        // one with tables missing.
        QSqlQuery(sql).exec(QStringLiteral("PRAGMA user_version = 1"));
    }
    std::unique_ptr<TReviewDb> db = OpenDb(path);
    ASSERT_TRUE(db);
    EXPECT_EQ(Count(*db, "games"), 1);
    EXPECT_EQ(Count(*db, "training"), 0) << "the table the second schema adds";
    EXPECT_EQ(Count(*db, "searches"), 0) << "the fourth schema's: an older row reopens as its text";
}

// A re-review of a stored game updates its row in place: the id stays, and
// so does the training schedule of a move that is still a mistake; the
// schedule of one that is no longer a mistake goes.
TEST(ReviewDb, AReReviewKeepsTheTrainingOfItsMistakes)
{
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Store(Review("A", "B", "1-0", "2024.01.02", 280000, kShort), {QStringLiteral("1. e4 e5 1-0")}, {}).Ok());
    QSqlDatabase sql = QSqlDatabase::database(db->Connection());
    // Gives the half-move at ply 1, the e5 that kShort marks as a mistake, a training row. It
    // selects from `games`, so it uses the real id, and one game makes one row.
    ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("INSERT INTO training SELECT id, 1, '2025-01-01', 2.5, 2 FROM games")));
    // Returns id and text together, so one comparison checks that both survive. With no row it
    // gives -1 and an empty text.
    const auto id = [&sql] {
        QSqlQuery q(sql);
        q.exec(QStringLiteral("SELECT id, game_text FROM games"));
        return q.next() ? std::pair{q.value(0).toLongLong(), q.value(1).toString()} : std::pair{qlonglong(-1), QString()};
    };
    const auto before = id();
    const TResult<TStoreOutcome> again = db->Store(Review("A", "B", "1-0", "2024.01.02", 280000, kShort), {}, {});
    ASSERT_TRUE(again.Ok()) << again.Error().toStdString();
    EXPECT_EQ(again.Value(), TStoreOutcome::Replaced);
    EXPECT_EQ(id(), before) << "the same row, and its text kept when the new review brings none";
    EXPECT_EQ(Count(*db, "training"), 1);
    // The same moves, but e5 now has no loss and no mark. The game still matches its row, while
    // the training at ply 1 has lost its mistake.
    const std::vector<TMoveSpec> mended = {{"e4", 0, 0, 100}, {"e5", 0, 0, 100}};
    ASSERT_TRUE(db->Store(Review("A", "B", "1-0", "2024.01.02", 280000, mended), {}, {}).Ok());
    EXPECT_EQ(Count(*db, "training"), 0) << "1... e5 is no longer a mistake";
    EXPECT_EQ(Count(*db, "games"), 1);
}

namespace {

// A copy of the review with its tags changed: `set` added or replaced, `drop` removed.
QJsonObject WithTags(QJsonObject review, const QJsonObject& set, const QStringList& drop = {})
{
    // Removal comes before setting, so a name given in both ends up with the value from `set`. The
    // tags are a copy and must be put back into the review.
    QJsonObject tags = review.value(QStringLiteral("tags")).toObject();
    for (const QString& name : drop)
        tags.remove(name);
    for (auto it = set.begin(); it != set.end(); ++it)
        tags.insert(it.key(), it.value());
    review.insert(QStringLiteral("tags"), tags);
    return review;
}

// First column of the first row. A failed query or an empty result gives an invalid value, which
// reads as 0 or an empty string, so tests should expect something else.
QVariant Column(const TReviewDb& db, const char* sql)
{
    QSqlQuery q(QSqlDatabase::database(db.Connection()));
    q.exec(QString::fromLatin1(sql));
    return q.next() ? q.value(0) : QVariant();
}

}  // namespace

// A row keeps the searches of the review it keeps, to reopen it as that
// review: a smaller budget's never replace a deeper one's, and a review
// stored without any (an import) leaves the row without the other review's.
TEST(ReviewDb, TheSearchesFollowTheReviewKept)
{
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    // Kept is what the row holds after that step. The steps share one database: 140000 loses to
    // 280000 and leaves "first", 840000 wins, and the last step ties with it, which replaces the
    // review and its searches with it.
    struct TCase {
        qint64 Nodes;
        QByteArray Searches, Kept;
    };
    for (const TCase& c : {TCase{280000, "first", "first"}, TCase{140000, "shallower", "first"}, TCase{840000, "deeper", "deeper"},
                           TCase{840000, "", ""}}) {
        ASSERT_TRUE(db->Store(Review("A", "B", "1-0", "2024.01.02", c.Nodes, kShort), {}, {}, c.Searches).Ok()) << c.Nodes;
        // Id 1 is the first row of a fresh database, so this also relies on replacements keeping
        // the row's id.
        EXPECT_EQ(StoredGameOf(*db, 1).Review, c.Kept) << c.Nodes << " " << c.Searches.constData();
    }
    EXPECT_EQ(Count(*db, "games"), 1);
}

// One game, one row: copies of a game that differ in what does not make it
// another game merge into its row, which keeps the richer of each part.
TEST(ReviewDb, OneGameOneRow)
{
    // kShort with clocks: 300 and 298 seconds are the 0:05:00 and 0:04:58 of the annotated game
    // texts below.
    const std::vector<TMoveSpec> clocked = {{"e4", 0, 0, 100, 300}, {"e5", 30, 6, 80, 298}};
    const QJsonObject base = Review("Petrosian, Tigran V.", "Smyslov, Vassily", "1-0", "1961.??.??", 280000, kShort);
    // `second` is stored after a first copy of the same game, and `rows` is how many rows should
    // be left. A non-empty `firstText` also makes the first copy the one with clocks.
    struct TCase {
        const char* name;
        QJsonObject second;
        QStringList firstText, secondText;
        int rows;
    };
    // Moves and result are the same throughout, so only the tags decide. An initial, a swapped
    // name order or a date that fills in unknown parts still means the same game; a different year
    // or opponent does not.
    const TCase cases[] = {
        {"the same tags in another order and PlyCount added",
         WithTags(base, {{"PlyCount", "2"}, {"Event", "USSR ch"}}), {}, {}, 1},
        {"the names as another file writes them", WithTags(base, {{"White", "Petrosian,T"}, {"Black", "Smyslov, V."}}), {}, {}, 1},
        {"the given name first", WithTags(base, {{"White", "Tigran Petrosian"}}), {}, {}, 1},
        {"the full date of the same year", WithTags(base, {{"Date", "1961.10.12"}}), {}, {}, 1},
        {"another year", WithTags(base, {{"Date", "1962.??.??"}}), {}, {}, 2},
        {"another opponent", WithTags(base, {{"Black", "Tal, Mikhail"}}), {}, {}, 2},
        {"a poorer copy after the richer", Review("Petrosian, Tigran V.", "Smyslov, Vassily", "1-0", "1961.??.??", 280000, kShort),
         {QStringLiteral("1. e4 {[%clk 0:05:00]} e5 {[%clk 0:04:58]} 1-0")}, {QStringLiteral("1. e4 e5 1-0")}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
        ASSERT_TRUE(db);
        const QJsonObject first = c.firstText.isEmpty() ? base : Review("Petrosian, Tigran V.", "Smyslov, Vassily", "1-0", "1961.??.??", 280000, clocked);
        ASSERT_TRUE(db->Store(first, c.firstText, {}).Ok());
        const TResult<TStoreOutcome> second = db->Store(c.second, c.secondText, {});
        ASSERT_TRUE(second.Ok()) << second.Error().toStdString();
        EXPECT_EQ(Count(*db, "games"), c.rows);
        // Merging must not add the second copy's half-moves to the first's: one game has 2, two
        // games have 4.
        EXPECT_EQ(Count(*db, "half_moves"), 2 * c.rows);
    }
    // The merged row keeps the clocks, the richer text, the fuller date and the tags only one copy has.
    QTemporaryDir dir;
    std::unique_ptr<TReviewDb> db = OpenDb(dir.filePath(QStringLiteral("reviews.sqlite")));
    ASSERT_TRUE(db);
    const QStringList rich = {QStringLiteral("1. e4 {[%clk 0:05:00]} e5 {[%clk 0:04:58]} 1-0")};
    // The shallow copy comes first and holds the richer parts: the clocks and the annotated text.
    // The deeper one that follows has neither, but brings a full date, so the row has to take
    // parts from both.
    ASSERT_TRUE(db->Store(Review("Petrosian, Tigran V.", "Smyslov, Vassily", "1-0", "1961.??.??", 140000, clocked), rich, {}).Ok());
    const TResult<TStoreOutcome> deeper =
        db->Store(WithTags(base, {{"Date", "1961.10.12"}, {"Event", "USSR ch"}}), {QStringLiteral("1. e4 e5 1-0")}, {});
    ASSERT_TRUE(deeper.Ok());
    EXPECT_EQ(deeper.Value(), TStoreOutcome::Replaced) << "the deeper review replaces the shallower";
    EXPECT_EQ(Count(*db, "games"), 1);
    EXPECT_EQ(Column(*db, "SELECT count(*) FROM half_moves WHERE clock IS NOT NULL").toInt(), 2) << "the clocks stay";
    EXPECT_EQ(Column(*db, "SELECT game_text FROM games").toString(), rich.front()) << "the richer text stays";
    EXPECT_EQ(Column(*db, "SELECT date FROM games").toString(), QStringLiteral("1961.10.12"));
    // The budget is that of the deeper review, so the parts kept from the shallow copy do not
    // bring its budget along.
    EXPECT_EQ(Column(*db, "SELECT budget FROM games").toDouble(), BudgetOf(base.value(QStringLiteral("settings")).toObject()));
    // A shallower copy with a new tag enriches the row and leaves its review.
    const TResult<TStoreOutcome> shallow = db->Store(
        WithTags(Review("Petrosian, Tigran V.", "Smyslov, Vassily", "1-0", "1961.??.??", 140000, kShort), {{"Round", "7"}}), {}, {});
    ASSERT_TRUE(shallow.Ok());
    // Kept speaks of the stored review, which stays because 140000 nodes are fewer than the 280000
    // behind it.
    EXPECT_EQ(shallow.Value(), TStoreOutcome::Kept);
    EXPECT_EQ(Count(*db, "games"), 1);
}

// A database written before one game had one row gets its copies merged on
// opening, with the training of each.
TEST(ReviewDb, OpeningAnOlderFileMergesItsCopies)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        std::unique_ptr<TReviewDb> db = OpenDb(path);
        ASSERT_TRUE(db->Store(Review("Petrosian, Tigran V.", "Smyslov, V.", "1-0", "1961.??.??", 280000, kShort), {}, {}).Ok());
        // Same opponent, result, year and moves as the first game, with another White player. It
        // must survive the merge as a game of its own.
        ASSERT_TRUE(db->Store(Review("Tal, M.", "Smyslov, V.", "1-0", "1961.??.??", 280000, kShort), {}, {}).Ok());
        QSqlDatabase sql = QSqlDatabase::database(db->Connection());
        // As the older version wrote them: one key per set of tags, and a copy that differs only in them.
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("UPDATE games SET key = 'old-' || id")));
        // Adds a third row that copies the first under another spelling of White's name. In this
        // fresh table it gets id 3, which the half-moves and training below use as a literal.
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral(
            "INSERT INTO games (key, document, game_text, white, black, date, result, eco, opening, engine, budget, stored_at) "
            "SELECT 'old-copy', document, game_text, 'Petrosian,T', black, date, result, eco, opening, engine, budget, stored_at "
            "FROM games WHERE id = 1")));
        // No column names are given for the target, so the list has to match the table's columns
        // in number and order. It names before_position and so must run before that column is
        // dropped.
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("INSERT INTO half_moves SELECT 3, ply, side, move_no, san, coord, score, mate, "
                                                       "loss, quality, book, best, accuracy, clock, spent, phase, position, before_position "
                                                       "FROM half_moves WHERE game_id = 1")));
        // Only the copy has training, so a merge that simply deleted the copy would lose it.
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("INSERT INTO training VALUES (3, 1, '2025-01-01', 2.5, 2)")));
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("DROP TABLE aliases")));
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("DROP TABLE searches")));
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("DROP INDEX half_moves_before")));
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("ALTER TABLE half_moves DROP COLUMN before_position")));
        for (const char* column : {"time_control", "white_elo", "black_elo"})
            ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("ALTER TABLE games DROP COLUMN %1").arg(QLatin1String(column))));
        // Version 2 already has the training table, which is why it is not dropped here as it is
        // for the first schema.
        ASSERT_TRUE(QSqlQuery(sql).exec(QStringLiteral("PRAGMA user_version = 2")));
    }
    std::unique_ptr<TReviewDb> db = OpenDb(path);
    ASSERT_TRUE(db);
    // Three rows become two: the two Petrosian spellings merge and Tal stays. The half-moves go
    // from 6 to 4 in the same way.
    EXPECT_EQ(Count(*db, "games"), 2);
    EXPECT_EQ(Count(*db, "half_moves"), 4);
    EXPECT_EQ(Column(*db, "SELECT game_id FROM training").toInt(), 1) << "the copy's training moves to the row kept";
}
