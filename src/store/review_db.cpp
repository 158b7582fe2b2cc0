#include "store/review_db.h"

#include "store/game_identity.h"

#include "review/move_assessment.h"
#include "util/inflate.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <QVariant>

namespace {

// The schema this program writes; a file of a newer one is refused.
constexpr int kSchemaVersion = 4;

// What each version adds to the one before: a file of version k gets the steps after k.
struct TMigration {
    int Version;
    const char* Statement;
};
const TMigration kSchema[] = {
    // The review as --json wrote it, compressed: what an export writes again.
    {1, "CREATE TABLE games (id INTEGER PRIMARY KEY, key TEXT UNIQUE NOT NULL, document BLOB NOT NULL, "
       "game_text TEXT NOT NULL, white TEXT, black TEXT, date TEXT, result TEXT, eco TEXT, opening TEXT, "
       "engine TEXT, budget REAL NOT NULL, white_accuracy REAL, black_accuracy REAL, white_loss REAL, "
       "black_loss REAL, stored_at TEXT NOT NULL)"},
    {1, "CREATE TABLE half_moves (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, ply INTEGER NOT NULL, "
       "side INTEGER NOT NULL, move_no INTEGER NOT NULL, san TEXT, coord TEXT, score INTEGER, mate INTEGER, "
       "loss INTEGER, quality INTEGER, book INTEGER, best TEXT, accuracy REAL, clock REAL, spent REAL, "
       "phase INTEGER NOT NULL, position TEXT, PRIMARY KEY (game_id, ply))"},
    {1, "CREATE INDEX games_white ON games(white)"},
    {1, "CREATE INDEX games_black ON games(black)"},
    // The training schedule of each stored mistake: when it comes back, and after how long.
    {2, "CREATE TABLE training (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, ply INTEGER NOT NULL, "
        "due TEXT NOT NULL, interval REAL NOT NULL, reps INTEGER NOT NULL, PRIMARY KEY (game_id, ply))"},
    // The names the user joined: `name` is another name of `player`.
    {3, "CREATE TABLE aliases (name TEXT PRIMARY KEY, player TEXT NOT NULL)"},
    // The position before every half-move ("placement w"), that a repertoire meets transpositions by.
    {3, "ALTER TABLE half_moves ADD COLUMN before_position TEXT"},
    {3, "CREATE INDEX half_moves_before ON half_moves(before_position)"},
    // What the questions of the insights split games by: the speed and the ratings.
    {3, "ALTER TABLE games ADD COLUMN time_control TEXT"},
    {3, "ALTER TABLE games ADD COLUMN white_elo INTEGER"},
    {3, "ALTER TABLE games ADD COLUMN black_elo INTEGER"},
    // The searches of the review the row keeps, as a saved review holds them:
    // what reopens it as a review, apart from the rows the insights read.
    {4, "CREATE TABLE searches (game_id INTEGER PRIMARY KEY REFERENCES games(id) ON DELETE CASCADE, review BLOB NOT NULL)"},
};

TStatus Run(QSqlQuery& query, const QString& path)
{
    if (!query.exec())
        return ReviewDbError(path, query.lastError().text());
    return Success();
}

TStatus Exec(QSqlDatabase& db, const QString& sql, const QString& path)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        return ReviewDbError(path, query.lastError().text());
    return Success();
}

// SQLite's "busy" and "locked": another connection holds the lock.
bool Busy(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

// A statement SQLite may refuse while another program makes the same new
// file (the journal mode's change takes no busy handler): tried again until
// the busy time-out.
TStatus ExecWhenFree(QSqlDatabase& db, const QString& sql, const QString& path)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QSqlQuery query(db);
        if (query.exec(sql))
            return Success();
        if (!Busy(query.lastError()) || waited.elapsed() > kDbBusyTimeoutMs)
            return ReviewDbError(path, query.lastError().text());
        QThread::msleep(20);
    }
}

// The quality code among a move's marks (the last one from 1 to 9), 0 for none.
int QualityOf(const QJsonArray& marks)
{
    int quality = 0;
    for (const auto& code : marks)
        if (code.toInt() >= 1 && code.toInt() <= 9)
            quality = code.toInt();
    return quality;
}

