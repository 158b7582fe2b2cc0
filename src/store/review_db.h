#pragma once
// Every completed review of a player's games, kept in one SQLite file: the
// game, the review's settings and, per half-move, the move, its evaluation,
// loss, mark, book flag, best move, clock and phase. Written in transactions
// with write-ahead logging, so a killed program or a second writer loses
// nothing; the schema is versioned and migrated on opening.
#include "util/result.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>

// Where the database is when none is named: $XDG_DATA_HOME/ladyevid/reviews.sqlite.
QString DefaultDbPath();
// The database an option or a setting names, the default one when it names none.
QString ReviewDbPath(const QString& chosen);

// "База анализов «PATH»: WHY", a File error: how the store says what failed.
TError ReviewDbError(const QString& path, const QString& why);
// "?, ?, ?": a place for each of `n` values a query binds.
QString SqlPlaceholders(qsizetype n);

// The phase of a half-move: the opening while the game is in the book or
// before move 13, the endgame once the pieces (queen 9, rook 5, bishop and
// knight 3) of both sides add up to 26 or less, the middlegame between.
enum class TPhase { Opening = 0, Middlegame = 1, Endgame = 2 };
TPhase PhaseOf(int moveNo, bool book, const QString& placementBefore);

// A budget as one figure, to tell a deeper review from a shallower one:
// milliseconds, or nodes as the milliseconds they take here (280,000 a second).
double BudgetOf(const QJsonObject& settings);

class TReviewDb {
public:
    // Opens (creating it and its folder when missing) and migrates the
    // database; refuses a damaged file, or one of a newer schema, unchanged.
    static TResult<std::unique_ptr<TReviewDb>> Open(const QString& path);
    ~TReviewDb();
    TReviewDb(const TReviewDb&) = delete;
    TReviewDb& operator=(const TReviewDb&) = delete;

    // Stores a review given as the JSON document --json writes for it, with
    // the game's text and the engine's name. A game stored already (the same
    // start, moves and tags) is replaced by a review of at least its budget
    // and kept against a smaller one. True when this review was stored.
    TResult<bool> Store(const QJsonObject& review, const QStringList& gameText, const QString& engine);
    // Stores each line of JSON Lines files (a batch's or a shard's --json);
    // the number of reviews stored.
    TResult<int> Import(const QStringList& paths);
    // Writes every stored review as JSON Lines, which Import reads back.
    TStatus Export(const QString& path) const;

    const QString& Connection() const { return connection_; }

private:
    explicit TReviewDb(QString connection) : connection_(std::move(connection)) {}
    QString connection_;
};
