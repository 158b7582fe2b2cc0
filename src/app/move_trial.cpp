#include "move_trial.h"

#include "chess/apply_move.h"
#include "board_widget.h"
#include "eval_bar.h"

#include "analysis/deeper_look.h"
#include "chess/legal_moves.h"
#include "chess/square.h"
#include "review/accuracy.h"
#include "review/tried_move.h"
#include "analysis/engine_lines.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QWidget>

QChar AskPromotionPiece(QWidget* parent)
{
    const QStringList pieces{QCoreApplication::translate("MoveTrial", "Ферзь"), QCoreApplication::translate("MoveTrial", "Ладья"),
                             QCoreApplication::translate("MoveTrial", "Слон"), QCoreApplication::translate("MoveTrial", "Конь")};
    bool chosen = false;
    const QString piece = QInputDialog::getItem(parent, parent->windowTitle(), QCoreApplication::translate("MoveTrial", "Превратить пешку в:"),
                                                pieces, 0, false, &chosen);
    const qsizetype at = pieces.indexOf(piece);
    // The letters follow the order of the list above, so index 3, the knight, gives 'n'.
    return chosen && at >= 0 ? QLatin1Char("qrbn"[at]) : QChar();
}

TMoveTrial::TMoveTrial(TReviewSession& session, TReviewView& view, TBoardWidget& board, TEvalBar& bar)
    : session_(session), view_(view), board_(board), bar_(bar)
{
}

