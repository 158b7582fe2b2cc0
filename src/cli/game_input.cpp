/*
 * Supplies the lines of a game file or of standard input, and opens one game from either. A named
 * file goes to the shared readers; standard input is read once, kept, and its chosen game is cut
 * out here.
 */
#include "game_input.h"

#include "review/open_game.h"
#include "pgn/game_index.h"

#include <QFile>
#include <cstdio>
#include <QCoreApplication>

namespace {

// Standard input is read whole before its games are listed: a database of
// a few hundred thousand games fits, an endless stream is refused.
constexpr qint64 kMaxStandardInputBytes = qint64(256) << 20;

bool IsStandardInput(const QString& path)
{
    return path == QLatin1String("-");
}

}  // namespace

TResult<TTextLines> ReadGameInput(const QString& path)
{
    if (!IsStandardInput(path))
        return ReadTextLines(path);
    // Standard input can be consumed only once, so the first call reads it and later calls get the
    // same result, an error included.
    static const TResult<TTextLines> input = [] {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return TResult<TTextLines>(TError{QCoreApplication::translate("GameInput", "Не удалось прочитать стандартный ввод: %1").arg(in.errorString())});
        return ReadTextLinesAtMost(in, QCoreApplication::translate("GameInput", "стандартный ввод"), kMaxStandardInputBytes);
    }();
    return input;
}

TStatus OpenGameInput(TGameState& state, TReviewView& view, const QString& path, int number)
{
    if (!IsStandardInput(path))
        return OpenGame(state, view, path, number);
    const TResult<TTextLines> read = ReadGameInput(path);
    if (!read) {
        view.ShowMessage(read.Error());
        return TError{read.Error()};
    }
    const TTextLines& lines = read.Value();
    // The entry is held by value, so it outlives the temporary index it was chosen from.
    const TResult<TGameEntry> game = ChosenGame(IndexGames(lines), number);
    if (!game) {
        view.ShowMessage(game.Error());
        return TError{game.Error()};
    }
    return OpenGameText(state, view, path, lines.Mid(game.Value().FirstLine, game.Value().EndLine - game.Value().FirstLine),
                        number, game.Value().FirstLine);
}
