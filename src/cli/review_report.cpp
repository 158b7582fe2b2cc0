#include "review_report.h"

#include "exit_codes.h"
#include "json_report.h"

#include "review/navigation.h"

TExitCode ExitCode(TRunEnd end)
{
    switch (end) {
    case TRunEnd::Completed: return kDone;
    case TRunEnd::NotStarted: return kBadInput;
    case TRunEnd::NoMatch: return kNoMatch;
    case TRunEnd::EngineError: return kEngineUnavailable;
    case TRunEnd::EngineOutput: return kEngineOutput;
    case TRunEnd::Stopped: return kStopped;
    }
    return kInternalError;
}

QString EndName(TRunEnd end)
{
    switch (end) {
    case TRunEnd::Completed: return QStringLiteral("completed");
    case TRunEnd::Stopped: return QStringLiteral("stopped");
    case TRunEnd::NoMatch: return QStringLiteral("no-match");
    case TRunEnd::EngineError: return QStringLiteral("engine-error");
    case TRunEnd::EngineOutput: return QStringLiteral("engine-output");
    case TRunEnd::NotStarted: break;
    }
    return QStringLiteral("not-started");
}

QByteArray ReviewReport(TGameState& state, TCliView& view, TRunEnd end, bool json)
{
    // What the memo shows when each analysed move's node is selected.
    std::vector<TMoveReport> analysed;
    const TTreeNode& movesNode = *state.Tree.Root().Children[0];
    for (std::size_t k = 0; k < movesNode.Children.size(); ++k) {
        view.Memo.clear();
        SelectNode(state, view, {0, int(k)});
        analysed.push_back({view.Memo.value(0), view.Memo.value(1)});
    }
    if (json)
        return JsonReport(state, view.PlayersLine, view.EventLine, analysed, EndName(end)) + '\n';
    QString text = view.PlayersLine + QLatin1Char('\n') + view.EventLine + QLatin1Char('\n') +
                   (view.OpeningLine.isEmpty() ? QString() : view.OpeningLine + QLatin1Char('\n')) + QLatin1Char('\n') +
                   TreeLines(state.Tree).join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (const TMoveReport& r : analysed)
        text += QLatin1Char('\n') + r.Label + QLatin1Char('\n') + r.Commentary + QLatin1Char('\n');
    return TerminalText(text).toUtf8();
}
