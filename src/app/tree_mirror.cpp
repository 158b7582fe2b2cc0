#include "tree_mirror.h"

#include <QTreeWidget>

namespace {

// Walks the tree and the items side by side with a loop: a long expected
// line nests as deep as it is long.
void AppendMissing(const TTreeNode& root, QTreeWidgetItem& rootItem)
{
    std::vector<std::pair<const TTreeNode*, QTreeWidgetItem*>> pending{{&root, &rootItem}};
    while (!pending.empty()) {
        const auto [node, item] = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < node->Children.size(); ++i) {
            const TTreeNode& child = *node->Children[i];
            if (int(i) >= item->childCount()) {
                auto* added = new QTreeWidgetItem(QStringList{child.Text});
                // A long line can always be read whole, with what its marks mean.
                added->setToolTip(0, child.Tip.isEmpty() ? child.Text : child.Text + QLatin1Char('\n') + child.Tip);
                // A node whose children come when it is opened still shows it can be opened.
                if (child.Pending)
                    added->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                item->addChild(added);
            }
            pending.emplace_back(&child, item->child(int(i)));
        }
    }
}

}  // namespace

void MirrorTree(const TResultTree& tree, QTreeWidget& widget, int& mirroredGeneration)
{
    if (mirroredGeneration != tree.Generation() || widget.topLevelItemCount() == 0) {
        widget.clear();
        widget.addTopLevelItem(new QTreeWidgetItem(QStringList{tree.Root().Text}));
        mirroredGeneration = tree.Generation();
    }
    AppendMissing(tree.Root(), *widget.topLevelItem(0));
}

TNodePath ItemPath(const QTreeWidgetItem* item)
{
    TNodePath path;
    for (; item != nullptr && item->parent() != nullptr; item = item->parent())
        path.insert(path.begin(), item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item)));
    return path;
}
