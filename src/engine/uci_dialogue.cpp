#include "engine/uci_dialogue.h"

#include "engine/engine_report.h"

#include <QFileInfo>
#include <algorithm>
#include <QCoreApplication>

const char* const kEngineNotReady = QT_TRANSLATE_NOOP("UciDialogue", "Ошибка: Движок не готов принимать команды!");

namespace {

// A node-limited search gets this long at the very least, and one more
// millisecond per so many nodes: slower than any engine on any machine.
constexpr int kNodeSearchFloorMs = 10000;
constexpr qint64 kNodesPerMsFloor = 20;
// What an engine may search past its node budget before it finishes the iteration under way.
constexpr qint64 kNodesSlack = 100000;
// MultiPV asks for every legal move: no position has more than 100 (218 is
// the known maximum, but real games stay far below 100).
constexpr int kWantedLines = 100;

bool Ready(const TLinesArray& lines)
{
    return std::any_of(lines.begin(), lines.end(),
                       [](const QString& l) { return l.contains(QLatin1String("readyok")); });
}

// The value after `key` up to the next keyword of an option line.
QString OptionItem(const QStringList& tokens, const QString& key)
{
    static const QStringList keywords = {QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("default"),
                                         QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("var")};
    const qsizetype at = tokens.indexOf(key);
    if (at < 0)
        return {};
    QStringList value;
    for (qsizetype i = at + 1; i < tokens.size() && !keywords.contains(tokens[i]); ++i)
        value << tokens[i];
    return value.join(QLatin1Char(' '));
}

// The command that sets a numeric option the user set, after checking it
// against the engine's range; none when the option is left as it is.
TResult<QStringList> SpinCommand(const TEngineInfo& info, const QString& name, int value)
{
    if (value == 0 || !info.Spins.contains(name))
        return QStringList();
    const TSpinOption spin = info.Spins.value(name);
    if (value < spin.Min || value > spin.Max)
        return TError{QCoreApplication::translate("UciDialogue", "Движок «%1» принимает %2 от %3 до %4, а не %5.")
                          .arg(info.Name, name)
                          .arg(spin.Min)
                          .arg(spin.Max)
                          .arg(value)};
    return QStringList{QStringLiteral("setoption name %1 value %2").arg(name).arg(value)};
}

// Sends commands that await no answer, in order, up to the first that fails.
TStatus SendAll(TEngineLink& link, const QStringList& commands)
{
    for (const QString& command : commands)
        if (const TResult<TLinesArray> sent = link.EngineCommand(command, TAwait::Nothing); !sent)
            return sent.Failure();
    return Success();
}

// True when the search finished depth 1. Stockfish stopped inside depth 1
// prints only the lines it has searched, which look like a finished depth of
// fewer lines: a search that got no deeper than depth 1 and gave fewer lines
// than asked for is searched to depth 1 again, which costs next to nothing.
bool FinishedDepthOne(const TLinesArray& lines, int lineCount)
{
    const TResult<std::vector<TReport>> reports = FinishedReports(lines, {});
    if (!reports)
        return true;  // unreadable: the parser says so when it reads these lines
    if (reports.Value().empty())
        return false;
    return reports.Value().back().Depth > 1 || int(reports.Value().size()) >= std::max(1, lineCount);
}

}  // namespace

TEngineInfo ReadEngineInfo(const QStringList& answer)
{
    TEngineInfo info;
    for (const QString& line : answer) {
        const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (tokens.size() > 2 && tokens[0] == QLatin1String("id") && tokens[1] == QLatin1String("name")) {
            info.Name = tokens.mid(2).join(QLatin1Char(' '));
        } else if (tokens.value(0) == QLatin1String("option")) {
            const QString name = OptionItem(tokens, QStringLiteral("name"));
            if (name.isEmpty())
                continue;
            info.Options << name;
            if (OptionItem(tokens, QStringLiteral("type")) == QLatin1String("spin"))
                info.Spins.insert(name, {OptionItem(tokens, QStringLiteral("default")).toLongLong(),
                                         OptionItem(tokens, QStringLiteral("min")).toLongLong(),
                                         OptionItem(tokens, QStringLiteral("max")).toLongLong()});
        }
    }
    if (info.Spins.contains(QStringLiteral("MultiPV")))
        info.MultiPv = int(std::clamp<qint64>(info.Spins.value(QStringLiteral("MultiPV")).Max, 1, kWantedLines));
    return info;
}

TResult<TEngineInfo> EngineInit(TEngineLink& link, const TEngineSettings& settings, const TMessageSink& message)
{
    if (const TResult<TLinesArray> answered = link.EngineCommand(QStringLiteral("uci"), TAwait::UciOk); !answered)
        return answered.Failure();
    TEngineInfo info = ReadEngineInfo(link.LastAnswer());
    if (info.Name.isEmpty())
        info.Name = QFileInfo(link.Config().Program).fileName();
    QStringList commands{QStringLiteral("ucinewgame")};
    for (const TResult<QStringList>& set : {SpinCommand(info, QStringLiteral("Threads"), settings.Threads),
                                            SpinCommand(info, QStringLiteral("Hash"), settings.HashMb)}) {
        if (!set)
            return set.Failure();
        commands << set.Value();
    }
    if (settings.Chess960) {
        if (!info.Has(QStringLiteral("UCI_Chess960")))
            return TError{QCoreApplication::translate("UciDialogue", "Движок «%1» не играет в шахматы Фишера (Chess960): "
                                         "нужен движок с параметром UCI_Chess960.")
                              .arg(info.Name)};
        commands << QStringLiteral("setoption name UCI_Chess960 value true");
    } else if (info.Has(QStringLiteral("UCI_Chess960"))) {
        // The same engine may have reviewed a Chess960 game before.
        commands << QStringLiteral("setoption name UCI_Chess960 value false");
    }
    if (info.MultiPv > 0)
        commands << QStringLiteral("setoption name MultiPV value %1").arg(info.MultiPv);
    // A review wants the engine's judgement, not moves played from its opening book.
    if (info.Has(QStringLiteral("OwnBook")))
        commands << QStringLiteral("setoption name OwnBook value false");
    if (const TStatus sent = SendAll(link, commands); !sent)
        return sent.Failure();
    link.ForgetReadinessFailures();
    const TResult<TLinesArray> lines = link.EngineCommand(QStringLiteral("isready"), TAwait::ReadyOk);
    if (!lines)
        return lines.Failure();
    if (!Ready(lines.Value()))
        message(QCoreApplication::translate("UciDialogue", kEngineNotReady));
    return info;
}

