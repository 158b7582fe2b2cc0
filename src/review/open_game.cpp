#include "review/open_game.h"

#include "pgn/game_index.h"
#include "pgn/game_line.h"
#include "pgn/opening_book.h"
#include "pgn/move_text.h"
#include "review/header_lines.h"
#include "util/text_decode.h"

#include <optional>
#include <QCoreApplication>

const char* const kNoPathMessage = QT_TRANSLATE_NOOP("GameFile", "Укажите путь к файлу с сыгранной партией в формате *.pgn");
const char* const kNoMovesMessage = QT_TRANSLATE_NOOP("GameFile", "В партии нет ни одного хода: анализировать нечего.");

TResult<TGameEntry> ChosenGame(const std::vector<TGameEntry>& games, int number)
{
    if (number >= 1 && std::size_t(number) <= games.size())
        return games[std::size_t(number - 1)];
    if (games.empty() && number == 1)
        return TGameEntry{};  // an empty file: an empty game, refused when a run starts
    return TError{QCoreApplication::translate("GameFile", "В файле партий: %1. Партии номер %2 в нём нет.").arg(games.size()).arg(number)};
}

namespace {

// Shows the reason to the user and hands it back to the caller.
TError Refuse(TReviewView& view, TError error)
{
    view.ShowError(error);
    return error;
}

bool IsChess960(const QString& variant)
{
    QString name = variant.toLower();
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('-'));
    return name == QLatin1String("chess960") || name == QLatin1String("fischerandom") ||
           name == QLatin1String("fischerrandom") || name == QLatin1String("960");
}

// Where a game starts: the standard position, or the position its FEN tag
// sets up, checked strictly. Chess960 is reviewed from its FEN; other
// variants than standard chess are refused.
TResult<TFenPosition> GameStart(const TGameTags& tags, int number)
{
    const QString variant = tags.Variant.trimmed();
    const bool chess960 = IsChess960(variant);
    // "From Position" is how some servers name standard chess from a set-up position.
    const bool standard = variant.isEmpty() || variant.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0 ||
                          variant.compare(QLatin1String("From Position"), Qt::CaseInsensitive) == 0;
    if (!standard && !chess960)
        return TError{QCoreApplication::translate("GameFile", "вариант шахмат «%1» не поддерживается, "
                                                          "разбираются обычные шахматы и шахматы Фишера (Chess960).")
                          .arg(variant),
                      TErrorKind::Input, number};
    if (chess960 && tags.Fen.trimmed().isEmpty())
        return TError{QCoreApplication::translate("GameFile", "у партии в шахматы Фишера нет начальной позиции (тега FEN)."),
                      TErrorKind::Input, number};
    TResult<TFenPosition> start = ParseFen(tags.Fen.trimmed().isEmpty() ? QString::fromLatin1(kStandardStartFen)
                                                                       : tags.Fen,
                                           chess960);
    if (!start)
        return TError{start.Failure().Message, TErrorKind::Input, number};
    return start;
}

// Takes the game's start into the state: the history starts from it, and the
// engine is given it when it is not the standard one.
void TakeStart(TGameState& state, const TFenPosition& start)
{
    state.Document.Start = start;
    state.Document.StartFen = start.Text == QLatin1String(kStandardStartFen) && !start.Chess960 ? QString() : start.Text;
    ResetHistory(state.Result.History, start.Board);
}

// The lines of a game; refused when a NUL byte stands in them (a stray one
// spoils its own game, not the file's others).
TResult<QStringList> GameTextOf(const TTextLines& lines, const TGameEntry& game, int number, bool fromText)
{
    QStringList text = lines.Mid(game.FirstLine, game.EndLine - game.FirstLine);
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k].contains(QChar(0)))
            return TError{QCoreApplication::translate("GameFile", "в её тексте нулевой байт (строка %1 %2), "
                                                              "а PGN — текстовый формат: партия повреждена и не читается.")
                              .arg(game.FirstLine + k + 1)
                              .arg(fromText ? QCoreApplication::translate("GameFile", "её текста") : QCoreApplication::translate("GameFile", "файла")),
                          TErrorKind::Input, number};
    return text;
}

// What the text area shows: the whole file, or only the chosen game when the
// file holds several.
QStringList EchoedLines(const TTextLines& lines, const std::vector<TGameEntry>& games, const TGameEntry& game)
{
    return games.size() > 1 ? lines.Mid(game.FirstLine, game.EndLine - game.FirstLine) : lines.ToList();
}

}  // namespace

