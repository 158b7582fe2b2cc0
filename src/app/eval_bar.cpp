/*
 * Paints White's winning chance as a vertical bar, or plain grey when there is no value; both
 * setters only store their value and ask for a repaint.
 */
#include "eval_bar.h"

#include <QPainter>
#include <algorithm>

TEvalBar::TEvalBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EvalBar"));
    setFixedWidth(14);
}

void TEvalBar::SetWhitePercent(std::optional<double> percent)
{
    percent_ = percent;
    setToolTip(percent ? QStringLiteral("%1%").arg(*percent, 0, 'f', 0) : QString());
    update();
}

void TEvalBar::SetFlipped(bool flipped)
{
    flipped_ = flipped;
    update();
}

void TEvalBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect whole = rect().adjusted(0, 0, -1, -1);
    if (!percent_) {
        p.fillRect(whole, QColor(200, 200, 200));
    } else {
        // With an inner height of 200, 25 percent gives 50 rows. QRect's bottom is the last row
        // inside, so the share starts at bottom - 50 + 1.
        const int white = int(whole.height() * std::clamp(*percent_, 0.0, 100.0) / 100);
        p.fillRect(whole, QColor(40, 40, 40));
        // White's share grows from White's side: the bottom, or the top when the board is turned.
        const QRect share = flipped_ ? QRect(whole.left(), whole.top(), whole.width(), white)
                                     : QRect(whole.left(), whole.bottom() - white + 1, whole.width(), white);
        p.fillRect(share, QColor(245, 245, 245));
    }
    p.setPen(QColor(90, 70, 50));
    p.drawRect(whole);
}
