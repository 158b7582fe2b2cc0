#include "batch.h"

#include "exit_codes.h"
#include "game_input.h"
#include "review_database.h"
#include "review_report.h"
#include "stop_signals.h"

#include "analysis/analysis_run.h"
#include "review/open_game.h"
#include "pgn/game_index.h"
#include "pgn/pgn_tags.h"
#include "formats/html_report.h"
#include "formats/pgn_export.h"
#include "util/file_write.h"
#include "util/text_decode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <QCoreApplication>

namespace {

// The games of the range whose 0-based index falls in the shard.
std::vector<const TGameEntry*> ChosenGames(const TCliOptions& options, const std::vector<TGameEntry>& games)
{
    // The pointers lead into the caller's vector, which must stay alive and unchanged while they
    // are used.
    std::vector<const TGameEntry*> chosen;
    const int last = options.LastGame == 0 ? int(games.size()) : std::min(options.LastGame, int(games.size()));
    // The shard counts from the start of the file, not of the range, so a game keeps its shard
    // whatever range is given. Games 3 to 8 with shard 1/3 have indexes 2 to 7, of which 4 and 7
    // leave remainder 1: games 5 and 8.
    for (int number = options.FirstGame; number <= last; ++number)
        if ((number - 1) % options.ShardCount == options.ShardIndex)
            chosen.push_back(&games[std::size_t(number - 1)]);
    return chosen;
}

void Progress(int done, std::size_t total, qint64 halfMoves, qint64 halfMovesLeft, qint64 elapsedMs)
{
    // Time per searched half-move so far, applied to those left: 60000 ms for 40 with 100 to go
    // gives 150 s, shown as 2 min 30 s. Before the first search there is no pace to divide by, and
    // 0 is shown.
    const qint64 leftS = halfMoves > 0 ? elapsedMs * halfMovesLeft / halfMoves / 1000 : 0;
    std::fputs(QCoreApplication::translate("Batch", "Партий: %1 из %2, полуходов: %3, осталось около %4 мин %5 с\n")
                   .arg(done)
                   .arg(total)
                   .arg(halfMoves)
                   .arg(leftS / 60)
                   .arg(leftS % 60)
                   .toUtf8()
                   .constData(),
               stderr);
}

// Game N's page beside the index: "review.html" has "review-N.html".
QString GamePagePath(const QString& index, int number)
{
    const QFileInfo info(index);
    return info.dir().filePath(QStringLiteral("%1-%2.html").arg(info.completeBaseName()).arg(number));
}

// The batch's pages: each game's written as it ends, then the index of them.
struct TBatchPages {
    QString Index;  // empty: no pages asked for
    std::vector<THtmlIndexEntry> Games;
    bool Failed = false;

    void Add(const TGameState& state, TCliView& view, TRunEnd end, const TGameEntry& game)
    {
        if (Index.isEmpty())
            return;
        const QString path = GamePagePath(Index, game.Number);
        if (const TStatus saved = WriteOutput(path, ReviewPage(state, end), end == TRunEnd::Completed); !saved) {
            view.ShowMessage(saved.Error());
            Failed = true;
            return;
        }
        THtmlIndexEntry entry{game.Number, PlayersLine(state.Document.Header.Players), ShownTags(game.Tags).Event, game.Result, QFileInfo(path).fileName(),
                              int(state.Result.Searches.size()), int(state.Result.Moves.size())};
        for (std::size_t side = 0; side < 2; ++side)
            entry.Accuracy[side] = state.Result.Accuracy[side].Accuracy;
        Games.push_back(entry);
    }

