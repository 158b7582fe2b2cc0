// How the window keeps up with a long run: a 300-half-move game reviewed by a
// scripted engine that answers at once, while a 10 ms timer on the window's
// thread records the longest wait between its ticks. A window that rebuilt
// its views at every half-move would wait longer as the game grows. Then
// how long the window takes to open each file of the tests' corpus (games,
// broken games, text, binary), the slowest first.
//   ladyevid-window-bench [GAME.pgn]
#include "app_settings.h"
#include "main_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Opens each file of the tests' corpus (and the README, a text that is no
// game) and prints the slowest opens.
void OpenTheCorpus(TReviewWindow& window)
{
    window.ShowBox = [](const QString&) {};
    window.ChooseGameOf = [](const std::vector<TGameEntry>&, int) { return 1; };
    std::vector<std::pair<qint64, QString>> opens;
    QStringList files = QDir(QStringLiteral(LADYEVID_CORPUS)).entryList(QDir::Files);
    for (QString& file : files)
        file = QStringLiteral(LADYEVID_CORPUS "/") + file;
    files << QStringLiteral(LADYEVID_README);
    for (const QString& file : files) {
        QElapsedTimer open;
        open.start();
        window.OpenPath(file);
        QCoreApplication::processEvents();
        opens.emplace_back(open.nsecsElapsed() / 1000, QFileInfo(file).fileName());
    }
    std::sort(opens.rbegin(), opens.rend());
    std::printf("opening the %zu files of the corpus: slowest", opens.size());
    for (std::size_t k = 0; k < std::min<std::size_t>(3, opens.size()); ++k)
        std::printf(" %s %.1f ms", qPrintable(opens[k].second), double(opens[k].first) / 1000);
    std::printf("; %zd over 200 ms\n", std::count_if(opens.begin(), opens.end(), [](const auto& o) { return o.first > 200000; }));
}

}  // namespace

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

    OpenTheCorpus(window);
    return 0;
}
