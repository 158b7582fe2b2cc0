#include "review_session.h"

#include "analysis/run_end.h"

#include "app_settings.h"

#include "analysis/analysis_run.h"
#include "analysis/deeper_look.h"
#include "annotations/annotation_rules.h"
#include "annotations/move_label.h"
#include "formats/html_report.h"
#include "formats/pgn_export.h"
#include "formats/saved_review.h"
#include "review/header_lines.h"
#include "review/move_memo.h"
#include "review/open_game.h"
#include "store/keep_review.h"
#include "util/file_write.h"
#include "util/number_format.h"
#include "util/text_decode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TReviewSession::TReviewSession(TEngineConfig engine, TReviewView& view, QObject* parent)
    : QObject(parent), view_(view), engineThread_(new TEngineThread(this)), queuedView_(view, *this),
      baseEngine_(engine)
{
    UseEngine(std::move(engine));
    state_.Settings.DecimalSeparator = LocaleDecimalSeparator();
    const TResult<TAnnotations> rules = LoadAnnotations(AnnotationSearchPaths(link_->Config().WorkingFolder));
    if (rules)
        state_.Settings.Annotations = rules.Value();
    else  // said once the window is up
        QMetaObject::invokeMethod(this, [this, error = rules.Error()] { view_.ShowMessage(error); }, Qt::QueuedConnection);
}

TReviewSession::~TReviewSession()
{
    // Destroyed during a run (a window destroyed without a close): the run is
    // cut short and its calls to the view are dropped; the engine ends in its own thread.
    Abort();
    engineThread_->RunNow([this] { link_.reset(); }, [this] { queuedView_.Detach(); });
    engineThread_->Finish();
}

void TReviewSession::UseEngine(TEngineConfig config)
{
    // The engine used so far ends in the thread it lives in.
    if (link_)
        engineThread_->RunNow([this] { link_.reset(); });
    link_ = std::make_unique<TEngineLink>(std::move(config));
}

void TReviewSession::UseProgram(const QString& program)
{
    TEngineConfig config = baseEngine_;
    if (!program.isEmpty())
        config.Program = program;
    if (config.Program == link_->Config().Program)
        return;
    UseEngine(config);
}

void TReviewSession::RenewAbortedEngine()
{
    if (!link_->Aborted())
        return;
    UseEngine(link_->Config());
}

void TReviewSession::CloseEngine()
{
    engineThread_->RunNow([this] { link_->Close(); });
}

int TReviewSession::AnalysedPlies() const
{
    // The tree belongs to the open game only while its kept searches do.
    const TTreeNode* moves = MovesBranch(state_.Result.Tree);
    const int shown = moves == nullptr ? 0 : int(moves->Children.size());
    return std::min(shown, int(state_.Result.Searches.size()));
}

QString TReviewSession::SuggestedPath(const QString& extension) const
{
    const QFileInfo game(state_.Document.Path);
    const QString number = state_.Document.Games.size() > 1 ? QStringLiteral("-%1").arg(state_.Document.GameNumber) : QString();
    return game.dir().filePath(game.completeBaseName() + number + extension);
}

void TReviewSession::Announce(bool rebuilt)
{
    // The next open dialog starts in the folder of the game file.
    if (!state_.Document.Path.isEmpty() && !state_.Document.GameFromText) {
        TAppSettings settings = LoadAppSettings();
        settings.LastFolder = QFileInfo(state_.Document.Path).absolutePath();
        SaveAppSettings(settings);
    }
    emit Opened(rebuilt);
}

bool TReviewSession::SaveReviewAs()
{
    if (Busy())
        return false;
    const QString path = AskSavePath(QCoreApplication::translate("MainWindow", "Сохранить анализ"), QCoreApplication::translate("MainWindow", "Анализы (*.ladyevid)"),
                                        state_.Document.GameFromText ? state_.Document.Path : SuggestedPath(QStringLiteral(".ladyevid")));
    if (path.isEmpty())
        return false;
    if (const TStatus saved = SaveReview(state_, path); !saved) {
        view_.ShowMessage(saved.Error());
        return false;
    }
    state_.Result.ReviewSaved = true;
    return true;
}

