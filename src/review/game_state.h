#pragma once
// Everything one open review holds, in four parts: the game document as read,
// the settings a run uses, what the last run made, and the flags of a run.
#include "annotations/annotation_rules.h"
#include "chess/board.h"
#include "chess/fen.h"
#include "chess/move.h"
#include "engine/uci_dialogue.h"
#include "review/shown_line.h"
#include "review/accuracy.h"
#include "review/review_settings.h"
#include "review/kept_searches.h"
#include "pgn/game_index.h"
#include "pgn/game_line.h"
#include "pgn/move_text.h"
#include "pgn/opening_book.h"
#include "pgn/pgn_tags.h"
#include "review/result_tree.h"
#include "review/statistics.h"
#include "util/result.h"

#include <atomic>
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The game as read from its file: where it came from, its text, tags and
// moves, the line of positions they lead to, its opening.
struct TGameDocument {
    QString Path;  // the game file shown in the path field
    TGameTags Header;  // the tags its header lines show (players, event, site, date), as its file's index read them
    std::vector<TGameEntry> Games;  // the games of the file
    int GameNumber = 1;             // the one under review (1-based)
    TFenPosition Start;             // where the game starts (the standard start unless set up)
    QString StartFen;               // the set-up start as the engine gets it; empty for the standard start
    QStringList GameText;           // the chosen game's lines, read when it was opened
    std::vector<TTagPair> Tags;     // its tag pairs in the order written, read once with GameText
    TGameMoveText GameMoves;        // its move text as read then: runs take their half-moves from here
    TGameLine Line;                 // those moves on the board, as far as each fits one legal move
    QStringList Echo;               // what the text area shows of the file: all of it, or the chosen game's lines
    std::optional<TError> Refused;  // why the open game cannot be reviewed; none when it can
    bool GameFromText = false;      // the game came as its own lines (a saved review, a batch), not from the path
    QString Source;                 // the game file a reopened saved review was made from
    int TextFirstLine = 0;          // with GameFromText: the line of its file GameText starts at (0: unknown)
    TOpeningClass Opening;          // of the game's moves, as last read
    // Lines the user played out on the board and kept: variations of the annotated PGN.
    std::vector<TShownLine> KeptLines;
    // The opening classification; the program's own is taken on first use when none is set.
    std::shared_ptr<const TOpeningBook> Openings;
};

// What the last run made: the half-moves with their searches and verdicts,
// the positions, the tree, the figures.
struct TReviewResult {
    std::vector<TKeptSearches> Searches;  // of the half-moves analysed, in order
    bool ReviewSaved = true;              // false once a run has analysed something not yet saved
    TMoveArena Records;                   // owns every move record of the current run
    TMoves Moves;
    TPositionHistory History;  // empty until a game is opened
    TResultTree Tree;
    TStatistics Statistics;    // of the last run
    TAccuracy Accuracy;        // of the last run
    bool Summarised = false;   // the last run ended with its statistics and accuracy
};

// A run under way.
// A window runs in a thread of its own and reads and sets them from another.
struct TRunFlags {
    std::atomic<bool> StopRequested = false;
    std::atomic<bool> Running = false;  // true until the run has really returned
};

struct TGameState {
    TGameDocument Document;
    TReviewSettings Settings;
    TReviewResult Result;
    TRunFlags Run;
};

// Every half-move of the game has been analysed.
inline bool ReviewComplete(const TGameState& state)
{
    return state.Result.Searches.size() == state.Result.Moves.size();
}

// The engine's settings for this review: the user's threads and hash, and
// Chess960 when the game is. Every start of an engine for the review takes
// them from here.
inline TEngineSettings EngineSettingsOf(const TGameState& state)
{
    TEngineSettings settings = state.Settings.Engine;
    settings.Chess960 = state.Document.Start.Chess960;
    return settings;
}
