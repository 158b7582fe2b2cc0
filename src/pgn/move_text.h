#pragma once
// Reading the move text of one game of a PGN file.
#include <QString>
#include <QStringList>

#include "util/text_decode.h"
#include <cstdint>
#include <vector>

// A null move (a side passes), however the file writes it: "--", "Z0", "0000".
constexpr const char* kNullMove = "--";

// Whether a move-text token is a game's result: 1-0, 0-1, 1/2-1/2 or *.
bool IsResult(QStringView token);

// The move in a move-text token, or empty when the token is numbering or a
// glyph only: leading "12." or "12..." is dropped, a bare number is no move
// (but "0000", a null move, is), "e.p." is none, trailing "!" and "?" go.
// A view into `token`.
QStringView MoveOf(QStringView token);

struct TMoveText {
    uint16_t MoveNo = 0;
    uint8_t Side = 0;
    QString San;      // as read: glyphs (!, ?) removed, long algebraic's hyphen dropped, cut to 6 characters
    QString Written;  // as the file writes it, glyphs removed
};

struct TGameMoveText {
    int EndLine = 0;  // lines [from, EndLine) belong to the game
    std::vector<TMoveText> Moves;
    QString Result;   // the result token that ended it, empty when none did
    QString Error;    // why the move text cannot be trusted (a comment never closed), or empty
};

// Tokenises the move text across lines: skips comments ({...} over several
// lines, ";" to the end of the line), variations (nested), "$n" glyphs, move
// numbers ("12." and "12..."), "e.p." and lines starting with "%". A tag line
// may carry move text after its last "]", and a tag value may run on to the
// next line. Long algebraic "e2-e4" is read as "e2e4". The game ends at its
// result token or at the tag section of the next game; a comment or a
// variation still open at the end of the file is an Error that says where it
// opened. Half-moves are numbered by their place in the game, White and Black
// alternating.
// Where a game ends, how many half-moves it has and its result, without
// keeping the moves: what an index of a file's games needs.
struct TGameExtent {
    int EndLine = 0;
    int HalfMoves = 0;
    QString Result;
    QString Error;
};
TGameExtent MeasureGame(const TTextLines& lines, int from);

// Reads the game that starts at line `from`. The lines its messages name are
// counted from `firstLine`, the line of its file the given lines start at.
TGameMoveText ReadGameMoveText(const TTextLines& lines, int from = 0, int firstLine = 0);