bool TReviewSession::SaveOutputAs(const QString& title, const QString& filter, const QString& extension, const QByteArray& bytes)
{
    const QString path = AskSavePath(title, filter, SuggestedPath(extension));
    if (path.isEmpty())
        return false;
    if (const TStatus saved = WriteOutput(path, bytes, ReviewComplete(state_)); !saved) {
        view_.ShowMessage(saved.Error());
        return false;
    }
    view_.ShowMessage(QCoreApplication::translate("MainWindow", "Записано: %1").arg(path));
    return true;
}

bool TReviewSession::SavePgnAs()
{
    if (Busy())
        return false;
    return SaveOutputAs(QCoreApplication::translate("MainWindow", "Сохранить PGN"), QCoreApplication::translate("MainWindow", "Партии PGN (*.pgn)"),
                        QStringLiteral("-annotated.pgn"), AnnotatedPgn(state_).toUtf8());
}

bool TReviewSession::SaveHtmlAs()
{
    if (Busy())
        return false;
    const QByteArray page = HtmlReport(state_, HeaderLines(state_.Document), AnalysedMemos(state_),
                                       ReviewComplete(state_) ? QStringLiteral("completed") : QStringLiteral("stopped"));
    return SaveOutputAs(QCoreApplication::translate("MainWindow", "Сохранить страницу"), QCoreApplication::translate("MainWindow", "Страницы HTML (*.html)"),
                        QStringLiteral(".html"), page);
}

TReviewSession::TAnswer TReviewSession::AskToKeepUnsaved()
{
    return AskUser(QCoreApplication::translate("MainWindow", "Анализ партии не сохранён. Сохранить его?"), TQuestion::SaveOrDiscard);
}

bool TReviewSession::KeepOrDropUnsaved(std::optional<TAnswer> answered)
{
    if (state_.Result.ReviewSaved || state_.Result.Searches.empty())
        return true;
    switch (answered ? *answered : AskToKeepUnsaved()) {
    case TAnswer::Yes: return SaveReviewAs();
    case TAnswer::No: return true;
    case TAnswer::Cancel: return false;
    }
    return false;
}

bool TReviewSession::Open(const QString& path)
{
    if (Busy())
        return false;
    if (IsSavedReview(path)) {
        if (!KeepOrDropUnsaved())
            return false;
        Rebuild(OpenSavedReview(state_, view_, path).Ok());
        return true;
    }
    // The file is read once: its games are offered, then the chosen one opened from the same lines.
    // A file that cannot be read as text (missing, binary, a folder) is
    // refused with the open game and its review left as they are.
    const TResult<TTextLines> lines = ReadTextLines(path);
    if (!lines) {
        view_.ShowMessage(lines.Error());
        return false;
    }
    if (!KeepOrDropUnsaved())
        return false;
    std::vector<TGameEntry> games = IndexGames(lines.Value());
    int number = 1;
    if (games.size() > 1) {
        NameOpenings(games, lines.Value(), OpeningsOf(state_, view_));
        number = AskGame(games, 1);
        if (number == 0)
            return false;
    }
    // A refused game has already been explained in a message box.
    static_cast<void>(OpenGame(state_, view_, path, lines.Value(), std::move(games), number));
    Announce(false);
    return true;
}

bool TReviewSession::ChooseAnotherGame()
{
    if (Busy() || state_.Document.Games.size() < 2)
        return false;
    const int number = AskGame(state_.Document.Games, state_.Document.GameNumber);
    if (number == 0 || !KeepOrDropUnsaved())
        return false;
    static_cast<void>(OpenGame(state_, view_, state_.Document.Path, number));
    Announce(false);
    return true;
}

bool TReviewSession::OpenText(const QStringList& text, const QString& shownAs)
{
    if (Busy() || !KeepOrDropUnsaved())
        return false;
    const bool opened = OpenGameText(state_, view_, shownAs, text, 1).Ok();
    Announce(false);
    return opened;
}

bool TReviewSession::OpenReview(const QByteArray& review, const QString& shownAs)
{
    if (Busy() || !KeepOrDropUnsaved())
        return false;
    const bool opened = OpenSavedReview(state_, view_, review, shownAs).Ok();
    Rebuild(opened);
    return opened;
}

