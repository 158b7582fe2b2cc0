/*
 * Loads a PGN file for display and later turns its chosen game into the move records that a run
 * works through. OpenGame fills the window and stores the path and game number; ReadGameMoves
 * relies on both, but reads and indexes the file again instead of reusing the earlier result.
 * Except when a run blocks opening, each failure is both shown to the user and returned.
 */
#include "review/game_file.h"

#include "chess/board_view.h"
#include "review/game_index.h"
#include "review/move_text.h"
#include "util/text_decode.h"

const char* const kNoPathMessage = "Укажите путь к файлу с сыгранной партией в формате *.pgn";
const char* const kNoMovesMessage = "В партии нет ни одного хода: анализировать нечего.";
const char* const kSetUpNotSupportedMessage =
    "Партия начинается не с исходной позиции (тег FEN). Такие партии не поддерживаются.";

namespace {

// Shows the reason to the user and hands it back to the caller.
TError Refuse(TReviewView& view, const QString& message)
{
    view.ShowMessage(message);
    return TError{message};
}

// The chosen game of the file, or why there is none.
TResult<TGameEntry> ChosenGame(const std::vector<TGameEntry>& games, int number)
{
    // Numbers count from 1. Without the first test, 0 would pass the second one and index with
    // size_t(-1).
    if (number >= 1 && std::size_t(number) <= games.size())
        return games[std::size_t(number - 1)];
    if (games.empty() && number == 1)
        return TGameEntry{};  // an empty file: an empty game, refused when a run starts
    return TError{QStringLiteral("В файле партий: %1. Партии номер %2 в нём нет.").arg(games.size()).arg(number)};
}

// What the text area shows: the whole file, or only the chosen game when the
// file holds several.
QStringList EchoedLines(const QStringList& lines, const std::vector<TGameEntry>& games, const TGameEntry& game)
{
    // EndLine is exclusive: a game with FirstLine 10 and EndLine 25 gives 15 lines, 10 to 24.
    return games.size() > 1 ? lines.mid(game.FirstLine, game.EndLine - game.FirstLine) : lines;
}

}  // namespace

TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path, int gameNumber)
{
    // Both flags are needed: RequestStop clears Analyzing at once, while Running stays set until
    // the half-move under way has finished.
    if (state.Analyzing || state.Running)
        return TError{QStringLiteral("Идёт анализ.")};
    // From here on the state changes even if opening fails: an unreadable file leaves the new
    // path, default players and no games.
    state.Path = path;
    view.SetPath(path);
    state.Players = DefaultPlayers();
    state.Games.clear();

    const TResult<QStringList> read = ReadTextLines(path);
    if (!read)
        return Refuse(view, read.Error());
    const QStringList& lines = read.Value();
    state.Games = IndexGames(lines);
    const TResult<TGameEntry> chosen = ChosenGame(state.Games, gameNumber);
    if (!chosen)
        return Refuse(view, chosen.Error());
    state.GameNumber = gameNumber;
    view.SetMemo(EchoedLines(lines, state.Games, chosen.Value()));
    const TGameTags& tags = chosen.Value().Tags;
    state.Players = tags.Players;
    ResetHistory(state.History);
    view.DrawBoard(ShowBoard(state.History.Current()));
    view.SetPlayersLine(PlayersLine(state.Players));
    view.SetEventLine(EventLine(tags));
    // Tested last, so a refused game still has its text, players and event on view.
    if (StartsFromSetUpPosition(tags))
        return Refuse(view, QString::fromUtf8(kSetUpNotSupportedMessage));
    return Success();
}

TStatus ReadGameMoves(TGameState& state, TReviewView& view)
{
    if (state.Path.isEmpty())
        return Refuse(view, QString::fromUtf8(kNoPathMessage));
    // Cleared before the file is read, so a failure below leaves no moves of an earlier game.
    // Moves holds plain pointers into Records, so the two must be emptied together.
    ResetHistory(state.History);
    state.Moves.clear();
    state.Records.Clear();
    // The tree's nodes point at the records just released.
    state.Tree.Reset();

    const TResult<QStringList> read = ReadTextLines(state.Path);
    if (!read)
        return Refuse(view, read.Error());
    const QStringList& lines = read.Value();
    const std::vector<TGameEntry> games = IndexGames(lines);
    const TResult<TGameEntry> chosen = ChosenGame(games, state.GameNumber);
    if (!chosen)
        return Refuse(view, chosen.Error());
    view.SetMemo(EchoedLines(lines, games, chosen.Value()));
    if (StartsFromSetUpPosition(chosen.Value().Tags))
        return Refuse(view, QString::fromUtf8(kSetUpNotSupportedMessage));
    const TFirstGame game = ReadFirstGame(lines, chosen.Value().FirstLine);
    if (!game.Error.isEmpty())
        return Refuse(view, QStringLiteral("Партия %1: %2").arg(state.GameNumber).arg(game.Error));
    if (game.Moves.empty())
        return Refuse(view, QString::fromUtf8(kNoMovesMessage));
    // Only number, side and notation are set here; the search fills in Coord and the candidates.
    // The order matters, since a run addresses half-moves by their index in Moves.
    for (const TMoveText& text : game.Moves) {
        TMove* move = state.Records.New();
        move->MoveNo = text.MoveNo;
        move->Side = text.Side;
        move->San = text.San;
        state.Moves.push_back(move);
    }
    return Success();
}
