#pragma once
// The one window: path, open / analyse / stop, time choice, board, players
// and event lines, the text area and the result tree; the evaluation graph,
// saving, settings, the keyboard and dropped files.
#include "engine/engine_link.h"
#include "pgn/game_line.h"
#include "move_trial.h"
#include "review/game_state.h"
#include "review_session.h"
#include "training.h"
#include "review/review_view.h"
#include "review/shown_line.h"

#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeView;
class TBoardPanel;
class TBoardWidget;
class TEvalBar;
class TEnginePanel;
class TEvalGraph;
class TMoveList;
class TSummaryPanel;
class TResultTreeModel;
class TTrainingBar;
struct TTreeNode;

class TReviewWindow : public QWidget, public TReviewView {
    Q_OBJECT

public:
    explicit TReviewWindow(TEngineConfig engine, QWidget* parent = nullptr);
    ~TReviewWindow() override;

    // Opens a game (or a saved review) as if it had been chosen in the file
    // dialog; for a file of several games, the chooser asks which.
    void OpenPath(const QString& path);

    // Replaceable for tests: the file dialogs (to open; to save, given a
    // title, a filter and a suggested path), the game chooser (the games, the
    // current one; 0 for none chosen), the message box, a question and the
    // settings dialog (true when the settings were changed).
    std::function<QString()> ChooseFile;
    std::function<QString(const QString&, const QString&, const QString&)> ChooseSaveFile;
    std::function<int(const std::vector<TGameEntry>&, int)> ChooseGameOf;
    std::function<void(const QString&)> ShowBox;
    std::function<QMessageBox::StandardButton(const QString&, QMessageBox::StandardButtons)> Ask;
    std::function<bool()> EditSettings;
    // The piece a pawn promotes to when a move is tried on the board ('q', 'r', 'b', 'n'); null: none.
    std::function<QChar()> ChoosePromotion;
    // The side whose mistakes to train on: 0 White, 1 Black, -1 none.
    std::function<int()> ChooseTrainingSide;

    // A move tried on the board in the shown position ("g8f6", "e7e8q"): the
    // open training step there takes it; else the board shows it and the
    // text area what the review knows of it. An illegal move changes nothing.
    // The recent files as a menu's actions.
    void FillRecentMenu(QMenu& menu);
    // The keys for copying, pasting, turning the board and listing the keys.
    void AddHabitKeys();
    // The statistics of a player in the review database.
    void OpenInsights(const QString& player);
    void TryMove(const QString& coord);

    // Learn from your mistakes: the chosen side's moves marked ?!, ?, ?? or
    // ???, each shown as the position before it until a move within an
    // inaccuracy of the best is found there (tried with TryMove), skipped or
    // answered; a summary ends the walk.
    const std::optional<TTraining>& Training() const { return training_->Training(); }

    // The save actions: false when nothing was written (cancelled or failed, and said why).
    bool SaveReviewAs() { return session_->SaveReviewAs(); }
    bool SavePgnAs() { return session_->SavePgnAs(); }
    bool SaveHtmlAs() { return session_->SaveHtmlAs(); }

    // Shows the position after `ply` half-moves (0: the start), from the
    // review when that half-move was analysed, else from the game's text.
    void StepTo(int ply);
    int CurrentPly() const { return ply_; }
    // The game's position the board shows: CurrentPly, or the one before it at a mistake.
    int BoardPly() const;

    // Takes the settings kept between sessions: engine, threads, hash, search budget.
    void ApplySettings();
    void ShowEvaluationOf(const TTreeNode* node);  // on the evaluation bar
    void RefreshMoveList();
    // The window's size, place, maximised state and splits, kept between starts.
    void SaveLayout() const;
    bool RestoreLayout();  // false when none was kept

    TGameState& State() { return state_; }
    TEngineLink& Engine() { return session_->Engine(); }
    // A run or a longer look is under way in the engine's thread.
    bool Busy() const { return session_->Busy(); }

