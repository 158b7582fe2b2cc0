/*
 * Picks the mistakes a player should train now, judges a try at one and schedules its next
 * showing. DueMistakes joins half-moves, games and training rows, then fills each mistake from the
 * game's stored document, so JudgeStoredTry needs no database. RecordTraining writes the row whose
 * due date the next DueMistakes call filters and sorts by; a mistake without such a row counts as
 * never trained.
 */
#include "store/stored_training.h"

#include "chess/score.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>
#include <map>

namespace {

TError TrainingError(const QSqlDatabase& sql, const QSqlQuery& query)
{
    return ReviewDbError(sql.databaseName(), query.lastError().text());
}

// The stored table of the half-move: every move with its loss, from the review's document.
std::vector<std::pair<QString, int>> StoredTable(const QJsonObject& move)
{
    std::vector<std::pair<QString, int>> moves;
    for (const auto& candidate : move.value(QStringLiteral("candidates")).toArray())
        if (candidate.isObject())
            moves.push_back({candidate.toObject().value(QStringLiteral("coord")).toString(),
                             candidate.toObject().value(QStringLiteral("loss")).toInt()});
    return moves;
}

}  // namespace

TResult<std::vector<TStoredMistake>> DueMistakes(const TReviewDb& db, const QStringList& names, const QDate& today, int limit)
{
    QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    const QString in = SqlPlaceholders(names.size());
    QSqlQuery due(sql);
    // The LEFT JOIN keeps mistakes without a training row: their due is NULL, so "t.due IS NOT
    // NULL" is 0 and sorts them first. ISO dates are year-first text, so comparing them as strings
    // gives date order.
    due.prepare(QStringLiteral("SELECT h.game_id, h.ply, h.position, h.side, h.coord, h.san, h.move_no, h.best, g.white, g.black, g.date "
                               "FROM half_moves h JOIN games g ON g.id = h.game_id "
                               "LEFT JOIN training t ON t.game_id = h.game_id AND t.ply = h.ply "
                               "WHERE h.quality IN (2, 4, 6, 9) AND h.position IS NOT NULL "
                               "AND ((h.side = 0 AND g.white IN (%1)) OR (h.side = 1 AND g.black IN (%1))) "
                               "AND (t.due IS NULL OR t.due <= ?) "
                               "ORDER BY t.due IS NOT NULL, t.due, h.loss DESC LIMIT ?")
                    .arg(in));
    // Values bind by position and the name list occurs twice, for White and for Black: two names
    // take places 1 to 4, the date 5 and the limit 6.
    for (int twice = 0; twice < 2; ++twice)
        for (const QString& name : names)
            due.addBindValue(name);
    due.addBindValue(today.toString(Qt::ISODate));
    due.addBindValue(limit);
    if (!due.exec())
        return TrainingError(sql, due);
    std::vector<TStoredMistake> mistakes;
    std::map<qlonglong, QJsonArray> documents;  // the stored reviews' half-moves, read once a game
    while (due.next()) {
        TStoredMistake m;
        m.Game = due.value(0).toLongLong();
        m.HalfMove = due.value(1).toInt();
        m.Side = due.value(3).toInt();
        // The counters 0 and 1 only complete the FEN; the real move number is in MoveNo.
        m.Fen = due.value(2).toString() + (m.Side == 0 ? QStringLiteral(" w - - 0 1") : QStringLiteral(" b - - 0 1"));
        m.Played = due.value(4).toString();
        m.PlayedSan = due.value(5).toString();
        m.MoveNo = due.value(6).toInt();
        m.Best = due.value(7).toString();
        m.Title = QStringLiteral("%1 - %2, %3").arg(due.value(8).toString(), due.value(9).toString(), due.value(10).toString());
        // Mistakes of one game share its parsed document: 20 mistakes out of 5 games inflate 5
        // documents, not 20.
        if (documents.count(m.Game) == 0) {
            QSqlQuery document(sql);
            document.prepare(QStringLiteral("SELECT document FROM games WHERE id = ?"));
            document.addBindValue(m.Game);
            if (!document.exec() || !document.next())
                return TrainingError(sql, document);
            // A document that cannot be read leaves its mistakes without a table: nothing to judge them by.
            const TResult<QByteArray> stored = StoredDocument(document.value(0).toByteArray());
            documents[m.Game] = stored ? QJsonDocument::fromJson(stored.Value()).object().value(QStringLiteral("moves")).toArray() : QJsonArray();
        }
        const QJsonObject move = documents[m.Game][m.HalfMove].toObject();
        m.Moves = StoredTable(move);
        const QJsonObject better = move.value(QStringLiteral("better")).toObject();
        for (const auto& coord : better.value(QStringLiteral("coords")).toArray())
            m.BetterLine << coord.toString();
        m.BetterScore = better.value(QStringLiteral("score")).toInt();
        // Set only when the key is there, so a line without a mate is not taken for a mate
        // distance of 0.
        if (better.contains(QStringLiteral("mate")))
            m.BetterMate = int16_t(better.value(QStringLiteral("mate")).toInt());
        mistakes.push_back(std::move(m));
    }
    return mistakes;
}

