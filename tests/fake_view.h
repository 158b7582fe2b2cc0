/*
 * Stands in for the real view by storing the latest value of each display call, while messages
 * pile up and tree and poll calls are counted. A test hands it to the core and then reads its
 * public fields.
 */
#pragma once
// A view that records what the core shows, for tests.
#include "review/result_tree.h"
#include "review/review_view.h"

#include <functional>
#include <optional>

class TFakeView : public TReviewView {
public:
    QStringList Messages;
    QString Path, PlayersLine, EventLine, OpeningLine;
    QStringList Memo;
    std::optional<TBoard> Board;  // the last drawn
    bool AnalyzeEnabled = true;
    // -1 means that no progress was shown yet, unlike a shown 0.
    int TreeShown = 0, ProgressDone = -1, ProgressTotal = -1, EventsProcessed = 0;
    std::function<void()> OnPollStop;

    void ShowMessage(const QString& text) override { Messages << text; }
    void SetPath(const QString& path) override { Path = path; }
    void SetMemo(const QStringList& lines) override { Memo = lines; }
    void SetPlayersLine(const QString& text) override { PlayersLine = text; }
    void SetEventLine(const QString& text) override { EventLine = text; }
    void SetOpeningLine(const QString& text) override { OpeningLine = text; }
    void DrawBoard(const TBoard& board) override { Board = board; }
    void SetAnalyzeEnabled(bool enabled) override { AnalyzeEnabled = enabled; }
    void ShowTree(const TResultTree&) override { ++TreeShown; }
    void ShowProgress(int done, int total) override
    {
        ProgressDone = done;
        ProgressTotal = total;
    }
    // Counts before calling the hook, so a hook can act on a chosen poll; an unset hook is
    // skipped, as calling it would throw.
    void PollStop() override
    {
        ++EventsProcessed;
        if (OnPollStop)
            OnPollStop();
    }
};