QString PositionCommand(const QStringList& line, const QString& startFen)
{
    QString command = startFen.isEmpty() ? QStringLiteral("position startpos") : QStringLiteral("position fen ") + startFen;
    if (!line.isEmpty())
        command += QStringLiteral(" moves ") + line.join(QLatin1Char(' '));
    return command;
}

QString GoCommand(const TSearchLimit& limit, const QStringList& searchMoves)
{
    QString command = limit.Nodes > 0 ? QStringLiteral("go nodes %1").arg(limit.Nodes)
                                      : QStringLiteral("go movetime %1").arg(limit.MoveTimeMs);
    if (!searchMoves.isEmpty())
        command += QStringLiteral(" searchmoves ") + searchMoves.join(QLatin1Char(' '));
    return command;
}

int SearchBudgetMs(const TSearchLimit& limit)
{
    if (limit.Nodes <= 0)
        return limit.MoveTimeMs;
    return int(std::min<qint64>(kNodeSearchFloorMs + limit.Nodes / kNodesPerMsFloor, 24LL * 3600 * 1000));
}

TSearchLimit ShareOf(const TSearchLimit& limit, int percent)
{
    if (percent == 100)
        return limit;
    return {std::max(1, int(qint64(limit.MoveTimeMs) * percent / 100)),
            limit.Nodes > 0 ? std::max<qint64>(1, limit.Nodes * percent / 100) : 0};
}

TResult<TLinesArray> EngineAnalyse(TEngineLink& link, const QStringList& line, const TSearchSetup& setup,
                                   const TMessageSink& message, const TSearchAsk& ask)
{
    const QStringList& searchMoves = ask.SearchMoves;
    const int lineCount = ask.Lines == kEveryLine ? setup.Engine.MultiPv : std::min(ask.Lines, setup.Engine.MultiPv);
    // Sent before every search that asks for it: an engine of the pool may
    // have searched with another number of lines before.
    if (ask.Lines != 0 && setup.Engine.MultiPv > 0)
        if (const TStatus sent = SendAll(link, {QStringLiteral("setoption name MultiPV value %1").arg(std::max(1, lineCount))}); !sent)
            return sent.Failure();
    for (int attempt = 0; attempt < 4; ++attempt) {
        // An engine that is never ready is said to be so once in a run, not at every half-move.
        const bool said = link.ReadinessFailed();
        const TResult<TLinesArray> lines = link.EngineCommand(QStringLiteral("isready"), TAwait::ReadyOk);
        if (!lines)
            return lines.Failure();
        if (Ready(lines.Value()))
            break;
        if (!said)
            message(QCoreApplication::translate("UciDialogue", kEngineNotReady));
    }
    QStringList commands{PositionCommand(line, setup.StartFen)};
    if (setup.Engine.Has(QStringLiteral("Clear Hash")))
        commands << QStringLiteral("setoption name Clear Hash");
    if (const TStatus sent = SendAll(link, commands); !sent)
        return sent.Failure();
    // Clearing a large hash takes a moment; the search starts once the engine says it is ready.
    if (const TResult<TLinesArray> ready = link.EngineCommand(QStringLiteral("isready"), TAwait::ReadyOk); !ready)
        return ready.Failure();
    const TSearchLimit limit = ShareOf(setup.Limit, ask.SharePercent);
    TResult<TLinesArray> searched = link.EngineCommand(GoCommand(limit, searchMoves), TAwait::BestMove, SearchBudgetMs(limit));
    if (!searched)
        return searched;
    const TLinesArray& answer = searched.Value();
    // An engine that searches far past its node budget runs each search until
    // it is stopped at the time-out: said, so the user can choose a time instead.
    if (limit.Nodes > 0 && MostNodes(answer) > 2 * limit.Nodes + kNodesSlack)
        message(QCoreApplication::translate("UciDialogue", "Движок не соблюдает предел узлов на полуход: каждый его поиск идёт, "
                                                           "пока его не остановят по времени. Задайте время на полуход вместо узлов."));
    // Stopped inside depth 1 (a very short time on a busy machine): depth 1
    // costs next to nothing, and every half-move needs a finished depth.
    const bool anyMove = !answer.isEmpty() && !answer.last().contains(QLatin1String("(none)"));
    if (anyMove && !FinishedDepthOne(answer, ask.Lines == 0 ? setup.Engine.MultiPv : lineCount)) {
        QString depthOne = QStringLiteral("go depth 1");
        if (!searchMoves.isEmpty())
            depthOne += QStringLiteral(" searchmoves ") + searchMoves.join(QLatin1Char(' '));
        return link.EngineCommand(depthOne, TAwait::BestMove, SearchBudgetMs({}));
    }
    return searched;
}