QString TMoveTrial::PickSquare(const QString& square, int ply)
{
    const TGameState& state = session_.State();
    if (session_.Busy())
        return {};
    // A move is tried where the line stands, or in a position of the game (its side to move is known).
    const std::optional<TLinePosition> at = LinePositionOf(state, AtLine() ? Line() : TShownLine{ply, {}});
    if (!at || !(board_.Position() == at->Board))
        return {};
    const TBoard& position = board_.Position();
    const char piece = PieceAt(position, square, 0);
    const bool own = piece != '\0' && (QChar(piece).isUpper() ? 0 : 1) == at->Side;
    // In Chess960 the king castles onto its own rook, as engines write it.
    const char picked = board_.Picked().isEmpty() ? '\0' : PieceAt(position, board_.Picked(), 0);
    const bool castling = state.Document.Start.Chess960 && own && QChar(picked).toUpper() == QLatin1Char('K') &&
                          QChar(piece).toUpper() == QLatin1Char('R');
    if (board_.Picked().isEmpty() || (own && !castling)) {
        // The squares the piece may go to, shown on the board.
        QStringList targets;
        if (own) {
            const QString last = at->Coords.isEmpty() ? QString() : at->Coords.last();
            for (const QString& move : LegalMoves(position, at->Side, last))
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

bool TMoveTrial::AtLine() const
{
    if (ply_ < 0)
        return false;
    const std::optional<TLinePosition> at = LinePositionOf(session_.State(), Line());
    return at && board_.Position() == at->Board;
}

void TMoveTrial::TryMove(const QString& coord, int ply)
{
    const TGameState& state = session_.State();
    if (session_.Busy())
        return;
    const TShownLine from = AtLine() ? Line() : TShownLine{ply, {}};
    const std::optional<TLinePosition> at = LinePositionOf(state, from);
    if (!at)
        return;
    const QString last = at->Coords.isEmpty() ? QString() : at->Coords.last();
    // While the line follows the game, its position is one the review may have analysed: the
    // analysed table lists every legal move (castling rights included, which the board cannot tell).
    const int gamePly = from.Ply + int(from.Moves.size());
    const bool onGame = from.Moves == state.Document.Line.Coords.mid(from.Ply, from.Moves.size());
    const std::optional<TTriedMove> tried = onGame ? FindTriedMove(state, gamePly, coord) : std::nullopt;
    // An illegal move snaps back: nothing changes.
    if (!IsLegalMove(at->Board, coord, at->Side, last) || (onGame && !tried && gamePly < session_.AnalysedPlies()))
        return;
    ply_ = from.Ply;
    line_ = from.Moves + QStringList{coord};
    at_ = int(line_.size());
    ShowLine();
}

bool TMoveTrial::Step(int direction)
{
    if (ply_ < 0 || at_ + direction < 0 || at_ + direction > int(line_.size()))
        return false;
    at_ += direction;
    ShowLine();
    return true;
}

bool TMoveTrial::KeepLine()
{
    if (!Shown())
        return false;
    // A variation stands instead of a move of the game: after its last move there is none.
    if (ply_ >= int(session_.State().Document.Line.Coords.size())) {
        view_.SetMemo(QStringList(text_) << QCoreApplication::translate("MoveTrial", "Вариант после последнего хода партии в PGN не войдёт."));
        return true;
    }
    std::vector<TShownLine>& kept = session_.State().Document.KeptLines;
    if (std::find(kept.begin(), kept.end(), Line()) == kept.end())
        kept.push_back(Line());
    view_.SetMemo(QStringList(text_) << QCoreApplication::translate("MoveTrial", "Вариант %1 записан в партию: он войдёт в PGN.")
                                            .arg(ShownLineText(session_.State(), Line())));
    return true;
}

void TMoveTrial::ShowLine()
{
    const TGameState& state = session_.State();
    const TShownLine shown = Line();
    const std::optional<TLinePosition> at = LinePositionOf(state, shown);
    if (!at)
        return;
    // The board is set here, not through the view: the view forgets a line when it draws another position.
    board_.SetBoard(at->Board);
    const QString move = shown.Moves.isEmpty() ? QString() : shown.Moves.last();
    const TShownLine before{shown.Ply, shown.Moves.mid(0, shown.Moves.size() - 1)};
    const int gamePly = before.Ply + int(before.Moves.size());
    const bool onGame = before.Moves == state.Document.Line.Coords.mid(before.Ply, before.Moves.size());
    const std::optional<TTriedMove> tried = onGame && !move.isEmpty() ? FindTriedMove(state, gamePly, move) : std::nullopt;
    const QString reply = tried && tried->Candidate->Next != nullptr ? tried->Candidate->Next->Coord.str() : QString();
    view_.MarkMoves(MarksAfter(move.isEmpty() && shown.Ply > 0 ? state.Document.Line.Coords[shown.Ply - 1] : move, reply));
    bar_.ShowMove(tried ? tried->Candidate : nullptr, state.Settings.DecimalSeparator);
    if (tried)
        text_ = TriedMoveText(*tried, state.Settings.DecimalSeparator);
    else if (shown.Moves.size() == 1)
        text_ = {QCoreApplication::translate("MoveTrial", "Эта позиция не проанализирована: оценку хода даст анализ.")};
    else
        text_ = {};
    // A line of several moves says where it stands and how to go on.
    if (line_.size() > 1 || shown.Moves.isEmpty())
        text_.prepend(QCoreApplication::translate("MoveTrial", "Вариант: %1 (←, → — по варианту, Esc — к партии, Ctrl+K — записать в партию; "
                                                               "оценку даёт движок: L)")
                          .arg(ShownLineText(state, {ply_, line_})));
    view_.SetMemo(text_);
    Changed();
}

void TMoveTrial::ThinkLonger()
{
    if (session_.Busy() || !Shown())
        return;
    const QString thinking = QCoreApplication::translate("MoveTrial", "Движок думает…");
    view_.SetMemo(QStringList(text_) << thinking);
    const TShownLine shown = Line();
    // As during a run, the board and the other actions wait for the engine, in its own thread;
    // each deeper depth is shown as it comes, and «Стоп!» keeps what was found.
    session_.LookDeeper(
        shown, [this, thinking](const QStringList& found) { view_.SetMemo(QStringList(text_) << thinking << found); },
        [this, move = shown.Moves.last()](std::optional<TMove*> look) {
            Changed();
            if (look)
                text_ << DeeperLookText(**look, session_.State().Settings.DecimalSeparator);
            view_.SetMemo(text_);
            if (look)
                view_.MarkMoves(MarksAfter(move, (*look)->Next != nullptr ? (*look)->Next->Coord.str() : QString()));
        });
    Changed();
}
