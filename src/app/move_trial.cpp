// The window's part of trying a move on the board: picking the squares,
// asking for a promotion piece, and showing the answer the review holds.
#include "board_widget.h"
#include "main_window.h"

#include "chess/legal_moves.h"
#include "chess/square.h"
#include "eval_bar.h"
#include "review/accuracy.h"
#include "analysis/deeper_look.h"
#include "review/tried_move.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QPlainTextEdit>

namespace {

// The side to move in the position after `ply` half-moves of the game.
int SideAfter(const TGameState& state, int ply)
{
    return (state.Document.Start.SideToMove + ply) % 2;
}

}  // namespace

void TForm2::BoardSquareClicked(const QString& square)
{
    // Only the game's own positions can be tried in: their side to move is known.
    if (Busy() || std::size_t(ply_) >= state_.Document.Line.Positions.size() ||
        !(board_->Position() == state_.Document.Line.Positions[std::size_t(ply_)]))
        return;
    const TBoard& position = board_->Position();
    const char piece = PieceAt(position, square, 0);
    const bool own = piece != '\0' && (QChar(piece).isUpper() ? 0 : 1) == SideAfter(state_, ply_);
    if (board_->Picked().isEmpty() || own) {
        board_->SetPicked(own ? square : QString());
        return;
    }
    QString coord = board_->Picked() + square;
    board_->SetPicked(QString());
    const char moving = PieceAt(position, coord, 0);
    if ((moving == 'P' && square[1] == QLatin1Char('8')) || (moving == 'p' && square[1] == QLatin1Char('1'))) {
        const QChar promotion = ChoosePromotion();
        if (promotion.isNull())
            return;
        coord += promotion;
    }
    TryMove(coord);
}

void TForm2::ShowMoveOnBoard(const QString& coord)
{
    TBoard after = state_.Document.Line.Positions[std::size_t(ply_)];
    ApplyMove(coord, after);
    DrawBoard(after);
    MarkMoves(coord, QString());
}

void TForm2::TryMove(const QString& coord)
{
    if (Busy() || std::size_t(ply_) >= state_.Document.Line.Positions.size())
        return;
    if (training_ && !training_->Done() && training_->Current().HalfMove == ply_ &&
        training_->Current().Outcome == TTrainingOutcome::Open) {
        TrainingTry(coord);
        return;
    }
    const TBoard& position = state_.Document.Line.Positions[std::size_t(ply_)];
    const QString last = ply_ > 0 ? state_.Document.Line.Coords[ply_ - 1] : QString();
    const std::optional<TTriedMove> tried = FindTriedMove(state_, ply_, coord);
    // An illegal move snaps back: nothing changes. The analysed table lists
    // every legal move (castling rights included, which the board cannot tell).
    if (!IsLegalMove(position, coord, SideAfter(state_, ply_), last) || (!tried && ply_ < AnalysedPlies()))
        return;
    ShowMoveOnBoard(coord);
    triedCoord_ = coord;
    triedPly_ = ply_;
    UpdateActions();
    if (tried && tried->Candidate->Next != nullptr)
        MarkMoves(coord, tried->Candidate->Next->Coord.str());
    evalBar_->SetWhitePercent(tried ? std::optional<double>(WhitePercentAfter(*tried->Candidate)) : std::nullopt);
    SetMemo(tried ? TriedMoveText(*tried, state_.Settings.DecimalSeparator)
                  : QStringList{QCoreApplication::translate("MoveTrial", "Эта позиция не проанализирована: "
                                                                         "оценку хода даст анализ.")});
}

void TForm2::ThinkLonger()
{
    if (Busy() || triedPly_ < 0)
        return;
    const QString before = textArea_->toPlainText();
    textArea_->setPlainText(before + QLatin1Char('\n') + QCoreApplication::translate("MoveTrial", "Движок думает…"));
    // As during a run, the board and the other actions wait for the engine, in its own thread.
    session_->LookDeeper(triedPly_, triedCoord_, [this, before](std::optional<TMove*> look) {
        UpdateActions();
        if (closeRequested_) {
            close();
            return;
        }
        textArea_->setPlainText(before);
        if (!look)
            return;
        SetMemo(QStringList{before} << DeeperLookText(**look, state_.Settings.DecimalSeparator));
        MarkMoves(triedCoord_, (*look)->Next != nullptr ? (*look)->Next->Coord.str() : QString());
    });
    UpdateActions();
}

QChar TForm2::AskPromotion()
{
    const QStringList pieces{QCoreApplication::translate("MoveTrial", "Ферзь"), QCoreApplication::translate("MoveTrial", "Ладья"),
                             QCoreApplication::translate("MoveTrial", "Слон"), QCoreApplication::translate("MoveTrial", "Конь")};
    bool chosen = false;
    const QString piece = QInputDialog::getItem(this, windowTitle(), QCoreApplication::translate("MoveTrial", "Превратить пешку в:"),
                                                pieces, 0, false, &chosen);
    const qsizetype at = pieces.indexOf(piece);
    return chosen && at >= 0 ? QLatin1Char("qrbn"[at]) : QChar();
}
