// ladyevid-cli GAME.pgn: the same review without a window. Prints the
// players and event lines, the result tree, then for every analysed move its
// label and commentary (or all of it as JSON); or several games of a file.
#include "batch.h"
#include "cli_options.h"
#include "cli_view.h"
#include "exit_codes.h"
#include "game_input.h"
#include "formats/json_report.h"
#include "output_files.h"
#include "fetch_command.h"
#include "review_database.h"
#include "review_report.h"
#include "stop_signals.h"

#include "annotations/annotation_rules.h"
#include "analysis/analysis_run.h"
#include "review/open_game.h"
#include "pgn/game_index.h"
#include "pgn/opening_book.h"
#include "formats/pgn_export.h"
#include "formats/saved_review.h"
#include "util/file_write.h"
#include "util/language.h"
#include "util/number_format.h"
#include "util/text_decode.h"
#include "util/licence.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <optional>

namespace {

void Print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
}

// --list-games: the file's index, as text lines or one JSON document.
int ListGames(const TCliOptions& options, TCliView& view)
{
    const TResult<TTextLines> lines = ReadGameInput(options.GamePath);
    if (!lines) {
        view.ShowMessage(lines.Error());
        return kBadInput;
    }
    const std::vector<TGameEntry> games = IndexGames(lines.Value());
    if (options.Json)
        std::fputs(GameListJson(games).constData(), stdout);
    else
        for (const QString& line : GameListLines(games))
            Print(WithoutControlCharacters(line) + QLatin1Char('\n'));
    return kDone;
}

// The engine the options name (or the one found) and its transcript; nothing,
// with `failure` set, when there is none or the transcript cannot be opened.
// Rebuilding a saved review needs no engine.
// The engine to start. A path given relative is the user's, from the current
// folder (the engine still runs in the program's folder); a bare name is
// looked up on PATH when the engine starts.
QString EngineProgram(const TCliOptions& options, const QString& programFolder)
{
    return FindEngine(options.EnginePath.contains(QLatin1Char('/')) ? QFileInfo(options.EnginePath).absoluteFilePath()
                                                                    : options.EnginePath,
                      programFolder);
}

TResult<TEngineConfig> EngineConfigOf(const TCliOptions& options, const QString& programFolder, TRunMode mode)
{
    TEngineConfig engine;
    engine.Program = EngineProgram(options, programFolder);
    engine.WorkingFolder = programFolder;
    if (engine.Program.isEmpty() && mode != TRunMode::Rebuild)
        return TError{QCoreApplication::translate("EngineLink", kEngineConnectFailed), TErrorKind::Engine};
    if (!options.EngineLog.isEmpty()) {
        auto transcript = TEngineTranscript::Open(options.EngineLog);
        if (!transcript)
            return transcript.Failure();
        engine.Transcript = transcript.Value();
    }
    return engine;
}

// The exit code once the transcript is judged: a transcript that could not be
// written whole is said, and a review that went well ends with the code of an
// output not written.
int TranscriptWhole(const TEngineConfig& engine, TCliView& view, int code)
{
    const QString failure = engine.Transcript ? engine.Transcript->Failure() : QString();
    if (failure.isEmpty())
        return code;
    view.ShowMessage(failure);
    return code == kDone ? kWriteFailed : code;
}

// Writes what the options ask for and the report; the exit code of the review.
int WriteResults(const TCliOptions& options, const TGameState& state, TCliView& view, TRunEnd end)
{
    // What was analysed is kept even when the run ended early, but never in
    // place of a file that holds more.
    bool written = true;
    const bool completed = end == TRunEnd::Completed;
    if (!options.SaveReviewPath.isEmpty())
        if (const TStatus saved = WriteOutput(options.SaveReviewPath, SavedReviewBytes(state), completed); !saved) {
            view.ShowMessage(saved.Error());
            written = false;
        }
    if (!options.HtmlOut.isEmpty())
        if (const TStatus saved = WriteOutput(options.HtmlOut, ReviewPage(state, end), completed); !saved) {
            view.ShowMessage(saved.Error());
            written = false;
        }
    const bool pgnToScreen = options.PgnOut == QLatin1String("-");
    if (pgnToScreen)
        Print(AnnotatedPgn(state));
    else if (!options.PgnOut.isEmpty())
        if (const TStatus saved = WriteOutput(options.PgnOut, AnnotatedPgn(state).toUtf8(), completed); !saved) {
            view.ShowMessage(saved.Error());
            written = false;
        }

    // With "--pgn -" the PGN took standard output instead of the report.
    if (!pgnToScreen)
        std::fputs(ReviewReport(state, end, ReportFormOf(options), ColourWanted(ReportFormOf(options))).constData(), stdout);

    // A run that failed says so by its own code; a file it kept is no further failure.
    return completed && !written ? kWriteFailed : ExitCode(end);
}

