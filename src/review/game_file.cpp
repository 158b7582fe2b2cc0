#include "review/game_file.h"

#include "chess/board_view.h"
#include "review/move_text.h"
#include "util/text_decode.h"

const char* const kNoPathMessage = "Укажите путь к файлу с сыгранной партией в формате *.pgn";
const char* const kSetUpNotSupportedMessage =
    "Партия начинается не с исходной позиции (тег FEN). Такие партии не поддерживаются.";

namespace {

QStringList FirstGameLines(const QStringList& lines)
{
    return lines.mid(0, ReadFirstGame(lines).EndLine);
}

// Shows the reason to the user and hands it back to the caller.
TError Refuse(TReviewView& view, const QString& message)
{
    view.ShowMessage(message);
    return TError{message};
}

}  // namespace

TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path)
{
    if (state.Analyzing || state.Running)
        return TError{QStringLiteral("Идёт анализ.")};
    state.Path = path;
    view.SetPath(path);
    state.Players = DefaultPlayers();

    const TResult<QStringList> read = ReadTextLines(path);
    if (!read)
        return Refuse(view, read.Error());
    const QStringList& lines = read.Value();
    view.SetMemo(lines);
    const TGameTags tags = ReadTags(FirstGameLines(lines));
    state.Players = tags.Players;
    ResetHistory(state.History);
    view.DrawBoard(ShowBoard(state.History.Current()));
    view.SetPlayersLine(PlayersLine(state.Players));
    view.SetEventLine(EventLine(tags));
    if (StartsFromSetUpPosition(tags))
        return Refuse(view, QString::fromUtf8(kSetUpNotSupportedMessage));
    return Success();
}

TStatus ReadGameMoves(TGameState& state, TReviewView& view)
{
    if (state.Path.isEmpty())
        return Refuse(view, QString::fromUtf8(kNoPathMessage));
    ResetHistory(state.History);
    state.Moves.clear();
    state.Records.Clear();
    // The tree's nodes point at the records just released.
    state.Tree.Reset();

    const TResult<QStringList> read = ReadTextLines(state.Path);
    if (!read)
        return Refuse(view, read.Error());
    const QStringList& lines = read.Value();
    view.SetMemo(lines);
    const TFirstGame game = ReadFirstGame(lines);
    if (StartsFromSetUpPosition(ReadTags(lines.mid(0, game.EndLine))))
        return Refuse(view, QString::fromUtf8(kSetUpNotSupportedMessage));
    for (const TMoveText& text : game.Moves) {
        TMove* move = state.Records.New();
        move->MoveNo = text.MoveNo;
        move->Side = text.Side;
        move->San = text.San;
        state.Moves.push_back(move);
    }
    return Success();
}
