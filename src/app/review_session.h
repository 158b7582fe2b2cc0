#pragma once
// The open review without its widgets: a game or a saved review opened, the
// game chosen of a file, the run (fresh or continued) and the longer look in
// the engine's own thread, the question before an unsaved review is lost,
// and the saves. The window is its view and answers its questions.
#include "analysis/run_end.h"
#include "engine/engine_link.h"
#include "engine_thread.h"
#include "pgn/game_index.h"
#include "queued_view.h"
#include "review/game_state.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class TReviewSession : public QObject {
    Q_OBJECT

public:
    enum class TQuestion { SaveOrDiscard, ContinueOrAfresh };
    enum class TAnswer { Yes, No, Cancel };  // Yes: save, or continue; No: discard, or start afresh

    // `view` lives in this object's thread; the run speaks to it from the engine's.
    TReviewSession(TEngineConfig engine, TReviewView& view, QObject* parent = nullptr);
    ~TReviewSession() override;

    // The user's answers: a question, the file to save to (given a title, a
    // filter and a suggested path; empty: cancelled), the game of a file
    // (given its games and the current one; 0: none).
    std::function<TAnswer(const QString& question, TQuestion kind)> AskUser;
    std::function<QString(const QString& title, const QString& filter, const QString& suggested)> AskSavePath;
    std::function<int(const std::vector<TGameEntry>& games, int current)> AskGame;

    // While Busy, the review belongs to the engine's thread: read it only in a view's call.
    TGameState& State() { return state_; }
    const TGameState& State() const { return state_; }
    TEngineLink& Engine() { return *link_; }
    // A run or a longer look is under way.
    bool Busy() const { return engineThread_->Busy(); }
    // The half-moves of the open game the review holds.
    int AnalysedPlies() const;

    // A game file (a file of several games asks which) or a saved review,
    // rebuilt at once without the engine. False when nothing new was opened.
    bool Open(const QString& path);
    // Another game of the open file; false when none was chosen.
    bool ChooseAnotherGame();
    // Opens a game from its text (a game the review database kept), shown
    // under `shownAs`, after asking about an unsaved review; false when not opened.
    bool OpenText(const QStringList& text, const QString& shownAs);
    // Opens a saved review from its bytes (a review the database kept),
    // shown under `shownAs`, and rebuilds it at once without the engine.
    bool OpenReview(const QByteArray& review, const QString& shownAs);
    // Starts a run, asking first whether a stopped one goes on and whether an
    // unsaved review may go; false when none was started. RunEnded follows.
    bool Analyse();
    // The run ends after the half-move under way; a longer look ends at once.
    void Stop();
    // The run, or the longer look, ends at once and the engine is left; for a closing window.
    void Abort();
    // The engine searches the position after the last move of `tried` (a
    // line from a position of the game), longer than a run does; `found` gets the look's text at
    // each deeper depth, `done` the move valued (none when the engine failed,
    // and said why). Stop ends the search with what it found by then.
    void LookDeeper(const TShownLine& tried, std::function<void(const QStringList&)> found,
                    std::function<void(std::optional<TMove*>)> done);

    // The save actions: false when nothing was written (cancelled or failed, and said why).
    bool SaveReviewAs();
    bool SavePgnAs();
    bool SaveHtmlAs();
    // The question before an unsaved review is lost: save it, drop it, or keep it as it is.
    TAnswer AskToKeepUnsaved();
    // True when no unsaved review would be lost: none, saved now, or dropped
    // by the user's choice (`answered`: the answer given already, during a run).
    bool KeepOrDropUnsaved(std::optional<TAnswer> answered = std::nullopt);

    // The program of the settings (empty: the one given at start); another program ends the engine running.
    void UseProgram(const QString& program);
    // Ends the engine; the window is closing.
    void CloseEngine();
    // A longer look, not a run, is under way in the engine's thread.
    bool LookingDeeper() const { return looking_; }

signals:
    // A game, or a saved review (rebuilt: its review is whole again), is now the open one.
    void Opened(bool rebuilt);
    void RunEnded();  // a run has returned

private:
    // A complete review goes into the review database the settings name (none when they say so).
    void KeepInDatabase();
    // A new link (the old one ended).
    void UseEngine(TEngineConfig config);
    // A link aborted for a close that was then cancelled would end every
    // later search at once: the next engine job gets a fresh one.
    void RenewAbortedEngine();
    // A saved review just opened (or not) rebuilt from its searches, and said.
    void Rebuild(bool opened);
    QString SuggestedPath(const QString& extension) const;
    // Writes an output of the review to a path the user chooses; false when nothing was written.
    bool SaveOutputAs(const QString& title, const QString& filter, const QString& extension, const QByteArray& bytes);
    void Announce(bool rebuilt);

    TGameState state_;
    TReviewView& view_;
    TEngineThread* engineThread_ = nullptr;
    TRunEnd lastEnd_ = TRunEnd::NotStarted;  // how the last run ended, set in the engine's thread before its end is taken
    bool looking_ = false;  // the engine thread's job is a longer look
    std::atomic<bool> lookStopped_ = false;  // the user has stopped the longer look
    TQueuedView queuedView_;              // the view as the engine's thread speaks to it
    std::unique_ptr<TEngineLink> link_;  // used in the engine's thread only
    TEngineConfig baseEngine_;           // as given at start, before the settings choose another program
};
