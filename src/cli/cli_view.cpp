#include "cli_view.h"

#include <cstdio>
#include <unistd.h>

QString TerminalText(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe)
        if ((c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\t')))
            c = QLatin1Char('?');
    return safe;
}

void TCliView::ShowMessage(const QString& text)
{
    Messages << text;
    std::fprintf(stderr, "%s\n", TerminalText(text).toUtf8().constData());
}

void TCliView::ShowProgress(int index, int total)
{
    if (!isatty(STDERR_FILENO))
        return;
    if (index < 0)
        std::fprintf(stderr, "\r\033[K");
    else
        std::fprintf(stderr, "\rАнализ полухода %d из %d...", index + 1, total);
    std::fflush(stderr);
}
