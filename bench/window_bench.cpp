// How the window keeps up with a long run: a 300-half-move game reviewed by a
// scripted engine that answers at once, while a 10 ms timer on the window's
// thread records the longest wait between its ticks. A window that rebuilt
// its views at every half-move would wait longer as the game grows.
//   ladyevid-window-bench [GAME.pgn]
#include "app_settings.h"
#include "main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    // The settings and the review database are the benchmark's own, never the user's.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString game = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(LADYEVID_LONG_GAME);

    TAppSettings settings = LoadAppSettings();
    settings.Jobs = 1;
    settings.BroadSearch = true;
    SaveAppSettings(settings);
    TEngineConfig engine;
    engine.Program = QStringLiteral(LADYEVID_FAKE_ENGINE);
    engine.Arguments = {QStringLiteral(LADYEVID_ENGINE_SCRIPT)};
    TReviewWindow window(engine);
    window.ShowBox = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    window.Ask = [](const QString&, QMessageBox::StandardButtons) { return QMessageBox::Discard; };
    window.State().Settings.SearchMs = 10;
    window.resize(1280, 720);
    window.show();
    window.OpenPath(game);

    QElapsedTimer clock, run;
    qint64 last = 0, longest = 0, over100 = 0, ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed(), gap = now - last;
        last = now;
        longest = std::max(longest, gap);
        over100 += gap > 100;
        ++ticks;
        if (!window.Busy())
            app.quit();
    });
    window.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    clock.start();
    run.start();
    tick.start(10);
    app.exec();
    std::printf("%s: %zu half-moves analysed in %.1f s; UI thread: longest gap %lld ms, %lld gaps over 100 ms in %lld ticks\n",
                qPrintable(game), window.State().Result.Searches.size(), double(run.elapsed()) / 1000, longest, over100, ticks);
    return 0;
}
