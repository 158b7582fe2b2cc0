#pragma once
// The settings a review is made with: the commentary rules, the budget of a
// half-move and how it is spent, the engine's options, the engines at once.
#include "annotations/annotation_rules.h"
#include "engine/uci_dialogue.h"

#include <QChar>

// How each half-move is searched: every legal move for the whole budget
// (broad), or every move for a share of it, then one line of the position
// after the played move for the rest (deep).
enum class TSearchScheme { Broad, Deep };

// The widest settings a review is made with, wherever they come from (the
// command line, the window's settings, a saved review).
constexpr int kMaxSearchMs = 3600000;                  // an hour a half-move
constexpr qint64 kMaxSearchNodes = 1000000000000LL;    // 10^12 nodes a half-move
constexpr int kMaxEngineThreads = 1 << 20;
constexpr int kMaxEngineHashMb = 1 << 20;

struct TReviewSettings {
    TAnnotations Annotations;
    int SearchMs = 1000;                          // thinking time per half-move
    qint64 SearchNodes = 0;                       // a node budget per half-move instead, when above 0
    TSearchScheme Scheme = TSearchScheme::Deep;   // how each half-move is searched
    bool Confirm = true;                          // the deep scheme searches a verdict near an edge again, longer
    TEngineSettings Engine;                       // threads and hash
    int Jobs = 1;                                 // engines searching half-moves at once
    QChar DecimalSeparator = QLatin1Char(',');
};
