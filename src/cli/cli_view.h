#pragma once
// The review core's view on a terminal: messages and progress on stderr,
// everything else kept for the report.
#include "review/review_view.h"

#include <functional>

class TCliView : public TReviewView {
public:
    QStringList Messages;
    QString PlayersLine, EventLine, OpeningLine;
    // Runs when a stop signal has come, each time the run looks up.
    std::function<void()> OnStop;

    void ShowMessage(const QString& text) override;
    void SetPath(const QString&) override {}
    void SetMemo(const QStringList&) override {}
    void SetPlayersLine(const QString& text) override { PlayersLine = text; }
    void SetEventLine(const QString& text) override { EventLine = text; }
    void SetOpeningLine(const QString& text) override { OpeningLine = text; }
    void DrawBoard(const TBoard&) override {}
    void SetAnalyzeEnabled(bool) override {}
    void ShowTree(const TResultTree&) override {}
    void ShowProgress(int index, int total) override;
    void PollStop() override;
};
