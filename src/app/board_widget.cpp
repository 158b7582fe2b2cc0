/*
 * Paints the position from stored state and turns mouse input into square clicks. The setters only
 * store and ask for a repaint; paintEvent draws everything from those fields. SquareRect is the
 * one mapping from squares to pixels, and both painting and hit testing go through it, so turning
 * the board changes both together. A press emits SquareClicked, and a drag can begin only if
 * SetPicked has since named the pressed square as picked. The drop then emits SquareClicked a
 * second time, for the target.
 */
#include "board_widget.h"

#include "mark_colours.h"

#include "formats/piece_set.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

#include <map>
#include <memory>

namespace {

const QColor kBackground(255, 251, 240);
const QColor kLight(240, 217, 181);
const QColor kDark(181, 136, 99);
// The alpha of 150 lets the light or dark square show through the tint.
const QColor kLastMove(205, 210, 106, 150);
const QColor kArrow(40, 110, 200, 170);
const QColor kBetter(30, 150, 60);

// The picture of a board piece letter (upper case White, lower case Black),
// read once; none for an empty square.
QSvgRenderer* PieceRenderer(char piece)
{
    // The map owns the renderers for the rest of the program; callers only borrow the pointers.
    static std::map<char, std::unique_ptr<QSvgRenderer>> renderers;
    if (piece == '\0')
        return nullptr;
    auto& renderer = renderers[piece];
    if (!renderer) {
        const QByteArray svg = PieceSvg(piece);
        // The map entry stays null here, so a later call for the same letter asks for the picture
        // again.
        if (svg.isEmpty())
            return nullptr;
        renderer = std::make_unique<QSvgRenderer>(svg);
    }
    return renderer.get();
}

// File and rank (0-based) of the square at text[at]; false when there is none.
bool SquareOf(const QString& move, int at, int& file, int& rank)
{
    // In "e2e4", at 0 gives file 4, rank 1 and at 2 gives file 4, rank 3; anything after the
    // fourth character is ignored. file and rank may be written even when the result is false, so
    // use them only on true.
    if (move.size() < at + 2)
        return false;
    file = move[at].unicode() - 'a';
    rank = move[at + 1].unicode() - '1';
    return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}

}  // namespace

TBoardWidget::TBoardWidget(QWidget* parent) : QWidget(parent)
{
    // paintEvent fills the whole rectangle itself.
    setAutoFillBackground(false);
    setMinimumSize(8 * 27, 8 * 27);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBoardWidget::SetBoard(const TBoard& board)
{
    // The pick and the marks belong to the old position and go with it, so SetMarks has to come
    // after SetBoard, not before.
    board_ = board;
    picked_.clear();
    targets_.clear();
    marks_ = {};
    update();
}

void TBoardWidget::SetMarks(const TBoardMarks& marks)
{
    marks_ = marks;
    update();
}

void TBoardWidget::SetFlipped(bool flipped)
{
    flipped_ = flipped;
    update();
}

int TBoardWidget::SquareSize() const
{
    // Rounds down to whole pixels, so a side of 300 gives squares of 37. At least 1, so that a
    // tiny widget still yields usable rectangles.
    return std::max(1, std::min(width(), height()) / 8);
}

QRect TBoardWidget::SquareRect(int file, int rank) const
{
    const int size = SquareSize();
    // The pixels lost to rounding are split into margins: at 300 by 300 the board is 296 wide and
    // starts at 2, 2. There e2 (file 4, rank 1) is column 4, row 6, at 150, 224; flipped it is
    // column 3, row 1, at 113, 39.
    const int left = (width() - 8 * size) / 2, top = (height() - 8 * size) / 2;
    const int column = flipped_ ? 7 - file : file, row = flipped_ ? rank : 7 - rank;
    return {left + column * size, top + row * size, size, size};
}

QString TBoardWidget::SquareAt(QPoint point) const
{
    // Tries each square's painted rectangle instead of inverting the arithmetic, so flipping and
    // margins need no second formula.
    for (int file = 0; file < 8; ++file)
        for (int rank = 0; rank < 8; ++rank)
            if (SquareRect(file, rank).contains(point))
                return QString(QChar('a' + file)) + QChar('1' + rank);
    return {};
}

void TBoardWidget::SetPicked(const QString& square, const QStringList& targets)
{
    picked_ = square;
    // Targets without a picked square would mean nothing, so they are dropped with it.
    targets_ = square.isEmpty() ? QStringList() : targets;
    update();
}

void TBoardWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    pressPoint_ = event->position().toPoint();
    // Set before the signal: a receiver that calls SetPicked with this square at once makes
    // picked_ equal pressed_, which is what mouseMoveEvent needs to start a drag. Off the board it
    // becomes empty and no drag can follow.
    pressed_ = SquareAt(pressPoint_);
    if (!pressed_.isEmpty())
        emit SquareClicked(pressed_);
}

void TBoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // Only a piece the press picked can be dragged.
    if (!(event->buttons() & Qt::LeftButton) || pressed_.isEmpty() || picked_ != pressed_)
        return;
    dragPoint_ = event->position().toPoint();
    // Shorter movements count as a shaky click. Once set, the flag stays until the release, even
    // if the pointer returns to its start.
    if ((dragPoint_ - pressPoint_).manhattanLength() >= QApplication::startDragDistance())
        dragging_ = true;
    if (dragging_)
        update();
}

void TBoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A plain click was already reported by the press.
    if (!dragging_)
        return;
    // Cleared before the signal, so that a repaint it causes shows the piece on its square again.
    dragging_ = false;
    // Dropped on another square: the move's second click. Dropped off the
    // board or back where it was: the piece goes back and nothing is picked.
    const QString square = SquareAt(event->position().toPoint());
    // The pick may have changed during the drag, for instance through SetBoard; then the drop is
    // no move.
    if (!square.isEmpty() && square != pressed_ && picked_ == pressed_)
        emit SquareClicked(square);
    else
        SetPicked(QString());
    update();
}

namespace {

// White: the solid silhouette filled white under the outline glyph; Black: the solid glyph.
void DrawPiece(QPainter& p, const QRectF& square, char piece)
{
    // An empty square has no renderer and draws nothing.
    if (QSvgRenderer* renderer = PieceRenderer(piece))
        renderer->render(&p, square);
}

// An arrow from centre to centre, its head ending short of the target's centre.
void DrawArrow(QPainter& p, QPointF from, QPointF to, int size, const QColor& colour)
{
    const QLineF shaft(from, to);
    const qreal head = size * 0.45, width = size * 0.16;
    // The floor of 1 avoids dividing by zero when both points coincide.
    const QPointF unit = (to - from) / std::max<qreal>(shaft.length(), 1);
    const QPointF normal(-unit.y(), unit.x());
    // The head runs from here to its tip at the target point. Its length and its full width are
    // both `head`: with squares of 40 that is 18, on a shaft 6.4 wide.
    const QPointF base = to - unit * head;
    QPainterPath arrow;
    arrow.moveTo(from + normal * width / 2);
    arrow.lineTo(base + normal * width / 2);
    arrow.lineTo(base + normal * head / 2);
    arrow.lineTo(to);
    arrow.lineTo(base - normal * head / 2);
    arrow.lineTo(base - normal * width / 2);
    arrow.lineTo(from - normal * width / 2);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(arrow);
}

}  // namespace

void TBoardWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kBackground);
    const int size = SquareSize();
    int lastFrom[2], lastTo[2];
    const QString& last = marks_.LastMove;
    // The coordinates are read below only when both squares parsed, since otherwise they may be
    // unset.
    const bool hasLast = SquareOf(last, 0, lastFrom[0], lastFrom[1]) && SquareOf(last, 2, lastTo[0], lastTo[1]);
    for (int rank = 0; rank < 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
            const QRect square = SquareRect(file, rank);
            p.fillRect(square, (file + rank) % 2 == 0 ? kDark : kLight);  // a1 is dark
            if (hasLast && ((file == lastFrom[0] && rank == lastFrom[1]) || (file == lastTo[0] && rank == lastTo[1])))
                p.fillRect(square, kLastMove);
            const char piece = board_.at(char('a' + file), rank + 1);
            // The dragged piece is left out here and drawn last, under the pointer.
            const bool lifted = dragging_ && picked_ == QString(QChar('a' + file)) + QChar('1' + rank);
            if (!lifted)
                DrawPiece(p, square, piece);
        }
    }
    const auto arrow = [&](const QString& move, QColor colour) {
        int from[2], to[2];
        if (!SquareOf(move, 0, from[0], from[1]) || !SquareOf(move, 2, to[0], to[1]))
            return;
        // Each arrow takes the same transparency, also the opaque kBetter, so the pieces beneath
        // stay visible.
        colour.setAlpha(kArrow.alpha());
        DrawArrow(p, QRectF(SquareRect(from[0], from[1])).center(), QRectF(SquareRect(to[0], to[1])).center(), size, colour);
    };
    // Later arrows lie over earlier ones. A move that is empty or does not parse draws none.
    arrow(marks_.Reply, kArrow);
    const QColor played = MarkColour(marks_.PlayedQuality);
    arrow(marks_.Played, played.isValid() ? played : kArrow);
    arrow(marks_.Better, kBetter);
    int pickedFile = 0, pickedRank = 0;
    if (SquareOf(picked_, 0, pickedFile, pickedRank)) {
        p.setPen(QPen(kArrow, std::max(2, size / 16)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(SquareRect(pickedFile, pickedRank).adjusted(1, 1, -1, -1));
        // Where the picked piece may go: a dot on each square.
        p.setPen(Qt::NoPen);
        p.setBrush(kArrow);
        for (const QString& target : targets_)
            if (int file = 0, rank = 0; SquareOf(target, 0, file, rank))
                p.drawEllipse(QRectF(SquareRect(file, rank)).center(), size / 7.0, size / 7.0);
    }
    p.setPen(QColor(90, 70, 50));
    p.setBrush(Qt::NoBrush);
    // The union of the top left and bottom right corner squares: a8 and h1, or h1 and a8 when
    // flipped.
    const QRect whole = SquareRect(flipped_ ? 7 : 0, flipped_ ? 0 : 7).united(SquareRect(flipped_ ? 0 : 7, flipped_ ? 7 : 0));
    // A one pixel outline reaches one pixel past the rectangle's width and height, hence the -1.
    p.drawRect(whole.adjusted(0, 0, -1, -1));
    // The dragged piece under the pointer, above the board.
    if (int file = 0, rank = 0; dragging_ && SquareOf(picked_, 0, file, rank)) {
        const char piece = board_.at(char('a' + file), rank + 1);
        // Shifted by half a square so that the pointer holds the piece by its middle.
        DrawPiece(p, QRect(dragPoint_ - QPoint(size / 2, size / 2), QSize(size, size)), piece);
    }
}