// A write transaction that takes the write lock at once: a second writer
// then waits for the first (the busy time-out) instead of failing midway.
TStatus Begin(QSqlDatabase& db, const QString& path)
{
    return ExecWhenFree(db, QStringLiteral("BEGIN IMMEDIATE"), path);
}

TStatus Commit(QSqlDatabase& db, const QString& path)
{
    return Exec(db, QStringLiteral("COMMIT"), path);
}

void Rollback(QSqlDatabase& db)
{
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

// Migrates an opened database to this program's schema, in one transaction
// (two programs opening a new file at once make its tables once).
TError NotSqlite(const QString& path, const QSqlError& error)
{
    return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не база SQLite или она повреждена (%1).").arg(error.text()));
}

// The schema version of the file; refused when the file is no database or
// one of a newer schema.
TResult<int> SchemaVersion(QSqlDatabase& db, const QString& path)
{
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return NotSqlite(path, version.lastError());
    const int found = version.value(0).toInt();
    if (found > kSchemaVersion)
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "она записана более новой версией программы (схема %1, эта знает %2): "
                                                                     "обновите программу.")
                                 .arg(found)
                                 .arg(kSchemaVersion));
    return found;
}

// A file of version `version` holds every table its schema made: one that
// lacks one is damaged, said before a query fails on it. A file of no
// version holds no table: one with tables is another program's database.
TStatus CheckTables(QSqlDatabase& db, const QString& path, int version)
{
    QSqlQuery tables(db);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return NotSqlite(path, tables.lastError());
    QStringList found;
    while (tables.next())
        found << tables.value(0).toString();
    if (version == 0 && !found.isEmpty())
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не база анализов Ладьевида (в ней таблицы другой программы)."));
    for (const TMigration& step : kSchema) {
        const QString statement = QString::fromLatin1(step.Statement);
        if (step.Version > version || !statement.startsWith(QLatin1String("CREATE TABLE ")))
            continue;
        const QString table = statement.section(QLatin1Char(' '), 2, 2);
        if (!found.contains(table))
            return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "она повреждена: в ней нет таблицы %1.").arg(table));
    }
    return Success();
}

TStatus Rekey(QSqlDatabase& db, const QString& path);

TStatus Migrate(QSqlDatabase& db, const QString& path)
{
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && !Busy(probe.lastError()))
        return NotSqlite(path, probe.lastError());
    probe.finish();
    if (TStatus begun = Begin(db, path); !begun)
        return begun;
    const TResult<int> version = SchemaVersion(db, path);
    if (!version) {
        Rollback(db);
        return version.Failure();
    }
    const int found = version.Value();
    if (TStatus whole = CheckTables(db, path, found); !whole) {
        Rollback(db);
        return whole;
    }
    if (found < kSchemaVersion) {
        for (const TMigration& step : kSchema)
            if (step.Version > found)
                if (TStatus made = Exec(db, QString::fromLatin1(step.Statement), path); !made) {
                    Rollback(db);
                    return made;
                }
        // Version 3 tells one game by its moves and players, not by every tag: copies stored twice become one row.
        if (found >= 1 && found < 3)
            if (TStatus merged = Rekey(db, path); !merged) {
                Rollback(db);
                return merged;
            }
        if (TStatus set = Exec(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), path); !set) {
            Rollback(db);
            return set;
        }
    }
    return Commit(db, path);
}

// What a stored game's row holds besides the review's own document.
struct TGameRow {
    QString Key;
    QStringList Text;
    QString Engine;
    double Budget;
};

// The columns time_control, white_elo and black_elo of a game's tags; a rating the tags do not give is null.
QVariantList SpeedAndRatings(const QJsonObject& tags)
{
    QVariantList values{QVariant(tags.value(QStringLiteral("TimeControl")).toString())};
    for (const char* name : {"WhiteElo", "BlackElo"}) {
        bool ok = false;
        const int elo = tags.value(QLatin1String(name)).toString().toInt(&ok);
        values << (ok && elo > 0 ? QVariant(elo) : QVariant());
    }
    return values;
}

