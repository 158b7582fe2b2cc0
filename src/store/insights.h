#pragma once
// Where a player gains and loses over all of their stored games: results,
// accuracy and loss, their trend by month, by phase, by opening, by the time
// left on the clock, and the costliest mistakes.
#include "chess/score.h"
#include "store/player_aliases.h"
#include "store/review_db.h"

#include <QJsonObject>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

struct TPhaseFigures {
    int Moves = 0;
    double Accuracy = 0;       // mean of the moves' accuracies
    double MistakesPer100 = 0; // moves marked ?!, ?, ?? or ??? per 100 moves
};

struct TMonthFigures {
    QString Month;  // "2024.03"
    int Games = 0;
    double Accuracy = 0, AverageLoss = 0;
};

struct TOpeningFigures {
    QString Eco, Name;
    int Side = 0;  // the colour the player had
    int Games = 0;
    double Score = 0;     // points per game
    double Accuracy = 0;
    QStringList MistakePositions;  // the positions most often erred in, most frequent first
};

struct TCostlyMistake {
    QString White, Black, Date, San;
    int MoveNo = 0, Side = 0, Ply = 0, Loss = 0;
    TMateDistance Mate;  // the move's own mate distance (negative: it allows mate)
    qlonglong Game = 0;  // the stored game's id
};

// The player's games of one kind (a colour, a speed, a result, a band of the opponent's rating, a month).
struct TSplitFigures {
    QString Name;
    int Games = 0;
    double Score = 0;     // points per game
    double Accuracy = 0;  // the player's mean accuracy
    double Rating = 0;    // the player's own mean rating, where the games give it
    int Rated = 0;
};

// The player's marks per 100 of their analysed moves, each kind apart.
struct TMarkRates {
    int Moves = 0, Inaccuracies = 0, Mistakes = 0, Blunders = 0;
    void Add(int quality)
    {
        ++Moves;
        Inaccuracies += quality == 6 ? 1 : 0;
        Mistakes += quality == 2 ? 1 : 0;
        Blunders += quality == 4 || quality == 9 ? 1 : 0;
    }
};

struct TInsights {
    QStringList Names;  // the player's names as the files write them
    int Games = 0, Wins = 0, Draws = 0, Losses = 0;
    int UncertainDates = 0;  // games counted whose date, known only in part, may lie outside the dates asked for
    double Accuracy = 0, AverageLoss = 0;
    std::vector<TMonthFigures> Months;
    TPhaseFigures Phases[3];  // opening, middlegame, endgame
    std::vector<TOpeningFigures> Openings;
    TPhaseFigures Clock[3];  // more than 5 minutes, 1 to 5 minutes, under a minute left
    std::vector<TCostlyMistake> Costliest;
    std::vector<TSplitFigures> ByColour, BySpeed, ByResult, ByOpponentRating, RatingByMonth;
    TMarkRates Marks;
    TPhaseFigures Spent[4];  // the time a move took: under 5 s, 5 to 30 s, 30 s to 2 min, more
};


// What a result ("1-0") gives the side (0 White): 1, ½ or 0; nothing for an unfinished game.
std::optional<double> GamePoints(const QString& result, int side);

// A stored game's text as it was read, for a front end to open; empty when there is none.
QStringList StoredGameText(const TReviewDb& db, qlonglong game);
// A stored game to open again: its text, and its review as a saved review
// holds it (its searches), to reopen it as the review itself; no review for
// a row kept without it (stored by an older version, or imported).
struct TStoredGame {
    QStringList Text;
    QByteArray Review;
};
TStoredGame StoredGameOf(const TReviewDb& db, qlonglong game);
// "White - Black, date, result" of a stored game; empty when there is none.
QString StoredGameTitle(const TReviewDb& db, qlonglong game);

// The insights of the player named `names` (a name and its aliases, and
// every stored spelling of them), over the games that may be dated from
// `since` to `until` when they are given ("2024.01.01"; a date known only in
// part counts as the days it may be).
TResult<TInsights> PlayerInsights(const TReviewDb& db, const QStringList& names, const QString& since = {},
                                  const QString& until = {});

// As one JSON document: games and accuracy at its top, then the sections.
QJsonObject InsightsJson(const TInsights& insights);
// As a report a player reads in a terminal.
QString InsightsText(const TInsights& insights, QChar decimalSeparator);
