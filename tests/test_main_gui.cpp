#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests' own opening classification, whatever the machine has installed.
    qputenv("LADYEVID_ECO_FILE", LADYEVID_TEST_DATA "/openings/eco-test.pgn");
    // The texts the tests read are Russian, the language they are written in.
    qputenv("LADYEVID_LANG", "ru");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its settings in a folder of the test's own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    qputenv("XDG_DATA_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
