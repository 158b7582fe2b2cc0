#pragma once
// The engine's best lines of the position a window shows: those the review
// stored for a position of the game, and those of a search made while the
// position is shown, written alike: "+0,35 (18) 1. e2-e4 e7-e5 2. Кg1-f3".
#include "chess/board.h"
#include "chess/candidates.h"
#include "review/game_state.h"
#include "review/shown_line.h"

#include <QString>
#include <QStringList>
#include <optional>

// How many lines are shown.
constexpr int kShownEngineLines = 3;

// A shown position as an engine is asked to search it.
struct TLinePosition {
    QString StartFen;    // empty for the standard start
    QStringList Coords;  // every move from the start
    TBoard Board;
    int Side = 0;        // to move: 0 White
    int MoveNo = 1;
};

// The position of a shown line; none when a move of it cannot be played there.
std::optional<TLinePosition> LinePositionOf(const TGameState& state, const TShownLine& line);

// The moves of a shown line in the window's notation, numbered from the
// game's position it starts in ("9. Фd2-h6 Сg7xh6 10. Фh6xh6"); empty when a
// move of it cannot be played.
QString ShownLineText(const TGameState& state, const TShownLine& line);

// The best lines of a position's table (its deepest row, the moves a deeper
// search valued first), each with White's evaluation and its depth; empty
// for an empty table.
QStringList BestLinesText(const TCandidates& table, QChar decimalSeparator, int count = kShownEngineLines);

// The lines the review stored for a shown position: a position of the game
// its run searched; empty for any other.
QStringList StoredLinesText(const TGameState& state, const TShownLine& line);

// The lines of a search of `position`, from what the engine has said so far
// (the depths it finished), written as BestLinesText writes them.
QStringList SearchedLinesText(const QStringList& answer, const TLinePosition& position, QChar decimalSeparator,
                              int count = kShownEngineLines);