    void Finish(const TCliOptions& options, QChar decimalSeparator, TCliView& view)
    {
        if (Index.isEmpty())
            return;
        const QString name = options.GamePath == QLatin1String("-") ? QString() : QFileInfo(options.GamePath).fileName();
        if (const TStatus saved = WriteFileAtomically(Index, HtmlIndex(name, Games, decimalSeparator)); !saved) {
            view.ShowMessage(saved.Error());
            Failed = true;
        }
    }
};

// What became of one game of a batch.
enum class TGameOutcome {
    Reviewed,  // written: whole, or as far as a stop let it go
    Skipped,   // said why
    Untouched  // stopped before its first half-move: neither written nor counted
};

// Reviews one game of the file with a state of its own (its records go once
// its output is written), writes its results or says why it was skipped. A
// stop finishes the half-move under way and keeps the game so far, as a
// single game's review does.
// Where each reviewed game of a batch goes besides the report.
struct TBatchOutputs {
    QFileDevice* Pgn;  // none: no annotated PGN file
    TBatchPages& Pages;
    TCliDatabase& Database;
};

TGameOutcome ReviewOneGame(const TCliOptions& options, const TGameState& settings, TCliView& view, TEngineLink& link,
                           const QStringList& text, const TGameEntry& game, TBatchOutputs& outputs, qint64& halfMoves)
{
    TGameState state;
    state.Settings = settings.Settings;
    view.OnStop = [&state] { RequestStop(state); };
    view.HoldErrors = true;
    TStatus run = OpenGameText(state, view, options.GamePath, text, game.Number, game.FirstLine);
    if (run)
        run = RunAnalysis(state, view, link);
    view.HoldErrors = false;
    const TRunEnd end = RunEndOf(run);
    view.OnStop = nullptr;
    halfMoves += qint64(state.Result.Searches.size());
    const bool stopped = end == TRunEnd::Stopped && StopSignalled();
    if (stopped && state.Result.Searches.empty())
        return TGameOutcome::Untouched;
    if (!run && !stopped) {
        // What was analysed before a move that cannot be played is kept all the same.
        outputs.Database.Keep(state, view, QFileInfo(link.Config().Program).fileName(), end);
        // The game is named once, by this line, whether or not the reason is about it.
        const QString reason = run.Failure().Message.isEmpty() ? EndName(end) : run.Failure().Message;
        std::fputs(QCoreApplication::translate("Batch", "Партия %1 пропущена: %2\n")
                       .arg(game.Number)
                       .arg(WithoutControlCharacters(reason))
                       .toUtf8()
                       .constData(),
                   stderr);
        return TGameOutcome::Skipped;
    }
    const bool pgnToScreen = options.PgnOut == QLatin1String("-");
    const QByteArray annotated = AnnotatedPgn(state).toUtf8() + '\n';
    if (pgnToScreen)
        std::fputs(annotated.constData(), stdout);
    else if (outputs.Pgn != nullptr)
        outputs.Pgn->write(annotated);
    if (!pgnToScreen) {
        if (!options.Json)
            std::fputs(QCoreApplication::translate("Batch", "=== Партия %1 ===\n").arg(game.Number).toUtf8().constData(), stdout);
        std::fputs(ReviewReport(state, end, ReportFormOf(options), ColourWanted(ReportFormOf(options))).constData(), stdout);
    }
    std::fflush(stdout);
    outputs.Pages.Add(state, view, end, game);
    outputs.Database.Keep(state, view, QFileInfo(link.Config().Program).fileName(), end);
    return TGameOutcome::Reviewed;
}

// The batch's annotated PGN: the file --pgn names, open before the first
// game; none for "-" (standard output) or without --pgn.
TResult<std::shared_ptr<QFileDevice>> OpenBatchPgn(const TCliOptions& options)
{
    if (options.PgnOut.isEmpty() || options.PgnOut == QLatin1String("-"))
        return std::shared_ptr<QFileDevice>();
    return OpenOutput(options.PgnOut);
}

// What became of the chosen games.
struct TBatchTally {
    int Reviewed = 0;
    bool SomeSkipped = false;
};

// Reviews the chosen games in order, each from its own lines, until the last
// or a stop, with the progress after each.
TBatchTally ReviewChosen(const TCliOptions& options, const TGameState& settings, TCliView& view, TEngineLink& link,
                         const TTextLines& lines, const std::vector<const TGameEntry*>& chosen, TBatchOutputs& outputs)
{
    qint64 halfMovesLeft = 0;
    for (const TGameEntry* game : chosen)
        halfMovesLeft += game->HalfMoves;
    QElapsedTimer clock;
    clock.start();
    qint64 halfMoves = 0;
    int tried = 0;
    TBatchTally tally;
    for (const TGameEntry* game : chosen) {
        if (StopSignalled())
            break;
        const QStringList text = lines.Mid(game->FirstLine, game->EndLine - game->FirstLine);
        const TGameOutcome outcome = ReviewOneGame(options, settings, view, link, text, *game, outputs, halfMoves);
        tally.SomeSkipped = tally.SomeSkipped || outcome == TGameOutcome::Skipped;
        tally.Reviewed += outcome == TGameOutcome::Reviewed ? 1 : 0;
        ++tried;
        halfMovesLeft -= game->HalfMoves;
        Progress(tried, chosen.size(), halfMoves, halfMovesLeft, clock.elapsed());
    }
    return tally;
}

}  // namespace

int ReviewGames(const TCliOptions& options, const TGameState& settings, TCliView& view, TEngineLink& link)
{
    const TResult<TTextLines> read = ReadGameInput(options.GamePath);
    if (!read) {
        view.ShowMessage(read.Error());
        return kBadInput;
    }
    const TTextLines& lines = read.Value();
    const std::vector<TGameEntry> games = IndexGames(lines);
    if (options.FirstGame > int(games.size())) {
        view.ShowMessage(QCoreApplication::translate("Batch", "В файле партий: %1. Партии номер %2 в нём нет.").arg(games.size()).arg(options.FirstGame));
        return kBadInput;
    }
    const std::vector<const TGameEntry*> chosen = ChosenGames(options, games);
    const TResult<std::shared_ptr<QFileDevice>> opened = OpenBatchPgn(options);
    if (!opened) {
        view.ShowMessage(opened.Error());
        return kWriteFailed;
    }
    const std::shared_ptr<QFileDevice>& pgn = opened.Value();
    TBatchPages pages;
    pages.Index = options.HtmlOut;
    TCliDatabase database(options);
    TBatchOutputs outputs{pgn.get(), pages, database};
    const TBatchTally tally = ReviewChosen(options, settings, view, link, lines, chosen, outputs);
    pages.Finish(options, settings.Settings.DecimalSeparator, view);
    if (pgn)
        if (const TStatus finished = FinishOutput(*pgn); !finished) {
            view.ShowMessage(finished.Error());
            return kWriteFailed;
        }
    if (StopSignalled()) {
        std::fputs(QCoreApplication::translate("Batch", "Разбор остановлен: партий разобрано %1 из %2.\n")
                       .arg(tally.Reviewed)
                       .arg(chosen.size())
                       .toUtf8()
                       .constData(),
                   stderr);
        return database.ExitCode(kStopped, view);
    }
    if (pages.Failed)
        return database.ExitCode(kWriteFailed, view);
    return database.ExitCode(tally.SomeSkipped ? kSomeGamesFailed : kDone, view);
}
