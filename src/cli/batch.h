#pragma once
// Several games of a file reviewed one after another with one engine.
#include "cli_options.h"
#include "cli_view.h"

#include "engine/engine_link.h"
#include "review/game_state.h"

// The chosen games (a range, then a shard of it): their reports on standard
// output (one JSON document per line with --json), their annotated PGN one
// after another into one file, a progress line per game on standard error. A
// game that cannot be read or analysed is said (number, reason) and skipped.
// `settings` carries the rules, the search budget and the engine settings.
int ReviewGames(const TCliOptions& options, const TGameState& settings, TCliView& view, TEngineLink& link);
