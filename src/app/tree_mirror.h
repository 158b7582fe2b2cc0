#pragma once
// Keeps a QTreeWidget showing the result tree: appends what is new, starts
// afresh when the tree was replaced.
#include "review/result_tree.h"

class QTreeWidget;
class QTreeWidgetItem;

void MirrorTree(const TResultTree& tree, QTreeWidget& widget, int& mirroredGeneration);

// The path of an item in the result tree (the top-level item is the root).
TNodePath ItemPath(const QTreeWidgetItem* item);
