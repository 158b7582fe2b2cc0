#pragma once
// A player's games from a site into a PGN file, only those not fetched
// before: lichess by the newest game's time (asked oldest first, so a cut
// leaves no hole), chess.com by month (a month fetched after it closed never
// changes). Appended whole game by whole game: the file never shrinks, and a
// cut keeps every game that came whole.
#include "fetch/site_account.h"

#include <QStringList>
#include <functional>

struct TFetchOptions {
    QString File;          // the PGN file the games are appended to
    QString Since;         // only games from this day on ("2024.01.01"), empty for all
    int Max = 0;           // at most this many new games, 0 for no limit
    QStringList Speeds;    // bullet, blitz, rapid, classical, correspondence; empty for all
    std::function<void(int)> Progress;  // the count of new games so far
};

struct TFetchResult {
    QStringList NewGames;  // the text of each new game, as appended
    QString Cut;           // why the download stopped before its end, empty when it did not
};

TResult<TFetchResult> FetchGames(const TSiteAccount& account, const TFetchOptions& options);

// What a fetch says of itself: how many new games came into which file, and
// that it was cut, when it was (the site's words without control characters).
QStringList FetchReport(const TSiteAccount& account, const TFetchOptions& options, const TFetchResult& result);

