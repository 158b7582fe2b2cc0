/*
 * Turns a finished run into what the command line gives back: an exit code, a report in one of
 * three forms, or a web page. The report and the page are built from the same header lines and
 * memos of analysed moves, and the page and the JSON also carry the word for how the run ended.
 * Form and colour are chosen beforehand and passed in, so building a report consults neither
 * options nor terminal.
 */
#include "review_report.h"

#include "util/text_decode.h"
#include "exit_codes.h"
#include "formats/html_report.h"
#include "formats/json_report.h"
#include "formats/text_report.h"

#include "review/header_lines.h"
#include "review/move_memo.h"

#include <unistd.h>

TExitCode ExitCode(TRunEnd end)
{
    // With no default label, a compiler can warn of an enumerator left out; a value outside the
    // enumeration ends at kInternalError.
    switch (end) {
    case TRunEnd::Completed: return kDone;
    case TRunEnd::NotStarted: return kBadInput;
    case TRunEnd::NoMatch: return kNoMatch;
    case TRunEnd::EngineError: return kEngineUnavailable;
    case TRunEnd::EngineOutput: return kEngineOutput;
    case TRunEnd::Stopped: return kStopped;
    }
    return kInternalError;
}

TExitCode ExitCodeOf(TErrorKind kind)
{
    switch (kind) {
    case TErrorKind::Input: return kBadInput;
    case TErrorKind::Game: return kNoMatch;
    case TErrorKind::Engine: return kEngineUnavailable;
    case TErrorKind::EngineOutput: return kEngineOutput;
    case TErrorKind::Stopped: return kStopped;
    case TErrorKind::File: return kWriteFailed;
    case TErrorKind::Network: return kFetchFailed;
    case TErrorKind::Internal: break;
    }
    return kInternalError;
}

QString EndName(TRunEnd end)
{
    switch (end) {
    case TRunEnd::Completed: return QStringLiteral("completed");
    case TRunEnd::Stopped: return QStringLiteral("stopped");
    case TRunEnd::NoMatch: return QStringLiteral("no-match");
    case TRunEnd::EngineError: return QStringLiteral("engine-error");
    case TRunEnd::EngineOutput: return QStringLiteral("engine-output");
    case TRunEnd::NotStarted: break;
    }
    return QStringLiteral("not-started");
}

TReportForm ReportFormOf(const TCliOptions& options)
{
    // JSON wins when both options are set.
    return options.Json ? TReportForm::Json : options.Tree ? TReportForm::Tree : TReportForm::Report;
}

bool ColourWanted(TReportForm form)
{
    // NO_COLOR counts once it is set, even to an empty value, while an unset TERM does not rule
    // colour out.
    return form == TReportForm::Report && isatty(STDOUT_FILENO) && !qEnvironmentVariableIsSet("NO_COLOR") &&
           qEnvironmentVariable("TERM") != QLatin1String("dumb");
}

QByteArray ReviewPage(const TGameState& state, TRunEnd end)
{
    return HtmlReport(state, HeaderLines(state.Document), AnalysedMemos(state), EndName(end));
}

QByteArray ReviewReport(const TGameState& state, TRunEnd end, TReportForm form, bool colour)
{
    const std::vector<TMoveMemo> analysed = AnalysedMemos(state);
    // At least three entries are needed: JSON takes the first two by index, and the tree form
    // reads the third as well, which may be empty.
    const QStringList header = HeaderLines(state.Document);
    if (form == TReportForm::Json)
        return JsonReport(state, header[0], header[1], analysed, EndName(end)) + '\n';
    if (form == TReportForm::Report)
        return TextReport(state, header, analysed, colour).toUtf8();
    // An empty third line is dropped together with its line break, so one blank line, not two,
    // parts the header from the tree.
    QString text = header[0] + QLatin1Char('\n') + header[1] + QLatin1Char('\n') +
                   (header[2].isEmpty() ? QString() : header[2] + QLatin1Char('\n')) + QLatin1Char('\n') +
                   TreeLines(state.Result.Tree).join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (const TMoveMemo& r : analysed)
        text += QLatin1Char('\n') + r.Label + QLatin1Char('\n') + r.Commentary + QLatin1Char('\n');
    return WithoutControlCharacters(text).toUtf8();
}
