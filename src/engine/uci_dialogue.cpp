#include "engine/uci_dialogue.h"

const char* const kEngineNotReady = "Ошибка: Движок не готов принимать команды!";

namespace {

bool Ready(const TLinesArray& lines)
{
    return !lines.isEmpty() && lines[0].contains(QLatin1String("readyok"));
}

bool Reachable(const TEngineLink& link)
{
    return link.LastFailure() == TEngineLink::TFailure::None;
}

}  // namespace

void EngineInit(TEngineLink& link, const TMessageSink& message)
{
    link.EngineCommand(QStringLiteral("uci"), TAwait::UciOk);
    if (!Reachable(link))
        return;  // the link has said why
    link.EngineCommand(QStringLiteral("ucinewgame"), TAwait::Nothing);
    link.EngineCommand(QStringLiteral("setoption name MultiPV value 100"), TAwait::Nothing);
    const TLinesArray lines = link.EngineCommand(QStringLiteral("isready"), TAwait::ReadyOk);
    if (Reachable(link) && !Ready(lines))
        message(QString::fromUtf8(kEngineNotReady));
}

QString PositionCommand(const TMoves& moves, int count)
{
    QString command = count > 0 ? QStringLiteral("position startpos moves") : QStringLiteral("position startpos");
    for (int i = 0; i < count; ++i)
        command += QLatin1Char(' ') + moves[std::size_t(i)]->Coord.str();
    return command;
}

TLinesArray EngineAnalyse(TEngineLink& link, const TMoves& moves, int count, int searchMs,
                          const TMessageSink& message)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const TLinesArray lines = link.EngineCommand(QStringLiteral("isready"), TAwait::ReadyOk);
        if (!Reachable(link))
            return {};
        if (Ready(lines))
            break;
        message(QString::fromUtf8(kEngineNotReady));
    }
    link.EngineCommand(PositionCommand(moves, count), TAwait::Nothing);
    link.EngineCommand(QStringLiteral("setoption name Clear Hash"), TAwait::Nothing);
    // Clearing a large hash takes a moment; the search starts once the engine says it is ready.
    link.EngineCommand(QStringLiteral("isready"), TAwait::ReadyOk);
    if (!Reachable(link))
        return {};
    return link.EngineCommand(QStringLiteral("go movetime ") + QString::number(searchMs), TAwait::BestMove, searchMs);
}
