#pragma once
// What is said of one analysed move: its label and its commentary, the same
// in the window's memo, the text report and the JSON.
#include "annotations/motifs/move_motifs.h"
#include "review/game_state.h"

struct TMoveMemo {
    QString Label, Commentary;
    TMoveMotifs Motifs;  // the tactics of its lines, that the commentary speaks of
};

// The memo of a move judged on the position before it.
TMoveMemo MoveMemo(const TGameState& state, const TMove& move, const TBoard& before);

// The memo of every analysed half-move, in order.
std::vector<TMoveMemo> AnalysedMemos(const TGameState& state);
