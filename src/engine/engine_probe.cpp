/*
 * Starts the program at a path as an engine, asks it "uci" and turns the outcome into a name or an
 * error text. The link is closed before either result is returned.
 */
#include "engine/engine_probe.h"

#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"

#include <QCoreApplication>

TResult<QString> ProbeEngine(const QString& path)
{
    // A path (not a bare name looked up on PATH) that names no runnable file says so plainly.
    if (const QString problem = ProgramProblem(path); !problem.isEmpty())
        return TError{problem};
    TEngineConfig config;
    config.Program = path;
    config.Timeouts.StartMs = 5000;
    // Declared before the link, whose sink writes to it by reference, so it outlives the link. A
    // later message replaces an earlier one.
    QString said;
    TEngineLink link(config, [&said](const QString& m) { said = m; });
    link.EngineCommand(QStringLiteral("uci"), TAwait::UciOk);
    const bool answered = link.LastFailure() == TEngineLink::TFailure::None;
    const QString name = answered ? ReadEngineInfo(link.LastAnswer()).Name : QString();
    link.Close();
    if (!answered)
        return TError{QCoreApplication::translate("EngineProbe", "Программа «%1» не ответила «uciok» на команду «uci»: это не шахматный движок UCI.%2")
                          .arg(path, said.isEmpty() ? QString() : QStringLiteral("\n") + said)};
    // An engine that answers without a name still counts as found.
    return name.isEmpty() ? QCoreApplication::translate("EngineProbe", "(движок не назвал себя)") : name;
}
