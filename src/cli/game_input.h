#pragma once
// Where the command line's game comes from: a file, or standard input ("-"),
// read once however many times the game is asked for.
#include "review/game_state.h"
#include "review/review_view.h"
#include "util/result.h"
#include "util/text_decode.h"

#include <QString>

// The lines of the game file, or of standard input for "-".
TResult<TTextLines> ReadGameInput(const QString& path);

// Opens game `number` of the file, or of standard input for "-" (shown as
// «стандартный ввод»), as OpenGame does.
TStatus OpenGameInput(TGameState& state, TReviewView& view, const QString& path, int number);
