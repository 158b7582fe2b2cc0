#pragma once
// The game as every game viewer shows it: two columns, White's and Black's
// moves, each analysed move with its mark in its colour. A click on a move
// chooses it; the shown half-move is selected.
#include <QTableWidget>
#include <cstdint>
#include <vector>

struct TListedMove {
    QString Text;          // the move as the language writes it
    uint16_t Quality = 0;  // its quality code, 0 for none (or not analysed)
    bool Missed = false;   // it missed the chance the opponent's mistake gave

    bool operator==(const TListedMove&) const = default;
};

class TMoveList : public QTableWidget {
    Q_OBJECT

public:
    explicit TMoveList(QWidget* parent = nullptr);
    // The half-moves from the game's first, which is Black's when `blackFirst`,
    // numbered from `firstMove`. Only the cells whose move changed are
    // written: a run that adds a half-move at a time costs a cell or two.
    void ShowMoves(const std::vector<TListedMove>& moves, int firstMove, bool blackFirst);
    void SetSelected(int ply);  // 0: none
    int PlyAt(int row, int column) const;  // 0 for a cell without a move

signals:
    void PlyChosen(int ply);

private:
    void SetCell(int row, int column, const TListedMove* move);

    bool blackFirst_ = false;
    int firstMove_ = 1;
    int count_ = 0;
    std::vector<TListedMove> shown_;
};
