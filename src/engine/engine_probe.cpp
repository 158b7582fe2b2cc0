/*
 * Starts a program, sends it "uci" through a temporary engine link and returns the name it gives,
 * or an error when "uciok" does not come.
 */
#include "engine/engine_probe.h"

#include "engine/engine_link.h"
#include "engine/uci_dialogue.h"

#include <QCoreApplication>

TResult<QString> ProbeEngine(const QString& path)
{
    // A path (not a bare name looked up on PATH) that names no runnable file says so plainly.
    if (const TStatus runnable = CheckProgram(path); !runnable)
        return runnable.Failure();
    TEngineConfig config;
    config.Program = path;
    // Half the default wait, since someone is waiting for the verdict.
    config.Timeouts.StartMs = 5000;
    TEngineLink link(config);
    const TResult<TLinesArray> answer = link.EngineCommand(QStringLiteral("uci"), TAwait::UciOk);
    // The name is read from the raw lines, because the grouped answer runs them together in one
    // element.
    const QString name = answer ? ReadEngineInfo(link.LastAnswer()).Name : QString();
    link.Close();
    if (!answer)
        return TError{QCoreApplication::translate("EngineProbe", "Программа «%1» не ответила «uciok» на команду «uci»: это не шахматный движок UCI.%2")
                          .arg(path, answer.Error().isEmpty() ? QString() : QStringLiteral("\n") + answer.Error()),
                      TErrorKind::Engine};
    return name.isEmpty() ? QCoreApplication::translate("EngineProbe", "(движок не назвал себя)") : name;
}
