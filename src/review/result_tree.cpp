/*
 * Grows, copies and walks the review's tree with loops instead of recursion, so a very deep line
 * costs heap and not call stack. Ownership runs down through Children while Parent is a bare back
 * pointer, which must be set whenever a node is put under a holder without Add. A Pending builder
 * stands for children not made yet: ExpandNode and ReachNode use it up, ForEachNode runs it into a
 * temporary holder, and CatchUp drops it once the source has real children to copy.
 */
#include "review/result_tree.h"

#include <algorithm>
#include <utility>
#include <QCoreApplication>

TTreeNode::~TTreeNode()
{
    // Each node loses its children to this list before it dies, so its own destructor finds
    // nothing left and the calls never nest deeper than one.
    std::vector<std::unique_ptr<TTreeNode>> pending = std::move(Children);
    while (!pending.empty()) {
        std::unique_ptr<TTreeNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->Children)
            pending.push_back(std::move(child));
        node->Children.clear();
    }
}

TTreeNode* TTreeNode::Add(const QString& text, TNodeKind kind, int ref)
{
    auto node = std::make_unique<TTreeNode>();
    node->Text = text;
    node->Kind = kind;
    node->Ref = ref;
    node->Parent = this;
    Children.push_back(std::move(node));
    // Stays valid as more siblings are added: a growing vector moves the owning pointers, not the
    // nodes.
    return Children.back().get();
}

const TTreeNode* TTreeNode::Nearest(TNodeKind kind) const
{
    const TTreeNode* n = this;
    while (n != nullptr && n->Kind != kind)
        n = n->Parent;
    return n;
}

int TTreeNode::Level() const
{
    int level = 0;
    for (const TTreeNode* n = Parent; n != nullptr; n = n->Parent)
        ++level;
    return level;
}

int TTreeNode::Index() const
{
    if (Parent == nullptr)
        return 0;
    const auto& siblings = Parent->Children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return int(it - siblings.begin());
}

// Frees the old nodes, so pointers into the tree dangle afterwards; paths have to be looked up
// again. The constructor's call already makes the generation 1, so a copy starting at -1 differs
// from any fresh source.
void TResultTree::Reset()
{
    root_ = std::make_unique<TTreeNode>();
    root_->Text = QCoreApplication::translate("ResultTree", "Партия");
    root_->Kind = TNodeKind::Game;
    ++generation_;
}

namespace {

// A node as it stands, its subtree included (a loop: lines nest deep).
std::unique_ptr<TTreeNode> CopyOf(const TTreeNode& source)
{
    auto top = std::make_unique<TTreeNode>();
    std::vector<std::pair<TTreeNode*, const TTreeNode*>> todo{{top.get(), &source}};
    while (!todo.empty()) {
        const auto [into, from] = todo.back();
        todo.pop_back();
        into->Text = from->Text;
        into->Tip = from->Tip;
        into->Note = from->Note;
        into->Kind = from->Kind;
        into->Ref = from->Ref;
        // Copied rather than moved: the source keeps its builder, and the copy can build the same
        // children on its own.
        into->Pending = from->Pending;
        for (const auto& child : from->Children)
            todo.emplace_back(into->Add(QString()), child.get());
    }
    return top;
}

}  // namespace

void CatchUp(TTreeCopy& copy, const TResultTree& source)
{
    if (copy.SourceGeneration != source.Generation()) {
        copy.Tree.Reset();
        copy.SourceGeneration = source.Generation();
    }
    std::vector<std::pair<TTreeNode*, const TTreeNode*>> todo{{&copy.Tree.Root(), &source.Root()}};
    while (!todo.empty()) {
        const auto [into, from] = todo.back();
        todo.pop_back();
        // Children are matched by position, which works because they are only ever appended. With
        // 3 in the copy and 5 in the source, 0 to 2 are compared further down and 3 and 4 are
        // copied whole.
        const std::size_t shared = std::min(into->Children.size(), from->Children.size());
        for (std::size_t i = 0; i < shared; ++i)
            todo.emplace_back(into->Children[i].get(), from->Children[i].get());
        // Also taken when the copy has more, having expanded a node that is still pending in the
        // source: 4 against 0 leaves the 4 alone.
        if (from->Children.size() <= shared)
            continue;
        // Built in the source, still pending in the copy: the source's children are taken instead.
        into->Pending = nullptr;
        for (std::size_t i = shared; i < from->Children.size(); ++i) {
            std::unique_ptr<TTreeNode> child = CopyOf(*from->Children[i]);
            // CopyOf leaves its top node without a parent; unset, Level and PathOf would take this
            // child for a root.
            child->Parent = into;
            into->Children.push_back(std::move(child));
        }
    }
}

