#pragma once
// The evaluation bar beside the board: White's winning percentage in the
// shown position (the graph's curve), White's share from White's side of the
// board, turned round with it; grey when the position has no evaluation.
#include <QWidget>
#include <optional>

class TEvalBar : public QWidget {
    Q_OBJECT

public:
    explicit TEvalBar(QWidget* parent = nullptr);
    void SetWhitePercent(std::optional<double> percent);  // 0..100; none: no evaluation
    std::optional<double> WhitePercent() const { return percent_; }
    void SetFlipped(bool flipped);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> percent_;
    bool flipped_ = false;
};
