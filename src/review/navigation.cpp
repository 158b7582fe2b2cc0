#include "review/navigation.h"

#include "chess/apply_move.h"
#include "review/move_assessment.h"
#include "review/move_memo.h"

#include "annotations/move_label.h"
#include <QCoreApplication>

// The macro only marks the text for extraction; it is translated when shown, under the same
// "Navigation" context.
const char* const kNotEnoughDataMessage = QT_TRANSLATE_NOOP(
    "Navigation", "Не достаточно данных для воспроизведения позиции! Возможно, анализ был прерван раньше времени.");

namespace {

bool IsCandidateNode(const TTreeNode& node)
{
    return node.Kind == TNodeKind::Alternative;
}

bool IsMoveNode(const TTreeNode& node)
{
    return node.Kind == TNodeKind::PlayedMove;
}

// The index of the half-move a node of the moves branch belongs to.
int HalfMoveOf(const TTreeNode& node)
{
    const TTreeNode* move = node.Nearest(TNodeKind::PlayedMove);
    // PlayedMove rejects the -1, so callers pass the result on unchecked.
    return move != nullptr ? move->Ref : -1;
}

// The played move a node belongs to, when its position is stored.
const TMove* PlayedMove(const TGameState& state, int k)
{
    // Both the position before the move and the one after it must exist: with three stored
    // positions, k may be 0 or 1.
    if (k < 0 || std::size_t(k) >= state.Result.Moves.size() || std::size_t(k) + 1 >= state.Result.History.Positions.size())
        return nullptr;
    return state.Result.Moves[std::size_t(k)];
}

// The board, the move that led to it and the engine's best move in it: the
// next move of the engine's line after `last`, or `best` when given.
void Draw(TReviewView& view, const TBoard& board, const TMove* last, const TMove* best = nullptr)
{
    view.DrawBoard(board);
    if (best == nullptr && last != nullptr)
        best = last->Next;
    view.MarkMoves(MarksAfter(last != nullptr ? last->Coord.str() : QString(), best != nullptr ? best->Coord.str() : QString()));
}

// Half-move k, a mistake, on the position before it: the move played in its
// mark's colour and the engine's better move, as a player learns from it.
void DrawMistake(const TGameState& state, TReviewView& view, int k, const TMove& played)
{
    view.DrawBoard(state.Result.History.Positions[std::size_t(k)]);
    TBoardMarks marks;
    if (k > 0)
        marks.LastMove = state.Result.Moves[std::size_t(k - 1)]->Coord.str();
    marks.Played = played.Coord.str();
    marks.PlayedQuality = MarkedQuality(played);
    if (const TMove* best = played.Candidates.Deepest(0); best != nullptr && best->Coord.str() != marks.Played)
        marks.Better = best->Coord.str();
    view.MarkMoves(marks);
}

// The moves of an expected line up to `node`, from the game's position
// after `ply` half-moves they start in: the line of an alternative (from the
// position before its half-move) or of a played move (from the position
// after it). None for a node outside such a line.
std::optional<std::vector<const TMove*>> ExpectedMoves(const TGameState& state, TReviewView* view, const TTreeNode& node, int& ply)
{
    const TTreeNode* anchor = node.Parent;
    while (anchor != nullptr && !IsMoveNode(*anchor) && !IsCandidateNode(*anchor))
        anchor = anchor->Parent;
    if (anchor == nullptr)
        return std::nullopt;
    const int k = HalfMoveOf(*anchor);
    const TMove* played = PlayedMove(state, k);
    if (played == nullptr)
        return std::nullopt;
    const TMove* next = played->Next;
    int step = 1;
    ply = k + 1;
    if (IsCandidateNode(*anchor)) {
        if (played->Candidates.empty()) {
            if (view != nullptr)
                view->ShowMessage(QCoreApplication::translate("Navigation", kNotEnoughDataMessage));
            return std::nullopt;
        }
        next = played->Candidates.Deepest(std::size_t(anchor->Ref));
        step = 0;
        ply = k;
    }
    std::vector<const TMove*> moves;
    for (const int distance = node.Level() - anchor->Level(); next != nullptr && distance >= step; next = next->Next, ++step)
        moves.push_back(next);
    return moves;
}

void SelectExpectation(const TGameState& state, TReviewView& view, const TTreeNode& node)
{
    int ply = 0;
    const std::optional<std::vector<const TMove*>> moves = ExpectedMoves(state, &view, node, ply);
    if (!moves)
        return;
    TBoard board = state.Result.History.Positions[std::size_t(ply)];
    TBoard before;
    for (const TMove* move : *moves) {
        before = board;
        ApplyMove(move->Coord, board);
    }
    const TMove* last = moves->empty() ? nullptr : moves->back();
    Draw(view, board, last);
    if (last != nullptr)
        ShowPosition(state, view, *last, before);
}

}  // namespace

