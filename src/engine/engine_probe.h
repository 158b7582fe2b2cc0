#pragma once
// Asking a program whether it is a UCI engine, before a user keeps it as
// the engine: it is started, asked "uci" and ended.
#include "util/result.h"

#include <QString>

// The name the program at `path` gives itself in its answer to "uci", or why
// it is not a UCI engine. Blocks until the program answers or the start-up
// time-out passes: call it off the window's thread.
TResult<QString> ProbeEngine(const QString& path);
