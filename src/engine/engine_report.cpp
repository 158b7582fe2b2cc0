#include "engine/engine_report.h"

#include <algorithm>
#include <map>
#include <QCoreApplication>

namespace {

// A report item that should be a decimal integer; the sentence that says it
// is not one is kept in `wrong`.
int Number(const QStringList& tokens, qsizetype at, const QString& line, QString& wrong)
{
    const QString text = at < tokens.size() ? tokens[at] : QString();
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok && wrong.isEmpty())
        wrong = QCoreApplication::translate("EngineReport", "«%1» не является целым числом. Строка движка: %2").arg(text, line);
    return value;
}

}  // namespace

std::optional<TReport> ReadReport(const QString& line, QString* wrong)
{
    QString bad;
    const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty() || tokens[0].compare(QLatin1String("info"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    TReport r;
    bool hasDepth = false, hasScore = false;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QString key = tokens[i].toLower();
        if (key == QLatin1String("string")) {
            return std::nullopt;  // free text to the end of the line
        } else if (key == QLatin1String("depth")) {
            r.Depth = Number(tokens, ++i, line, bad);
            hasDepth = true;
        } else if (key == QLatin1String("multipv")) {
            r.MultiPv = Number(tokens, ++i, line, bad);
        } else if (key == QLatin1String("score")) {
            const QString kind = i + 1 < tokens.size() ? tokens[i + 1].toLower() : QString();
            if (kind == QLatin1String("cp")) {
                // A centipawn score beyond a mate's is a mate's.
                r.Score = std::clamp(Number(tokens, i + 2, line, bad), -MateScore, MateScore);
                i += 2;
                hasScore = true;
            } else if (kind == QLatin1String("mate")) {
                const int n = Number(tokens, i + 2, line, bad);
                i += 2;
                r.Mate = int16_t(std::clamp(n, -9999, 9999));
                r.Score = n < 0 ? -MateScore : MateScore;
                hasScore = true;
            }
        } else if (key == QLatin1String("lowerbound") || key == QLatin1String("upperbound")) {
            r.Bound = true;
        } else if (key == QLatin1String("pv")) {
            r.Pv = tokens.mid(i + 1).join(QLatin1Char(' '));
            break;
        }
    }
    if (!bad.isEmpty()) {
        if (wrong != nullptr)
            *wrong = bad;
        return std::nullopt;
    }
    // A report without a score is no result.
    if (!hasDepth || !hasScore || r.Pv.isEmpty() || r.Depth < 1 || r.Depth > kMaxDepth || r.MultiPv < 1 ||
        r.MultiPv > kMaxMultiPv)
        return std::nullopt;
    r.First = r.Pv.section(QLatin1Char(' '), 0, 0);
    return r;
}

namespace {

// The reports of the lines, with the index of the line each came from.
struct TReadReports {
    std::vector<TReport> Reports;
    std::vector<qsizetype> Lines;
};

// Reads the reports of a search. A line with a number that cannot be read is
// passed over with one notice; a search none of whose lines can be read
// fails as EngineOutput. A "score mate 0" report (the mover is mated:
// there is no move to report) is shown once.
TResult<TReadReports> ReadReports(const QStringList& lines, const TMessageSink& message)
{
    TReadReports read;
    QString firstWrong;
    int wrongLines = 0;
    bool mateZeroShown = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString wrong;
        if (std::optional<TReport> r = ReadReport(lines[i], &wrong)) {
            if (r->Mate == int16_t(0) && !mateZeroShown && message) {
                message(QCoreApplication::translate("EngineReport", "Движок пишет «score mate 0» (мат на доске) в строке отчёта с ходом; "
                                                                    "оценка взята как мат."));
                mateZeroShown = true;
            }
            read.Reports.push_back(std::move(*r));
            read.Lines.push_back(i);
        } else if (!wrong.isEmpty()) {
            if (wrongLines++ == 0)
                firstWrong = wrong;
        }
    }
    if (wrongLines > 0 && read.Reports.empty())
        return TError{firstWrong, TErrorKind::EngineOutput};
    if (wrongLines > 0 && message)
        message(QCoreApplication::translate("EngineReport", "Строк отчёта движка пропущено: %1. %2").arg(wrongLines).arg(firstWrong));
    return read;
}

// The indices of the reports of the finished depths, in increasing depth.
std::vector<std::size_t> FinishedIndices(const std::vector<TReport>& reports)
{
    int k = 0;
    for (const TReport& r : reports)
        k = std::max(k, r.MultiPv);
    // Engines print a depth as a block of lines 1..K, and many print the block
    // again and again while they search (the lines not yet searched keep the
    // depth before, in whatever order the moves stand then). A depth is
    // finished when one whole block has that depth on every line and no bound;
    // its last such block is the one kept.
    std::map<int, std::size_t> lastBlock;  // depth -> index of its first report
    for (std::size_t start = 0; start < reports.size();) {
        std::size_t end = start + 1;
        while (end < reports.size() && reports[end].MultiPv == reports[end - 1].MultiPv + 1)
            ++end;
        const int depth = reports[start].Depth;
        const bool whole = reports[start].MultiPv == 1 && int(end - start) == k &&
                           std::all_of(reports.begin() + std::ptrdiff_t(start), reports.begin() + std::ptrdiff_t(end),
                                       [depth](const TReport& r) { return r.Depth == depth && !r.Bound; });
        if (whole)
            lastBlock[depth] = start;
        start = end;
    }
    // Once every line is a mate, a depth that repeats the one before it is the
    // engine counting on past a result it has proven (hundreds of depths in a
    // few milliseconds for a forced move into mate): those depths reach
    // nothing deeper and are left out.
    const auto sameLines = [&reports, k](std::size_t a, std::size_t b) {
        for (std::size_t i = 0; i < std::size_t(k); ++i) {
            const TReport& x = reports[a + i];
            const TReport& y = reports[b + i];
            if (!x.Mate || x.Score != y.Score || x.Mate != y.Mate || x.Pv != y.Pv)
                return false;
        }
        return true;
    };
    while (lastBlock.size() > 1) {
        const auto last = std::prev(lastBlock.end());
        const auto before = std::prev(last);
        if (before->first != last->first - 1 || !sameLines(last->second, before->second))
            break;
        lastBlock.erase(last);
    }
    std::vector<std::size_t> finished;
    finished.reserve(lastBlock.size() * std::size_t(k));
    for (const auto& [depth, start] : lastBlock)
        for (std::size_t i = start; i < start + std::size_t(k); ++i)
            finished.push_back(i);
    return finished;
}

}  // namespace

