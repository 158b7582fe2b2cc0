#pragma once
// The review core's view on a terminal: messages and progress on stderr;
// the report is made from the review itself.
#include "review/review_view.h"

#include <functional>

class TCliView : public TReviewView {
public:
    // Runs when a stop signal has come, each time the run looks up.
    std::function<void()> OnStop;
    // A batch says why a game was skipped on the game's own line: the error
    // that ends its review is not said a second time on its way there.
    bool HoldErrors = false;

    void ShowMessage(const QString& text) override;
    void ShowError(const TError& error) override;
    void SetPath(const QString&) override {}
    void SetMemo(const QStringList&) override {}
    void SetPlayersLine(const QString&) override {}
    void SetEventLine(const QString&) override {}
    void SetOpeningLine(const QString&) override {}
    void DrawBoard(const TBoard&) override {}
    void SetAnalyzeEnabled(bool) override {}
    void ShowTree(const TResultTree&) override {}
    void ShowProgress(int index, int total) override;
    void PollStop() override;
};
