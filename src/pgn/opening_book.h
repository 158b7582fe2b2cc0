#pragma once
// Naming a game's opening by the positions it reaches, from a classification
// file: a PGN file of lines of play, each tagged ECO, Opening and Variation
// (Debian's pgn-extract package ships one). A position reached by another
// move order counts; the deepest named position the game reaches in its
// first twenty moves names it, and its book moves are those it plays from
// the start without leaving the classification's positions.
#include "chess/board.h"
#include "pgn/game_index.h"
#include "pgn/game_line.h"
#include "util/result.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

struct TOpening {
    QString Eco, Name, Variation;  // empty when the game reaches no named position
    int Plies = 0;                 // the half-moves that reach the named position

    bool Known() const { return !Eco.isEmpty() || !Name.isEmpty(); }
};

// What the classification says of one game.
struct TOpeningClass {
    TOpening Opening;
    int BookPlies = 0;  // the game's first half-moves that stay on the classification's positions: book moves
};

class TOpeningBook {
public:
    // Reads a classification file. A line whose moves the board cannot follow is left out.
    static TResult<TOpeningBook> Read(const QString& path);

    // A game's text, played from the standard start: its book moves are
    // those before it first leaves the classification's positions, and the
    // deepest named position of its first twenty moves names its opening.
    TOpeningClass Classify(const QStringList& gameText) const;
    TOpeningClass Classify(const TGameLine& line) const;  // a game already on the board from the standard start

    int Lines() const { return int(openings_.size()); }

private:
    // The position after `ply` half-moves is one of the classification's.
    bool InBook(const TBoard& position, int ply) const;

    // A position and its side to move -> the opening that names it, or -1
    // for a position only passed through on the way to one.
    QHash<QByteArray, int> positions_;
    std::vector<TOpening> openings_;
    int longest_ = 0;  // the most half-moves of a line
};

// Fills each game's Opening: from its ECO, Opening and Variation tags, else
// by the positions its moves reach.
void NameOpenings(std::vector<TGameEntry>& games, const TTextLines& lines, const TOpeningBook& book);

// "C41 Philidor's defence, Hanham variation", or empty for no opening.
QString OpeningLine(const TOpening& opening);

// Where the program finds its classification: $LADYEVID_ECO_FILE, else Debian's pgn-extract file.
QString OpeningBookPath();

// The program's classification, read on first use and kept. `notice` gets,
// the first time only, why there is none (the file is missing or unreadable);
// the classification is then empty: no names, no book moves.
std::shared_ptr<const TOpeningBook> ProgramOpeningBook(QString& notice);