// The game's row, written anew (`id` 0) or over the stored one; its id. A
// review given without the game's text keeps the text stored before.
TResult<qlonglong> WriteGame(QSqlDatabase& db, const QString& path, const QJsonObject& review, const TGameRow& row, qlonglong id)
{
    const QJsonObject tags = review.value(QStringLiteral("tags")).toObject();
    const QJsonObject opening = review.value(QStringLiteral("opening")).toObject();
    const QJsonObject accuracy = review.value(QStringLiteral("accuracy")).toObject();
    const QStringList columns = {"key", "document", "game_text", "white", "black", "date", "result", "eco", "opening", "engine",
                                 "budget", "white_accuracy", "black_accuracy", "white_loss", "black_loss", "stored_at",
                                 "time_control", "white_elo", "black_elo"};
    QSqlQuery game(db);
    if (id == 0) {
        game.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), SqlPlaceholders(columns.size())));
    } else {
        QStringList sets;
        for (const QString& column : columns)
            sets << (column == QLatin1String("game_text") ? QStringLiteral("game_text = CASE WHEN ? = '' THEN game_text ELSE ? END")
                                                            : column + QStringLiteral(" = ?"));
        game.prepare(QStringLiteral("UPDATE games SET %1 WHERE id = ?").arg(sets.join(QStringLiteral(", "))));
    }
    const QString eco = tags.contains(QStringLiteral("ECO")) ? tags.value(QStringLiteral("ECO")).toString() : opening.value(QStringLiteral("eco")).toString();
    const QString name = tags.contains(QStringLiteral("Opening")) ? tags.value(QStringLiteral("Opening")).toString()
                                                                   : opening.value(QStringLiteral("name")).toString();
    const auto side = [&accuracy](const char* colour, const char* key) {
        return accuracy.value(QLatin1String(colour)).toObject().value(QLatin1String(key)).toVariant();
    };
    QVariantList values = {QVariant(row.Key), QVariant(qCompress(QJsonDocument(review).toJson(QJsonDocument::Compact))),
                           QVariant(row.Text.isEmpty() ? QStringLiteral("") : row.Text.join(QLatin1Char('\n'))),
                           QVariant(tags.value(QStringLiteral("White")).toString()), QVariant(tags.value(QStringLiteral("Black")).toString()),
                           QVariant(tags.value(QStringLiteral("Date")).toString()), QVariant(review.value(QStringLiteral("result")).toString()),
                           QVariant(eco), QVariant(name), QVariant(row.Engine), QVariant(row.Budget),
                           side("white", "accuracy"), side("black", "accuracy"), side("white", "averageLoss"), side("black", "averageLoss"),
                           QVariant(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))};
    values << SpeedAndRatings(tags);
    if (id != 0) {
        values.insert(3, values[2]);  // the text is bound twice: to test it, and to set it
        values << QVariant(id);
    }
    for (const QVariant& value : values)
        game.addBindValue(value);
    if (const TStatus ran = Run(game, path); !ran)
        return ran.Failure();
    return id != 0 ? id : game.lastInsertId().toLongLong();
}

// Runs a statement that binds the game's id wherever it has a place.
TStatus RunForGame(QSqlDatabase& db, const QString& path, const char* sql, qlonglong id)
{
    QSqlQuery query(db);
    query.prepare(QString::fromLatin1(sql));
    for (qsizetype bound = 0; bound < QString::fromLatin1(sql).count(QLatin1Char('?')); ++bound)
        query.addBindValue(id);
    return Run(query, path);
}

// The position before half-move `ply` as a repertoire knows it: the pieces and the side to move.
QString PositionKey(const QJsonObject& review, qsizetype ply)
{
    const QJsonArray line = review.value(QStringLiteral("line")).toArray();
    const QString placement = ply == 0 ? review.value(QStringLiteral("startPosition")).toString()
                                       : line[ply - 1].toObject().value(QStringLiteral("position")).toString();
    const bool whiteFirst = review.value(QStringLiteral("startSide")).toString() != QLatin1String("black");
    return placement + ((ply % 2 == 0) == whiteFirst ? QStringLiteral(" w") : QStringLiteral(" b"));
}

