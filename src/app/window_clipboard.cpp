/*
 * Turns the shown board into FEN text, and clipboard text into the lines of a game; a lone FEN
 * becomes a PGN with no moves, and unrecognised text gives an empty list.
 */
#include "window_clipboard.h"

#include "chess/fen.h"
#include "util/text_decode.h"

#include <QRegularExpression>

QString ShownFen(const TGameState& state, int ply, const TBoard& board)
{
    const int start = state.Document.Start.SideToMove;
    const int side = (start + ply) % 2;
    // If Black starts at move 10, one half-move later (1 + 1) / 2 adds one: White to play, move
    // 11.
    const int moveNo = state.Document.Start.MoveNumber + (start + ply) / 2;
    return QStringLiteral("%1 %2 - - 0 %3").arg(PiecePlacement(board), side == 0 ? QStringLiteral("w") : QStringLiteral("b")).arg(moveNo);
}

QStringList PastedGameText(const QString& clipboard)
{
    const QString text = clipboard.trimmed();
    if (text.isEmpty())
        return {};
    // One line of six fields: a position to open as a game of no moves.
    if (!text.contains(QLatin1Char('\n')) && ParseFen(text).Ok())
        return {QStringLiteral("[SetUp \"1\"]"), QStringLiteral("[FEN \"%1\"]").arg(text), QString(), QStringLiteral("*")};
    static const QRegularExpression game(QStringLiteral("(^\\s*\\[\\w+\\s+\"|\\b1\\.\\s*\\S)"));
    if (!game.match(text).hasMatch())
        return {};
    return SplitLines(text);
}
