/*
 * Draws one move's evaluation as a bar divided between White and Black. ShowMove works out the
 * percentage, text and tooltip once, and painting only reads them. An absent percentage is the
 * state for "no evaluation", which a null move sets.
 */
#include "eval_bar.h"

#include "chess/move.h"
#include "review/accuracy.h"
#include "util/number_format.h"

#include <QPainter>
#include <algorithm>

TEvalBar::TEvalBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EvalBar"));
    setFixedWidth(30);
}

void TEvalBar::ShowMove(const TMove* move, QChar decimalSeparator)
{
    percent_ = move != nullptr ? std::optional<double>(WhitePercentAfter(*move)) : std::nullopt;
    text_ = move != nullptr ? WhiteEvaluationText(move->Score, move->Mate, move->Side, decimalSeparator) : QString();
    setToolTip(percent_ ? QStringLiteral("%1 (%2%)").arg(text_).arg(*percent_, 0, 'f', 0) : QString());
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
    // One pixel smaller, so that the frame drawn last stays inside the widget.
    const QRect whole = rect().adjusted(0, 0, -1, -1);
    if (!percent_) {
        p.fillRect(whole, QColor(200, 200, 200));
    } else {
        // A height of 200 at 35 percent gives White 70 pixels. The clamp keeps the share within
        // the bar.
        const int white = int(whole.height() * std::clamp(*percent_, 0.0, 100.0) / 100);
        p.fillRect(whole, QColor(40, 40, 40));
        // White's share grows from White's side: the bottom, or the top when the board is turned.
        const QRect share = flipped_ ? QRect(whole.left(), whole.top(), whole.width(), white)
                                     : QRect(whole.left(), whole.bottom() - white + 1, whole.width(), white);
        p.fillRect(share, QColor(245, 245, 245));
        // The number at the end of the side ahead, in the other colour.
        const bool whiteAhead = *percent_ >= 50;
        // White ahead is written at the bottom, or at the top when flipped; Black ahead is the
        // reverse. Exactly 50 counts as White ahead.
        const bool atBottom = whiteAhead != flipped_;
        QFont font = p.font();
        font.setPixelSize(9);  // "+0,35" fits the bar
        font.setBold(true);
        p.setFont(font);
        p.setPen(whiteAhead ? QColor(40, 40, 40) : QColor(245, 245, 245));
        const QRect end = atBottom ? QRect(whole.left(), whole.bottom() - 16, whole.width(), 14)
                                   : QRect(whole.left(), whole.top() + 2, whole.width(), 14);
        p.drawText(end, Qt::AlignCenter, text_);
    }
    p.setPen(QColor(90, 70, 50));
    p.drawRect(whole);
}