std::optional<TShownLine> ShownLineOf(TGameState& state, const TNodePath& path)
{
    // As SelectNode: nothing is shown during a run or without a review.
    if (state.Result.History.Positions.empty() || state.Run.Running)
        return std::nullopt;
    const TTreeNode* node = state.Result.Tree.ReachNode(path);
    if (node == nullptr)
        return std::nullopt;
    if (node->Kind == TNodeKind::Game)
        return TShownLine{};
    if (IsMoveNode(*node)) {
        const TMove* played = PlayedMove(state, node->Ref);
        if (played == nullptr)
            return std::nullopt;
        // A mistake is shown on the position before it.
        return TShownLine{IsErrorMark(MarkedQuality(*played)) ? node->Ref : node->Ref + 1, {}};
    }
    if (IsCandidateNode(*node)) {
        const TMove* played = PlayedMove(state, HalfMoveOf(*node));
        const TMove* candidate = played ? played->Candidates.Deepest(std::size_t(node->Ref)) : nullptr;
        if (candidate == nullptr)
            return std::nullopt;
        return TShownLine{HalfMoveOf(*node), {candidate->Coord.str()}};
    }
    if (node->Kind != TNodeKind::Expectation)
        return std::nullopt;
    TShownLine line;
    const std::optional<std::vector<const TMove*>> moves = ExpectedMoves(state, nullptr, *node, line.Ply);
    if (!moves)
        return std::nullopt;
    for (const TMove* move : *moves)
        line.Moves << move->Coord.str();
    return line;
}

void ShowPosition(const TGameState& state, TReviewView& view, const TMove& move, const TBoard& before)
{
    const TMoveMemo memo = MoveMemo(state, move, before);
    view.SetMemo({memo.Label, memo.Commentary});
}

void SelectNode(TGameState& state, TReviewView& view, const TNodePath& path)
{
    if (state.Result.History.Positions.empty() || state.Run.Running)
        return;
    const TTreeNode* node = state.Result.Tree.ReachNode(path);
    if (node == nullptr)
        return;

    if (node->Kind == TNodeKind::Game) {
        Draw(view, state.Result.History.Positions[0], nullptr,
             state.Result.Moves.empty() ? nullptr : state.Result.Moves[0]->Candidates.Deepest(0));
        // The start of the game: its text, as when it was opened, not the last move's words.
        view.SetMemo(state.Document.Echo);
    } else if (IsMoveNode(*node)) {
        const int k = node->Ref;
        if (const TMove* played = PlayedMove(state, k)) {
            if (IsErrorMark(MarkedQuality(*played)))
                DrawMistake(state, view, k, *played);
            else
                Draw(view, state.Result.History.Positions[std::size_t(k) + 1], played);
            ShowPosition(state, view, *played, state.Result.History.Positions[std::size_t(k)]);
        }
    } else if (IsCandidateNode(*node)) {
        const int k = HalfMoveOf(*node);
        const TMove* played = PlayedMove(state, k);
        const TMove* candidate = played ? played->Candidates.Deepest(std::size_t(node->Ref)) : nullptr;
        if (candidate == nullptr)
            return;
        TBoard board = state.Result.History.Positions[std::size_t(k)];
        ApplyMove(candidate->Coord, board);
        Draw(view, board, candidate);
        ShowPosition(state, view, *candidate, state.Result.History.Positions[std::size_t(k)]);
    } else if (node->Kind == TNodeKind::Expectation) {
        SelectExpectation(state, view, *node);
    }
}
