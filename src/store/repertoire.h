#pragma once
// A player's repertoire with one colour: the positions their games reached,
// by position (so transpositions meet), with the moves played from each and
// how they went.
#include "store/review_db.h"

#include <QJsonObject>
#include <QString>
#include <map>
#include <vector>

struct TRepertoireMove {
    QString San;
    QString After;       // the position it leads to
    int Games = 0;
    double Points = 0;   // the player's, over those games
    double AccuracySum = 0;
    int Accuracies = 0;  // the player's own moves counted in AccuracySum
    int Mistakes = 0;    // the player's own moves marked ?! or worse
    int LeftBook = 0;    // games in which this was the player's first move out of the book
    QString Opening;     // the opening most of those games are named
    std::vector<qlonglong> GameIds;  // the stored games that played it
    int Ply = 0;         // the half-move it is, from 0 (of its first game: a transposition may differ)
};

struct TRepertoireNode {
    int Games = 0;
    std::vector<TRepertoireMove> Moves;  // most played first
};

struct TRepertoire {
    QStringList Names;
    int Side = 0;  // 0 White, 1 Black
    int Games = 0;
    QString Root;  // the start position
    std::map<QString, TRepertoireNode> Nodes;
};

// The repertoire of the player named `names` (every stored spelling and
// joined name, as the insights find them) with `side`, to `depth` half-moves.
TResult<TRepertoire> PlayerRepertoire(const TReviewDb& db, const QStringList& names, int side, int depth);

// The tree as a player reads it in a terminal: each move with its games,
// score, accuracy and mistakes, where the player left the book, and the
// moves where they err most marked; moves of fewer than 2 games (and 5 % of
// their position's) are left out.
QString RepertoireText(const TRepertoire& repertoire, int depth, QChar decimalSeparator);
QJsonObject RepertoireJson(const TRepertoire& repertoire);
