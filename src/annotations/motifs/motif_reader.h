#pragma once
// The tactics a line of moves shows: which happen in it, by which piece, on
// which squares. It reads only the line it is given, with the program's own
// chess code: a motif is claimed only where the line plays it out (the forked
// piece is taken, the skewered piece behind is won, the mate is on the board).
#include "chess/board.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class TMotifKind : uint8_t {
    Mate,
    DoubleCheck,
    Fork,
    Skewer,
    Pin,
    DiscoveredCheck,
    DiscoveredAttack,
    Deflection,
    Attraction,
    RemovingDefender,
    OverloadedPiece,
    TrappedPiece,
    HangingPiece,
    IntermediateMove,
    Underpromotion,
    Promotion,
    Material,
};

struct TMotif {
    TMotifKind Kind = TMotifKind::Material;
    int Ply = 0;            // the line's half-move that makes it, from 0
    QString Move;           // that half-move, as coordinates
    char Piece = '\0';      // the piece it is about (see the kinds' words in the README)
    int Square = -1;        // where that piece stands (a board index)
    std::vector<int> Targets;  // the squares it hits, in order
    QString TargetPieces;      // the pieces on them then, one letter each
    // Of a mate: its name (see MatePattern), empty when it has none; of a
    // pin: absolute, relative, or defender (a pinned defender cannot take back).
    QString Pattern;
    int Count = 0;          // a mate: the side's moves to it; material: pawns won
};

struct TMotifLine {
    TBoard Start;          // the position before the line's first half-move
    int Side = 0;          // who plays that half-move: the motifs are that side's
    QStringList Moves;     // coordinate moves; reading stops before one that is not legal
    QString LastCoord;     // the half-move that led to Start (en passant, an intermediate move)
    char LastTaken = '\0';  // the piece LastCoord took, '\0' for none
};

// Every motif of the line's side, by the half-move that makes it.
std::vector<TMotif> ReadMotifs(const TMotifLine& line);

// The name a motif goes by in the JSON and in the commentary's facts: "fork".
QString MotifKindName(TMotifKind kind);

// The motif a sentence speaks of: the first tactic the side plays in its
// first two half-moves of the line (a piece left hanging: taken at once);
// material and a mate at the line's end are said apart. nullptr for none.
const TMotif* LeadingMotif(const std::vector<TMotif>& motifs);
const TMotif* FindMotif(const std::vector<TMotif>& motifs, TMotifKind kind);
