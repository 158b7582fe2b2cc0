/*
 * Fills a two-column table with a game's half-moves and turns clicks back into half-move numbers.
 * ShowMoves compares the new list with the one it drew last, so that SetCell runs only for cells
 * that are new or differ. PlyAt and SetSelected convert between cells and half-moves in opposite
 * directions. Both rely on blackFirst_ and count_, which ShowMoves sets, so a half-move can be
 * selected only once its move has been shown.
 */
#include "move_list.h"

#include "annotations/move_label.h"
#include "mark_colours.h"
#include "review/move_assessment.h"

#include <QHeaderView>


TMoveList::TMoveList(QWidget* parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("MoveList"));
    horizontalHeader()->hide();
    // Each column as wide as its moves: "e2-e4" needs no half of the window.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setMinimumSectionSize(90);
    setToolTip(QualityLegend());
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (const int ply = PlyAt(row, column); ply > 0)
            emit PlyChosen(ply);
    });
}

void TMoveList::ShowMoves(const std::vector<TListedMove>& moves, int firstMove, bool blackFirst)
{
    // Another game (or fewer moves) starts the list afresh, from its top.
    if (blackFirst != blackFirst_ || firstMove != firstMove_ || moves.size() < shown_.size()) {
        setRowCount(0);
        shown_.clear();
        scrollToTop();
    }
    // Set before the cells are walked, because PlyAt reads blackFirst_ and count_.
    blackFirst_ = blackFirst;
    firstMove_ = firstMove;
    count_ = int(moves.size());
    const int before = rowCount();
    // Black's start leaves the first cell empty, and the last 1 rounds up: 4 half-moves take (4 +
    // 1 + 1) / 2 = 3 rows then, against 2 when White starts.
    const int rows = (count_ + (blackFirst ? 1 : 0) + 1) / 2;
    setRowCount(rows);
    for (int row = before; row < rows; ++row) {
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(firstMove + row)));
        for (int column = 0; column < 2; ++column)
            SetCell(row, column, nullptr);
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < 2; ++column) {
            const int ply = PlyAt(row, column);
            if (ply > 0 && (std::size_t(ply) > shown_.size() || !(shown_[std::size_t(ply - 1)] == moves[std::size_t(ply - 1)])))
                SetCell(row, column, &moves[std::size_t(ply - 1)]);
        }
    // Replaced only after the loop, which still needs the old list to tell what changed.
    shown_ = moves;
}

void TMoveList::SetCell(int row, int column, const TListedMove* move)
{
    auto* item = new QTableWidgetItem;
    if (move != nullptr) {
        item->setText(move->Text + ReaderMark(move->Quality) + (move->Missed ? ReaderMark(MissedChance) : QString()));
        // A miss shows in its own colour unless the move is also a mistake, whose colour says more.
        const uint16_t shown = move->Missed && !IsErrorMark(move->Quality) ? uint16_t(MissedChance) : move->Quality;
        if (const QColor colour = MarkColour(shown); colour.isValid())
            item->setForeground(colour);
        item->setToolTip(MarkNames(move->Quality, move->Missed).join(QStringLiteral("; ")));
    } else {
        item->setFlags(Qt::NoItemFlags);
    }
    // The table owns the item from here and deletes the one it replaces.
    setItem(row, column, item);
}

int TMoveList::PlyAt(int row, int column) const
{
    // With Black first, cell (0, 0) gives 0, (0, 1) gives 1 and (1, 0) gives 2.
    const int ply = row * 2 + column + 1 - (blackFirst_ ? 1 : 0);
    return ply >= 1 && ply <= count_ ? ply : 0;
}

void TMoveList::SetSelected(int ply)
{
    if (ply < 1 || ply > count_) {
        clearSelection();
        return;
    }
    // The inverse of PlyAt: with Black first, half-move 2 has index 2, so row 1, column 0.
    const int index = ply - 1 + (blackFirst_ ? 1 : 0);
    setCurrentCell(index / 2, index % 2);
}
