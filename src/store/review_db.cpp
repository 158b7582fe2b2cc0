#include "store/review_db.h"

#include "review/move_assessment.h"
#include "util/file_write.h"
#include "util/text_decode.h"

#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

namespace {

// The schema this program writes; a file of a newer one is refused.
constexpr int kSchemaVersion = 2;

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

// The game as stored once: its start, its moves and its tags.
QString GameKey(const QJsonObject& review)
{
    QStringList coords;
    for (const auto& half : review.value(QStringLiteral("line")).toArray())
        coords << half.toObject().value(QStringLiteral("coord")).toString();
    const QByteArray tags = QJsonDocument(review.value(QStringLiteral("tags")).toObject()).toJson(QJsonDocument::Compact);
    const QByteArray whole = review.value(QStringLiteral("startPosition")).toString().toUtf8() + ' ' +
                             review.value(QStringLiteral("startSide")).toString().toUtf8() + ' ' +
                             coords.join(QLatin1Char(' ')).toUtf8() + ' ' + tags;
    return QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex());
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
    return Exec(db, QStringLiteral("BEGIN IMMEDIATE"), path);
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
TStatus Migrate(QSqlDatabase& db, const QString& path)
{
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не база SQLite или она повреждена (%1).").arg(probe.lastError().text()));
    probe.finish();
    if (TStatus begun = Begin(db, path); !begun)
        return begun;
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        Rollback(db);
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не база SQLite или она повреждена (%1).").arg(version.lastError().text()));
    }
    const int found = version.value(0).toInt();
    version.finish();
    if (found > kSchemaVersion) {
        Rollback(db);
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "она записана более новой версией программы (схема %1, эта знает %2): "
                                                                     "обновите программу.")
                                 .arg(found)
                                 .arg(kSchemaVersion));
    }
    if (found < kSchemaVersion) {
        for (const TMigration& step : kSchema)
            if (step.Version > found)
                if (TStatus made = Exec(db, QString::fromLatin1(step.Statement), path); !made) {
                    Rollback(db);
                    return made;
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

// The game's row; its id.
TResult<qlonglong> InsertGame(QSqlDatabase& db, const QString& path, const QJsonObject& review, const TGameRow& row)
{
    const QString& key = row.Key;
    const QStringList& gameText = row.Text;
    const QString& engine = row.Engine;
    const double budget = row.Budget;
    const QJsonObject tags = review.value(QStringLiteral("tags")).toObject();
    const QJsonObject opening = review.value(QStringLiteral("opening")).toObject();
    const QJsonObject accuracy = review.value(QStringLiteral("accuracy")).toObject();
    QSqlQuery game(db);
    game.prepare(QStringLiteral("INSERT INTO games (key, document, game_text, white, black, date, result, eco, opening, engine, "
                                "budget, white_accuracy, black_accuracy, white_loss, black_loss, stored_at) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString eco = tags.contains(QStringLiteral("ECO")) ? tags.value(QStringLiteral("ECO")).toString() : opening.value(QStringLiteral("eco")).toString();
    const QString name = tags.contains(QStringLiteral("Opening")) ? tags.value(QStringLiteral("Opening")).toString()
                                                                   : opening.value(QStringLiteral("name")).toString();
    for (const QVariant& value :
         {QVariant(key), QVariant(qCompress(QJsonDocument(review).toJson(QJsonDocument::Compact))),
          QVariant(gameText.isEmpty() ? QStringLiteral("") : gameText.join(QLatin1Char('\n'))), QVariant(tags.value(QStringLiteral("White")).toString()),
          QVariant(tags.value(QStringLiteral("Black")).toString()), QVariant(tags.value(QStringLiteral("Date")).toString()),
          QVariant(review.value(QStringLiteral("result")).toString()), QVariant(eco), QVariant(name), QVariant(engine),
          QVariant(budget), accuracy.value(QStringLiteral("white")).toObject().value(QStringLiteral("accuracy")).toVariant(),
          accuracy.value(QStringLiteral("black")).toObject().value(QStringLiteral("accuracy")).toVariant(),
          accuracy.value(QStringLiteral("white")).toObject().value(QStringLiteral("averageLoss")).toVariant(),
          accuracy.value(QStringLiteral("black")).toObject().value(QStringLiteral("averageLoss")).toVariant(),
          QVariant(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))})
        game.addBindValue(value);
    if (const TStatus ran = Run(game, path); !ran)
        return ran.Failure();
    return game.lastInsertId().toLongLong();
}

// The half-moves of a stored review, `id` its game's row.
TStatus InsertHalfMoves(QSqlDatabase& db, const QString& path, qlonglong id, const QJsonObject& review)
{
    const QJsonArray line = review.value(QStringLiteral("line")).toArray();
    const QString start = review.value(QStringLiteral("startPosition")).toString();
    QSqlQuery half(db);
    half.prepare(QStringLiteral("INSERT INTO half_moves (game_id, ply, side, move_no, san, coord, score, mate, loss, quality, "
                                "book, best, accuracy, clock, spent, phase, position) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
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
              erred ? QVariant(before) : QVariant()})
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

TResult<std::unique_ptr<TReviewDb>> TReviewDb::Open(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "это не файл."));
    if (!QDir().mkpath(file.absolutePath()))
        return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "не удалось создать папку «%1».").arg(file.absolutePath()));
    const QString connection = QStringLiteral("reviews-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<TReviewDb> opened(new TReviewDb(connection));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (!db.isValid())
            return ReviewDbError(path, QCoreApplication::translate("ReviewDb", "нет драйвера SQLite для Qt (пакет libqt6sql6-sqlite)."));
        db.setDatabaseName(path);
        // A second writer waits for the first instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open())
            return ReviewDbError(path, db.lastError().text());
        if (const TStatus migrated = Migrate(db, path); !migrated)
            return migrated.Failure();
        for (const char* pragma : {"PRAGMA journal_mode = WAL", "PRAGMA foreign_keys = ON"})
            if (const TStatus set = Exec(db, QString::fromLatin1(pragma), path); !set)
                return set.Failure();
    }
    return opened;
}

