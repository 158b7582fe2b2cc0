#pragma once
// The files a command-line review writes: never one of the files it reads,
// nor one another output writes; checked before the run.
#include "cli_options.h"
#include "util/result.h"

#include <QByteArray>
#include <QStringList>

// Refuses, with the reason, an output (--pgn, --save-review, --html,
// --engine-log, --db-export) that is the same file as one of `inputs` (the
// game, the rules, a saved review, the engine program, the opening
// classification, the review database, the files imported), or as another
// output, whatever path names it.
TStatus CheckOutputs(const TCliOptions& options, const QStringList& inputs);

// Refuses, before the run, a --pgn or --save-review file that could not be
// written after it (a folder, a missing folder).
TStatus CheckOutputPlaces(const TCliOptions& options);
