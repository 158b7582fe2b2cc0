#pragma once
// The result tree as a Qt item model: each index points at its node, the
// root ("Партия") is the one top-level row, and a node whose children are
// built on demand gives them when a view opens it (fetchMore). The view
// learns of new nodes from Refresh, which looks only at the nodes a view has
// asked about, never the whole tree.
#include "review/result_tree.h"

#include <QAbstractItemModel>
#include <unordered_map>

class TResultTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    explicit TResultTreeModel(TResultTree& tree, QObject* parent = nullptr);

    // The tree has grown, or been replaced (a new generation): tells the views.
    void Refresh();

    const TTreeNode* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const TTreeNode& node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    TTreeNode* Node(const QModelIndex& index) const;

    TResultTree& tree_;
    int generation_;
    // The rows each node has been shown with: what a view knows of it.
    mutable std::unordered_map<const TTreeNode*, int> shownRows_;
};
