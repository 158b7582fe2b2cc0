#pragma once
// A player's account on one of the two big sites, as the command line names
// it ("lichess:USER", "chesscom:USER"), and where its games are kept.
#include "util/result.h"

#include <QString>

enum class TSite { Lichess, ChessCom };

struct TSiteAccount {
    TSite Site = TSite::Lichess;
    QString User;  // letters, digits, '-' and '_' only: it goes into a URL
};

// Reads "lichess:USER" or "chesscom:USER"; a name with anything else in it is refused.
TResult<TSiteAccount> ParseSiteAccount(const QString& text);
// "lichess:USER".
QString AccountName(const TSiteAccount& account);
// Where an account's games go when no file is named:
// $XDG_DATA_HOME/ladyevid/games/lichess-USER.pgn.
QString DefaultGamesFile(const TSiteAccount& account);
// The site's address: https://lichess.org, https://api.chess.com, or what
// LADYEVID_LICHESS_URL / LADYEVID_CHESSCOM_URL say (for the tests' local server).
QString SiteBaseUrl(TSite site);
