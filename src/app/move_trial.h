#pragma once
// Moves tried on the board: picking their squares, asking for a promotion
// piece, showing what the review knows of them, and the engine's longer look.
// A move tried in a position of the game starts a line; a move tried where
// the line stands goes on with it, so a whole line can be played out, stepped
// through and kept as a variation of the game. Nothing here knows the window.
#include "review/review_view.h"
#include "review/shown_line.h"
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
    // promotion piece asked for), else empty. The board shows the line's
    // position, or else the game's after `ply` half-moves.
    QString PickSquare(const QString& square, int ply);
    // A move ("g8f6", "e7e8q") where the line stands goes on with it (what
    // came after in the line goes); else it starts a line in the game's
    // position after `ply`. The board shows it, the text what the review
    // knows of it (past the review's positions, the line: the engine's
    // lines give its evaluation); an illegal move changes nothing.
    void TryMove(const QString& coord, int ply);
    // The position after `coord` in that of the game after `ply`, its last move tinted (a training's answer).
    void ShowMoveOnBoard(const QString& coord, int ply);
    // A move back or forward in the line; back from its first move, the
    // game's position it starts in. False at either end.
    bool Step(int direction);
    // Keeps the line up to the move shown as a variation of the game, for
    // the annotated PGN; false when no move of a line is shown.
    bool KeepLine();
    // The engine searches the position after the move shown for several
    // half-move budgets, and the text adds its line.
    void ThinkLonger();

    // A line is on the board (its first move at least).
    bool Shown() const { return ply_ >= 0 && at_ > 0; }
    // A line is being played through, its first move shown or not.
    bool InLine() const { return ply_ >= 0 && !line_.isEmpty(); }
    // The line as far as it is shown; the game's position alone when none is.
    TShownLine Line() const { return {ply_, line_.mid(0, at_)}; }
    // The board shows another position: no line any more.
    void Forget() { ply_ = -1; line_.clear(); at_ = 0; }

private:
    // The position of the line as far as it is shown, with what the review
    // knows of its last move, on the board and in the text.
    void ShowLine();
    // The line's board is the one shown (a move may be tried there).
    bool AtLine() const;

    TReviewSession& session_;
    TReviewView& view_;
    TBoardWidget& board_;
    TEvalBar& bar_;
    int ply_ = -1;       // the game's position the line starts in; -1: no line
    QStringList line_;   // the moves of the line
    int at_ = 0;         // how many of them the board shows
    QStringList text_;   // what the text area says of the move shown
};
