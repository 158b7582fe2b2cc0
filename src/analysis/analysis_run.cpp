#include "analysis/analysis_run.h"

#include "chess/apply_move.h"
#include "annotations/move_label.h"
#include "chess/legal_moves.h"
#include "chess/move_notation.h"
#include "chess/piece_moves.h"
#include "analysis/candidate_tables.h"
#include "review/move_assessment.h"
#include "engine/uci_dialogue.h"
#include "review/open_game.h"
#include "pgn/game_line.h"
#include "review/kept_searches.h"
#include "analysis/search_plan.h"
#include "analysis/search_sources.h"
#include "review/move_details.h"
#include "review/statistics.h"

#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QSet>

QString NoMatchMessage(const QString& san)
{
    return QCoreApplication::translate("AnalysisRun", "Ни один доступный ход не удалось сопоставить с короткой нотацией: ") + san +
           QCoreApplication::translate("AnalysisRun", ". Анализ прерван!");
}

void RequestStop(TGameState& state)
{
    state.Run.StopRequested = true;
}

namespace {

// Adds the move node with its details and its candidates.
void AddMoveNode(TTreeNode& movesNode, TGameState& state, int index)
{
    TMove& move = *state.Result.Moves[std::size_t(index)];
    const QChar sep = state.Settings.DecimalSeparator;
    AssessMove(move, index, kAssessPlayedMove, state.Result.Moves, &state.Result.History);
    const bool missed = MarkedMissed(move);
    TTreeNode* node = movesNode.Add(MoveLabel(move) + MissedMark(move) +
                                        (move.Book ? QCoreApplication::translate("AnalysisRun", " (книжный ход)") : QString()),
                                    TNodeKind::PlayedMove, index);
    node->Tip = MarkNames(MarkedQuality(move), missed).join(QStringLiteral("; "));
    if (move.Book)
        node->Add(QCoreApplication::translate("AnalysisRun", "Это книжный ход: дебютная теория, ошибкой он не считается"));
    AddMoveDetails(*node, move, sep);
    // After the details, which are the same as those of the move's own alternative.
    if (missed)
        node->Add(MissedChanceWord() + QCoreApplication::translate("AnalysisRun", ": соперник ошибся, а этот ход вернул ему большую часть потерянного"));
    TTreeNode* variants = node->Add(QCoreApplication::translate("AnalysisRun", "Доступные варианты"), TNodeKind::Alternatives);
    const TMoveRow& deepest = move.Candidates.back();
    for (std::size_t j = 0; j < deepest.size(); ++j) {
        // A slot the engine did not report still gets its node, so that every
        // candidate node stays at the index of its slot.
        if (deepest[j] == nullptr) {
            variants->Add(QStringLiteral("[—]"), TNodeKind::Alternative, int(j));
            continue;
        }
        AssessMove(move, index, int(j), state.Result.Moves, &state.Result.History);
        TTreeNode* alternative =
            variants->Add(QLatin1Char('[') + MoveLabel(*deepest[j]) + QLatin1Char(']'), TNodeKind::Alternative, int(j));
        alternative->Tip = QualityName(MarkedQuality(*deepest[j]));
        // Its evaluation at a glance, before it is opened.
        alternative->Note = FormatEvaluation(deepest[j]->Score, deepest[j]->Mate, sep);
        AddMoveDetails(*alternative, *deepest[j], sep);
    }
}

// The played move's coordinate move: as recognised among the engine's lines,
// else the one legal move its text stands for; empty when there is none.
QString PlayedCoord(const TMove& move, const TParseInput& input)
{
    if (!move.Coord.isEmpty())
        return move.Coord;
    return input.Played.size() == 1 ? input.Played[0] : QString();
}

// The error of a move whose text stands for two moves of the engine's lines; none when it stands for one.
std::optional<TError> Ambiguous(const TMove& move, const TParseInput& input)
{
    const TBoard& position = input.Position;
    QStringList both = MovesMatchingPlayed(move, input.Played);
    if (both.size() < 2)
        return std::nullopt;
    // In the board's order, not the engine's, which changes from search to search.
    both.sort();
    QStringList shown;
    for (const QString& coord : both)
        shown << MoveNotation(QString(), coord, position);
    return TError{QCoreApplication::translate("AnalysisRun", "Ход %1 неоднозначен: так можно записать %2. Анализ прерван!")
                      .arg(HalfMoveName(move), shown.join(QCoreApplication::translate("AnalysisRun", " и "))),
                  TErrorKind::Game};
}

TError NoMatch(const TMove& move)
{
    return TError{NoMatchMessage(HalfMoveName(move)), TErrorKind::Game};
}

// The coordinate moves that lead to half-move i's position.
QStringList LineBefore(const TMoves& moves, int i)
{
    QStringList line;
    line.reserve(i);
    for (int k = 0; k < i; ++k)
        line << moves[std::size_t(k)]->Coord.str();
    return line;
}

// A search's lines read for the review: a report that cannot be read is the
// engine's fault, or the saved review's when the search was kept in it.
template <typename T>
TResult<T> Read(const TResult<T>& read, const TSearchSource& source)
{
    if (!read && read.Kind() == TErrorKind::EngineOutput)
        return source.Unreadable(read.Failure());
    return read;
}

// Recognises a played move that the engine did not list (it gives fewer
// lines than there are moves): by a search of that move alone with the same
// budget, or, for an engine that ignores searchmoves, of the position after it.
TStatus SearchPlayedAlone(TGameState& state, TSearchSource& source, int i, const TParseInput& input)
{
    TMove& move = *state.Result.Moves[std::size_t(i)];
    const QStringList& coords = input.Played;
    if (coords.isEmpty() || move.Candidates.empty())
        return NoMatch(move);
    const QStringList line = LineBefore(state.Result.Moves, i);
    const TResult<TLinesArray> alone = source.Search(line, FollowUpAsk(state.Settings.Scheme, coords));
    if (!alone)
        return alone.Failure();
    const TResult<bool> adopted = Read(AdoptSingleMoveSearch(alone.Value(), move, input), source);
    if (!adopted)
        return adopted.Failure();
    if (adopted.Value())
        return Success();
    if (coords.size() != 1)
        return NoMatch(move);
    const TResult<TLinesArray> after = source.Search(line + QStringList{coords[0]}, FollowUpAsk(state.Settings.Scheme, {}));
    if (!after)
        return after.Failure();
    const TResult<bool> replied = Read(AdoptReplySearch(after.Value(), move, coords[0], input), source);
    if (!replied)
        return replied.Failure();
    return replied.Value() ? Success() : TStatus(NoMatch(move));
}

// Makes again, twice as long, the searches of a verdict near the edge of two marks.
TStatus Confirm(TSearchSource& source, const QStringList& line, const QString& played, const TMessageSink& message,
                TLinesArray& here, TLinesArray& next)
{
    const TConfirmation again = ConfirmationOf(here, next, played, message);
    for (const auto& [coords, ask] : ConfirmSearches(again, line, played)) {
        TResult<TLinesArray> longer = source.Search(coords, ask);
        if (!longer)
            return longer.Failure();
        (coords.size() == line.size() ? here : next) = std::move(longer).Value();
    }
    return Success();
}

// The deep scheme's two searches of half-move i: one line of this position,
// deep (unless made ahead, in `deepHere`), and one of the position after the
// played move, which values that move and is kept in `deepAhead` as the next
// half-move's deep search.
TStatus DeepLook(TGameState& state, TSearchSource& source, int i, const QString& played, const TParseInput& input,
                 std::optional<TLinesArray>& deepHere, std::optional<TLinesArray>& deepAhead)
{
    TMove& move = *state.Result.Moves[std::size_t(i)];
    const QStringList line = LineBefore(state.Result.Moves, i);
    if (!deepHere) {
        TResult<TLinesArray> searched = source.Search(line, DeepAsk());
        if (!searched)
            return searched.Failure();
        deepHere = std::move(searched).Value();
    }
    TResult<TLinesArray> searched = source.Search(line + QStringList{played}, DeepAsk());
    if (!searched)
        return searched.Failure();
    deepAhead = std::move(searched).Value();
    // A forced move needs no deeper look: there is nothing to compare it with.
    if (DeepestMoves(move.Candidates).size() > 1) {
        // A longer search made for this verdict stays this verdict's: the
        // next half-move is judged on the searches every half-move gets.
        TLinesArray here = *deepHere, next = *deepAhead;
        if (state.Settings.Confirm)
            if (const TStatus confirmed = Confirm(source, line, played, input.Message, here, next); !confirmed)
                return confirmed.Failure();
        if (const TResult<bool> deepened = Read(DeepenSearch(here, next, move, played, input), source); !deepened)
            return deepened.Failure();
    }
    return Success();
}

// A move the text names plainly but that leaves its own king in check is
// not played at all: refused before anything of it goes to the engine.
TStatus Playable(const TGameState& state, int i)
{
    const TMove& move = *state.Result.Moves[std::size_t(i)];
    const TBoard& position = state.Result.History.Last();
    const bool chess960 = state.Document.Start.Chess960;
    if (CoordsForSan(move.San, position, move.Side, chess960).isEmpty())
        return Success();
    const TMove* previous = i > 0 ? state.Result.Moves[std::size_t(i - 1)] : nullptr;
    if (!LegalCoordsForSan(move.San, position, move.Side, previous != nullptr ? previous->Coord.str() : QString(), chess960).isEmpty())
        return Success();
    return TError{QCoreApplication::translate("AnalysisRun", "Ход %1 невозможен: после него король своей стороны под шахом. Анализ прерван!")
                      .arg(HalfMoveName(move)),
                  TErrorKind::Game};
}

// Searches half-move i and recognises the played move: every move first,
// then (deep scheme) one line of this position, deep, and one of the position
// after the played move, which values that move and is kept in `deepAhead`
// as the next half-move's deep search; else the played move alone. Succeeds
// when the move is known.
TStatus AnalyseHalfMove(TGameState& state, TSearchSource& source, int i, std::optional<TLinesArray>& deepAhead,
                        const TMessageSink& message)
{
    TMove& move = *state.Result.Moves[std::size_t(i)];
    const TBoard& position = state.Result.History.Last();
    TMove* previous = i > 0 ? state.Result.Moves[std::size_t(i - 1)] : nullptr;
    // The legal moves the text stands for on our own board (a move that
    // leaves its king in check is none of them): the engine's lines are matched against these.
    const QString lastCoord = previous != nullptr ? previous->Coord.str() : QString();
    const TParseInput input{position, previous, state.Result.Records, message,
                            LegalCoordsForSan(move.San, position, move.Side, lastCoord, state.Document.Start.Chess960)};
    std::optional<TLinesArray> deepHere = std::exchange(deepAhead, std::nullopt);
    const TResult<TLinesArray> lines = source.Search(LineBefore(state.Result.Moves, i), BroadAsk(state.Settings.Scheme));
    if (!lines)
        return lines.Failure();
    if (const TStatus parsed = Read(ParseEngineOutput(lines.Value(), move, input), source); !parsed)
        return parsed.Failure();
    // The position has a move (the one played): a search that finished no
    // depth of it is the engine's failure, not the game's.
    if (move.Candidates.empty())
        return source.Unreadable({QCoreApplication::translate("AnalysisRun", "Движок не закончил ни одной глубины поиска в позиции перед ходом %1: "
                                                              "это сбой движка, а не ошибка в партии.")
                                      .arg(HalfMoveName(move)),
                                  TErrorKind::EngineOutput});
    // Two legal moves the text may stand for: guessing would blame a correct move later.
    if (!move.Coord.isEmpty())
        if (std::optional<TError> ambiguous = Ambiguous(move, input)) {
            move.Coord = QString();
            return *ambiguous;
        }
    const QString played = PlayedCoord(move, input);
    if (state.Settings.Scheme == TSearchScheme::Deep && !played.isEmpty())
        if (const TStatus deepened = DeepLook(state, source, i, played, input, deepHere, deepAhead); !deepened)
            return deepened.Failure();
    if (move.Coord.isEmpty())
        return SearchPlayedAlone(state, source, i, input);
    return Success();
}

// Analyses the game's half-moves in order into the tree under `movesNode`.
TStatus AnalyseHalfMoves(TGameState& state, TReviewView& view, TEngineLink& link, TRunMode mode,
                         std::vector<TKeptSearches> kept, TTreeNode& movesNode)
{
    // What the engines' reports and dialogues make us say is said once in a
    // run, not at every search nor by every engine of a pool.
    QSet<QString> said;
    const TMessageSink message = [&view, &said](const QString& text) {
        if (!said.contains(text)) {
            said.insert(text);
            view.ShowMessage(text);
        }
    };
    TRunSources sources(state, link, std::move(kept), message, mode);
    const TError stopped{QString(), TErrorKind::Stopped};
    // The deep search of the next half-move's position, made with this one.
    std::optional<TLinesArray> deepAhead;
    const int count = int(state.Result.Moves.size());
    for (int i = 0; i < count; ++i) {
        if (state.Run.StopRequested)
            return stopped;
        TMove& move = *state.Result.Moves[std::size_t(i)];
        bool replaying = sources.Replays(i);
        if (!replaying && mode == TRunMode::Rebuild)
            return stopped;
        if (const TStatus playable = Playable(state, i); !playable)
            return playable.Failure();
        TResult<std::unique_ptr<TSearchSource>> source = sources.For(i);
        if (!source)
            return source.Failure();
        view.ShowProgress(i, count);
        const std::optional<TMove> unread = replaying ? std::optional<TMove>(move) : std::nullopt;
        TStatus analysed = AnalyseHalfMove(state, *source.Value(), i, deepAhead, message);
        // A kept search that cannot be replayed (damaged or incomplete), in a
        // review being continued: said, and the half-move is searched anew, as are those after it.
        if (!analysed && analysed.Kind() == TErrorKind::Stopped && unread && !state.Run.StopRequested &&
            sources.SearchAnewFrom(i)) {
            view.ShowError(analysed.Failure());
            move = *unread;
            replaying = false;
            if (!(source = sources.For(i)))
                return source.Failure();
            analysed = AnalyseHalfMove(state, *source.Value(), i, deepAhead, message);
        }
        if (!analysed)
            return analysed;
        state.Result.Searches.push_back({move.San.str(), replaying ? sources.KeptPacked(i) : PackSearches(source.Value()->Made)});
        state.Result.ReviewSaved = state.Result.ReviewSaved && replaying;
        PushPosition(state.Result.History);
        ApplyMove(move.Coord, state.Result.History.Positions.back());
        AddMoveNode(movesNode, state, i);
        state.Result.Statistics.Add(move);
        view.DrawBoard(state.Result.History.Last());
        view.ShowTree(state.Result.Tree);
        view.PollStop();
    }
    return Success();
}

}  // namespace