// The half-moves of a stored review, `id` its game's row.
TStatus InsertHalfMoves(QSqlDatabase& db, const QString& path, qlonglong id, const QJsonObject& review)
{
    const QJsonArray line = review.value(QStringLiteral("line")).toArray();
    const QString start = review.value(QStringLiteral("startPosition")).toString();
    QSqlQuery half(db);
    half.prepare(QStringLiteral("INSERT INTO half_moves (game_id, ply, side, move_no, san, coord, score, mate, loss, quality, "
                                "book, best, accuracy, clock, spent, phase, position, before_position) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QJsonArray moves = review.value(QStringLiteral("moves")).toArray();
    for (qsizetype ply = 0; ply < moves.size(); ++ply) {
        const QJsonObject m = moves[ply].toObject();
        const QString before = ply == 0 ? start : line[ply - 1].toObject().value(QStringLiteral("position")).toString();
        const int moveNo = m.value(QStringLiteral("moveNo")).toInt();
        const bool book = m.value(QStringLiteral("book")).toBool();
        const int quality = QualityOf(m.value(QStringLiteral("marks")).toArray());
        // The position is kept where the player erred: what the insights name.
        const bool erred = IsErrorMark(uint16_t(quality));
        for (const QVariant& value :
             {QVariant(id), QVariant(int(ply)), QVariant(m.value(QStringLiteral("side")).toString() == QLatin1String("black") ? 1 : 0),
              QVariant(moveNo), QVariant(m.value(QStringLiteral("san")).toString()), QVariant(m.value(QStringLiteral("coord")).toString()),
              m.value(QStringLiteral("score")).toVariant(), m.value(QStringLiteral("mate")).toVariant(),
              m.value(QStringLiteral("loss")).toVariant(), QVariant(quality), QVariant(book ? 1 : 0),
              QVariant(m.value(QStringLiteral("better")).toObject().value(QStringLiteral("coord")).toString()),
              m.value(QStringLiteral("accuracy")).toVariant(), m.value(QStringLiteral("clock")).toVariant(),
              m.value(QStringLiteral("timeSpent")).toVariant(), QVariant(int(PhaseOf(moveNo, book, before))),
              erred ? QVariant(before) : QVariant(), QVariant(PositionKey(review, ply))})
            half.addBindValue(value);
        if (const TStatus ran = Run(half, path); !ran)
            return ran.Failure();
    }
    return Success();
}

}  // namespace

TError ReviewDbError(const QString& path, const QString& why)
{
    return TError{QCoreApplication::translate("ReviewDb", "База анализов «%1»: %2").arg(path, why), TErrorKind::File};
}

QString SqlPlaceholders(qsizetype n)
{
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString ReviewDbPath(const QString& chosen)
{
    return chosen.isEmpty() ? DefaultDbPath() : chosen;
}

QString DefaultDbPath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("ladyevid/reviews.sqlite"));
}

TPhase PhaseOf(int moveNo, bool book, const QString& placementBefore)
{
    int pieces = 0;
    for (const QChar c : placementBefore) {
        switch (c.toLower().unicode()) {
        case 'q': pieces += 9; break;
        case 'r': pieces += 5; break;
        case 'b':
        case 'n': pieces += 3; break;
        default: break;
        }
    }
    if (pieces <= 26)
        return TPhase::Endgame;
    return book || moveNo <= 12 ? TPhase::Opening : TPhase::Middlegame;
}

double BudgetOf(const QJsonObject& settings)
{
    const double nodes = settings.value(QStringLiteral("nodes")).toDouble();
    return nodes > 0 ? nodes / 280.0 : settings.value(QStringLiteral("moveTimeMs")).toDouble();
}

