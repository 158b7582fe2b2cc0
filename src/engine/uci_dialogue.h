#pragma once
// The UCI commands of an analysis run: the start-up dialogue with the
// engine's declared options, and one search per position.
#include "chess/move.h"
#include "engine/engine_link.h"
#include "util/message_sink.h"
#include "util/result.h"

#include <QMap>

extern const char* const kEngineNotReady;

// A numeric option as the engine declares it ("type spin default D min A max B").
struct TSpinOption {
    qint64 Default = 0, Min = 0, Max = 0;
};

// What the engine said of itself in its answer to "uci".
struct TEngineInfo {
    QString Name;                      // "id name"
    QStringList Options;               // every declared option's name
    QMap<QString, TSpinOption> Spins;  // the numeric ones
    int MultiPv = 0;                   // lines asked for; 0 when the engine has no MultiPV
    bool Has(const QString& option) const { return Options.contains(option); }
};

// The user's engine settings; 0 leaves an option as the engine starts.
struct TEngineSettings {
    int Threads = 0;
    int HashMb = 0;
    bool Chess960 = false;  // the game is Chess960: the engine must know UCI_Chess960
};

// How long a search runs: a node budget when Nodes > 0 (the same review on
// any machine), else a time.
struct TSearchLimit {
    int MoveTimeMs = 1000;
    qint64 Nodes = 0;
};

// One search of a position: among some moves only, with a number of lines,
// for a share of the half-move's budget.
struct TSearchAsk {
    QStringList SearchMoves;  // empty: every move
    int Lines = 0;            // MultiPV to set first: 0 leaves it as it is, kEveryLine the start-up value
    int SharePercent = 100;   // of the half-move's budget
    bool operator==(const TSearchAsk&) const = default;
};
constexpr int kEveryLine = -1;

// Everything a search needs besides the position.
struct TSearchSetup {
    TSearchLimit Limit;
    TEngineInfo Engine;
    QString StartFen;  // a set-up start position; empty for the standard one
};

// The engine's name and options from the lines of its answer to "uci".
TEngineInfo ReadEngineInfo(const QStringList& answer);

// Once per run: uci, ucinewgame, the options (MultiPV: the smaller of 100 and
// the engine's maximum; Threads and Hash only when set and declared; no
// opening book), isready.
// Fails as Input for a setting outside the declared range or an engine
// without Chess960 for a Chess960 game, else as the link fails.
// `message` says what the engine's answers make worth telling.
TResult<TEngineInfo> EngineInit(TEngineLink& link, const TEngineSettings& settings, const TMessageSink& message);

// Sets the position reached by the coordinate moves of `line` (from the
// setup's start), clears the hash and
// searches for the asked share of the limit, only among the asked moves when
// given, with the asked number of lines. A search
// stopped before it finished depth 1 is followed by a search to depth 1, so
// that every half-move has a finished depth.
// Returns the lines of the search, or why the engine could not be reached.
TResult<TLinesArray> EngineAnalyse(TEngineLink& link, const QStringList& line, const TSearchSetup& setup,
                          const TMessageSink& message, const TSearchAsk& ask = {});

// "position startpos" or "position startpos moves e2e4 e7e5 ...", or
// "position fen FEN moves ..." from a set-up start position.
QString PositionCommand(const QStringList& line, const QString& startFen = {});

// "go movetime T" or "go nodes N", with "searchmoves ..." when given.
QString GoCommand(const TSearchLimit& limit, const QStringList& searchMoves = {});

// The longest a search within the limit may take before "stop" is due.
int SearchBudgetMs(const TSearchLimit& limit);

// A share of a limit: the time or the node budget scaled, at least 1.
TSearchLimit ShareOf(const TSearchLimit& limit, int percent);