TReviewDb::~TReviewDb()
{
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

TResult<bool> TReviewDb::Store(const QJsonObject& review, const QStringList& gameText, const QString& engine)
{
    QSqlDatabase db = QSqlDatabase::database(connection_);
    const QString path = db.databaseName();
    const QString key = GameKey(review);
    const double budget = BudgetOf(review.value(QStringLiteral("settings")).toObject());
    if (const TStatus begun = Begin(db, path); !begun)
        return begun.Failure();
    const auto fail = [&db](const TError& error) {
        Rollback(db);
        return error;
    };
    QSqlQuery known(db);
    known.prepare(QStringLiteral("SELECT id, budget FROM games WHERE key = ?"));
    known.addBindValue(key);
    if (const TStatus ran = Run(known, path); !ran)
        return fail(ran.Failure());
    if (known.next()) {
        // A review of a smaller budget never replaces a deeper one.
        if (known.value(1).toDouble() > budget) {
            known.finish();
            Rollback(db);
            return false;
        }
        QSqlQuery drop(db);
        drop.prepare(QStringLiteral("DELETE FROM games WHERE id = ?"));
        drop.addBindValue(known.value(0));
        if (const TStatus ran = Run(drop, path); !ran)
            return fail(ran.Failure());
    }
    known.finish();

    const TResult<qlonglong> id = InsertGame(db, path, review, {key, gameText, engine, budget});
    if (!id)
        return fail(id.Failure());


    if (const TStatus inserted = InsertHalfMoves(db, path, id.Value(), review); !inserted)
        return fail(inserted.Failure());
    if (const TStatus committed = Commit(db, path); !committed)
        return fail(committed.Failure());
    return true;
}

TResult<int> TReviewDb::Import(const QStringList& paths)
{
    int stored = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return TError{QCoreApplication::translate("ReviewDb", "Не удалось прочитать «%1»: %2").arg(path, file.errorString())};
        int number = 0;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            ++number;
            if (line.isEmpty())
                continue;
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            if (!doc.isObject() || !doc.object().contains(QStringLiteral("moves")))
                return TError{QCoreApplication::translate("ReviewDb", "«%1», строка %2: это не анализ партии в JSON (%3).")
                                  .arg(path)
                                  .arg(number)
                                  .arg(error.errorString())};
            const TResult<bool> kept = Store(doc.object(), {}, QString());
            if (!kept)
                return kept.Failure();
            stored += kept.Value() ? 1 : 0;
        }
    }
    return stored;
}

TStatus TReviewDb::Export(const QString& path) const
{
    QSqlQuery all(QSqlDatabase::database(connection_));
    if (!all.exec(QStringLiteral("SELECT document FROM games ORDER BY id")))
        return ReviewDbError(QSqlDatabase::database(connection_).databaseName(), all.lastError().text());
    QByteArray lines;
    while (all.next())
        lines += qUncompress(all.value(0).toByteArray()) + '\n';
    return WriteFileAtomically(path, lines);
}