const TOpeningBook& OpeningsOf(TGameState& state, TReviewView& view)
{
    if (!state.Document.Openings) {
        QString notice;
        state.Document.Openings = ProgramOpeningBook(notice);
        if (!notice.isEmpty())
            view.ShowMessage(notice);
    }
    return *state.Document.Openings;
}

namespace {

// Names the game's opening from its moves and shows it.
void ClassifyOpening(TGameState& state, TReviewView& view)
{
    // The classification's lines all start from the standard position.
    state.Document.Opening = state.Document.StartFen.isEmpty()
                        ? OpeningsOf(state, view).Classify(state.Document.Line)
                        : TOpeningClass{};
    view.SetOpeningLine(OpeningLineOf(state.Document));
}

// Forgets the open game and its review (tree, graph and records go with it).
void ForgetGame(TGameState& state, TReviewView& view, bool fromText)
{
    state.Document.Header = {};
    state.Document.Games.clear();
    state.Document.GameText.clear();
    state.Document.Tags.clear();
    state.Document.GameMoves = {};
    state.Document.Line = {};
    state.Document.Echo.clear();
    state.Document.KeptLines.clear();
    state.Document.GameFromText = fromText;
    state.Result.Searches.clear();
    state.Result.ReviewSaved = true;
    state.Result.Tree.Reset();
    state.Result.Moves.clear();
    state.Result.Records.Clear();
    state.Result.Summarised = false;
    view.ShowTree(state.Result.Tree);
    state.Document.Opening = {};
    view.SetOpeningLine(QString());
}

// A text with no tag and no move on the board is not a game at all: why,
// said at open rather than after the engine has been started; empty for a game.
QString NotAGame(const TGameState& state, int gameNumber)
{
    if (!state.Document.Line.Coords.isEmpty() || state.Document.GameMoves.Moves.empty() || !state.Document.Tags.empty())
        return {};
    return QCoreApplication::translate("GameFile", "Партия %1 не похожа на партию в формате PGN: в ней нет "
                                       "тегов, а «%2» — не ход.")
        .arg(gameNumber)
        .arg(state.Document.GameMoves.Moves.front().San);
}

// Opens game `gameNumber` of the lines, whose games are `games` (indexed
// here when not given); `fromText` when the lines are the one game's own (a
// saved review's, a batch's), numbered as in its file. What runs need is
// kept: the game's text and moves, what the text area shows, and why the game
// cannot be reviewed, when it cannot.
TStatus OpenGameOf(TGameState& state, TReviewView& view, const TResult<TTextLines>& read, int gameNumber,
                   bool fromText, std::optional<std::vector<TGameEntry>> indexed = std::nullopt)
{
    ForgetGame(state, view, fromText);
    const auto refuse = [&state, &view](const TError& reason) {
        state.Document.Refused = reason;
        return Refuse(view, reason);
    };
    if (!read)
        return refuse(read.Failure());
    const TTextLines& lines = read.Value();
    const bool named = indexed.has_value();
    std::vector<TGameEntry> games = named ? std::move(*indexed) : IndexGames(lines);
    const TResult<TGameEntry> chosen = ChosenGame(games, fromText ? 1 : gameNumber);
    if (!chosen)
        return refuse(chosen.Failure());
    state.Document.GameNumber = gameNumber;
    const TResult<QStringList> text = GameTextOf(lines, chosen.Value(), gameNumber, fromText);
    if (!text)
        return refuse(text.Failure());
    state.Document.GameText = text.Value();
    state.Document.Tags = ReadTagPairs(state.Document.GameText);
    // Read from the file's lines: a comment left open is told up to where the next game starts.
    state.Document.GameMoves = ReadGameMoveText(lines, chosen.Value().FirstLine, fromText ? state.Document.TextFirstLine : 0);
    state.Document.Echo = EchoedLines(lines, games, chosen.Value());
    view.SetMemo(state.Document.Echo);
    if (!fromText) {
        if (games.size() > 1 && !named)
            NameOpenings(games, lines, OpeningsOf(state, view));
        state.Document.Games = std::move(games);
    }
    const TGameTags& tags = chosen.Value().Tags;
    state.Document.Header = tags;
    const TResult<TFenPosition> start = GameStart(tags, gameNumber);
    // A start that cannot be used leaves the standard one on the board.
    TakeStart(state, start ? start.Value() : ParseFen(QString::fromLatin1(kStandardStartFen)).Value());
    state.Document.Line = ResolveGameLine(state.Document.GameMoves.Moves, state.Document.Start);
    view.DrawBoard(state.Result.History.Last());
    view.SetPlayersLine(PlayersLine(state.Document.Header.Players));
    view.SetEventLine(EventLine(tags));
    if (!start)
        return refuse(start.Failure());
    if (const QString notAGame = NotAGame(state, gameNumber); !notAGame.isEmpty())
        return refuse(TError{notAGame});
    state.Document.Refused.reset();
    ClassifyOpening(state, view);
    return Success();
}

}  // namespace

TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path, int gameNumber)
{
    if (state.Run.Running)
        return TError{QCoreApplication::translate("GameFile", "Идёт анализ.")};
    state.Document.Path = path;
    view.SetPath(path);
    return OpenGameOf(state, view, ReadTextLines(path), gameNumber, false);
}

TStatus OpenGame(TGameState& state, TReviewView& view, const QString& path, const TTextLines& lines,
                 std::vector<TGameEntry> games, int gameNumber)
{
    if (state.Run.Running)
        return TError{QCoreApplication::translate("GameFile", "Идёт анализ.")};
    state.Document.Path = path;
    view.SetPath(path);
    return OpenGameOf(state, view, lines, gameNumber, false, std::move(games));
}

TStatus OpenGameText(TGameState& state, TReviewView& view, const QString& path, const QStringList& gameText,
                     int gameNumber, int firstLine)
{
    state.Document.TextFirstLine = firstLine;
    if (state.Run.Running)
        return TError{QCoreApplication::translate("GameFile", "Идёт анализ.")};
    state.Document.Path = path;
    view.SetPath(path);
    return OpenGameOf(state, view, TTextLines(gameText.join(QLatin1Char('\n'))), gameNumber, true);
}

TStatus ReadGameMoves(TGameState& state, TReviewView& view)
{
    if (state.Document.Path.isEmpty())
        return Refuse(view, TError{QCoreApplication::translate("GameFile", kNoPathMessage)});
    state.Result.Moves.clear();
    state.Result.Records.Clear();
    // The tree's nodes point at the records just released.
    state.Result.Tree.Reset();
    state.Result.Summarised = false;
    // The game as it was read when opened: a run never reads the file again.
    if (state.Document.Refused)
        return Refuse(view, *state.Document.Refused);
    view.SetMemo(state.Document.Echo);
    ResetHistory(state.Result.History, state.Document.Start.Board);
    if (!state.Document.Start.DroppedCastling.isEmpty())
        view.ShowMessage(QCoreApplication::translate("GameFile", "Партия %1: права на рокировку «%2» из тега FEN не подходят к расстановке "
                                        "(король или ладья не на своём поле) и не учитываются.")
                             .arg(state.Document.GameNumber)
                             .arg(state.Document.Start.DroppedCastling));
    const TGameMoveText& game = state.Document.GameMoves;
    if (!game.Error.isEmpty())
        return Refuse(view, TError{game.Error, TErrorKind::Input, state.Document.GameNumber});
    if (game.Moves.empty())
        return Refuse(view, TError{QCoreApplication::translate("GameFile", kNoMovesMessage)});
    // A side that passes leaves a position no game reaches: there is no move
    // to judge, and the engine's view of what follows means nothing.
    const int first = state.Document.Start.SideToMove;
    for (std::size_t n = 0; n < game.Moves.size(); ++n)
        if (game.Moves[n].San == QLatin1String(kNullMove)) {
            const std::size_t k = n + std::size_t(first);
            return Refuse(view, TError{QCoreApplication::translate("GameFile", "ход %1%2 — нулевой ход (пропуск хода). Партии с нулевыми "
                                                                              "ходами в основной линии не разбираются; в вариантах они не мешают.")
                                           .arg(std::size_t(state.Document.Start.MoveNumber) + k / 2)
                                           .arg(k % 2 == 0 ? QStringLiteral(".") : QStringLiteral("...")),
                                       TErrorKind::Input, state.Document.GameNumber});
        }
    // Numbers and sides count on from the start position's move number and side.
    for (std::size_t n = 0; n < game.Moves.size(); ++n) {
        TMove* move = state.Result.Records.New();
        const std::size_t k = n + std::size_t(first);
        move->MoveNo = uint16_t(std::size_t(state.Document.Start.MoveNumber) + k / 2);
        move->Side = uint8_t(k % 2);
        move->San = game.Moves[n].San;
        move->Book = int(n) < state.Document.Opening.BookPlies;
        state.Result.Moves.push_back(move);
    }
    return Success();
}
