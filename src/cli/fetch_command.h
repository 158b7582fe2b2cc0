#pragma once
// --fetch: a player's new games from lichess and chess.com into their PGN files.
#include "cli_options.h"
#include "cli_view.h"

#include <QStringList>

// Fetches every account's new games and says what came; `newGames` gets the
// text of each, for a review of them. The exit code: 0, or that of the first
// account that failed (an unknown user: 2; no network, a refusal, a cut: 9).
int FetchCommand(const TCliOptions& options, TCliView& view, QStringList& newGames);