// The order of the tests matters: a move absent from the table is Unknown, even the game's own,
// and the game's own move is Played whatever its loss. For the others the limit is inclusive: with
// kStepLow at 40, a loss of 40 solves and 41 is too weak.
TTrainingVerdict JudgeStoredTry(const TStoredMistake& mistake, const QString& coord)
{
    const auto found = std::find_if(mistake.Moves.begin(), mistake.Moves.end(), [&coord](const auto& m) { return m.first == coord; });
    if (found == mistake.Moves.end())
        return TTrainingVerdict::Unknown;
    if (coord == mistake.Played)
        return TTrainingVerdict::Played;
    return found->second > kStepLow ? TTrainingVerdict::TooWeak : TTrainingVerdict::Solved;
}

// Needs a database opened for writing, although db is const. Every outcome, a skip included, adds
// one to reps.
TStatus RecordTraining(const TReviewDb& db, const TStoredMistake& mistake, TStoredOutcome outcome, const QDate& today)
{
    QSqlDatabase sql = QSqlDatabase::database(db.Connection());
    QSqlQuery before(sql);
    before.prepare(QStringLiteral("SELECT interval, reps FROM training WHERE game_id = ? AND ply = ?"));
    before.addBindValue(mistake.Game);
    before.addBindValue(mistake.HalfMove);
    if (!before.exec())
        return TrainingError(sql, before);
    // next() must run before isValid() below, as it moves the query onto the row; without a row
    // both figures start at 0.
    const double interval = before.next() ? before.value(0).toDouble() : 0;
    const int reps = before.isValid() ? before.value(1).toInt() : 0;
    double next = interval;
    int days = 1;
    switch (outcome) {
    case TStoredOutcome::Solved:
        // Solved again and again, the interval goes 1, 2.5, 6.25, 15.625 and the days 1, 3, 6, 16.
        // The unrounded interval is stored, so rounding does not build up.
        next = interval <= 0 ? 1 : interval * 2.5;
        days = int(std::lround(next));
        break;
    case TStoredOutcome::Failed:
        // Zero makes the next solve start over at one day, however long the interval had grown.
        next = 0;
        days = 0;  // back in this very session
        break;
    // Keeps the interval and the default of one day: skipped at 6.25, the mistake returns
    // tomorrow, and solving it then still gives 15.625.
    case TStoredOutcome::Skipped: break;
    }
    QSqlQuery write(sql);
    write.prepare(QStringLiteral("INSERT OR REPLACE INTO training (game_id, ply, due, interval, reps) VALUES (?, ?, ?, ?, ?)"));
    for (const QVariant& value : {QVariant(mistake.Game), QVariant(mistake.HalfMove), QVariant(today.addDays(days).toString(Qt::ISODate)),
                                  QVariant(next), QVariant(reps + 1)})
        write.addBindValue(value);
    if (!write.exec())
        return TrainingError(sql, write);
    return Success();
}
