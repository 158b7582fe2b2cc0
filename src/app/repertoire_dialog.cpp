/*
 * Shows a player's moves with one colour as a tree with statistics, and under it the games in
 * which the selected move was played. Show reads the whole repertoire for a side into tree_, but
 * AddMoves turns it into items one level at a time, as branches are opened. The items hold keys
 * into tree_ rather than the data itself, so tree and items have to be replaced together.
 * Selecting a move runs ShowGames, and a double click on a game loads it from the database and
 * emits GameChosen.
 */
#include "repertoire_dialog.h"

#include "store/insights.h"
#include "util/number_format.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDepth = 40;  // half-moves: deep enough for any opening, the tree opens a move at a time
// The meaning of kAfterRole depends on the column: column 0 holds the position after the move,
// column 1 the one before it.
constexpr int kAfterRole = Qt::UserRole, kMoveRole = Qt::UserRole + 1;

}  // namespace

TRepertoireDialog::TRepertoireDialog(const TReviewDb& db, const QStringList& names, QChar decimalSeparator, QWidget* parent)
    : QDialog(parent), db_(db), names_(names), separator_(decimalSeparator)
{
    setObjectName(QStringLiteral("RepertoireDialog"));
    setWindowTitle(QCoreApplication::translate("RepertoireDialog", "Репертуар: %1").arg(names.value(0)));
    resize(820, 560);
    colour_ = new QComboBox(this);
    colour_->setObjectName(QStringLiteral("RepertoireColor"));
    colour_->addItems({QCoreApplication::translate("RepertoireDialog", "белыми"), QCoreApplication::translate("RepertoireDialog", "чёрными")});
    moves_ = new QTreeWidget(this);
    moves_->setObjectName(QStringLiteral("RepertoireTree"));
    moves_->setHeaderLabels({QCoreApplication::translate("RepertoireDialog", "Ход"), QCoreApplication::translate("RepertoireDialog", "Партий"),
                             QCoreApplication::translate("RepertoireDialog", "Очков, %"), QCoreApplication::translate("RepertoireDialog", "Точность"),
                             QCoreApplication::translate("RepertoireDialog", "Ошибок"), QCoreApplication::translate("RepertoireDialog", "Выход из теории"),
                             QCoreApplication::translate("RepertoireDialog", "Дебют")});
    moves_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    games_ = new QListWidget(this);
    games_->setObjectName(QStringLiteral("RepertoireGames"));
    games_->setToolTip(QCoreApplication::translate("RepertoireDialog", "Двойной щелчок открывает партию на этом ходе"));
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(moves_);
    split->addWidget(games_);
    split->setStretchFactor(0, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colour_);
    layout->addWidget(split, 1);
    connect(colour_, &QComboBox::currentIndexChanged, this, &TRepertoireDialog::Show);
    // A single child without text marks a branch not read yet. Real items have at least a move
    // number as text, so closing and reopening a branch doesn't add its moves twice.
    connect(moves_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // The moves after this one are read when it is first opened.
        if (item->childCount() == 1 && item->child(0)->text(0).isEmpty()) {
            // takeChild hands the item over to the caller, which has to delete it.
            delete item->takeChild(0);
            AddMoves(item, item->data(0, kAfterRole).toString());
        }
    });
    connect(moves_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowGames(item); });
    connect(games_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The list keeps only the game's id and half-move; the game itself is read on the double
        // click, and nothing is emitted if its text comes back empty.
        const TStoredGame game = StoredGameOf(db_, item->data(Qt::UserRole).toLongLong());
        if (!game.Text.isEmpty())
            emit GameChosen(game, item->data(Qt::UserRole + 1).toInt());
    });
    // Index 0 became current while the colours were added, before the signal was connected, so the
    // first fill has to be asked for.
    Show(0);
}

void TRepertoireDialog::Show(int side)
{
    // The combo box index serves as the side: 0 for White, 1 for Black. If the read fails, a
    // default TRepertoire takes the place of the old tree, so the other side's moves don't stay on
    // show.
    const TResult<TRepertoire> tree = PlayerRepertoire(db_, names_, side, kDepth);
    tree_ = tree ? tree.Value() : TRepertoire{};
    moves_->clear();
    games_->clear();
    AddMoves(nullptr, tree_.Root);
}

void TRepertoireDialog::AddMoves(QTreeWidgetItem* parent, const QString& position)
{
    // Moves are looked up by position, so move orders that lead to the same key show the same
    // continuations.
    const auto node = tree_.Nodes.find(position);
    if (node == tree_.Nodes.end())
        return;
    for (std::size_t k = 0; k < node->second.Moves.size(); ++k) {
        const TRepertoireMove& m = node->second.Moves[k];
        // Ply counts the half-moves before this one, so even means White: 0 gives "1. ", 1 gives
        // "1... " and 2 gives "2. ".
        const QString number = m.Ply % 2 == 0 ? QStringLiteral("%1. ").arg(m.Ply / 2 + 1) : QStringLiteral("%1... ").arg(m.Ply / 2 + 1);
        // Points are a share of all the games: 3 points in 4 games give 75. Accuracy is averaged
        // only over the Accuracies count, and its cell stays blank when that is zero.
        auto* item = new QTreeWidgetItem(QStringList{
            number + m.San, QString::number(m.Games), FormatFixed(100.0 * m.Points / m.Games, 0, separator_),
            m.Accuracies > 0 ? FormatFixed(m.AccuracySum / m.Accuracies, 1, separator_) : QString(), QString::number(m.Mistakes),
            QString::number(m.LeftBook), m.Opening});
        item->setData(0, kAfterRole, m.After);
        item->setData(0, kMoveRole, QVariant::fromValue(qlonglong(k)));
        // Together with the index k, this position lets ShowGames find the move in tree_ again.
        item->setData(1, kAfterRole, position);
        // Where the player erred in half the games or more: marked, as the report marks it.
        if (m.Games >= 2 && 2 * m.Mistakes >= m.Games)
            item->setForeground(0, QColor(0xc0, 0x30, 0x30));
        // A placeholder child, so that a move with moves after it shows that it opens.
        if (const auto next = tree_.Nodes.find(m.After); next != tree_.Nodes.end() && !next->second.Moves.empty())
            item->addChild(new QTreeWidgetItem);
        if (parent != nullptr)
            parent->addChild(item);
        else
            moves_->addTopLevelItem(item);
    }
}

void TRepertoireDialog::ShowGames(QTreeWidgetItem* item)
{
    games_->clear();
    // The item is null when the tree has no current one, and a placeholder has no text; neither
    // stands for a move.
    if (item == nullptr || item->text(0).isEmpty())
        return;
    const auto node = tree_.Nodes.find(item->data(1, kAfterRole).toString());
    const auto k = std::size_t(item->data(0, kMoveRole).toLongLong());
    if (node == tree_.Nodes.end() || k >= node->second.Moves.size())
        return;
    const TRepertoireMove& m = node->second.Moves[k];
    for (qlonglong id : m.GameIds) {
        // Passing games_ to the constructor adds the item to the list, which then owns it.
        auto* game = new QListWidgetItem(StoredGameTitle(db_, id), games_);
        game->setData(Qt::UserRole, id);
        game->setData(Qt::UserRole + 1, m.Ply);
    }
}
