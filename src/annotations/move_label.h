#pragma once
#include "chess/board.h"
#include "chess/move.h"

#include <QString>
#include <QStringList>

// How a half-move's name begins: "12. " for White, "12. ... " for Black.
QString MoveNumberPrefix(int moveNo, int side);
// "12. Nd2" or "12. ... Nd2": a half-move as the game file writes it.
QString HalfMoveName(const TMove& move);
// The caption of a move in the result tree: "12. e2-e4!", "12. ... e7-e5?!",
// "12. e2-e4 F".
QString MoveLabel(const TMove& move);
// The same caption with the mark a reader knows (ReaderMark): what every
// text for people outside the tree writes ("12. e2-e4 ★").
QString ReaderLabel(const TMove& move);
// The reader labels of a move and the moves after it in its variation, at
// most count of them, separated by blanks, a move's number written once
// (before White's move and the line's first); empty for a null move.
QString MoveLine(const TMove* move, int count);
// Coordinate moves played from `board` (move `moveNo`, `side` to move) in
// the notation of the language in use, numbered as MoveLine numbers them
// ("12. Кg1-f3 d7-d5 13. c2-c4"), up to `count` and as far as each can be
// played; empty when none can.
QString CoordLineText(TBoard board, int moveNo, int side, const QStringList& coords, int count);
// The same line as a game is written, numbers only where needed ("4. ... Nd7 5. h3 Bh5"), without marks.
QString WrittenLine(const TMove* move, int count);
// How many half-moves the reports write of a better move's line.
constexpr int kBetterLineMoves = 6;
// The mark of a quality code 1..9 or of the missed chance ("✕"), empty for any other code.
QString QualityMark(uint16_t code);
// The mark as players know it: the tree's F (the clearly best move) and E
// (the only move) are a star and a square, ★ and □; the others as QualityMark.
QString ReaderMark(uint16_t code);
// What the mark of a quality code means, in the language in use ("явно
// сильнейший ход" for F); empty for none.
QString QualityName(uint16_t code);
// The names of a move's quality and of its missed chance, those it has.
QStringList MarkNames(uint16_t quality, bool missed);
// The missed chance in one word, as reviews name it: "Упущено".
QString MissedChanceWord();
// Every mark (as a reader sees it) with its meaning, one per line.
QString QualityLegend();
// The move's quality code (1..9; an assessment gives at most one, and of a
// list of several the last counts), 0 when it has none.
uint16_t MarkedQuality(const TMove& move);
