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

// How a database is opened: to keep reviews in (made and migrated when
// needed), or only to read, which never makes, changes or migrates a file.
enum class TDbAccess { Write, Read };

// What became of a review given to the store.
enum class TStoreOutcome {
    Added,     // a game not stored before
    Replaced,  // the stored review of the same game, replaced in place
    Kept       // the stored review of the same game is deeper and stays
};

// How long a writer waits for another program's write lock before it gives up.
constexpr int kDbBusyTimeoutMs = 30000;
// The most a stored review's document may inflate to: a review of a
// 600-half-move game is a few megabytes, and the cap keeps a crafted one's
// cost (about ten times its size while it is read) under 1 GB.
constexpr qsizetype kMaxStoredDocumentBytes = qsizetype(64) * 1024 * 1024;

// A stored review's document (its compressed column) inflated, or why not.
TResult<QByteArray> StoredDocument(const QByteArray& compressed);

class TReviewDb {
public:
    // Opens the database. To write: made with its folder when missing and
    // migrated; to read: refused when missing (an input error) and opened
    // read-only. A damaged file, or one of a newer schema, is refused unchanged.
    static TResult<std::unique_ptr<TReviewDb>> Open(const QString& path, TDbAccess access = TDbAccess::Write);
    ~TReviewDb();
    TReviewDb(const TReviewDb&) = delete;
    TReviewDb& operator=(const TReviewDb&) = delete;

    // Stores a review given as the JSON document --json writes for it, with
    // the game's text and the engine's name. A game stored already (the same
    // start, moves and tags) is updated in place by a review of at least its
    // budget, keeping its row, its text when none is given, and the training
    // schedule of the moves that are still mistakes; a smaller one is not stored.
    // With `searches` (the review as a saved review holds it), the row can be
    // reopened as the review itself; they follow the review the row keeps.
    TResult<TStoreOutcome> Store(const QJsonObject& review, const QStringList& gameText, const QString& engine,
                                 const QByteArray& searches = {});

    const QString& Connection() const { return connection_; }
    QString Path() const;

private:
    explicit TReviewDb(QString connection) : connection_(std::move(connection)) {}
    QString connection_;
};
