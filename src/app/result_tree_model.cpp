/*
 * Serves a tree of nodes to Qt views, each index carrying a pointer to its node. shownRows_ ties
 * the methods together: rowCount records the count a view is first told, index refuses rows beyond
 * it, and fetchMore and Refresh raise it inside a row insertion. The tree can therefore grow by
 * itself, and views learn of the growth when Refresh is called.
 */
#include "result_tree_model.h"

TResultTreeModel::TResultTreeModel(TResultTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), generation_(tree.Generation())
{
}

TTreeNode* TResultTreeModel::Node(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TTreeNode*>(index.internalPointer()) : nullptr;
}

const TTreeNode* TResultTreeModel::NodeOf(const QModelIndex& index) const
{
    return Node(index);
}

QModelIndex TResultTreeModel::IndexOf(const TTreeNode& node) const
{
    // The root has no parent to be counted in, so its row is 0. The const_cast is there because
    // Node hands the pointer back as mutable, which fetchMore needs.
    return createIndex(node.Parent == nullptr ? 0 : node.Index(), 0, const_cast<TTreeNode*>(&node));
}

QModelIndex TResultTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // The bound is the shown count, not the real one: with 5 children of which 3 are shown, row 3
    // gets an invalid index until Refresh announces it.
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return IndexOf(tree_.Root());
    return IndexOf(*Node(parent)->Children[std::size_t(row)]);
}

QModelIndex TResultTreeModel::parent(const QModelIndex& child) const
{
    const TTreeNode* node = Node(child);
    if (node == nullptr || node->Parent == nullptr)
        return {};
    return IndexOf(*node->Parent);
}

int TResultTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return 1;
    const TTreeNode* node = Node(parent);
    // A node is shown with the children it had when first asked (none while
    // they are still to be built); Refresh adds the rest, however they came.
    return shownRows_.try_emplace(node, node->Pending ? 0 : int(node->Children.size())).first->second;
}

int TResultTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TResultTreeModel::data(const QModelIndex& index, int role) const
{
    const TTreeNode* node = Node(index);
    if (node == nullptr)
        return {};
    if (role == Qt::DisplayRole)
        return node->Note.isEmpty() ? node->Text : node->Text + QStringLiteral("   ") + node->Note;
    // A long line can always be read whole, with what its marks mean.
    if (role == Qt::ToolTipRole)
        return node->Tip.isEmpty() ? node->Text : node->Text + QLatin1Char('\n') + node->Tip;
    return {};
}

bool TResultTreeModel::hasChildren(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return true;
    const TTreeNode* node = Node(parent);
    // A pending node claims children before they are built, so that a view offers to open it; if
    // none are built, this turns false.
    return node->Pending || !node->Children.empty();
}

bool TResultTreeModel::canFetchMore(const QModelIndex& parent) const
{
    const TTreeNode* node = Node(parent);
    return node != nullptr && node->Pending;
}

void TResultTreeModel::fetchMore(const QModelIndex& parent)
{
    TTreeNode* node = Node(parent);
    if (node == nullptr || !node->Pending)
        return;
    // Built aside first: the view must hear of the rows before they exist.
    TTreeNode built;
    built.Text = node->Text;
    node->Pending(built);
    // Cleared even when nothing was built, so canFetchMore turns false and the builder runs once.
    node->Pending = nullptr;
    if (built.Children.empty())
        return;
    // The last row is inclusive: 3 children announce rows 0 to 2. None would give -1, hence the
    // return above.
    beginInsertRows(parent, 0, int(built.Children.size()) - 1);
    for (std::unique_ptr<TTreeNode>& child : built.Children) {
        // parent() and IndexOf follow this pointer, and `built` is gone after this call.
        child->Parent = node;
        node->Children.push_back(std::move(child));
    }
    built.Children.clear();
    shownRows_[node] = int(node->Children.size());
    endInsertRows();
}

void TResultTreeModel::Refresh()
{
    if (generation_ != tree_.Generation()) {
        beginResetModel();
        // The keys point at nodes of the replaced tree, so they must go before views ask again.
        shownRows_.clear();
        generation_ = tree_.Generation();
        endResetModel();
        return;
    }
    // Only the nodes a view has seen can have rows it does not know of.
    std::vector<std::pair<const TTreeNode*, int>> grown;
    for (const auto& [node, rows] : shownRows_)
        if (int(node->Children.size()) > rows)
            grown.emplace_back(node, rows);
    // Walks a copy because a view reacting to an insertion may call rowCount, which can add
    // entries to shownRows_.
    for (const auto& [node, rows] : grown) {
        // With 3 rows shown and 5 children present, rows 3 to 4 are announced.
        beginInsertRows(IndexOf(*node), rows, int(node->Children.size()) - 1);
        shownRows_[node] = int(node->Children.size());
        endInsertRows();
    }
}