TStatus RunAnalysis(TGameState& state, TReviewView& view, TEngineLink& link, TRunMode mode)
{
    if (state.Run.Running)
        return TError{QCoreApplication::translate("GameFile", "Идёт анализ.")};
    if (state.Document.Path.isEmpty()) {
        const TError noPath{QCoreApplication::translate("GameFile", kNoPathMessage)};
        view.ShowError(noPath);
        return noPath;
    }
    state.Run.StopRequested = false;
    state.Run.Running = true;
    view.SetAnalyzeEnabled(false);
    std::vector<TKeptSearches> kept;
    if (mode != TRunMode::Fresh)
        kept = std::move(state.Result.Searches);
    state.Result.Searches.clear();

    TStatus end = ReadGameMoves(state, view);
    if (end) {
        state.Result.Tree.Reset();
        TTreeNode* movesNode = state.Result.Tree.Root().Add(QCoreApplication::translate("AnalysisRun", "Ходы"), TNodeKind::Moves);
        view.ShowTree(state.Result.Tree);
        state.Result.Statistics = TStatistics{};
        state.Result.Summarised = false;
        end = AnalyseHalfMoves(state, view, link, mode, std::move(kept), *movesNode);
        if (!end && !end.Failure().Message.isEmpty())
            view.ShowError(end.Failure());
        // An unreadable engine report ends the run without statistics.
        state.Result.Accuracy = ComputeAccuracy(state.Result.Moves);
        state.Result.Summarised = RunEndOf(end) != TRunEnd::EngineOutput;
        if (state.Result.Summarised) {
            AddStatisticsBranch(state.Result.Tree.Root(), state.Result.Statistics, state.Result.Moves.size(), state.Settings.DecimalSeparator);
            AddAccuracyBranch(state.Result.Tree.Root(), state.Result.Accuracy, state.Settings.DecimalSeparator);
        }
    }
    state.Run.Running = false;
    view.ShowProgress(-1, int(state.Result.Moves.size()));
    view.ShowTree(state.Result.Tree);
    view.SetAnalyzeEnabled(true);
    return end;
}
