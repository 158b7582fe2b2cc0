/*
 * Fetches the named accounts one after another, adding their new games to the caller's list; a
 * failed fetch is shown and the loop goes on.
 */
#include "fetch_command.h"

#include "exit_codes.h"
#include "fetch/game_fetch.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

int FetchCommand(const TCliOptions& options, TCliView& view, QStringList& newGames)
{
    int code = kDone;
    for (const QString& name : options.Fetch) {
        const TResult<TSiteAccount> account = ParseSiteAccount(name);
        if (!account) {
            // A name that does not parse ends the command at once, though accounts before it are
            // already fetched and in `newGames`.
            view.ShowError(account.Failure());
            return kBadInput;
        }
        TFetchOptions fetch;
        fetch.File = options.FetchTo.isEmpty() ? DefaultGamesFile(account.Value()) : options.FetchTo;
        fetch.Since = options.Since;
        fetch.Max = options.FetchMax;
        fetch.Speeds = options.FetchSpeeds;
        const QString who = AccountName(account.Value());
        // The lambda holds `who` by reference, so `who` must outlive the FetchGames call.
        if (isatty(STDERR_FILENO))
            fetch.Progress = [&who](int count) {
                std::fputs((QLatin1Char('\r') + QCoreApplication::translate("Fetch", "%1: новых партий %2...").arg(who).arg(count)).toUtf8().constData(),
                           stderr);
                std::fflush(stderr);
            };
        const TResult<TFetchResult> fetched = FetchGames(account.Value(), fetch);
        // A negative index erases the counter line before an error or report is printed.
        if (fetch.Progress)
            view.ShowProgress(-1, 0);
        if (!fetched) {
            view.ShowError(fetched.Failure());
            // The first failure wins: 2 followed by 9 stays 2.
            code = code != kDone ? code : ExitCodeOf(fetched.Kind());
            continue;
        }
        newGames << fetched.Value().NewGames;
        for (const QString& line : FetchReport(account.Value(), fetch, fetched.Value()))
            view.ShowMessage(line);
        // A cut fetch still delivers its games and report; only the code changes.
        if (!fetched.Value().Cut.isEmpty())
            code = code != kDone ? code : kFetchFailed;
    }
    return code;
}