namespace {

// A copy of a game to store: its review, its text, the engine that made it.
struct TGameCopy {
    QJsonObject Review;
    QStringList Text;
    QString Engine;
    QByteArray Searches;  // the review as a saved review holds it; empty: none given
};

// The searches of the review a row now holds; none given (an imported
// review) leaves the row without any, since the ones it had are another review's.
TStatus WriteSearches(QSqlDatabase& db, const QString& path, qlonglong id, const QByteArray& searches)
{
    QSqlQuery write(db);
    write.prepare(searches.isEmpty() ? QStringLiteral("DELETE FROM searches WHERE game_id = ?")
                                     : QStringLiteral("INSERT OR REPLACE INTO searches (game_id, review) VALUES (?, ?)"));
    write.addBindValue(id);
    if (!searches.isEmpty())
        write.addBindValue(searches);
    return Run(write, path);
}

// The stored row of the same game, if any: its id, key, budget, review and text.
struct TStoredCopy {
    qlonglong Id = 0;
    QString Key;
    double Budget = 0;
    QJsonObject Review;
    QStringList Text;
};

// The row a game's key finds: the same moves and players, with a date that
// agrees where both dates are known. `except` is a row not to find (the one being moved).
TResult<TStoredCopy> FindCopy(QSqlDatabase& db, const QString& path, const QString& key, qlonglong except = 0)
{
    QSqlQuery known(db);
    const QString prefix = DatelessKey(key) + QLatin1Char('-');
    known.prepare(QStringLiteral("SELECT id, key, budget, document, game_text FROM games WHERE substr(key, 1, ?) = ? AND id != ? "
                                 "ORDER BY id"));
    known.addBindValue(int(prefix.size()));
    known.addBindValue(prefix);
    known.addBindValue(except);
    if (const TStatus ran = Run(known, path); !ran)
        return ran.Failure();
    TStoredCopy copy;
    while (known.next()) {
        if (!DatesAgree(key, known.value(1).toString()))
            continue;
        copy.Id = known.value(0).toLongLong();
        copy.Key = known.value(1).toString();
        copy.Budget = known.value(2).toDouble();
        const TResult<QByteArray> document = StoredDocument(known.value(3).toByteArray());
        if (!document)
            return document.Failure();
        copy.Review = QJsonDocument::fromJson(document.Value()).object();
        copy.Text = known.value(4).toString().split(QLatin1Char('\n'));
        if (copy.Text == QStringList{QString()})
            copy.Text.clear();
        break;
    }
    return copy;
}

// Writes a copy of a game, within the caller's transaction. A game stored
// already is merged with it in its row (its id and the training that hangs on
// it stay): the review of the larger budget, the richer text, the clocks and
// tags either copy has; the key with what either copy's date knows.
TResult<TStoreOutcome> StoreCopy(QSqlDatabase& db, const QString& path, const TGameCopy& copy, qlonglong except = 0)
{
    const QString key = GameKeyOf(copy.Review);
    const double budget = BudgetOf(copy.Review.value(QStringLiteral("settings")).toObject());
    const TResult<TStoredCopy> found = FindCopy(db, path, key, except);
    if (!found)
        return found.Failure();
    const TStoredCopy& stored = found.Value();
    if (stored.Id == 0) {
        const TResult<qlonglong> id = WriteGame(db, path, copy.Review, {key, copy.Text, copy.Engine, budget}, 0);
        if (!id)
            return id.Failure();
        if (const TStatus inserted = InsertHalfMoves(db, path, id.Value(), copy.Review); !inserted)
            return inserted.Failure();
        if (const TStatus searched = WriteSearches(db, path, id.Value(), copy.Searches); !searched)
            return searched.Failure();
        return TStoreOutcome::Added;
    }
    // A review of a smaller budget never replaces a deeper one; its text, clocks and tags may still enrich it.
    const bool replaces = budget >= stored.Budget;
    const QJsonObject merged = replaces ? MergedReview(copy.Review, stored.Review) : MergedReview(stored.Review, copy.Review);
    const QStringList text = TextRichness(copy.Text) > TextRichness(stored.Text) ? copy.Text : stored.Text;
    const QString mergedKey = JoinedKey(stored.Key, key);
    if (!replaces && merged == stored.Review && text == stored.Text && mergedKey == stored.Key)
        return TStoreOutcome::Kept;
    QString engine = copy.Engine;
    if (!replaces) {
        QSqlQuery kept(db);
        kept.prepare(QStringLiteral("SELECT engine FROM games WHERE id = ?"));
        kept.addBindValue(stored.Id);
        if (const TStatus ran = Run(kept, path); !ran)
            return ran.Failure();
        engine = kept.next() ? kept.value(0).toString() : QString();
    }
    // The row stays (its id, and the training that hangs on it); its moves are written anew.
    if (const TStatus dropped = RunForGame(db, path, "DELETE FROM half_moves WHERE game_id = ?", stored.Id); !dropped)
        return dropped.Failure();
    const TResult<qlonglong> id =
        WriteGame(db, path, merged, {mergedKey, text, engine, replaces ? budget : stored.Budget}, stored.Id);
    if (!id)
        return id.Failure();
    if (const TStatus inserted = InsertHalfMoves(db, path, stored.Id, merged); !inserted)
        return inserted.Failure();
    // The searches follow the review the row keeps: a smaller budget's never replace a deeper one's.
    if (replaces)
        if (const TStatus searched = WriteSearches(db, path, stored.Id, copy.Searches); !searched)
            return searched.Failure();
    // The schedule of a move that is no longer a mistake goes (a move's
    // position is stored only where the player erred).
    if (const TStatus pruned = RunForGame(db, path, "DELETE FROM training WHERE game_id = ? AND ply NOT IN "
                                                    "(SELECT ply FROM half_moves WHERE game_id = ? AND position IS NOT NULL)", stored.Id);
        !pruned)
        return pruned.Failure();
    return replaces ? TStoreOutcome::Replaced : TStoreOutcome::Kept;
}

// What schema 3 keeps that a row stored before lacks: the speed and ratings
// of the game, the position before each half-move.
TStatus FillPositions(QSqlDatabase& db, const QString& path, qlonglong id, const QJsonObject& review)
{
    const QJsonObject tags = review.value(QStringLiteral("tags")).toObject();
    QSqlQuery game(db);
    game.prepare(QStringLiteral("UPDATE games SET time_control = ?, white_elo = ?, black_elo = ? WHERE id = ?"));
    QVariantList values = SpeedAndRatings(tags);
    values << QVariant(id);
    for (const QVariant& value : values)
        game.addBindValue(value);
    if (TStatus ran = Run(game, path); !ran)
        return ran;
    QSqlQuery fill(db);
    fill.prepare(QStringLiteral("UPDATE half_moves SET before_position = ? WHERE game_id = ? AND ply = ?"));
    const qsizetype plies = review.value(QStringLiteral("moves")).toArray().size();
    for (qsizetype ply = 0; ply < plies; ++ply) {
        fill.addBindValue(PositionKey(review, ply));
        fill.addBindValue(id);
        fill.addBindValue(int(ply));
        if (TStatus ran = Run(fill, path); !ran)
            return ran;
    }
    return Success();
}

// Gives every stored game the key of this version, merging the copies that
// turn out to be one game into the first (the training of either kept).
TStatus Rekey(QSqlDatabase& db, const QString& path)
{
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral("SELECT id, document, game_text, engine FROM games ORDER BY id")))
        return ReviewDbError(path, rows.lastError().text());
    std::vector<std::pair<qlonglong, TGameCopy>> copies;
    while (rows.next()) {
        const TResult<QByteArray> document = StoredDocument(rows.value(1).toByteArray());
        if (!document)
            return document.Failure();
        QStringList text = rows.value(2).toString().split(QLatin1Char('\n'));
        if (text == QStringList{QString()})
            text.clear();
        copies.push_back({rows.value(0).toLongLong(), {QJsonDocument::fromJson(document.Value()).object(), text, rows.value(3).toString(), {}}});
    }
    rows.finish();
    for (const auto& [id, copy] : copies) {
        const QString key = GameKeyOf(copy.Review);
        const TResult<TStoredCopy> same = FindCopy(db, path, key, id);
        if (!same)
            return same.Failure();
        QSqlQuery write(db);
        if (same.Value().Id == 0) {
            write.prepare(QStringLiteral("UPDATE games SET key = ? WHERE id = ?"));
            write.addBindValue(key);
            write.addBindValue(id);
            if (TStatus ran = Run(write, path); !ran)
                return ran;
            if (TStatus filled = FillPositions(db, path, id, copy.Review); !filled)
                return filled;
            continue;
        }
        write.prepare(QStringLiteral("UPDATE OR IGNORE training SET game_id = ? WHERE game_id = ?"));
        write.addBindValue(same.Value().Id);
        write.addBindValue(id);
        if (TStatus ran = Run(write, path); !ran)
            return ran;
        if (const TResult<TStoreOutcome> merged = StoreCopy(db, path, copy, id); !merged)
            return merged.Failure();
        // Foreign keys are not on while a file migrates: the copy's rows go one by one.
        for (const char* sql : {"DELETE FROM training WHERE game_id = ?", "DELETE FROM half_moves WHERE game_id = ?",
                                "DELETE FROM games WHERE id = ?"})
            if (TStatus dropped = RunForGame(db, path, sql, id); !dropped)
                return dropped;
    }
    return Success();
}

}  // namespace

