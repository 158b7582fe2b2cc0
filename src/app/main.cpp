// The window: ladyevid [GAME.pgn]. The engine is taken from LADYEVID_ENGINE
// when set, else looked up in the usual places.
#include "main_window.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TEngineConfig engine;
    engine.Program = FindEngine(qEnvironmentVariable("LADYEVID_ENGINE"), QCoreApplication::applicationDirPath());
    engine.WorkingFolder = QCoreApplication::applicationDirPath();
    TForm2 window(engine);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        window.OpenPath(QDir::current().absoluteFilePath(args[1]));
    return app.exec();
}
