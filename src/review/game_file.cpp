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

}  // namespace

void OpenGame(TGameState& state, TReviewView& view, const QString& path)
{
    if (state.Analyzing || state.Running)
        return;
    state.Path = path;
    view.SetPath(path);
    state.Players = DefaultPlayers();

    QStringList lines;
    QString error;
    if (!ReadTextLines(path, lines, error)) {
        view.ShowMessage(error);
        return;
    }
    view.SetMemo(lines);
    const TGameTags tags = ReadTags(FirstGameLines(lines));
    state.Players = tags.Players;
    ResetHistory(state.History);
    view.DrawBoard(ShowBoard(state.History.Current()));
    view.SetPlayersLine(PlayersLine(state.Players));
    view.SetEventLine(EventLine(tags));
    if (StartsFromSetUpPosition(tags))
        view.ShowMessage(QString::fromUtf8(kSetUpNotSupportedMessage));
}

bool ReadGameMoves(TGameState& state, TReviewView& view)
{
    if (state.Path.isEmpty()) {
        view.ShowMessage(QString::fromUtf8(kNoPathMessage));
        return false;
    }
    ResetHistory(state.History);
    state.Moves.clear();
    state.Records.Clear();

    QStringList lines;
    QString error;
    if (!ReadTextLines(state.Path, lines, error)) {
        view.ShowMessage(error);
        return false;
    }
    view.SetMemo(lines);
    const TFirstGame game = ReadFirstGame(lines);
    if (StartsFromSetUpPosition(ReadTags(lines.mid(0, game.EndLine)))) {
        view.ShowMessage(QString::fromUtf8(kSetUpNotSupportedMessage));
        return false;
    }
    for (const TMoveText& text : game.Moves) {
        TMove* move = state.Records.New();
        move->MoveNo = text.MoveNo;
        move->Side = text.Side;
        move->San = text.San;
        state.Moves.push_back(move);
    }
    return true;
}
