#include "review/analysis_run.h"

#include "annotations/move_label.h"
#include "chess/board_view.h"
#include "chess/move_notation.h"
#include "chess/move_search.h"
#include "engine/engine_output.h"
#include "engine/move_assessment.h"
#include "engine/uci_dialogue.h"
#include "review/game_file.h"
#include "review/move_details.h"
#include "review/statistics.h"

QString HalfMoveName(const TMove& move)
{
    return QString::number(move.MoveNo) + (move.Side == 0 ? QStringLiteral(". ") : QStringLiteral(". ... ")) +
           move.San.str();
}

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

namespace {

// How a half-move's search went when the engine link failed: a stop asked
// for by closing the window, or an engine that is gone (it has said why).
TRunEnd LinkEnd(const TEngineLink& link)
{
    return link.LastFailure() == TEngineLink::TFailure::Aborted ? TRunEnd::Stopped : TRunEnd::EngineError;
}

// Searches half-move i and recognises the played move: among the engine's
// lines, or else by a search of that move alone. Completed when it is known.
TRunEnd AnalyseHalfMove(TGameState& state, TReviewView& view, TEngineLink& link, const TSearchSetup& setup, int i)
{
    const auto message = [&view](const QString& text) { view.ShowMessage(text); };
    TMove& move = *state.Moves[std::size_t(i)];
    const TBoard& position = state.History.Current();
    TMove* previous = i > 0 ? state.Moves[std::size_t(i - 1)] : nullptr;
    const TParseInput input{position, previous, state.Records, message};
    try {
        const TLinesArray lines = EngineAnalyse(link, state.Moves, i, setup, message);
        if (link.LastFailure() != TEngineLink::TFailure::None)
            return LinkEnd(link);
        ParseEngineOutput(lines, move, input);
        if (!move.Coord.isEmpty()) {
            // Two legal moves the text may stand for: guessing would blame a correct move later.
            if (const QStringList both = MovesMatchingPlayed(move, position); both.size() > 1) {
                QStringList shown;
                for (const QString& coord : both)
                    shown << MoveNotation(QString(), coord, position);
                view.ShowMessage(QStringLiteral("Ход %1 неоднозначен: так можно записать %2. Анализ прерван!")
                                     .arg(HalfMoveName(move), shown.join(QStringLiteral(" и "))));
                move.Coord = QString();
                return TRunEnd::NoMatch;
            }
            return TRunEnd::Completed;
        }
        // Not among the engine's lines (it gives fewer lines than there are
        // moves): the move alone, with the same budget.
        const QStringList coords = CoordsForSan(move.San, position, move.Side);
        if (!coords.isEmpty() && !move.Candidates.empty()) {
            const TLinesArray alone = EngineAnalyse(link, state.Moves, i, setup, message, coords);
            if (link.LastFailure() != TEngineLink::TFailure::None)
                return LinkEnd(link);
            if (AdoptSingleMoveSearch(alone, move, input))
                return TRunEnd::Completed;
            // An engine that ignores searchmoves: the position after the move, searched as usual.
            if (coords.size() == 1) {
                move.Coord = coords[0];
                const TLinesArray after = EngineAnalyse(link, state.Moves, i + 1, setup, message);
                move.Coord = QString();
                if (link.LastFailure() != TEngineLink::TFailure::None)
                    return LinkEnd(link);
                if (AdoptReplySearch(after, move, coords[0], input))
                    return TRunEnd::Completed;
            }
        }
    } catch (const TEngineOutputError& error) {
        view.ShowMessage(error.Message());
        return TRunEnd::EngineOutput;
    }
    view.ShowMessage(NoMatchMessage(HalfMoveName(move)));
    return TRunEnd::NoMatch;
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
        TStatistics& stats = state.Statistics;
        stats = TStatistics{};

        TEngineSettings settings = state.Engine;
        settings.Chess960 = state.Start.Chess960;
        const TResult<TEngineInfo> engine = EngineInit(link, settings, message);
        if (!engine) {
            // An engine that could not be reached has said why; a refused setting says it here.
            if (link.LastFailure() == TEngineLink::TFailure::None)
                view.ShowMessage(engine.Error());
            end = link.LastFailure() == TEngineLink::TFailure::None ? TRunEnd::NotStarted : LinkEnd(link);
        } else {
            const TSearchSetup setup{TSearchLimit{state.SearchMs, state.SearchNodes}, engine.Value(), state.StartFen};
            const int count = int(state.Moves.size());
            end = TRunEnd::Completed;
            for (int i = 0; i < count; ++i) {
                if (state.StopRequested) {
                    end = TRunEnd::Stopped;
                    break;
                }
                view.ShowProgress(i, count);
                end = AnalyseHalfMove(state, view, link, setup, i);
                if (end != TRunEnd::Completed)
                    break;
                TMove& move = *state.Moves[std::size_t(i)];
                PushPosition(state.History);
                ApplyMove(move.Coord, state.History.Positions[std::size_t(state.History.CurrentPosition)]);
                AddMoveNode(*movesNode, state, i);
                stats.Add(move);
                view.DrawBoard(ShowBoard(state.History.Current()));
                view.ShowTree(state.Tree);
                view.ProcessEvents();
            }
        }
        // An unreadable engine report ends the run without statistics.
        if (end != TRunEnd::EngineOutput)
            AddStatisticsBranch(state.Tree.Root(), stats, state.Moves.size(), state.DecimalSeparator);
    }
    state.Analyzing = false;
    state.Running = false;
    view.ShowProgress(-1, int(state.Moves.size()));
    view.ShowTree(state.Tree);
    view.SetAnalyzeEnabled(true);
    return end;
}
