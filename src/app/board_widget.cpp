#include "board_widget.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSquare = 27;
const QColor kBackground(255, 251, 240);
const QColor kLight(240, 217, 181);
const QColor kDark(181, 136, 99);

// Board characters: upper case and '+' stand on dark squares, lower case and
// 'U' on light ones; K..P are White pieces, L W T V M O Black ones.
QChar Symbol(QChar c, bool& white)
{
    static const QString whiteLetters = QStringLiteral("KQRBNP"), blackLetters = QStringLiteral("LWTVMO");
    static const QString solid = QStringLiteral("♚♛♜♝♞♟");
    const QChar upper = c.toUpper();
    if (qsizetype i = whiteLetters.indexOf(upper); i >= 0) {
        white = true;
        return solid[i];
    }
    if (qsizetype i = blackLetters.indexOf(upper); i >= 0) {
        white = false;
        return solid[i];
    }
    return {};
}

}  // namespace

TBoardWidget::TBoardWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

void TBoardWidget::SetLines(const QStringList& lines)
{
    lines_ = lines;
    update();
}

void TBoardWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kBackground);
    const int left = (width() - 8 * kSquare) / 2;
    const int top = 4;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kSquare - 3);
    for (int r = 0; r < 8; ++r) {
        const QString line = r < lines_.size() ? lines_[r] : QString();
        for (int f = 0; f < 8; ++f) {
            const QRect square(left + f * kSquare, top + r * kSquare, kSquare, kSquare);
            const QChar c = f < line.size() ? line[f] : QChar((r + f) % 2 ? '+' : 'U');
            const bool dark = c == QLatin1Char('+') || (c.isUpper() && c != QLatin1Char('U'));
            p.fillRect(square, dark ? kDark : kLight);
            bool white = false;
            const QChar symbol = Symbol(c, white);
            if (symbol.isNull())
                continue;
            // White: the solid silhouette filled white under the outline glyph; Black: the solid glyph.
            const QFontMetrics metrics(font);
            const int x = square.x() + (kSquare - metrics.horizontalAdvance(symbol)) / 2;
            const int y = square.y() + (kSquare + metrics.ascent() - metrics.descent()) / 2;
            auto glyph = [&](QChar ch) {
                QPainterPath path;
                path.addText(x, y, font, QString(ch));
                return path;
            };
            // Every contour of the solid glyph filled on its own gives the piece's
            // whole silhouette, without the font's inner decoration lines.
            p.setPen(Qt::NoPen);
            p.setBrush(white ? Qt::white : Qt::black);
            for (const QPolygonF& contour : glyph(symbol).toSubpathPolygons())
                p.drawPolygon(contour);
            if (white)
                p.fillPath(glyph(QChar(symbol.unicode() - 6)), Qt::black);
        }
    }
    p.setPen(QColor(90, 70, 50));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(left, top, 8 * kSquare, 8 * kSquare).adjusted(0, 0, -1, -1));
}
