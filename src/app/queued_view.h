#pragma once
// The view a run in the engine's thread speaks to. Each call is made in the
// window's thread while the run waits for it: the references it passes stay
// good, and the window reads the review while the run stands still. A
// message is not waited for: the run goes on while its box is open.
#include "review/review_view.h"

#include <QObject>
#include <atomic>
#include <functional>

class TQueuedView : public TReviewView {
public:
    // `target` lives in `context`'s thread; a call from that thread itself is made at once.
    TQueuedView(TReviewView& target, QObject& context) : target_(target), context_(context) {}

    // No call reaches the target any more, and a call waiting for the
    // window's thread is let go: the window is going away.
    void Detach();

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

private:
    // `wait`: the caller waits until the call has been made; else it owns copies of what it shows.
    void Call(const std::function<void()>& call, bool wait = true);

    TReviewView& target_;
    QObject& context_;
    std::atomic<bool> detached_ = false;
};
