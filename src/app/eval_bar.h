#pragma once
// The evaluation bar beside the board: White's winning percentage in the
// shown position (the graph's curve), White's share from White's side of the
// board, turned round with it, and the evaluation written at the end of the
// side ahead (White's view: "+1,3", "#4"); grey when the position has none.
#include <QString>
#include <QWidget>
#include <optional>

struct TMove;

class TEvalBar : public QWidget {
    Q_OBJECT

public:
    explicit TEvalBar(QWidget* parent = nullptr);
    // The position after `move`; none: no evaluation.
    void ShowMove(const TMove* move, QChar decimalSeparator);
    std::optional<double> WhitePercent() const { return percent_; }
    const QString& Text() const { return text_; }
    void SetFlipped(bool flipped);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> percent_;
    QString text_;
    bool flipped_ = false;
};
