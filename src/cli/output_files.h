#pragma once
// The files a command-line review writes: never one of the files it reads,
// and never a shorter file in place of a longer one when the run failed.
#include "cli_options.h"
#include "util/result.h"

#include <QByteArray>
#include <QStringList>

// Refuses, with the reason, an output (--pgn, --save-review, --engine-log)
// that is the same file as one of `inputs` (the game, the rules, a saved
// review, the engine program, the opening classification), or as another
// output, whatever path names it.
TStatus CheckOutputs(const TCliOptions& options, const QStringList& inputs);

// Refuses, before the run, a --pgn or --save-review file that could not be
// written after it (a folder, a missing folder).
TStatus CheckOutputPlaces(const TCliOptions& options);

// Writes an output. After a run that did not complete, a file that holds
// more than the new text is kept as it is, and the reason is returned.
TStatus WriteOutput(const QString& path, const QByteArray& bytes, bool runCompleted);
