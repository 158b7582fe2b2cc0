#include "cli_view.h"

#include "util/text_decode.h"
#include "stop_signals.h"

#include <cstdio>
#include <unistd.h>
#include <QCoreApplication>

void TCliView::ShowMessage(const QString& text)
{
    std::fprintf(stderr, "%s\n", WithoutControlCharacters(text).toUtf8().constData());
}

void TCliView::ShowError(const TError& error)
{
    if (!HoldErrors)
        TReviewView::ShowError(error);
}

void TCliView::ShowProgress(int index, int total)
{
    if (!isatty(STDERR_FILENO))
        return;
    // A terminal that knows no escape sequences (TERM=dumb, an editor's
    // shell) gets the line blanked with spaces instead of "erase to the end".
    static const bool dumb = qEnvironmentVariable("TERM") == QLatin1String("dumb");
    if (index < 0)
        std::fputs(dumb ? "\r                                        \r" : "\r\033[K", stderr);
    else
        std::fputs((QLatin1Char('\r') + QCoreApplication::translate("CliView", "Анализ полухода %1 из %2...").arg(index + 1).arg(total)).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void TCliView::PollStop()
{
    if (OnStop && StopSignalled())
        OnStop();
}
