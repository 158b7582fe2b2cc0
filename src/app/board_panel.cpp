#include "board_panel.h"

#include "board_widget.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kRankColumn = 14;  // room for the rank numbers at the smallest size
// The file letters' caption as the window has always had it.
const char* const kFiles = "a      b     c     d     e     f     g      h";

}  // namespace

// The file letters' caption, painted one letter under the centre of each
// column whatever the font: the caption's blanks only say where the letters go.
class TFileLetters : public QLabel {
public:
    using QLabel::QLabel;
    int Square = 27;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const QString letters = QString(text()).remove(QLatin1Char(' '));
        for (qsizetype i = 0; i < letters.size(); ++i)
            p.drawText(QRect(int(i) * Square, 0, Square, height()), Qt::AlignCenter, QString(letters[i]));
    }
};

TBoardPanel::TBoardPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BoardPanel"));
    board_ = new TBoardWidget(this);
    board_->setObjectName(QStringLiteral("RichEdit1"));
    for (int i = 0; i < 8; ++i) {
        ranks_[i] = new QLabel(QString::number(8 - i), this);
        ranks_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        ranks_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    files_ = new TFileLetters(QString::fromUtf8(kFiles), this);
    files_->setObjectName(QStringLiteral("Label10"));
    files_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TBoardPanel::SetFlipped(bool flipped)
{
    board_->SetFlipped(flipped);
    for (int i = 0; i < 8; ++i)
        ranks_[i]->setText(QString::number(flipped ? i + 1 : 8 - i));
    QString files = QString::fromUtf8(kFiles);
    if (flipped)
        std::reverse(files.begin(), files.end());
    files_->setText(files);
    Arrange();
}

void TBoardPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Arrange();
}

void TBoardPanel::SetSideBar(QWidget* bar)
{
    sideBar_ = bar;
    bar->setParent(this);
    bar->show();
    Arrange();
}

void TBoardPanel::Arrange()
{
    // The square size that leaves room for the labels, then labels sized by it.
    const int bar = sideBar_ != nullptr ? sideBar_->width() + 4 : 0;
    const int square = std::max(27, std::min((width() - kRankColumn - 4 - bar) / 8, (height() - 18) / 8));
    const int labelSize = std::clamp(square / 2, 11, 18);
    const int column = std::max(kRankColumn, labelSize);
    const int boardSide = 8 * square;
    const int left = std::max(column + 4 + bar, (width() - boardSide + column + bar) / 2);
    board_->setGeometry(left, 0, boardSide, boardSide);
    // The bar stays beside the rank numbers, wherever the board stands.
    if (sideBar_ != nullptr)
        sideBar_->setGeometry(left - column - 4 - bar, 0, sideBar_->width(), boardSide);
    QFont font = this->font();
    font.setPixelSize(labelSize);
    for (int i = 0; i < 8; ++i) {
        ranks_[i]->setFont(font);
        ranks_[i]->setGeometry(left - column - 4, i * square, column, square);
    }
    files_->setFont(font);
    files_->Square = square;
    files_->setGeometry(left, boardSide, boardSide, labelSize + 6);
    files_->update();
}
