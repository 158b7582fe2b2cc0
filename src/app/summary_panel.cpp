/*
 * Lays out a small table of review figures, one row per side, and turns clicks on its counts into
 * jumps to the moves counted. The constructor builds the grid from columns_, which also decides
 * which mark codes each count adds up. Show fills the cells and keeps the summary, so that
 * CountClicked later looks for moves in the same data the figures came from. The last side, column
 * and index clicked are remembered to step through the moves of one mark.
 */
#include "summary_panel.h"

#include "mark_colours.h"

#include "annotations/move_label.h"
#include "review/move_assessment.h"
#include "util/number_format.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

TSummaryPanel::TSummaryPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SummaryPanel"));
    // Has to be filled before the loops below, which make one heading and two buttons per entry.
    // Blunder and WorstMove share a column; the other codes have one each.
    columns_ = {{{BrilliantMove}}, {{GoodMove}}, {{DubiousMove}}, {{WeakMove}}, {{Blunder, WorstMove}}, {{MissedChance}}};
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(2);
    const auto heading = [this, grid](const QString& text, int column, const QString& tip) {
        auto* label = new QLabel(text, this);
        label->setToolTip(tip);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 0, column);
        return label;
    };
    heading(QCoreApplication::translate("SummaryPanel", "Точность"), 1, QString());
    heading(QCoreApplication::translate("SummaryPanel", "Потеря"), 2,
            QCoreApplication::translate("SummaryPanel", "Средняя потеря за ход, в пешках"));
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        // The first code stands for the whole column in its heading, tooltip and colour, so a
        // column needs at least one code.
        const uint16_t code = columns_[c].Codes.front();
        QLabel* mark = heading(ReaderMark(code).trimmed(), int(3 + c), QualityName(code));
        if (const QColor colour = MarkColour(code); colour.isValid())
            mark->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(colour.name()));
    }
    for (int side = 0; side < 2; ++side) {
        // Row 0 holds the headings and row 3 the note on a partial review. Grid columns 0 to 2 are
        // name, accuracy and loss, so mark column c sits at 3 + c.
        const int row = 1 + side;
        names_[side] = new QLabel(this);
        grid->addWidget(names_[side], row, 0);
        accuracy_[side] = new QLabel(this);
        accuracy_[side]->setObjectName(QStringLiteral("SummaryAccuracy%1").arg(side));
        accuracy_[side]->setAlignment(Qt::AlignCenter);
        grid->addWidget(accuracy_[side], row, 1);
        loss_[side] = new QLabel(this);
        loss_[side]->setAlignment(Qt::AlignCenter);
        grid->addWidget(loss_[side], row, 2);
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            auto* count = new QToolButton(this);
            count->setObjectName(QStringLiteral("SummaryCount%1_%2").arg(side).arg(c));
            count->setAutoRaise(true);
            count->setToolTip(QCoreApplication::translate("SummaryPanel", "Показать ходы с этим знаком по очереди"));
            connect(count, &QToolButton::clicked, this, [this, side, c] { CountClicked(side, c); });
            grid->addWidget(count, row, int(3 + c), Qt::AlignCenter);
            counts_[side].push_back(count);
        }
    }
    partial_ = new QLabel(this);
    partial_->setObjectName(QStringLiteral("SummaryPartial"));
    grid->addWidget(partial_, 3, 0, 1, int(3 + columns_.size()));
    grid->setColumnStretch(0, 1);
    Show({}, QString(), QString(), QLatin1Char(','));
}

void TSummaryPanel::Show(const TReviewSummary& summary, const QString& white, const QString& black, QChar decimalSeparator)
{
    summary_ = summary;
    // No button has side -1, so the next click starts from the first move again instead of
    // continuing an index that belonged to the previous summary.
    lastSide_ = -1;
    const QString names[2] = {white, black};
    for (int side = 0; side < 2; ++side) {
        const TPlayerAccuracy& figures = summary.Accuracy[std::size_t(side)];
        const bool any = figures.Moves > 0;
        names_[side]->setText(names[side]);
        accuracy_[side]->setText(any ? FormatFixed(figures.Accuracy, 1, decimalSeparator) + QStringLiteral(" %") : QStringLiteral("—"));
        // The average comes in hundredths of a pawn: 35 is shown as 0.35, with the separator
        // given.
        loss_[side]->setText(any ? FormatFixed(figures.AverageLoss / 100.0, 2, decimalSeparator) : QStringLiteral("—"));
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            int count = 0;
            for (uint16_t code : columns_[c].Codes)
                count += MarkCount(figures, code);
            // A dash means that no move of this side has figures yet, while 0 means that its moves
            // were counted and none has the mark. The button is off in both cases.
            counts_[side][c]->setText(any ? QString::number(count) : QStringLiteral("—"));
            counts_[side][c]->setEnabled(count > 0);
        }
    }
    // Part of the game: the figures are of the half-moves analysed so far.
    const bool partial = summary.Analysed() > 0 && summary.Analysed() < summary.Total;
    // With 30 of 80 half-moves analysed the note appears; with 0 or all 80 it is empty.
    partial_->setText(partial ? QCoreApplication::translate("SummaryPanel", "(%1 из %2 полуходов проанализировано)")
                                    .arg(summary.Analysed())
                                    .arg(summary.Total)
                              : QString());
}

void TSummaryPanel::CountClicked(int side, std::size_t column)
{
    const std::vector<int> marked = HalfMovesMarked(summary_, side, columns_[column].Codes);
    if (marked.empty())
        return;
    const bool again = lastSide_ == side && lastColumn_ == column;
    // The same count clicked again goes one move on and wraps round: three moves give 0, 1, 2, 0.
    // Another count starts at 0. The return above for an empty list also keeps the modulo from
    // dividing by zero.
    lastIndex_ = again ? (lastIndex_ + 1) % marked.size() : 0;
    lastSide_ = side;
    lastColumn_ = column;
    // The list holds half-moves counted from 0, the signal wants the position after the move:
    // half-move 4 is sent as 5.
    emit PlyChosen(marked[lastIndex_] + 1);
}