    // TReviewView
    void ShowMessage(const QString& text) override;
    void ShowError(const TError& error) override;
    void SetPath(const QString& path) override;
    void SetMemo(const QStringList& lines) override;
    void SetPlayersLine(const QString& text) override;
    void SetEventLine(const QString& text) override;
    void SetOpeningLine(const QString& text) override;
    void DrawBoard(const TBoard& board) override;
    void MarkMoves(const TBoardMarks& marks) override;
    void SetAnalyzeEnabled(bool enabled) override;
    void ShowTree(const TResultTree& tree) override;
    void ShowProgress(int index, int total) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AnalyzeClicked();
    void StopClicked();
    void AfterRun();
    void OpenClicked();
    void GamesClicked();
    void ShowSelectedNode();
    void BuildControls();
    void BuildTopRow(QHBoxLayout& top);
    void BuildBoardColumn(QWidget& boardSide);
    QHBoxLayout* BuildPlayersRow(QWidget& boardSide);
    void BuildTree();
    void ConnectControls();
    void ShareSides();
    void TimeChosen(int index);  // a choice of the time list sets the budget per half-move
    void UpdateActions();
    void GameOpened(bool rebuilt);
    int AnalysedPlies() const;
    void BuildPlayThrough();  // the move trial and the training, over the board's widgets
    void ShowTrainingTask(int ply);
    void ShowSummary();
    // Steps to the next (1) or previous (-1) half-move with an error mark.
    void StepToMistake(int direction);
    // The engine's lines follow the position the board shows now.
    void FollowShownPosition(const TShownLine& line);
    // The menu bar: every action of the buttons and keys, with its key.
    void BuildMenuBar();
    // What the keys do (and the menu's items for them).
    void CopyPosition();
    void CopyGame();
    void PasteGame();
    void KeepLine();
    void ToggleEngineLines();
    void ShowKeys();

    TReviewSession* session_;
    TGameState& state_;  // the session's
    // What the tree shows: a copy the run's thread never touches.
    TTreeCopy shownTree_;
    int ply_ = 0;
    bool closeRequested_ = false;
    // What the user answered, during a run, about the review the close would lose.
    std::optional<TReviewSession::TAnswer> closeAnswer_;
    bool userSplit_ = false;
    bool userRightSplit_ = false;  // the user has placed the splits of the review's side
    bool flippedBeforeTraining_ = false;  // the board's side as the user had it before a training  // the user has placed the split between the sides (now or at an earlier start)

    QLineEdit* pathEdit_ = nullptr;
    QPushButton* analyzeButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* gamesButton_ = nullptr;     // another game of the same file
    QPushButton* saveButton_ = nullptr;  // the review or the annotated PGN
    QPushButton* settingsButton_ = nullptr;
    QComboBox* timeChoice_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QSplitter* lists_ = nullptr;  // the move list and the tree
    QTreeView* resultTree_ = nullptr;
    TResultTreeModel* treeModel_ = nullptr;
    TBoardPanel* boardPanel_ = nullptr;
    TBoardWidget* board_ = nullptr;
    QToolButton* flipButton_ = nullptr;
    TEvalGraph* graph_ = nullptr;
    TEvalBar* evalBar_ = nullptr;
    TMoveList* moveList_ = nullptr;
    TSummaryPanel* summary_ = nullptr;
    TEnginePanel* enginePanel_ = nullptr;
    QToolButton* mistakeBack_ = nullptr;
    QToolButton* mistakeNext_ = nullptr;
    QPushButton* trainButton_ = nullptr;
    QPushButton* thinkButton_ = nullptr;
    QPushButton* insightsButton_ = nullptr;
    QPushButton* fetchButton_ = nullptr;
    QToolButton* recentButton_ = nullptr;
    TTrainingBar* trainingBar_ = nullptr;
    std::unique_ptr<TMoveTrial> trial_;
    std::unique_ptr<TTrainingWalk> training_;
    QLabel* playersLabel_ = nullptr;
    QLabel* eventLabel_ = nullptr;
    QLabel* openingLabel_ = nullptr;
    QPlainTextEdit* textArea_ = nullptr;
};
