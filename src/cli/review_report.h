#pragma once
// What the command line prints of a finished run: the players and event
// lines, the tree and each analysed move's label and commentary, or all of it
// as one JSON document on one line.
#include "cli_view.h"

#include "analysis/analysis_run.h"

#include <QByteArray>

QByteArray ReviewReport(const TGameState& state, const TCliView& view, TRunEnd end, bool json);

// The JSON "end" of a run.
QString EndName(TRunEnd end);