void TReviewSession::Rebuild(bool opened)
{
    // A saved review is rebuilt at once from its searches, without the engine;
    // a rebuild that stops has said why, and the review keeps what it rebuilt.
    if (opened)
        static_cast<void>(RunAnalysis(state_, view_, *link_, TRunMode::Rebuild));
    Announce(opened);
}

bool TReviewSession::Analyse()
{
    if (Busy())
        return false;
    // An engine file that is not there is said before anything is asked or the review is cleared.
    if (const TStatus runnable = link_->CheckRunnable(); !runnable) {
        view_.ShowError(runnable.Failure());
        return false;
    }
    // A review stopped part way (or reopened so) may go on where it stopped.
    TRunMode mode = TRunMode::Fresh;
    const std::size_t kept = state_.Result.Searches.size();
    if (kept > 0 && kept < state_.Result.Moves.size()) {
        const TAnswer answer =
            AskUser(QCoreApplication::translate("MainWindow", "Анализ остановлен на ходе %1. Продолжить с него?\n«Нет» — начать анализ заново.")
                    .arg(HalfMoveName(*state_.Result.Moves[kept])),
                TQuestion::ContinueOrAfresh);
        if (answer == TAnswer::Cancel)
            return false;
        if (answer == TAnswer::Yes)
            mode = TRunMode::Continue;
    }
    if (mode == TRunMode::Fresh && !KeepOrDropUnsaved())
        return false;
    RenewAbortedEngine();
    // A run that ends early says why through the view.
    engineThread_->Start([this, mode] { lastEnd_ = RunEndOf(RunAnalysis(state_, queuedView_, *link_, mode)); },
                         [this] {
                             KeepInDatabase();
                             emit RunEnded();
                         });
    return true;
}

void TReviewSession::KeepInDatabase()
{
    const TAppSettings settings = LoadAppSettings();
    if (settings.NoDb)
        return;
    TResult<std::unique_ptr<TReviewDb>> db = TReviewDb::Open(ReviewDbPath(settings.DbPath));
    if (!db) {
        view_.ShowError(db.Failure());
        return;
    }
    // The analysed part of a game whose later move cannot be played is kept too.
    const bool unplayable = lastEnd_ == TRunEnd::NoMatch;
    if (const TResult<std::optional<TStoreOutcome>> kept =
            KeepReview(*db.Value(), state_, QFileInfo(link_->Config().Program).fileName(), unplayable);
        !kept)
        view_.ShowError(kept.Failure());
}

void TReviewSession::Stop()
{
    if (!Busy())
        return;
    if (looking_)
        lookStopped_ = true;  // a longer look: its search ends now, with what it found
    else if (state_.Run.Running && !state_.Run.StopRequested)
        RequestStop(state_);  // the run ends after the half-move under way
}

void TReviewSession::Abort()
{
    RequestStop(state_);
    link_->Abort();
}

void TReviewSession::LookDeeper(const TShownLine& tried, std::function<void(const QStringList&)> found,
                                std::function<void(std::optional<TMove*>)> done)
{
    if (Busy())
        return;
    RenewAbortedEngine();
    looking_ = true;
    lookStopped_ = false;
    auto look = std::make_shared<std::optional<TMove*>>();
    // Each deeper depth is shown in this object's thread, as the view's calls are.
    const TLookWatch watch{[this, found = std::move(found)](const QStringList& text) {
                               QMetaObject::invokeMethod(this, [found, text] { found(text); }, Qt::QueuedConnection);
                           },
                           [this] { return lookStopped_.load(); }};
    engineThread_->Start(
        [this, look, tried, watch] {
            const TResult<TMove*> valued = ::LookDeeper(*link_, state_, tried, state_.Result.Records,
                                                        [this](const QString& m) { queuedView_.ShowMessage(m); }, watch);
            if (valued)
                *look = valued.Value();
            else if (valued.Kind() != TErrorKind::Stopped)
                queuedView_.ShowError(valued.Failure());
        },
        [this, look, done = std::move(done)] {
            looking_ = false;
            done(*look);
        });
}
