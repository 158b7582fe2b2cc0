// The review's web page as --html writes it: one file that carries the
// --json document, shows the game's texts as text, and works in a real
// browser (tests/js/check_page.mjs drives headless Chromium).
#include "test_util.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSavedReview = QStringLiteral(LADYEVID_TEST_DATA "/reviews/morphy-opera-1858.ladyevid");

int RunCli(const QStringList& args, QByteArray* out = nullptr)
{
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI), args);
    EXPECT_TRUE(cli.waitForFinished(60000));
    if (out != nullptr)
        *out = cli.readAllStandardOutput();
    return cli.exitCode();
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JSON document of the page's data element.
// One of the page's data elements: "review-data" or "page-texts".
QJsonObject PageData(const QByteArray& page, const char* id = "review-data")
{
    const QRegularExpression data(QStringLiteral("<script type=\"application/json\" id=\"%1\">(.*?)</script>").arg(QLatin1String(id)),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = data.match(QString::fromUtf8(page));
    EXPECT_TRUE(m.hasMatch());
    return QJsonDocument::fromJson(m.captured(1).toUtf8()).object();
}

// A scripted engine behind a wrapper, since --engine takes no arguments.
QString Engine(const QTemporaryDir& dir, const char* script)
{
    const QString path = dir.filePath(QStringLiteral("engine.sh"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\nexec '%1' '%2'\n")
                   .arg(QStringLiteral(LADYEVID_FAKE_ENGINE), QStringLiteral(LADYEVID_TEST_DATA "/engine/") + QLatin1String(script))
                   .toUtf8());
    file.close();
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// The browser's verdict on a page: "ok", or what failed.
QString InBrowser(const QString& page)
{
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral(LADYEVID_SOURCE_DIR "/tests/js/check_page.mjs"), page});
    if (!node.waitForFinished(90000))
        return QStringLiteral("the browser did not finish");
    return QString::fromUtf8(node.readAllStandardOutput() + node.readAllStandardError()).trimmed();
}

}  // namespace

// The page holds the --json document (without the tree, which it does not
// show) in the review's language, and stays small.
TEST(HtmlPage, CarriesTheJsonDocumentInTheReviewsLanguage)
{
    QTemporaryDir dir;
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const QString page = dir.filePath(QStringLiteral("page-%1.html").arg(QLatin1String(language)));
        QByteArray json;
        ASSERT_EQ(RunCli({QStringLiteral("--lang"), QLatin1String(language), QStringLiteral("--json"), QStringLiteral("--open-review"), kSavedReview}, &json), 0);
        ASSERT_EQ(RunCli({QStringLiteral("--lang"), QLatin1String(language), QStringLiteral("--decimal-separator"), QStringLiteral("."),
                          QStringLiteral("--html"), page, QStringLiteral("--open-review"), kSavedReview}), 0);
        const QByteArray html = Bytes(page);
        EXPECT_LT(html.size(), 200 * 1024);
        EXPECT_TRUE(html.contains("<html lang=\"" + QByteArray(language) + "\">"));
        // The page carries what its script reads, each value as the JSON document has it.
        const QJsonObject full = QJsonDocument::fromJson(json).object(), data = PageData(html);
        EXPECT_FALSE(data.contains(QStringLiteral("tree")) || data.contains(QStringLiteral("tags")));
        for (const QString& key : data.keys()) {
            if (key != QStringLiteral("moves")) {
                EXPECT_EQ(data.value(key), full.value(key)) << key.toStdString();
            }
        }
        const QJsonArray moves = data.value(QStringLiteral("moves")).toArray(), fullMoves = full.value(QStringLiteral("moves")).toArray();
        ASSERT_EQ(moves.size(), fullMoves.size());
        for (qsizetype i = 0; i < moves.size(); ++i) {
            const QJsonObject move = moves[i].toObject(), fullMove = fullMoves[i].toObject();
            EXPECT_FALSE(move.contains(QStringLiteral("candidates")));
            for (const QString& key : move.keys()) {
                const QJsonValue value = move.value(key), fullValue = fullMove.value(key);
                if (key == QStringLiteral("expected")) {
                    for (qsizetype k = 0; k < value.toArray().size(); ++k)
                        EXPECT_EQ(value.toArray()[k].toObject().value(QStringLiteral("label")),
                                  fullValue.toArray()[k].toObject().value(QStringLiteral("label")));
                } else if (key == QStringLiteral("better")) {
                    for (const QString& part : value.toObject().keys())
                        EXPECT_EQ(value.toObject().value(part), fullValue.toObject().value(part));
                } else {
                    EXPECT_EQ(value, fullValue) << key.toStdString();
                }
            }
        }
        EXPECT_EQ(html.contains("Turn the board"), QByteArray(language) == "en");
        EXPECT_FALSE(html.contains("<script src") || html.contains("<link")) << "nothing outside the file";
    }
}

