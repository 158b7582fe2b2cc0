#pragma once
// What the command line prints of a finished run: the report a player reads
// (colours for a terminal); with the tree, the players and event lines, the
// whole tree and each analysed move's label and commentary; or all of it as
// one JSON document on one line.
#include "cli_options.h"
#include "cli_view.h"

#include "analysis/analysis_run.h"

#include <QByteArray>

enum class TReportForm { Report, Tree, Json };

QByteArray ReviewReport(const TGameState& state, TRunEnd end, TReportForm form, bool colour);

// The review as one web page (--html).
QByteArray ReviewPage(const TGameState& state, TRunEnd end);

// What the options ask for; the report is coloured on a terminal that knows
// colours, unless NO_COLOR says none.
TReportForm ReportFormOf(const TCliOptions& options);
bool ColourWanted(TReportForm form);

// The JSON "end" of a run.
QString EndName(TRunEnd end);
