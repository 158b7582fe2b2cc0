#include "move_trial.h"

#include "chess/apply_move.h"
#include "board_widget.h"
#include "eval_bar.h"

#include "analysis/deeper_look.h"
#include "chess/legal_moves.h"
#include "chess/square.h"
#include "review/accuracy.h"
#include "review/tried_move.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

namespace {

// The side to move in the position after `ply` half-moves of the game.
int SideAfter(const TGameState& state, int ply)
{
    return (state.Document.Start.SideToMove + ply) % 2;
}

}  // namespace

QChar AskPromotionPiece(QWidget* parent)
{
    const QStringList pieces{QCoreApplication::translate("MoveTrial", "Ферзь"), QCoreApplication::translate("MoveTrial", "Ладья"),
                             QCoreApplication::translate("MoveTrial", "Слон"), QCoreApplication::translate("MoveTrial", "Конь")};
    bool chosen = false;
    const QString piece = QInputDialog::getItem(parent, parent->windowTitle(), QCoreApplication::translate("MoveTrial", "Превратить пешку в:"),
                                                pieces, 0, false, &chosen);
    const qsizetype at = pieces.indexOf(piece);
    return chosen && at >= 0 ? QLatin1Char("qrbn"[at]) : QChar();
}

TMoveTrial::TMoveTrial(TReviewSession& session, TReviewView& view, TBoardWidget& board, TEvalBar& bar)
    : session_(session), view_(view), board_(board), bar_(bar)
{
}

QString TMoveTrial::PickSquare(const QString& square, int ply)
{
    const TGameState& state = session_.State();
    // Only the game's own positions can be tried in: their side to move is known.
    if (session_.Busy() || std::size_t(ply) >= state.Document.Line.Positions.size() ||
        !(board_.Position() == state.Document.Line.Positions[std::size_t(ply)]))
        return {};
    const TBoard& position = board_.Position();
    const char piece = PieceAt(position, square, 0);
    const bool own = piece != '\0' && (QChar(piece).isUpper() ? 0 : 1) == SideAfter(state, ply);
    // In Chess960 the king castles onto its own rook, as engines write it.
    const char picked = board_.Picked().isEmpty() ? '\0' : PieceAt(position, board_.Picked(), 0);
    const bool castling = state.Document.Start.Chess960 && own && QChar(picked).toUpper() == QLatin1Char('K') &&
                          QChar(piece).toUpper() == QLatin1Char('R');
    if (board_.Picked().isEmpty() || (own && !castling)) {
        // The squares the piece may go to, shown on the board.
        QStringList targets;
        if (own) {
            const QStringList& coords = state.Document.Line.Coords;
            const QString last = ply > 0 && ply <= coords.size() ? coords[ply - 1] : QString();
            for (const QString& move : LegalMoves(position, SideAfter(state, ply), last))
                if (move.left(2) == square && !targets.contains(move.mid(2, 2)))
                    targets << move.mid(2, 2);
        }
        board_.SetPicked(own ? square : QString(), targets);
        return {};
    }
    QString coord = board_.Picked() + square;
    board_.SetPicked(QString());
    const char moving = PieceAt(position, coord, 0);
    if ((moving == 'P' && square[1] == QLatin1Char('8')) || (moving == 'p' && square[1] == QLatin1Char('1'))) {
        const QChar promotion = ChoosePromotion();
        if (promotion.isNull())
            return {};
        coord += promotion;
    }
    return coord;
}

void TMoveTrial::ShowMoveOnBoard(const QString& coord, int ply)
{
    TBoard after = session_.State().Document.Line.Positions[std::size_t(ply)];
    ApplyMove(coord, after);
    view_.DrawBoard(after);
    view_.MarkMoves(MarksAfter(coord));
}

void TMoveTrial::TryMove(const QString& coord, int ply)
{
    const TGameState& state = session_.State();
    if (session_.Busy() || std::size_t(ply) >= state.Document.Line.Positions.size())
        return;
    const TBoard& position = state.Document.Line.Positions[std::size_t(ply)];
    const QString last = ply > 0 ? state.Document.Line.Coords[ply - 1] : QString();
    const std::optional<TTriedMove> tried = FindTriedMove(state, ply, coord);
    // An illegal move snaps back: nothing changes. The analysed table lists
    // every legal move (castling rights included, which the board cannot tell).
    if (!IsLegalMove(position, coord, SideAfter(state, ply), last) || (!tried && ply < session_.AnalysedPlies()))
        return;
    ShowMoveOnBoard(coord, ply);
    coord_ = coord;
    ply_ = ply;
    if (tried && tried->Candidate->Next != nullptr)
        view_.MarkMoves(MarksAfter(coord, tried->Candidate->Next->Coord.str()));
    bar_.ShowMove(tried ? tried->Candidate : nullptr, session_.State().Settings.DecimalSeparator);
    text_ = tried ? TriedMoveText(*tried, state.Settings.DecimalSeparator)
                  : QStringList{QCoreApplication::translate("MoveTrial", "Эта позиция не проанализирована: "
                                                                         "оценку хода даст анализ.")};
    view_.SetMemo(text_);
    Changed();
}

void TMoveTrial::ThinkLonger()
{
    if (session_.Busy() || ply_ < 0)
        return;
    const QString thinking = QCoreApplication::translate("MoveTrial", "Движок думает…");
    view_.SetMemo(QStringList(text_) << thinking);
    // As during a run, the board and the other actions wait for the engine, in its own thread;
    // each deeper depth is shown as it comes, and «Стоп!» keeps what was found.
    session_.LookDeeper(
        ply_, coord_, [this, thinking](const QStringList& found) { view_.SetMemo(QStringList(text_) << thinking << found); },
        [this](std::optional<TMove*> look) {
        Changed();
        if (look)
            text_ << DeeperLookText(**look, session_.State().Settings.DecimalSeparator);
        view_.SetMemo(text_);
        if (look)
            view_.MarkMoves(MarksAfter(coord_, (*look)->Next != nullptr ? (*look)->Next->Coord.str() : QString()));
    });
    Changed();
}
