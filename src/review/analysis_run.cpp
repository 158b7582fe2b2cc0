#include "review/analysis_run.h"

#include "annotations/move_label.h"
#include "chess/board_view.h"
#include "engine/engine_output.h"
#include "engine/move_assessment.h"
#include "engine/uci_dialogue.h"
#include "review/game_file.h"
#include "review/move_details.h"
#include "review/statistics.h"

QString NoMatchMessage(const QString& san)
{
    return QStringLiteral("Ни один доступный ход не удалось сопоставить с короткой нотацией: ") + san +
           QStringLiteral(". Анализ прерван!");
}

void RequestStop(TGameState& state)
{
    state.StopRequested = true;
    state.Analyzing = false;
}

namespace {

// Adds the move node with its details and its candidates.
void AddMoveNode(TTreeNode& movesNode, TGameState& state, int index)
{
    TMove& move = *state.Moves[std::size_t(index)];
    const QChar sep = state.DecimalSeparator;
    AssessMove(move, index, kAssessPlayedMove, state.Moves);
    TTreeNode* node = movesNode.Add(MoveLabel(move), TNodeKind::PlayedMove, index);
    AddMoveDetails(*node, move, sep);
    TTreeNode* variants = node->Add(QStringLiteral("Доступные варианты"), TNodeKind::Alternatives);
    const TMoveRow& deepest = move.Candidates.back();
    for (std::size_t j = 0; j < deepest.size(); ++j) {
        // A slot the engine did not report still gets its node, so that every
        // candidate node stays at the index of its slot.
        if (deepest[j] == nullptr) {
            variants->Add(QStringLiteral("[—]"), TNodeKind::Alternative, int(j));
            continue;
        }
        AssessMove(move, index, int(j), state.Moves);
        AddMoveDetails(*variants->Add(QLatin1Char('[') + MoveLabel(*deepest[j]) + QLatin1Char(']'),
                                      TNodeKind::Alternative, int(j)),
                       *deepest[j], sep);
    }
}

}  // namespace

TRunEnd RunAnalysis(TGameState& state, TReviewView& view, TEngineLink& link)
{
    if (state.Running)
        return TRunEnd::NotStarted;
    if (state.Path.isEmpty()) {
        view.ShowMessage(QString::fromUtf8(kNoPathMessage));
        return TRunEnd::NotStarted;
    }
    state.StopRequested = false;
    state.Analyzing = true;
    state.Running = true;
    view.SetAnalyzeEnabled(false);
    const auto message = [&view](const QString& text) { view.ShowMessage(text); };

    TRunEnd end = TRunEnd::NotStarted;
    if (ReadGameMoves(state, view).Ok()) {
        state.Tree.Reset();
        TTreeNode* movesNode = state.Tree.Root().Add(QStringLiteral("Ходы"), TNodeKind::Moves);
        view.ShowTree(state.Tree);
        EngineInit(link, message);

        TStatistics& stats = state.Statistics;
        stats = TStatistics{};
        const int count = int(state.Moves.size());
        end = TRunEnd::Completed;
        for (int i = 0; i < count; ++i) {
            if (state.StopRequested) {
                end = TRunEnd::Stopped;
                break;
            }
            view.ShowProgress(i, count);
            TMove& move = *state.Moves[std::size_t(i)];
            const TLinesArray lines = EngineAnalyse(link, state.Moves, i, state.SearchMs, message);
            try {
                TMove* previous = i > 0 ? state.Moves[std::size_t(i - 1)] : nullptr;
                ParseEngineOutput(lines, move, TParseInput{state.History.Current(), previous, state.Records, message});
            } catch (const TEngineOutputError& error) {
                view.ShowMessage(error.Message());
                end = TRunEnd::EngineError;
                break;
            }
            if (move.Coord.isEmpty()) {
                view.ShowMessage(NoMatchMessage(move.San));
                end = TRunEnd::NoMatch;
                break;
            }
            PushPosition(state.History);
            ApplyMove(move.Coord, state.History.Positions[std::size_t(state.History.CurrentPosition)]);
            AddMoveNode(*movesNode, state, i);
            stats.Add(move);
            view.DrawBoard(ShowBoard(state.History.Current()));
            view.ShowTree(state.Tree);
            view.ProcessEvents();
        }
        // An unreadable engine report ends the run without statistics.
        if (end != TRunEnd::EngineError)
            AddStatisticsBranch(state.Tree.Root(), stats, state.Moves.size(), state.DecimalSeparator);
    }
    state.Analyzing = false;
    state.Running = false;
    view.ShowProgress(-1, int(state.Moves.size()));
    view.ShowTree(state.Tree);
    view.SetAnalyzeEnabled(true);
    return end;
}
