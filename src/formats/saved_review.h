#pragma once
// A review kept in a file: the game's text, the settings of the run and the
// kept searches of every analysed half-move. Opening it rebuilds the same
// tree without the engine; the commentary is composed anew from the rules
// loaded then. The file is a first line "LADYEVID-REVIEW <format>" and the
// review as compressed JSON.
#include "review/game_state.h"
#include "review/review_view.h"
#include "util/result.h"

#include <QJsonObject>
#include <QString>
#include <optional>

constexpr int kReviewFormat = 1;
// The most a saved review may inflate to: a 600-half-move game at 3 s per
// half-move is about 40 MiB; anything larger is refused, not read. Reading
// one costs about ten times its size at its peak (the text, the parsed
// document, the searches packed again), so the cap keeps that under 1 GB.
constexpr qsizetype kMaxReviewJsonBytes = qsizetype(64) * 1024 * 1024;

// What is wrong with a review's settings ("moveTimeMs", "nodes", "threads",
// "hashMb"), as the command line would refuse them, or nothing.
std::optional<QString> SettingsOutOfRange(const QJsonObject& settings);

// The bytes of the saved review of the state, as SaveReview writes them
// (zlib's `compression` level: a file is written small, a database's copy fast).
QByteArray SavedReviewBytes(const TGameState& state, int compression = 9);

// Writes the file atomically: a file that was there stays whole until the
// new one is complete. A review not analysed to its end never replaces a
// file that holds more.
TStatus SaveReview(const TGameState& state, const QString& path);

// True when the file starts as a saved review does (it may still be damaged).
bool IsSavedReview(const QString& path);

// Opens a saved review's game in the state, as opening a PGN file does, with
// the run's settings and kept searches: a Rebuild run then rebuilds the
// review. A file that is damaged, cut short, foreign or of a newer format is
// refused with its reason (shown and returned) and the state is left as it was.
TStatus OpenSavedReview(TGameState& state, TReviewView& view, const QString& path);
// The same from a saved review's bytes (a review the database kept), shown under `path`.
TStatus OpenSavedReview(TGameState& state, TReviewView& view, const QByteArray& bytes, const QString& path);