// Names and tags of the game reach the page as text: none can end its data
// or script early, nor add markup.
TEST(HtmlPage, GameTextsAreNeverMarkup)
{
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game.pgn")), page = dir.filePath(QStringLiteral("page.html"));
    QFile file(game);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Event \"</script><script>alert(1)</script>\"]\n[White \"<img src=x onerror=alert(2)>\"]\n[Black \"{{TEXTS}} & Co\"]\n\n"
               "1. e4 e5 2. Nf3 Nc6 *\n");
    file.close();
    ASSERT_EQ(RunCli({QStringLiteral("--engine"), Engine(dir, "short-game.script"), QStringLiteral("--movetime"), QStringLiteral("20"),
                      QStringLiteral("--html"), page, game}),
              0);
    const QByteArray html = Bytes(page);
    EXPECT_EQ(html.count("<script"), 3) << "the two data elements and the page's script";
    EXPECT_FALSE(html.contains("<img")) << html.toStdString();
    EXPECT_TRUE(html.contains("&lt;img src=x onerror=alert(2)&gt;"));
    EXPECT_TRUE(html.contains("&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;")) << "the event, in the header";
    EXPECT_EQ(PageData(html, "page-texts")[QStringLiteral("players")][1].toString(), QStringLiteral("{{TEXTS}} & Co"));
    EXPECT_EQ(InBrowser(page), QStringLiteral("ok"));
}

// In headless Chromium: a whole review with its mistakes, a game the engine
// never got to analyse, and a batch's pages with their index.
TEST(HtmlPage, WorksInABrowser)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) << "run scripts/install-deps.sh";
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("whole.html"));
    ASSERT_EQ(RunCli({QStringLiteral("--html"), whole, QStringLiteral("--open-review"), kSavedReview}), 0);
    EXPECT_EQ(InBrowser(whole), QStringLiteral("ok"));

    const QString none = dir.filePath(QStringLiteral("none.html"));
    EXPECT_EQ(RunCli({QStringLiteral("--engine"), Engine(dir, "crash.script"), QStringLiteral("--html"), none,
                      QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")}),
              4);
    EXPECT_TRUE(PageData(Bytes(none))[QStringLiteral("moves")].toArray().isEmpty()) << "nothing analysed";
    EXPECT_EQ(InBrowser(none), QStringLiteral("ok"));

    const QString index = dir.filePath(QStringLiteral("games.html"));
    ASSERT_EQ(RunCli({QStringLiteral("--engine"), Engine(dir, "basic.script"), QStringLiteral("--movetime"), QStringLiteral("20"),
                      QStringLiteral("--all-games"), QStringLiteral("--html"), index, QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn")}),
              0);
    const QByteArray listed = Bytes(index);
    EXPECT_TRUE(listed.contains("<a href=\"games-1.html\">A (2100) - B</a>") && listed.contains("<a href=\"games-2.html\">C - D (2450)</a>"))
        << listed.toStdString();
    EXPECT_EQ(InBrowser(dir.filePath(QStringLiteral("games-2.html"))), QStringLiteral("ok"));
}
