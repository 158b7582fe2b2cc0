#pragma once
// The board: paints the eight lines of board characters as squares with
// chess symbols (DejaVu Sans), on the cream background.
#include <QStringList>
#include <QWidget>

class TBoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit TBoardWidget(QWidget* parent = nullptr);
    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
};
