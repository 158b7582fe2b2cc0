/*
 * Fills a table with one row per game and lets the user narrow it by typing, then gives back the
 * number of the game on the current row. Sorting moves rows about, so a row's position says
 * nothing of its game; the number is read from the first column instead. Keys typed in the table
 * are passed to the filter field, whose change signal runs Filter, which hides rows and keeps the
 * selection on a visible one. ChooseGame wraps all of this in one blocking call.
 */
#include "game_chooser.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace {

// A cell that sorts by its number, not by its text.
QTableWidgetItem* NumberItem(int value)
{
    // The value is stored as an int, which the table compares as a number: 9 comes before 10,
    // while the text "10" would come before "9".
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

// A rating, empty for a player the game gives none.
QTableWidgetItem* RatingItem(int elo)
{
    // Even an empty cell gets an item, because Filter reads the text of each cell without testing
    // for null.
    return elo > 0 ? NumberItem(elo) : new QTableWidgetItem;
}

QTableWidgetItem* TextItem(const QString& text)
{
    return new QTableWidgetItem(text);
}

// A row per game: number, players and ratings, result, opening, date, event, half-moves.
void FillGames(QTableWidget& table, const std::vector<TGameEntry>& games)
{
    // Sorting must be off while this runs: with it on, setting a cell in the sorted column could
    // move the row, and the cells after it would land in another game's row. The constructor turns
    // sorting on only afterwards.
    for (int row = 0; row < int(games.size()); ++row) {
        const TGameEntry& g = games[std::size_t(row)];
        table.setItem(row, 0, NumberItem(g.Number));
        const TShownTags shown = ShownTags(g.Tags);
        table.setItem(row, 1, TextItem(PlayerName(g.Tags.Players, 0)));
        table.setItem(row, 2, RatingItem(g.Tags.Players[0].Elo));
        table.setItem(row, 3, TextItem(PlayerName(g.Tags.Players, 1)));
        table.setItem(row, 4, RatingItem(g.Tags.Players[1].Elo));
        table.setItem(row, 5, TextItem(g.Result));
        table.setItem(row, 6, TextItem(g.Opening));
        table.setItem(row, 7, TextItem(shown.Date));
        table.setItem(row, 8, TextItem(shown.Event));
        table.setItem(row, 9, NumberItem(g.HalfMoves));
    }
}

// The width that shows every column of the table whole.
int ContentWidth(QTableWidget& table)
{
    // This also changes the column widths, as the sums below need them at full size. The scroll
    // bar's width and the frame on both sides are added to them; the row header is hidden by the
    // caller and not counted.
    table.resizeColumnsToContents();
    int width = table.verticalScrollBar()->sizeHint().width() + 2 * table.frameWidth();
    for (int column = 0; column < table.columnCount(); ++column)
        width += table.horizontalHeader()->sectionSize(column);
    return width;
}

}  // namespace

// The games are only read while the table is filled; the dialog keeps no reference to them. The
// number in current counts from 1, and a value outside the list selects no row.
TGameChooser::TGameChooser(const std::vector<TGameEntry>& games, int current, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GameChooser"));
    setWindowTitle(QCoreApplication::translate("GameChooser", "Партии файла"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("GameFilter"));
    filter_->setPlaceholderText(QCoreApplication::translate("GameChooser", "Отбор: игрок, событие, дата, результат..."));
    filter_->setClearButtonEnabled(true);
    table_ = new QTableWidget(int(games.size()), 10, this);
    table_->setObjectName(QStringLiteral("GameTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("№"), QCoreApplication::translate("GameChooser", "Белые"), QCoreApplication::translate("GameChooser", "Эло"),
                                       QCoreApplication::translate("GameChooser", "Чёрные"), QCoreApplication::translate("GameChooser", "Эло"), QCoreApplication::translate("GameChooser", "Результат"),
                                       QCoreApplication::translate("GameChooser", "ECO/Дебют"), QCoreApplication::translate("GameChooser", "Дата"), QCoreApplication::translate("GameChooser", "Событие"),
                                       QCoreApplication::translate("GameChooser", "Полуходов")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    FillGames(*table_, games);
    table_->setSortingEnabled(true);
    // Sorting by number first puts game n on row n - 1 when the numbers run from 1 without gaps,
    // which the selection of current below relies on: game 3 is row 2.
    table_->sortByColumn(0, Qt::AscendingOrder);
    // Every column as wide as its contents, the event's taking what is left:
    // the half-moves at the end stay readable.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Measured before the event column is set to stretch, since from then on its width follows the
    // window and not its text.
    const int wanted = ContentWidth(*table_);
    table_->horizontalHeader()->setSectionResizeMode(8, QHeaderView::Stretch);
    table_->horizontalHeader()->setStretchLastSection(false);
    if (current >= 1 && current <= int(games.size()))
        table_->selectRow(current - 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // As wide as its columns, within nine tenths of the screen.
    const QMargins margins = layout->contentsMargins();
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // Without a screen to measure, the limit is the wanted width itself.
    const int most = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : wanted;
    // std::clamp needs its lower bound no greater than its upper, so 480 gives way on a very
    // narrow screen. On a screen 1280 wide the limit is 1152, and a table wanting 1500 gets 1152.
    resize(std::clamp(wanted + margins.left() + margins.right(), std::min(480, most), most), 480);
    connect(filter_, &QLineEdit::textChanged, this, &TGameChooser::Filter);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    table_->setFocus();
    // Typing while the table has the keys goes into the filter.
    table_->installEventFilter(this);
}

bool TGameChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys carry no text and Enter's is not printable, so both still reach the table, as
        // do shortcuts with Ctrl or Alt.
        const bool typed = !key->text().isEmpty() && key->text()[0].isPrint() &&
                           (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (typed) {
            // The focus moves as well, so later keys go straight to the field; this first one has
            // to be inserted by hand. Returning true keeps the table from using the key for its
            // own search.
            filter_->setFocus();
            filter_->insert(key->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Runs on each change of the text and tests all rows afresh, so deleting a letter brings rows
// back. A row stays if any of its cells contains the text in any letter case: "29" finds game 29
// as well as a rating of 2900.
void TGameChooser::Filter(const QString& text)
{
    int firstShown = -1;
    for (int row = 0; row < table_->rowCount(); ++row) {
        bool match = text.isEmpty();
        for (int column = 0; column < table_->columnCount() && !match; ++column)
            match = table_->item(row, column)->text().contains(text, Qt::CaseInsensitive);
        table_->setRowHidden(row, !match);
        // Rows are walked in their present sort order, so this is the topmost visible match.
        if (match && firstShown < 0)
            firstShown = row;
    }
    // Enter then opens the first game that is left.
    if (firstShown >= 0 && (table_->currentRow() < 0 || table_->isRowHidden(table_->currentRow())))
        table_->selectRow(firstShown);
}

int TGameChooser::Chosen() const
{
    // A current row can be hidden when the filter matches nothing. It then counts as no choice, so
    // Enter does not open a game the user cannot see.
    const int row = table_->currentRow();
    if (row < 0 || table_->isRowHidden(row))
        return 0;
    return table_->item(row, 0)->data(Qt::DisplayRole).toInt();
}

int ChooseGame(const std::vector<TGameEntry>& games, int current, QWidget* parent)
{
    // Accepting with no visible row also gives 0, so the caller handles that and a cancel alike.
    TGameChooser chooser(games, current, parent);
    return chooser.exec() == QDialog::Accepted ? chooser.Chosen() : 0;
}
