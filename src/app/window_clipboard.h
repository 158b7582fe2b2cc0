#pragma once
// What the window copies and pastes: the shown position as FEN, and a game
// from the clipboard, whether it holds a PGN game or a FEN.
#include "review/game_state.h"

#include <QStringList>

// The FEN of the board shown at `ply` half-moves from the game's start (the
// side to move and the move number from there; castling and en passant are
// not kept by the board, so they are written as none).
QString ShownFen(const TGameState& state, int ply, const TBoard& board);
// The lines of a game to open from the clipboard's text: the text itself
// when it holds a game's moves or tags, a one-position game for a legal FEN,
// nothing otherwise.
QStringList PastedGameText(const QString& clipboard);