TResult<std::unique_ptr<TReviewDb>> TReviewDb::Open(const QString& path, TDbAccess access)
{
    const QFileInfo file(path);
    const bool reading = access == TDbAccess::Read;
    if (file.exists() && !file.isFile())
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не файл."));
    // Reading never makes a database: a mistyped name is said, not created empty.
    if (reading && !file.exists())
        return TError{ReviewDbError(path, QCoreApplication::translate("ReviewDb", "такой базы нет.")).Message, TErrorKind::Input};
    if (!reading && !QDir().mkpath(file.absolutePath()))
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "не удалось создать папку «%1».").arg(file.absolutePath()));
    const QString connection = QStringLiteral("reviews-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<TReviewDb> opened(new TReviewDb(connection));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (!db.isValid())
            return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)."));
        db.setDatabaseName(path);
        // A second writer waits for the first instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kDbBusyTimeoutMs) +
                             (reading ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString()));
        if (!db.open())
            return ReviewDbError(path, db.lastError().text());
        if (reading) {
            const TResult<int> version = SchemaVersion(db, path);
            if (!version)
                return version.Failure();
            if (const TStatus whole = CheckTables(db, path, version.Value()); !whole)
                return whole.Failure();
            if (version.Value() == 0)
                return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не база анализов Ладьевида."));
            return opened;
        }
        if (const TStatus migrated = Migrate(db, path); !migrated)
            return migrated.Failure();
        // Write-ahead logging is kept in the file: it is set once, when it is not yet.
        QSqlQuery mode(db);
        const bool wal = mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next() && mode.value(0).toString() == QLatin1String("wal");
        mode.finish();
        if (!wal)
            if (const TStatus set = ExecWhenFree(db, QStringLiteral("PRAGMA journal_mode = WAL"), path); !set)
                return set.Failure();
        if (const TStatus set = Exec(db, QStringLiteral("PRAGMA foreign_keys = ON"), path); !set)
            return set.Failure();
    }
    return opened;
}

TReviewDb::~TReviewDb()
{
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

TResult<TStoreOutcome> TReviewDb::Store(const QJsonObject& review, const QStringList& gameText, const QString& engine,
                                        const QByteArray& searches)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    const QString path = db.databaseName();
    if (const TStatus begun = Begin(db, path); !begun)
        return begun.Failure();
    TResult<TStoreOutcome> stored = StoreCopy(db, path, {review, gameText, engine, searches});
    if (!stored) {
        Rollback(db);
        return stored;
    }
    if (const TStatus committed = Commit(db, path); !committed) {
        Rollback(db);
        return committed.Failure();
    }
    return stored;
}

QString TReviewDb::Path() const
{
    return QSqlDatabase::database(connection_, false).databaseName();
}

TResult<QByteArray> StoredDocument(const QByteArray& compressed)
{
    return InflateCapped(compressed, kMaxStoredDocumentBytes);
}
