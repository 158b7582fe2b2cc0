#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "engine/uci_dialogue.h"
#include "review/review_settings.h"
#include "util/result.h"

struct TCliOptions {
    bool Help = false;    // print the usage and nothing else
    QString GamePath;     // "-": the game comes from standard input
    int SearchMs = 1000;
    qint64 Nodes = 0;     // a node budget per half-move instead of the time
    TSearchScheme Scheme = TSearchScheme::Deep;
    QString EnginePath;   // empty: look it up
    QString EngineLog;    // empty: no transcript
    TEngineSettings Engine;
    int Jobs = 0;         // engines searching half-moves at once; 0: one per core
    QString Annotations;  // empty: the usual places
    bool Json = false;
    bool Tree = false;  // the whole result tree and every move's commentary instead of the report
    int Game = 1;            // which game of the file (1-based)
    bool ListGames = false;  // print the file's games instead of a review
    QChar DecimalSeparator;  // null: the locale's
    QString PgnOut;          // write the annotated PGN there ("-": standard output instead of the report)
    QString SaveReviewPath;  // save the review there
    QString HtmlOut;         // write the review's web page there (a batch: the index, each game's page beside it)
    QString OpenReviewPath;  // rebuild a saved review instead of reading a game
    bool Continue = false;   // with OpenReviewPath: analyse the half-moves the saved review lacks
    QString Language;        // "ru" or "en"; empty: LADYEVID_LANG, else the system's

    // The review database: where (empty: the default place), or none at all.
    QString Db;
    bool NoDb = false;
    // Work on the database instead of a review: load JSON Lines, write them
    // out, or the insights of a player (and the names they also go by).
    QStringList DbImport;
    QString DbExport;
    QString Insights;
    QStringList Aliases;
    std::vector<std::pair<QString, QString>> Joins;  // --alias A=B: A is another name of B, kept in the database
    bool Players = false;                            // --players: the stored players and their games
    QString PlayerFilter;                            // only the names that hold it
    QString Since, Until;  // insights of the games between these dates, as the store writes dates ("2024.01.01")
    bool InsightsAsked = false;  // --insights was given (its name is checked not to be empty)
    // --repertoire: a player's positions and moves with a colour, to a depth in half-moves.
    QString Repertoire;
    bool RepertoireAsked = false;
    int RepertoireSide = 0;
    int RepertoireDepth = 12;
    bool DatabaseWork() const
    {
        return !DbImport.isEmpty() || !DbExport.isEmpty() || InsightsAsked || Players || !Joins.empty() || RepertoireAsked;
    }

    // A player's games from the sites: the accounts ("lichess:USER"), the file
    // they go to (empty: one per account), at most how many, which speeds.
    QStringList Fetch;
    QString FetchTo;
    int FetchMax = 0;
    QStringList FetchSpeeds;

    // Several games at once: --all-games or --games A-B, then a shard of them.
    bool Batch = false;
    int FirstGame = 1, LastGame = 0;  // 1-based, inclusive; 0: to the last game
    int ShardIndex = 0, ShardCount = 1;  // the games whose 0-based index modulo ShardCount is ShardIndex
};

// Reads the command line, or says what is wrong with it.
TResult<TCliOptions> ParseCliOptions(const QStringList& arguments);

// The value of --lang among the arguments, read before the rest: the usage
// and the errors of the command line are already in that language.
QString LanguageArgument(const QStringList& arguments);
QString CliUsage();
