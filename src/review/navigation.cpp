#include "review/navigation.h"

#include "annotations/comment_composer.h"
#include "annotations/move_label.h"
#include "chess/board_view.h"

const char* const kNotEnoughDataMessage =
    "Не достаточно данных для воспроизведения позиции! Возможно, анализ был прерван раньше времени.";

namespace {

bool IsCandidateNode(const TTreeNode& node)
{
    return node.Level() == 4 && node.Parent->Text.contains(QStringLiteral("варианты"));
}

bool IsMoveNode(const TTreeNode& node)
{
    return node.Level() == 2 && node.Parent->Text == QStringLiteral("Ходы");
}

// The played move a node belongs to, when its position is stored.
const TMove* PlayedMove(const TGameState& state, int k)
{
    if (k < 0 || std::size_t(k) >= state.Moves.size() || std::size_t(k) + 1 >= state.History.Positions.size())
        return nullptr;
    return state.Moves[std::size_t(k)];
}

const TTreeNode& AncestorAtLevel(const TTreeNode& node, int level)
{
    const TTreeNode* n = &node;
    while (n->Level() > level)
        n = n->Parent;
    return *n;
}

void Draw(TReviewView& view, const TBoard& board)
{
    view.DrawBoard(ShowBoard(board));
}

void SelectExpectation(TGameState& state, TReviewView& view, const TTreeNode& node)
{
    const TTreeNode* anchor = node.Parent;
    while (anchor->Level() > 2 && !IsCandidateNode(*anchor))
        anchor = anchor->Parent;

    TBoard board;
    const TMove* next = nullptr;
    int step = 0;
    if (IsCandidateNode(*anchor)) {
        const int k = AncestorAtLevel(*anchor, 2).Index();
        const TMove* played = PlayedMove(state, k);
        if (played == nullptr)
            return;
        state.History.CurrentPosition = k + 1;
        if (played->Candidates.empty()) {
            view.ShowMessage(QString::fromUtf8(kNotEnoughDataMessage));
            return;
        }
        next = played->Candidates.At(played->Candidates.size() - 1, std::size_t(anchor->Index()));
        if (next == nullptr)
            return;
        board = state.History.Positions[std::size_t(k)];
    } else if (IsMoveNode(*anchor)) {
        const int k = anchor->Index();
        const TMove* played = PlayedMove(state, k);
        if (played == nullptr)
            return;
        state.History.CurrentPosition = k + 1;
        board = state.History.Positions[std::size_t(k) + 1];
        next = played->Next;
        step = 1;
    } else {
        return;
    }

    const int distance = node.Level() - anchor->Level();
    TBoard before;
    const TMove* last = nullptr;
    for (; next != nullptr && distance >= step; next = next->Next, ++step) {
        before = board;
        ApplyMove(next->Coord, board);
        last = next;
    }
    Draw(view, board);
    if (last != nullptr)
        ShowPosition(state, view, *last, before);
}

}  // namespace

void ShowPosition(const TGameState& state, TReviewView& view, const TMove& move, const TBoard& before)
{
    view.SetMemo({MoveLabel(move), ComposeComment(move, before, state.Moves, state.Annotations)});
}

void SelectNode(TGameState& state, TReviewView& view, const TNodePath& path)
{
    if (state.History.Positions.empty() || state.Analyzing || state.Running)
        return;
    const TTreeNode* node = state.Tree.NodeAt(path);
    if (node == nullptr)
        return;

    if (node->Level() == 0) {
        state.History.CurrentPosition = 0;
        Draw(view, state.History.Positions[0]);
    } else if (IsMoveNode(*node)) {
        const int k = node->Index();
        if (const TMove* played = PlayedMove(state, k)) {
            state.History.CurrentPosition = k + 1;
            Draw(view, state.History.Positions[std::size_t(k) + 1]);
            ShowPosition(state, view, *played, state.History.Positions[std::size_t(k)]);
        }
    } else if (IsCandidateNode(*node)) {
        const int k = AncestorAtLevel(*node, 2).Index();
        const TMove* played = PlayedMove(state, k);
        const TMove* candidate =
            played && !played->Candidates.empty()
                ? played->Candidates.At(played->Candidates.size() - 1, std::size_t(node->Index()))
                : nullptr;
        if (candidate == nullptr)
            return;
        state.History.CurrentPosition = k + 1;
        TBoard board = state.History.Positions[std::size_t(k)];
        ApplyMove(candidate->Coord, board);
        Draw(view, board);
        ShowPosition(state, view, *candidate, state.History.Positions[std::size_t(k)]);
    } else if (node->Level() > 2 && node->Text.contains(QStringLiteral("Теперь ожидается"))) {
        SelectExpectation(state, view, *node);
    }
}
