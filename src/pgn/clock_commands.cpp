/*
 * Builds one pattern from the command's name and tries it on the comments in order until one
 * matches.
 */
#include "pgn/clock_commands.h"

#include <QRegularExpression>

std::optional<double> CommandSeconds(const QStringList& comments, const QString& name)
{
    // The first % stays literal and arg() fills %1, so "clk" looks for "[%clk".
    const QRegularExpression command(QStringLiteral("\\[%%1\\s+(?:(\\d+):)?(\\d+):(\\d+(?:\\.\\d+)?)\\s*\\]")
                                         .arg(QRegularExpression::escape(name)));
    for (const QString& comment : comments) {
        const QRegularExpressionMatch match = command.match(comment);
        if (!match.hasMatch())
            continue;
        const double hours = match.captured(1).isEmpty() ? 0 : match.captured(1).toDouble();
        // Minutes may exceed 59: "90:00" has no hours and gives 90 * 60 = 5400.
        return hours * 3600 + match.captured(2).toDouble() * 60 + match.captured(3).toDouble();
    }
    return std::nullopt;
}
