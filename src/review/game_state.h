#pragma once
// Everything one open game holds: the path, players, half-moves, position
// history, the result tree, the rules and the flags of a run.
#include "annotations/annotation_rules.h"
#include "chess/board.h"
#include "chess/fen.h"
#include "chess/move.h"
#include "engine/uci_dialogue.h"
#include "review/accuracy.h"
#include "review/kept_searches.h"
#include "pgn/game_index.h"
#include "pgn/game_line.h"
#include "pgn/move_text.h"
#include "pgn/opening_book.h"
#include "pgn/pgn_tags.h"
#include "review/result_tree.h"
#include "review/statistics.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct TGameState {
    QString Path;  // the game file shown in the path field
    TPlayers Players;
    std::vector<TGameEntry> Games;  // the games of the file
    int GameNumber = 1;             // the one under review (1-based)
    TFenPosition Start;             // where the game starts (the standard start unless set up)
    QString StartFen;               // the set-up start as the engine gets it; empty for the standard start
    QStringList GameText;           // the chosen game's lines, read when it was opened
    TGameMoveText GameMoves;           // its move text as read then: runs take their half-moves from here
    TGameLine Line;                 // those moves on the board, as far as each fits one legal move
    QStringList Echo;               // what the text area shows of the file: all of it, or the chosen game's lines
    QString Refused;                // why the open game cannot be reviewed; empty when it can
    bool GameFromText = false;      // the game came as its own lines (a saved review, a batch), not from the path
    QString Source;                 // the game file a reopened saved review was made from
    int TextFirstLine = 0;          // with GameFromText: the line of its file GameText starts at (0: unknown)
    std::vector<TKeptSearches> Searches;  // of the half-moves analysed, in order
    bool ReviewSaved = true;        // false once a run has analysed something not yet saved
    TMoveArena Records;  // owns every move record of the current run
    TMoves Moves;
    TPositionHistory History;  // empty until a game is opened
    TOpeningClass Opening;     // of the game's moves, as last read
    // The opening classification; the program's own is taken on first use when none is set.
    std::shared_ptr<const TOpeningBook> Openings;
    TResultTree Tree;
    TStatistics Statistics;  // of the last run
    TAccuracy Accuracy;      // of the last run
    bool Summarised = false;  // the last run ended with its statistics and accuracy
    TAnnotations Annotations;
    int SearchMs = 1000;         // thinking time per half-move
    qint64 SearchNodes = 0;      // a node budget per half-move instead, when above 0
    TSearchScheme Scheme = TSearchScheme::Deep;  // how each half-move is searched
    TEngineSettings Engine;      // threads and hash
    int Jobs = 1;                // engines searching half-moves at once
    QChar DecimalSeparator = QLatin1Char(',');

    bool StopRequested = false;
    bool Analyzing = false;  // cleared by the stop button at once
    bool Running = false;    // true until the run has really returned
};
