#pragma once
// Training on every mistake a player made in the stored games, by spaced
// repetition: a mistake solved comes back later and later (a day, then 2.5
// times the interval before), one failed comes back at once, one skipped the
// next day. A try is judged as in the training of one game: from the stored
// table of every legal move, a move within an inaccuracy (40 centipawns) of
// the best solves it, the game's own move does not.
#include "chess/score.h"
#include "review/mistake_training.h"
#include "store/review_db.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

struct TStoredMistake {
    qlonglong Game = 0;
    int HalfMove = 0;  // 0-based
    QString Fen;       // the position before the mistake (no castling rights or en passant known)
    int Side = 0;      // the side to move there, the player's
    QString Played;    // the mistake as a coordinate move, and as the game wrote it
    QString PlayedSan;
    int MoveNo = 0;
    QString Best;      // the engine's best move there
    QStringList BetterLine;  // that move and the engine's line after it, in coordinates (from the stored review)
    int BetterScore = 0;     // its score for the mover, in centipawns
    TMateDistance BetterMate;
    std::vector<std::pair<QString, int>> Moves;  // every legal move of the stored table with its loss
    QString Title;     // "White - Black, date"
};

// Up to `limit` mistakes of the player due on `today` (never trained first,
// then by how long they are due, the costliest first).
TResult<std::vector<TStoredMistake>> DueMistakes(const TReviewDb& db, const QStringList& names, const QDate& today,
                                                 int limit = 20);

TTrainingVerdict JudgeStoredTry(const TStoredMistake& mistake, const QString& coord);

enum class TStoredOutcome { Solved, Failed, Skipped };

// Schedules the mistake's next time after this outcome.
TStatus RecordTraining(const TReviewDb& db, const TStoredMistake& mistake, TStoredOutcome outcome, const QDate& today);
