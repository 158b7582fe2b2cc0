/*
 * Takes a player through the mistakes due on the current date and writes how each one went to the
 * schedule. The constructor loads the due cards once; at_ then moves over them, and ShowCard puts
 * the current one on the board. Clicks on squares go to PickSquare, which builds a move for
 * TryMove to judge, while the buttons lead to ShowAnswer and Next. Solving, showing and skipping
 * all end in Record, where recorded_ lets one outcome through per card.
 */
#include "stored_training_dialog.h"

#include "board_panel.h"
#include "board_widget.h"

#include "annotations/move_label.h"
#include "chess/apply_move.h"
#include "util/number_format.h"

#include "chess/fen.h"
#include "chess/square.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog owns the database while it lives, as outcomes are written back one by one. ShowCard
// comes last because it fills the widgets made here.
TStoredTrainingDialog::TStoredTrainingDialog(std::unique_ptr<TReviewDb> db, const QString& player, QWidget* parent)
    : QDialog(parent), db_(std::move(db))
{
    setObjectName(QStringLiteral("StoredTraining"));
    setWindowTitle(QCoreApplication::translate("StoredTraining", "Учиться на ошибках всех партий: %1").arg(player));
    resize(560, 680);
    if (const TResult<std::vector<TStoredMistake>> due = DueMistakes(*db_, {player}, QDate::currentDate()))
        cards_ = due.Value();
    // The board with its coordinates, as the window's.
    boardPanel_ = new TBoardPanel(this);
    board_ = boardPanel_->Board();
    board_->setObjectName(QStringLiteral("StoredTrainingBoard"));
    task_ = new QLabel(this);
    task_->setObjectName(QStringLiteral("StoredTrainingTask"));
    task_->setWordWrap(true);
    said_ = new QLabel(this);
    said_->setObjectName(QStringLiteral("StoredTrainingSaid"));
    said_->setWordWrap(true);
    answer_ = new QPushButton(QCoreApplication::translate("StoredTraining", "Показать ответ"), this);
    next_ = new QPushButton(QCoreApplication::translate("StoredTraining", "Пропустить"), this);
    auto* end = new QPushButton(QCoreApplication::translate("StoredTraining", "Закончить"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(answer_);
    buttons->addWidget(next_);
    buttons->addStretch();
    buttons->addWidget(end);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(task_);
    layout->addWidget(boardPanel_, 1);
    layout->addWidget(said_);
    layout->addLayout(buttons);
    connect(board_, &TBoardWidget::SquareClicked, this, [this](const QString& square) { PickSquare(square); });
    connect(answer_, &QPushButton::clicked, this, [this] { ShowAnswer(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });
    connect(end, &QPushButton::clicked, this, &QDialog::accept);
    ShowCard();
}

TStoredTrainingDialog::~TStoredTrainingDialog() = default;

// Once at_ has passed the last card, or when nothing was due to begin with, this shows an empty
// board and switches both card buttons off.
void TStoredTrainingDialog::ShowCard()
{
    recorded_ = false;
    said_->clear();
    const bool any = at_ < cards_.size();
    answer_->setEnabled(any);
    next_->setEnabled(any);
    next_->setText(QCoreApplication::translate("StoredTraining", "Пропустить"));
    if (!any) {
        board_->SetBoard(TBoard{});
        task_->setText(QCoreApplication::translate("StoredTraining", "Ошибок, которые пора повторить, больше нет."));
        return;
    }
    const TStoredMistake& card = cards_[at_];
    const TResult<TFenPosition> position = ParseFen(card.Fen);
    board_->SetBoard(position ? position.Value().Board : TBoard{});
    boardPanel_->SetFlipped(card.Side == 1);
    // at_ counts from 0, the text from 1. White's move 12 is written "12." and Black's "12...".
    task_->setText(QCoreApplication::translate("StoredTraining", "Ошибка %1 из %2 (%3): в партии было %4%5 %6. Найдите ход сильнее.")
                       .arg(at_ + 1)
                       .arg(cards_.size())
                       .arg(card.Title)
                       .arg(card.MoveNo)
                       .arg(card.Side == 0 ? QStringLiteral(".") : QStringLiteral("..."))
                       .arg(card.PlayedSan));
}

// Two clicks make a move: e2, then e4 gives "e2e4". The first has to hit a piece of the side being
// trained, otherwise nothing is picked. A second click on another piece of that side picks it
// instead of trying a move.
void TStoredTrainingDialog::PickSquare(const QString& square)
{
    if (at_ >= cards_.size())
        return;
    const char piece = PieceAt(board_->Position(), square, 0);
    // Upper-case letters are White's pieces (side 0), lower-case ones Black's (side 1); '\0' is an
    // empty square and counts as nobody's.
    const bool own = piece != '\0' && (QChar(piece).isUpper() ? 0 : 1) == cards_[at_].Side;
    if (board_->Picked().isEmpty() || own) {
        board_->SetPicked(own ? square : QString());
        return;
    }
    QString coord = board_->Picked() + square;
    board_->SetPicked(QString());
    // A pawn on the last rank becomes a queen, as the table's moves mostly do.
    const char moving = PieceAt(board_->Position(), coord, 0);
    if ((moving == 'P' && square[1] == QLatin1Char('8')) || (moving == 'p' && square[1] == QLatin1Char('1')))
        coord += QLatin1Char('q');
    TryMove(coord);
}

// A weak try or the game's own move returns before Record, so the card stays open and a right move
// found later still counts as Solved.
void TStoredTrainingDialog::TryMove(const QString& coord)
{
    if (at_ >= cards_.size())
        return;
    switch (JudgeStoredTry(cards_[at_], coord)) {
    case TTrainingVerdict::Unknown: return;  // not a move there: nothing happens
    case TTrainingVerdict::Played: said_->setText(QCoreApplication::translate("StoredTraining", "Это ход партии.")); return;
    case TTrainingVerdict::TooWeak: said_->setText(QCoreApplication::translate("StoredTraining", "Не то. Попробуйте ещё раз.")); return;
    case TTrainingVerdict::Solved: break;
    }
    // The move found stays on the board.
    TBoard after = board_->Position();
    ApplyMove(coord, after);
    board_->SetBoard(after);
    board_->SetMarks(MarksAfter(coord));
    said_->setText(QCoreApplication::translate("StoredTraining", "Верно!"));
    // Called after the praise is set, so that the error of a failed write replaces it.
    Record(TStoredOutcome::Solved);
}

// Asking for the answer after solving the card still shows it, but Record has its outcome by then
// and does not turn Solved into Failed.
void TStoredTrainingDialog::ShowAnswer()
{
    if (at_ >= cards_.size())
        return;
    TBoardMarks marks;
    marks.Better = cards_[at_].Best;
    board_->SetMarks(marks);
    // In the window's notation, with the evaluation and the engine's line after it.
    const TStoredMistake& card = cards_[at_];
    // Without a stored line the best move stands in for it, so line[0] below has something to
    // read.
    const QStringList line = card.BetterLine.isEmpty() ? QStringList{card.Best} : card.BetterLine;
    // The position before the mistake, whatever the board shows now.
    board_->SetBoard(ParseFen(card.Fen) ? ParseFen(card.Fen).Value().Board : board_->Position());
    const TBoard position = board_->Position();
    QString text = QCoreApplication::translate("StoredTraining", "Сильнее было: %1").arg(CoordLineText(position, card.MoveNo, card.Side, line, 1));
    if (!card.BetterLine.isEmpty())
        text += QCoreApplication::translate("StoredTraining", " — оценка %1").arg(WhiteEvaluationText(card.BetterScore, card.BetterMate, card.Side, LocaleDecimalSeparator()));
    TBoard after = position;
    ApplyMove(line[0], after);
    // The rest starts with the other side's reply: after White's move 12 that is Black's move 12
    // (12 + 0), after Black's it is White's move 13 (12 + 1). The limit is one lower because the
    // first move is already in the text.
    if (const QString rest = CoordLineText(after, card.MoveNo + card.Side, 1 - card.Side, line.mid(1), kBetterLineMoves - 1); !rest.isEmpty())
        text += QCoreApplication::translate("StoredTraining", "; дальше ожидалось: %1").arg(rest);
    said_->setText(text + QLatin1Char('.'));
    Record(TStoredOutcome::Failed);
}

void TStoredTrainingDialog::Next()
{
    if (at_ >= cards_.size())
        return;
    // Counts as skipped only if the card is still open. It must precede the increment, since
    // Record reads cards_[at_].
    Record(TStoredOutcome::Skipped);
    ++at_;
    ShowCard();
}

void TStoredTrainingDialog::Record(TStoredOutcome outcome)
{
    // The first outcome of a mistake is the one its schedule keeps.
    if (recorded_)
        return;
    recorded_ = true;
    next_->setText(QCoreApplication::translate("StoredTraining", "Дальше"));
    if (const TStatus kept = RecordTraining(*db_, cards_[at_], outcome, QDate::currentDate()); !kept)
        said_->setText(kept.Error());
}