// The decimal separator, the rules of the commentary and a check of the
// outputs against the inputs; fails when the review cannot go on.
TStatus PrepareReview(const TCliOptions& options, const QString& programFolder, TGameState& state, TCliView& view)
{
    state.Settings.SearchMs = options.SearchMs;
    // JSON is for programs: its texts do not follow the locale unless asked to.
    state.Settings.DecimalSeparator = !options.DecimalSeparator.isNull() ? options.DecimalSeparator
                             : options.Json                     ? QLatin1Char('.')
                                                                : LocaleDecimalSeparator();
    const QStringList rulesPaths =
        options.Annotations.isEmpty() ? AnnotationSearchPaths(programFolder) : QStringList{options.Annotations};
    // The engine and the classification are read too: an output never replaces them.
    QString engine = EngineProgram(options, programFolder);
    if (!engine.contains(QLatin1Char('/')))
        engine = QStandardPaths::findExecutable(engine);
    const QStringList inputs =
        rulesPaths + QStringList{options.GamePath, options.OpenReviewPath, engine, OpeningBookPath()} + DatabaseFiles(options);
    if (const TStatus outputs = CheckOutputs(options, inputs); !outputs)
        return outputs.Failure();
    // An output that cannot be written is said before the run, not after it.
    if (const TStatus places = CheckOutputPlaces(options); !places)
        return places.Failure();
    const TResult<TAnnotations> rules = LoadAnnotations(rulesPaths);
    if (rules)
        state.Settings.Annotations = rules.Value();
    else if (!options.Annotations.isEmpty())  // asked for by name and not read: the commentary would be blank
        return rules.Failure();
    else
        view.ShowError(rules.Failure());
    return Success();
}

// Reviews the one open game and writes what the options ask for; the exit code.
int ReviewTheGame(const TCliOptions& options, TGameState& state, TCliView& view, TEngineLink& link, TRunMode mode)
{
    view.OnStop = [&state] { RequestStop(state); };
    const TRunEnd end = RunEndOf(RunAnalysis(state, view, link, mode));
    link.Close();
    TCliDatabase database(options);
    database.Keep(state, view, QFileInfo(link.Config().Program).fileName(), end);
    if (end == TRunEnd::NotStarted)
        return kBadInput;
    if (end == TRunEnd::Stopped && mode == TRunMode::Rebuild)
        view.ShowMessage(QCoreApplication::translate("Main", "Сохранённый анализ неполон: в нём %1 из %2 полуходов партии "
                                        "(--continue доанализирует остальные).")
                             .arg(state.Result.Searches.size())
                             .arg(state.Result.Moves.size()));
    return database.ExitCode(TranscriptWhole(link.Config(), view, WriteResults(options, state, view, end)), view);
}

// The run's settings from the command line; a saved review keeps those of its run, but for the engines at once.
void UseRunSettings(const TCliOptions& options, bool fromReview, TReviewSettings& settings)
{
    if (!fromReview) {
        settings.SearchNodes = options.Nodes;
        settings.Scheme = options.Scheme;
        settings.Engine = options.Engine;
    }
    settings.Jobs = options.Jobs > 0 ? options.Jobs : std::max(1, QThread::idealThreadCount());
}

