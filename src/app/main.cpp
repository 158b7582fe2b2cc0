// The window: ladyevid [GAME.pgn | REVIEW.ladyevid]. The engine is the one
// chosen in the settings, else LADYEVID_ENGINE when set, else looked up in the usual places; LADYEVID_ENGINE_LOG names a
// file for the transcript of the engine dialogue.
#include "main_window.h"
#include "settings_dialog.h"
#include "util/language.h"
#include "util/licence.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QCoreApplication>

int main(int argc, char** argv)
{
    // Answered before any window exists, so it works without a display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("ladyevid %s\n%s", LADYEVID_VERSION, kLicenceNotice);
            return 0;
        }
    QApplication app(argc, argv);
    // The language of the settings, else LADYEVID_LANG, else the system's; a
    // value that names none is said, and the system's is used.
    const TResult<TLanguage> language = ChooseLanguage(LoadAppSettings().Language);
    if (const QString notice = UseLanguage(language ? language.Value() : SystemLanguage()); !notice.isEmpty())
        std::fprintf(stderr, "%s\n", notice.toUtf8().constData());
    if (!language)
        QMessageBox::warning(nullptr, QCoreApplication::translate("Main", "Ладьевид"), language.Error());
    TEngineConfig engine;
    engine.Program = FindEngine(qEnvironmentVariable("LADYEVID_ENGINE"), QCoreApplication::applicationDirPath());
    engine.WorkingFolder = QCoreApplication::applicationDirPath();
    // LADYEVID_ENGINE_LOG=FILE writes the whole dialogue with the engine there.
    if (const QString log = qEnvironmentVariable("LADYEVID_ENGINE_LOG"); !log.isEmpty()) {
        auto transcript = TEngineTranscript::Open(log);
        if (transcript)
            engine.Transcript = transcript.Value();
        else
            QMessageBox::warning(nullptr, QCoreApplication::translate("Main", "Ладьевид"), transcript.Error());
    }
    TReviewWindow window(engine);
    // As the user left it, else most of the screen, centred: the board and the graph grow with the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr && !window.RestoreLayout()) {
        const QRect available = screen->availableGeometry();
        window.resize(window.minimumSize().expandedTo(available.size() * 0.92));
        window.move(available.center() - window.rect().center());
    }
    window.show();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        window.OpenPath(QDir::current().absoluteFilePath(args[1]));
    return app.exec();
}