void ExpandNode(TTreeNode& node)
{
    if (!node.Pending)
        return;
    // Taken out before the call, so the node is no longer pending while its children are added and
    // a second expansion does nothing. The explicit null is needed because a moved-from function
    // may still hold something.
    const auto build = std::move(node.Pending);
    node.Pending = nullptr;
    build(node);
}

TTreeNode* TResultTree::ReachNode(const TNodePath& path)
{
    TTreeNode* node = root_.get();
    for (int index : path) {
        // Before the range check, as a pending node's child count is unknown until it is built.
        ExpandNode(*node);
        if (index < 0 || std::size_t(index) >= node->Children.size())
            return nullptr;
        node = node->Children[std::size_t(index)].get();
    }
    return node;
}

const TTreeNode* TResultTree::NodeAt(const TNodePath& path) const
{
    const TTreeNode* node = root_.get();
    for (int index : path) {
        if (index < 0 || std::size_t(index) >= node->Children.size())
            return nullptr;
        node = node->Children[std::size_t(index)].get();
    }
    return node;
}

TNodePath PathOf(const TTreeNode& node)
{
    TNodePath path;
    // Climbs from the node, putting each index in front: 3, then 0 before it, gives {0, 3}. The
    // root gives an empty path.
    for (const TTreeNode* n = &node; n->Parent != nullptr; n = n->Parent)
        path.insert(path.begin(), n->Index());
    return path;
}

void ForEachNode(const TTreeNode& root, const std::function<void(const TTreeNode&, int level)>& visit, int maxLevel)
{
    // A step is a node to visit, or (node == nullptr) the end of a built
    // subtree whose holder can go.
    struct TStep {
        const TTreeNode* Node;
        int Level;
    };
    std::vector<TStep> steps{{&root, 0}};
    std::vector<std::unique_ptr<TTreeNode>> built;
    while (!steps.empty()) {
        const TStep step = steps.back();
        steps.pop_back();
        if (step.Node == nullptr) {
            built.pop_back();
            continue;
        }
        visit(*step.Node, step.Level);
        if (step.Level >= maxLevel)
            continue;
        const TTreeNode* holder = step.Node;
        if (step.Node->Pending) {
            built.push_back(std::make_unique<TTreeNode>());
            // The children get the temporary holder as Parent, not the visited node, so a visitor
            // should rely on the level it is given and keep no pointer to them.
            step.Node->Pending(*built.back());
            holder = built.back().get();
            // Pushed before the children, so it is popped after their whole subtree. Holders nest
            // the same way, which makes the last one in `built` the one to free.
            steps.push_back({nullptr, 0});
        }
        // Pushed last to first, so the first child is visited first.
        for (std::size_t k = holder->Children.size(); k > 0; --k)
            steps.push_back({holder->Children[k - 1].get(), step.Level + 1});
    }
}

QStringList TreeLines(const TResultTree& tree)
{
    QStringList lines;
    const TTreeNode* cutUnder = nullptr;  // the node whose branch was last said to go on
    ForEachNode(
        tree.Root(),
        [&](const TTreeNode& node, int level) {
            if (level <= kMaxReportTreeLevel) {
                lines << QString(qsizetype(level) * 2, QLatin1Char(' ')) + node.Text;
                // The walk goes one level past the limit just to learn that a branch continues.
                // Three children at level 201 share a Parent, so the first writes "…" and the
                // other two nothing; a shown node clears the memory for the next branch.
                cutUnder = nullptr;
            } else if (std::exchange(cutUnder, node.Parent) != node.Parent)
                lines << QString(qsizetype(level) * 2, QLatin1Char(' ')) + QStringLiteral("…");
        },
        kMaxReportTreeLevel + 1);
    return lines;
}

const TTreeNode* MovesBranch(const TResultTree& tree)
{
    for (const auto& child : tree.Root().Children)
        if (child->Kind == TNodeKind::Moves)
            return child.get();
    return nullptr;
}

const TTreeNode* PlayedMoveNode(const TResultTree& tree, int k)
{
    const TTreeNode* moves = MovesBranch(tree);
    if (moves == nullptr || k < 0 || std::size_t(k) >= moves->Children.size())
        return nullptr;
    const TTreeNode* node = moves->Children[std::size_t(k)].get();
    // Position alone is not trusted: a child of another kind or with another Ref yields nullptr.
    return node->Kind == TNodeKind::PlayedMove && node->Ref == k ? node : nullptr;
}
