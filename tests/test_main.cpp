#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests' own opening classification, whatever the machine has installed.
    qputenv("LADYEVID_ECO_FILE", LADYEVID_TEST_DATA "/openings/eco-test.pgn");
    // The texts the tests read are Russian, the language they are written in.
    qputenv("LADYEVID_LANG", "ru");
    // The review database of the programs the tests run is the test's own, never the user's.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
