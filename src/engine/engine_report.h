#pragma once
// One search report of the engine ("info ... depth D ... multipv K ... score
// ... pv ...") read by its keywords wherever they stand, and the selection of
// the reports of the depths the engine finished.
#include "chess/score.h"
#include "util/message_sink.h"
#include "util/result.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A multipv number is a rank of 0-255 once stored, so 256 lines at most.
constexpr int kMaxMultiPv = 256;
// No search goes deeper than 255 plies.
constexpr int kMaxDepth = 255;

struct TReport {
    int Depth = 0;
    int MultiPv = 1;  // an engine that writes no multipv gives one line
    int Score = 0;    // centipawns, or +-MateScore
    TMateDistance Mate;
    bool Bound = false;  // lowerbound or upperbound: not a finished result
    QString Pv;          // the variation, moves separated by single blanks
    QString First;       // its first move
};

// Reads a line of the engine's answer. Empty for a line that is not a search
// report: not "info", an "info string", no depth, score or variation, or
// numbers outside 1..kMaxDepth and 1..kMaxMultiPv; also empty when the value
// of depth, multipv or score is not a decimal integer, which `wrong` then says.
std::optional<TReport> ReadReport(const QString& line, QString* wrong = nullptr);

// The reports of the depths the engine finished (lines with unreadable
// numbers passed over with one notice through `message`; a search none of
// whose lines can be read fails as EngineOutput), in increasing depth, each
// depth as one block of lines with the multipv numbers 1 to K in order, K
// being the most lines the engine gave. A depth is finished when a whole block
// of K lines carries it with no bound; the last such block is taken. A timed
// search stops inside an iteration: the unfinished last depth, the bound
// reports and the stale repeats printed after it are left out.
TResult<std::vector<TReport>> FinishedReports(const QStringList& lines, const TMessageSink& message);

// The largest node count the answer's reports give ("info ... nodes N"); 0 when none does.
qint64 MostNodes(const QStringList& lines);

// The lines of a search that any reading of it uses, in their order: those of
// the finished reports and the "info depth 0" line of a position without a
// move. Reading them again gives the same result; a saved review keeps them.
QStringList KeptSearchLines(const QStringList& lines);
