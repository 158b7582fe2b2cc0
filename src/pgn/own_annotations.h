#pragma once
// What a game's own move text says besides its moves: the players' or an
// annotator's comments (with commands such as [%clk]), NAGs and variations,
// attached to the main line's half-moves, so that an annotated PGN keeps them
// around the review's own.
#include <QString>
#include <QStringList>
#include <vector>

struct TMoveNotes {
    QStringList Nags;        // "$1", "$14"; a move's glyph ("!", "?!") as its NAG
    QStringList Comments;    // each comment's text as written, without its braces
    QStringList Variations;  // each variation whole, "( ... )", its line breaks as blanks
};

struct TOwnAnnotations {
    QStringList Before;             // comments before the first move
    std::vector<TMoveNotes> After;  // by main-line half-move, in order
};

// Reads the move text of one game's lines (its tags are passed over).
TOwnAnnotations ReadOwnAnnotations(const QStringList& gameLines);

// The NAG of a move's glyph ("!" $1 ... "?!" $6), or 0 for none.
int GlyphNag(QStringView glyph);
