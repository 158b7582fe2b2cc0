#pragma once
// «Репертуар»: a player's tree of positions with one colour, as
// --repertoire gives it: a move opens the moves after it, and lists the
// games that played it; a game opens at that move.
#include "store/insights.h"
#include "store/repertoire.h"

#include <QDialog>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TRepertoireDialog : public QDialog {
    Q_OBJECT

public:
    // The database stays the caller's, open for as long as the dialog is.
    TRepertoireDialog(const TReviewDb& db, const QStringList& names, QChar decimalSeparator, QWidget* parent = nullptr);

signals:
    // A game chosen: its text and the half-move (0-based) to open it at.
    void GameChosen(const TStoredGame& game, int halfMove);

private:
    void Show(int side);
    // The moves from a position as children of `parent` (the tree's top for none).
    void AddMoves(QTreeWidgetItem* parent, const QString& position);
    void ShowGames(QTreeWidgetItem* item);

    const TReviewDb& db_;
    QStringList names_;
    QChar separator_;
    TRepertoire tree_;
    QComboBox* colour_ = nullptr;
    QTreeWidget* moves_ = nullptr;
    QListWidget* games_ = nullptr;
};