// Fetches the games --fetch asks for; with --all-games, writes the new ones
// to `games` and makes it the file to review. The exit code when that is all.
std::optional<int> FetchFirst(TCliOptions& options, QTemporaryFile& games, int& fetchCode)
{
    TCliView view;
    QStringList fetched;
    fetchCode = FetchCommand(options, view, fetched);
    if (!options.Batch || fetched.isEmpty())
        return fetchCode;
    if (!games.open() || games.write((fetched.join(QStringLiteral("\n\n")) + QStringLiteral("\n")).toUtf8()) < 0 || !games.flush()) {
        view.ShowError(TError{QCoreApplication::translate("Main", "Не удалось записать временный файл: %1.").arg(games.errorString()),
                              TErrorKind::File});
        return int(kWriteFailed);
    }
    options.GamePath = games.fileName();
    return std::nullopt;
}

int Review()
{
    const TResult<TCliOptions> parsed = ParseCliOptions(QCoreApplication::arguments());
    if (!parsed) {
        std::fprintf(stderr, "%s\n%s\n", parsed.Error().toUtf8().constData(), CliUsage().toUtf8().constData());
        return kBadInput;
    }
    TCliOptions options = parsed.Value();
    if (options.Help) {
        Print(CliUsage() + QLatin1Char('\n'));
        return kDone;
    }
    // Games from the sites; with --all-games, the new ones are then reviewed as a batch.
    QTemporaryFile fetchedGames(QDir::tempPath() + QStringLiteral("/ladyevid-fetched-XXXXXX.pgn"));
    int fetchCode = kDone;
    if (!options.Fetch.isEmpty())
        if (const std::optional<int> done = FetchFirst(options, fetchedGames, fetchCode))
            return *done;
    if (options.DatabaseWork()) {
        TCliView view;
        return DatabaseCommand(options, view);
    }
    const QString programFolder = QCoreApplication::applicationDirPath();

    TCliView view;
    TGameState state;
    if (const TStatus prepared = PrepareReview(options, programFolder, state, view); !prepared) {
        view.ShowError(prepared.Failure());
        return ExitCodeOf(prepared.Kind());
    }

    if (options.ListGames)
        return ListGames(options, view);

    // Opening has said why when the file cannot be read or is not supported.
    // A saved review brings the settings of its run.
    const bool fromReview = !options.OpenReviewPath.isEmpty();
    if (!options.Batch && (fromReview ? !OpenSavedReview(state, view, options.OpenReviewPath)
                                      : !OpenGameInput(state, view, options.GamePath, options.Game)))
        return kBadInput;
    UseRunSettings(options, fromReview, state.Settings);
    const TRunMode mode = !fromReview ? TRunMode::Fresh : options.Continue ? TRunMode::Continue : TRunMode::Rebuild;

    const TResult<TEngineConfig> configured = EngineConfigOf(options, programFolder, mode);
    if (!configured) {
        view.ShowError(configured.Failure());
        return ExitCodeOf(configured.Kind());
    }
    const TEngineConfig& engine = configured.Value();
    TEngineLink link(engine);
    CatchStopSignals();
    if (options.Batch) {
        const int code = ReviewGames(options, state, view, link);
        link.Close();
        const int reviewed = TranscriptWhole(engine, view, code);
        return reviewed != kDone ? reviewed : fetchCode;
    }
    return ReviewTheGame(options, state, view, link, mode);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (QCoreApplication::arguments().contains(QStringLiteral("--version"))) {
        std::printf("ladyevid-cli %s\n%s", LADYEVID_VERSION, kLicenceNotice);
        return kDone;
    }
    const TResult<TLanguage> language = ChooseLanguage(LanguageArgument(QCoreApplication::arguments()));
    if (!language) {
        std::fprintf(stderr, "%s\n", language.Error().toUtf8().constData());
        return kBadInput;
    }
    if (const QString notice = UseLanguage(language.Value()); !notice.isEmpty())
        std::fprintf(stderr, "%s\n", notice.toUtf8().constData());
    try {
        return Review();
    } catch (const std::exception& error) {
        // Nothing is expected to get here (out of memory, a broken invariant):
        // say so instead of dying without a word.
        std::fprintf(stderr, "%s\n", QCoreApplication::translate("Main", "Внутренняя ошибка: %1").arg(QString::fromUtf8(error.what())).toUtf8().constData());
        return kInternalError;
    }
}