TResult<std::vector<TReport>> FinishedReports(const QStringList& lines, const TMessageSink& message)
{
    TResult<TReadReports> reading = ReadReports(lines, message);
    if (!reading)
        return reading.Failure();
    TReadReports& read = reading.Value();
    std::vector<TReport> finished;
    for (const std::size_t i : FinishedIndices(read.Reports))
        finished.push_back(std::move(read.Reports[i]));
    return finished;
}

QStringList KeptSearchLines(const QStringList& lines)
{
    const TResult<TReadReports> reading = ReadReports(lines, {});
    if (!reading)
        return {};
    const TReadReports& read = reading.Value();
    std::vector<bool> kept(std::size_t(lines.size()), false);
    for (const std::size_t i : FinishedIndices(read.Reports))
        kept[std::size_t(read.Lines[i])] = true;
    QStringList result;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (kept[std::size_t(i)] || lines[i].startsWith(QLatin1String("info depth 0 ")))
            result << lines[i];
    return result;
}

qint64 MostNodes(const QStringList& lines)
{
    qint64 most = 0;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1String("info ")))
            continue;
        const QList<QStringView> words = QStringView(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype k = 0; k + 1 < words.size(); ++k)
            if (words[k] == QLatin1String("nodes"))
                most = std::max(most, words[k + 1].toLongLong());
    }
    return most;
}
