#pragma once
// A move tried on the board: picking its squares, asking for a promotion
// piece, showing what the review knows of it, and the engine's longer look
// at it. The window shows the game's position after `ply` half-moves when a
// move is tried; nothing here knows the window.
#include "review/review_view.h"
#include "review_session.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TBoardWidget;
class TEvalBar;

// The promotion piece chosen in a small dialog ('q', 'r', 'b', 'n'); null when cancelled.
QChar AskPromotionPiece(QWidget* parent);

class TMoveTrial {
public:
    // `view` shows the board and the text (the window, as the review's view).
    TMoveTrial(TReviewSession& session, TReviewView& view, TBoardWidget& board, TEvalBar& bar);

    std::function<QChar()> ChoosePromotion;
    // What the window enables has changed (a move is shown, or the longer look has ended).
    std::function<void()> Changed;

    // Picks a move's start, then its end: the move once whole ("e7e8q", the
    // promotion piece asked for), else empty.
    QString PickSquare(const QString& square, int ply);
    // A move ("g8f6", "e7e8q") in the game's position after `ply`: the board
    // shows it and the text what the review knows of it; an illegal move changes nothing.
    void TryMove(const QString& coord, int ply);
    // The position after `coord` in that of the game after `ply`, its last move tinted.
    void ShowMoveOnBoard(const QString& coord, int ply);
    // The engine searches the position after the tried move for several
    // half-move budgets, and the text adds its line.
    void ThinkLonger();

    // A tried move is on the board.
    bool Shown() const { return ply_ >= 0; }
    // The board shows another position: no tried move any more.
    void Forget() { ply_ = -1; }

private:
    TReviewSession& session_;
    TReviewView& view_;
    TBoardWidget& board_;
    TEvalBar& bar_;
    QString coord_;      // the move tried, while the board shows it
    int ply_ = -1;       // the position it was tried in; -1: none shown
    QStringList text_;   // what the text area says of it
};
