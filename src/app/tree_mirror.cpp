#include "tree_mirror.h"

#include <QTreeWidget>

namespace {

void AppendMissing(const TTreeNode& node, QTreeWidgetItem& item)
{
    for (std::size_t i = 0; i < node.Children.size(); ++i) {
        const TTreeNode& child = *node.Children[i];
        if (int(i) >= item.childCount())
            item.addChild(new QTreeWidgetItem(QStringList{child.Text}));
        AppendMissing(child, *item.child(int(i)));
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
