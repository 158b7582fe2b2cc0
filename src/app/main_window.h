#pragma once
// The one window: path, open / analyse / stop, time choice, board, players
// and event lines, the text area and the result tree.
#include "engine/engine_link.h"
#include "review/game_state.h"
#include "review/review_view.h"

#include <QMessageBox>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class TBoardWidget;

class TForm2 : public QWidget, public TReviewView {
    Q_OBJECT

public:
    explicit TForm2(TEngineConfig engine, QWidget* parent = nullptr);
    ~TForm2() override;

    // Opens a game as if it had been chosen in the file dialog; for a file of
    // several games, the chooser asks which.
    void OpenPath(const QString& path);

    // Replaceable for tests: the file dialogs (to open; to save, given a
    // title, a filter and a suggested path), the game chooser (the games, the
    // current one; 0 for none chosen), the message box and a question.
    std::function<QString()> ChooseFile;
    std::function<QString(const QString&, const QString&, const QString&)> ChooseSaveFile;
    std::function<int(const std::vector<TGameEntry>&, int)> ChooseGameOf;
    std::function<void(const QString&)> ShowBox;
    std::function<QMessageBox::StandardButton(const QString&, QMessageBox::StandardButtons)> Ask;

    // The save actions: false when nothing was written (cancelled or failed, and said why).
    bool SaveReviewAs();
    bool SavePgnAs();

    TGameState& State() { return state_; }
    TEngineLink& Engine() { return link_; }

    // TReviewView
    void ShowMessage(const QString& text) override;
    void SetPath(const QString& path) override;
    void SetMemo(const QStringList& lines) override;
    void SetPlayersLine(const QString& text) override;
    void SetEventLine(const QString& text) override;
    void DrawBoard(const QStringList& lines) override;
    void SetAnalyzeEnabled(bool enabled) override;
    void ShowTree(const TResultTree& tree) override;
    void ShowProgress(int index, int total) override;
    void ProcessEvents() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void TreeView1Click();
    void BuildControls();
    void UpdateActions();
    // True when no unsaved review would be lost: none, saved now, or dropped by the user's choice.
    bool KeepOrDropUnsaved();
    QString SuggestedPath(const QString& extension) const;

    TGameState state_;
    TEngineLink link_;
    int mirroredGeneration_ = -1;
    bool closeRequested_ = false;

    QLineEdit* edit1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* button4_ = nullptr;  // another game of the same file
    QPushButton* saveButton_ = nullptr;  // the review or the annotated PGN
    QComboBox* comboBoxTimer_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTreeWidget* treeView1_ = nullptr;
    TBoardWidget* richEdit1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label11_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
};
