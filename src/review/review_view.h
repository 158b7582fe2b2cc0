#pragma once
// What the review core asks of a front end (the window, the command line,
// the tests). The core never calls a toolkit itself.
#include "chess/board.h"
#include "util/result.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TResultTree;

// What a board marks besides the pieces (coordinate moves, empty for none):
// the squares of the move that led to the position, the engine's expected
// move in it, and for a mistake shown on the position before it, the move
// played (in its mark's colour) and the better one.
struct TBoardMarks {
    QString LastMove;
    QString Reply;
    QString Played;
    uint16_t PlayedQuality = 0;
    QString Better;
};

// The marks of a position reached by `lastMove`, with the engine's expected `reply` in it.
inline TBoardMarks MarksAfter(const QString& lastMove, const QString& reply = {})
{
    TBoardMarks marks;
    marks.LastMove = lastMove;
    marks.Reply = reply;
    return marks;
}

class TReviewView {
public:
    virtual ~TReviewView() = default;

    virtual void ShowMessage(const QString& text) = 0;
    // Why something could not be done. A front end may add where to mend it
    // (the window names the setting of an engine that failed).
    virtual void ShowError(const TError& error) { ShowMessage(ErrorText(error)); }
    virtual void SetPath(const QString& path) = 0;
    virtual void SetMemo(const QStringList& lines) = 0;  // replaces the whole text
    virtual void SetPlayersLine(const QString& text) = 0;
    virtual void SetEventLine(const QString& text) = 0;
    // The game's opening ("C41 Philidor's defence"), empty when it has none.
    virtual void SetOpeningLine(const QString& text) = 0;
    virtual void DrawBoard(const TBoard& board) = 0;  // the position to show
    // After DrawBoard: what the board marks, for a board that can mark it.
    // Views without such a board ignore it.
    virtual void MarkMoves(const TBoardMarks& marks) { static_cast<void>(marks); }
    virtual void SetAnalyzeEnabled(bool enabled) = 0;
    // The tree has grown or been replaced; show it as it stands.
    virtual void ShowTree(const TResultTree& tree) = 0;
    // Half-move `index` (0-based) of `total` is being analysed; -1 when the run has ended.
    virtual void ShowProgress(int index, int total) = 0;
    // The core is between two steps and may be stopped: a front end that
    // learns of a stop by looking (a signal's flag) passes it on here. A
    // window's Stop reaches the run by itself and needs nothing.
    virtual void PollStop() {}
};
