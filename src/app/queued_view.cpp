/*
 * Carries view calls from a worker thread to the target in the thread of context_. Every method
 * wraps its call in a lambda and hands it to Call, which runs it directly, blocks until it has
 * run, or queues it. ShowError and ShowMessage queue; the rest block. After Detach, new calls
 * return without reaching the target.
 */
#include "queued_view.h"

#include <QCoreApplication>
#include <QThread>

void TQueuedView::Detach()
{
    // Raised before the queue is emptied, so that calls starting later return at once.
    detached_ = true;
    // A waiting call is an event of the context's; dropping it lets its caller go on.
    QCoreApplication::removePostedEvents(&context_, QEvent::MetaCall);
}

void TQueuedView::Call(const std::function<void()>& call, bool wait)
{
    if (detached_)
        return;
    // A blocking queued call to the caller's own thread would deadlock, so this case comes first.
    if (QThread::currentThread() == context_.thread())
        call();
    else if (wait)
        QMetaObject::invokeMethod(&context_, [&call] { call(); }, Qt::BlockingQueuedConnection);
    else
        QMetaObject::invokeMethod(&context_, call, Qt::QueuedConnection);
}

void TQueuedView::ShowError(const TError& error)
{
    // Copied, since the lambda may run after the caller's error is gone.
    Call([this, error] { target_.ShowError(error); }, false);
}

void TQueuedView::ShowMessage(const QString& text)
{
    // The call not waited for owns a copy of the text.
    Call([this, text] { target_.ShowMessage(text); }, false);
}

void TQueuedView::SetPath(const QString& path)
{
    // Capturing by reference relies on the default wait: path must outlive the lambda's run.
    Call([&] { target_.SetPath(path); });
}

void TQueuedView::SetMemo(const QStringList& lines)
{
    Call([&] { target_.SetMemo(lines); });
}

void TQueuedView::SetPlayersLine(const QString& text)
{
    Call([&] { target_.SetPlayersLine(text); });
}

void TQueuedView::SetEventLine(const QString& text)
{
    Call([&] { target_.SetEventLine(text); });
}

void TQueuedView::SetOpeningLine(const QString& text)
{
    Call([&] { target_.SetOpeningLine(text); });
}

void TQueuedView::DrawBoard(const TBoard& board)
{
    Call([&] { target_.DrawBoard(board); });
}

void TQueuedView::MarkMoves(const TBoardMarks& marks)
{
    Call([&] { target_.MarkMoves(marks); });
}

void TQueuedView::SetAnalyzeEnabled(bool enabled)
{
    Call([&] { target_.SetAnalyzeEnabled(enabled); });
}

void TQueuedView::ShowTree(const TResultTree& tree)
{
    Call([&] { target_.ShowTree(tree); });
}

void TQueuedView::ShowProgress(int index, int total)
{
    Call([&] { target_.ShowProgress(index, total); });
}
