#pragma once
// The games of a PGN file: a file is often a database (a tournament, a
// player's games), and any of its games can be reviewed.
#include "pgn/pgn_tags.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TGameEntry {
    int Number = 0;                  // 1-based, in file order
    int FirstLine = 0, EndLine = 0;  // lines [FirstLine, EndLine) of the file
    TGameTags Tags;
    QString Result;  // the result token ending the move text, empty when none
    int HalfMoves = 0;
    QString Opening;  // "C41 Philidor's defence": the game's own tags, else see NameOpenings
};

// Every game of the file's lines. Empty lines between games belong to no
// game; a file of empty lines has no game. A large file is scanned by up to
// `threads` threads at once (0: one per core), with the same result.
std::vector<TGameEntry> IndexGames(const TTextLines& lines, int threads = 0);

// The index as text: one line per game ("3. White (2450) - Black, 1-0, date, event, 41 п/х").
QStringList GameListLines(const std::vector<TGameEntry>& games);
