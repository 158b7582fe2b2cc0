#pragma once
// The clock commands of a move's comments, as servers and clocks write them:
// "[%clk 0:01:23]" (the mover's time left after the move) and "[%emt 0:00:05]"
// (the time the move took); hours optional, seconds may have decimals.
#include <QStringList>
#include <optional>

// The seconds of the first "[%NAME H:MM:SS]" among the comments; none when absent or unreadable.
std::optional<double> CommandSeconds(const QStringList& comments, const QString& name);
