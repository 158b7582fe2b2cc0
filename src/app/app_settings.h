#pragma once
// The settings a user keeps between sessions: the engine, its threads and
// hash, a search budget beyond the window's three times, the folder of the
// last game and the language. Kept by QSettings under one set of keys, read
// and written only here.
#include <QString>
#include <QStringList>

struct TAppSettings {
    QString EnginePath;  // empty: the engine found in the usual places
    int Threads = 0;     // 0: as the engine starts
    int HashMb = 0;
    int SearchMs = 0;    // 0: the window's time choice
    qint64 Nodes = 0;    // above 0: a node budget per half-move instead of a time
    int Jobs = 0;        // engines searching half-moves at once; 0: one per core
    bool BroadSearch = false;  // every move for the whole budget, as before the deep search
    QString LastFolder;  // where the file dialog opens
    QString Language;    // "ru" or "en"; empty: LADYEVID_LANG, else the system's
    QString DbPath;      // the review database; empty: the default place
    bool NoDb = false;   // keep no review in a database
    QStringList FetchAccounts;  // the player's accounts on the sites: "lichess:USER", "chesscom:USER"
    QStringList RecentFiles;    // the files opened last, the newest first
};

TAppSettings LoadAppSettings();
void SaveAppSettings(const TAppSettings& settings);
// Puts a file opened at the head of the recent files (ten at most, each once).
void RememberRecentFile(const QString& path);
