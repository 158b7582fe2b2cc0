// What the command line writes never destroys a file it reads, never
// replaces a device or a pipe, and never replaces a good file with less
// after a failed run.
#include "test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <thread>

#include "cli_test_util.h"

TEST(CliOutputs, NoOutputIsAFileBeingRead)
{
    TWorkspace w;
    const QByteArray game = Bytes(w.game);
    ASSERT_TRUE(QFile::link(w.game, w.Path("symlink.pgn")));
    ASSERT_EQ(::link(QFile::encodeName(w.game).constData(), QFile::encodeName(w.Path("hardlink.pgn")).constData()), 0);
    const QString rules = w.Path("rules.txt");
    Write(rules, Bytes(QStringLiteral(LADYEVID_SOURCE_DIR "/data/annotations.txt")));
    for (const char* option : {"--pgn", "--save-review", "--engine-log"}) {
        for (const QString& target : {w.game, w.Path("symlink.pgn"), w.Path("hardlink.pgn"), w.dir.path() + "/./game.pgn"}) {
            SCOPED_TRACE(std::string(option) + " " + target.toStdString());
            const TCliRun run = RunCli(w.Review({QString::fromUtf8(option), target, w.game}));
            EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
            EXPECT_TRUE(run.Err.contains("game.pgn")) << run.Err.toStdString();
            EXPECT_EQ(Bytes(w.game), game);
        }
        const TCliRun run = RunCli(w.Review({QStringLiteral("--annotations"), rules, QString::fromUtf8(option), rules, w.game}));
        EXPECT_EQ(run.Code, 2);
        EXPECT_EQ(Bytes(rules), Bytes(QStringLiteral(LADYEVID_SOURCE_DIR "/data/annotations.txt")));
    }
    // A whole database written onto itself would lose the games it skips.
    const TCliRun batch = RunCli(w.Review({QStringLiteral("--all-games"), QStringLiteral("--pgn"), w.game, w.game}));
    EXPECT_EQ(batch.Code, 2);
    EXPECT_EQ(Bytes(w.game), game);
    // A saved review read is an input as well.
    const QString review = w.Path("game.ladyevid");
    ASSERT_EQ(RunCli(w.Review({QStringLiteral("--save-review"), review, w.game})).Code, 0);
    const QByteArray saved = Bytes(review);
    EXPECT_EQ(RunCli({QStringLiteral("--open-review"), review, QStringLiteral("--save-review"), review}).Code, 2);
    EXPECT_EQ(Bytes(review), saved);
}

// The engine program and the opening classification are read too; two
// outputs naming one file would lose one of them.
TEST(CliOutputs, NoOutputIsTheEngineTheClassificationOrAnotherOutput)
{
    TWorkspace w;
    const QByteArray engine = Bytes(w.engine);
    const QString eco = w.Path("eco.pgn");
    Write(eco, Bytes(QStringLiteral(LADYEVID_TEST_DATA "/openings/eco-test.pgn")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LADYEVID_ECO_FILE"), eco);
    for (const char* option : {"--pgn", "--save-review", "--engine-log"}) {
        for (const QString& target : {w.engine, eco}) {
            SCOPED_TRACE(std::string(option) + " " + target.toStdString());
            const TCliRun run = RunCli(w.Review({QString::fromUtf8(option), target, w.game}), env);
            EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
        }
    }
    EXPECT_EQ(Bytes(w.engine), engine);
    EXPECT_EQ(Bytes(eco), Bytes(QStringLiteral(LADYEVID_TEST_DATA "/openings/eco-test.pgn")));

    const QString out = w.Path("out.txt");
    ASSERT_TRUE(QFile::link(out, w.Path("link.txt")));  // to a file not made yet
    const QString otherSpelling = w.dir.path() + QStringLiteral("/./out.txt");
    for (const QStringList& outputs : {QStringList{"--pgn", out, "--save-review", out},
                                       QStringList{"--pgn", out, "--engine-log", otherSpelling},
                                       QStringList{"--save-review", w.Path("link.txt"), "--pgn", out}}) {
        SCOPED_TRACE(outputs.join(QLatin1Char(' ')).toStdString());
        const TCliRun run = RunCli(w.Review(outputs + QStringList{w.game}));
        EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

// Inputs past their limit are refused early, with a message, instead of
// being read into memory without end.
TEST(CliOutputs, HugeInputsAreRefusedEarly)
{
    TWorkspace w;
    const QString cli = QStringLiteral(LADYEVID_CLI);
    for (const char* feed : {"yes '1. e4 e5 2. Nf3 Nc6'", "head -c 1000000000 /dev/zero"}) {
        SCOPED_TRACE(feed);
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromUtf8(feed) + QStringLiteral(" | '") + cli +
                                                                        QStringLiteral("' --list-games -")});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.exitCode(), 2);
        const QByteArray err = shell.readAllStandardError();
        EXPECT_TRUE(err.contains(Q("больше 256 МБ").toUtf8()) || err.contains(Q("не текстовый").toUtf8())) << err.toStdString();
    }
    // A saved review larger than it may inflate to is refused unread (a sparse file here).
    const QString review = w.Path("big.ladyevid");
    {
        QFile big(review);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write("LADYEVID-REVIEW 1\n");
        ASSERT_TRUE(big.resize(qint64(300) << 20));
    }
    const TCliRun bigReview = RunCli({QStringLiteral("--open-review"), review});
    EXPECT_EQ(bigReview.Code, 2);
    EXPECT_TRUE(bigReview.Err.contains(Q("больше 64 МБ").toUtf8())) << bigReview.Err.toStdString();
    // A classification many times the real one's size names no opening and says why.
    const QString eco = w.Path("eco.pgn");
    Write(eco, QByteArray(17 << 20, ' '));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LADYEVID_ECO_FILE"), eco);
    const TCliRun run = RunCli(w.Review({w.game}), env);
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(Q("больше 16 МБ").toUtf8())) << run.Err.toStdString();
}

TEST(CliOutputs, DevicesAndPipesAreWrittenNotReplaced)
{
    TWorkspace w;
    // A device node of the test's own when it may make one (as root), else the system's.
    QString device = w.Path("null");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        device = QStringLiteral("/dev/null");
    for (const char* option : {"--pgn", "--save-review"}) {
        const TCliRun run = RunCli(w.Review({QString::fromUtf8(option), device, w.game}));
        EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << option;
    }
    // A pipe gets the text as it is written.
    const QString fifo = w.Path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray read;
    std::thread reader([&] {
        QFile pipe(fifo);
        if (pipe.open(QIODevice::ReadOnly))
            read = pipe.readAll();
    });
    const TCliRun run = RunCli(w.Review({QStringLiteral("--pgn"), fifo, w.game}));
    reader.join();
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_TRUE(read.contains("1. e4")) << read.toStdString();
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    // A folder, or a file in a folder that is not there, is refused before
    // the run: the engine is never asked.
    for (const char* option : {"--pgn", "--save-review"}) {
        for (const QString& target : {w.dir.path(), w.Path("missing/out.txt")}) {
            SCOPED_TRACE(std::string(option) + " " + target.toStdString());
            const TCliRun refused = RunCli(w.Review({QString::fromUtf8(option), target, QStringLiteral("--engine-log"),
                                                     w.Path("engine.log"), w.game}));
            EXPECT_EQ(refused.Code, 7) << refused.Err.toStdString();
            EXPECT_FALSE(Bytes(w.Path("engine.log")).contains("> go")) << "refused before the run";
            EXPECT_TRUE(QFileInfo(w.dir.path()).isDir());
        }
    }
}

// A transcript that cannot be written whole is said, with the code of an
// output not written; the review itself is printed as usual.
TEST(CliOutputs, TranscriptThatCannotBeWrittenIsSaid)
{
    TWorkspace w;
    const TCliRun run = RunCli(w.Review({QStringLiteral("--engine-log"), QStringLiteral("/dev/full"), w.game}));
    EXPECT_EQ(run.Code, 7) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("/dev/full")) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains("1. e2-e4")) << run.Out.left(300).toStdString();
}

TEST(CliOutputs, FailedRunKeepsTheGoodFiles)
{
    TWorkspace w;
    const QString review = w.Path("game.ladyevid"), pgn = w.Path("annotated.pgn");
    ASSERT_EQ(RunCli(w.Review({QStringLiteral("--save-review"), review, QStringLiteral("--pgn"), pgn, w.game})).Code, 0);
    const QByteArray goodReview = Bytes(review), goodPgn = Bytes(pgn);
    ASSERT_FALSE(goodReview.isEmpty());
    const TCliRun failed = RunCli({QStringLiteral("--engine"), w.Path("no-engine"), QStringLiteral("--save-review"), review,
                                   QStringLiteral("--pgn"), pgn, w.game});
    EXPECT_EQ(failed.Code, 4) << failed.Err.toStdString();
    EXPECT_EQ(Bytes(review), goodReview);
    EXPECT_EQ(Bytes(pgn), goodPgn);
    EXPECT_TRUE(failed.Err.contains(Q("не перезаписан").toUtf8())) << failed.Err.toStdString();
    // A new name still gets what there is.
    const TCliRun fresh = RunCli({QStringLiteral("--engine"), w.Path("no-engine"), QStringLiteral("--pgn"),
                                  w.Path("new.pgn"), w.game});
    EXPECT_EQ(fresh.Code, 4);
    EXPECT_TRUE(QFileInfo::exists(w.Path("new.pgn")));
}

// Ctrl-C (or SIGTERM) stops the run as «Стоп!» does: the half-move under
// way is finished, the review so far is printed and written, and the code
// says the run was stopped. One stop delivered twice at once (GNU timeout
// signals its child and then its process group) is still one stop; a signal
// that comes again after a moment ends the program at once.
TEST(CliOutputs, StopSignalKeepsTheReviewSoFar)
{
    struct TCase {
        int signal;
        bool twice;
    };
    for (const TCase c : {TCase{SIGINT, false}, TCase{SIGTERM, false}, TCase{SIGINT, true}, TCase{SIGTERM, true}}) {
        SCOPED_TRACE(std::to_string(c.signal) + (c.twice ? " twice" : " once"));
        TWorkspace w("slow-searches.script");
        const QString pgn = w.Path("annotated.pgn"), review = w.Path("game.ladyevid"), log = w.Path("engine.log");
        QProcess cli;
        cli.start(QStringLiteral(LADYEVID_CLI),
                  w.Review({QStringLiteral("--search"), QStringLiteral("broad"), QStringLiteral("--jobs"),
                            QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("--pgn"), pgn,
                            QStringLiteral("--save-review"), review, QStringLiteral("--engine-log"), log, w.game}));
        ASSERT_TRUE(cli.waitForStarted());
        // Within the first search (600 ms), however slowly a busy machine started the program.
        for (int waited = 0; !Bytes(log).contains("> go") && waited < 20000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(pid_t(cli.processId()), c.signal);
        if (c.twice)
            ::kill(pid_t(cli.processId()), c.signal);
        ASSERT_TRUE(cli.waitForFinished(30000));
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cli.exitCode(), 6) << cli.readAllStandardError().toStdString();
        const QJsonObject json = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        EXPECT_EQ(json.value(QStringLiteral("moves")).toArray().size(), 1);
        EXPECT_TRUE(Bytes(pgn).contains("1. e4")) << "the PGN of the half-move done";
        EXPECT_FALSE(Bytes(review).isEmpty()) << "the review of the half-move done";
    }
    TWorkspace w("very-slow-search.script");
    const QString pgn = w.Path("annotated.pgn"), log = w.Path("engine.log");
    Write(pgn, "earlier");
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI), w.Review({QStringLiteral("--pgn"), pgn, QStringLiteral("--engine-log"), log, w.game}));
    ASSERT_TRUE(cli.waitForStarted());
    for (int waited = 0; !Bytes(log).contains("> go") && waited < 20000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(pid_t(cli.processId()), SIGINT);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_EQ(cli.state(), QProcess::Running) << "the first search is still under way";
    ::kill(pid_t(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(2000)) << "the second Ctrl-C ends the program at once";
    EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(Bytes(pgn), "earlier");
}

// A stop in a batch keeps the game under way as far as it went, and counts
// it: the JSON lines and the closing line agree.
TEST(CliOutputs, BatchStopKeepsTheGameUnderWay)
{
    TWorkspace w("slow-searches.script");
    const QString pgn = w.Path("annotated.pgn");
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI), w.Review({QStringLiteral("--search"), QStringLiteral("broad"), QStringLiteral("--jobs"),
                                                      QStringLiteral("1"), QStringLiteral("--json"), QStringLiteral("--all-games"),
                                                      QStringLiteral("--pgn"), pgn, w.game}));
    ASSERT_TRUE(cli.waitForStarted());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // within the first game's first search
    ::kill(pid_t(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 6);
    const QList<QByteArray> documents = cli.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(documents.size(), 1);
    const QJsonObject first = QJsonDocument::fromJson(documents[0]).object();
    EXPECT_EQ(first.value(QStringLiteral("gameNumber")).toInt(), 1);
    EXPECT_EQ(first.value(QStringLiteral("end")).toString(), QStringLiteral("stopped"));
    const QByteArray err = cli.readAllStandardError();
    EXPECT_FALSE(err.contains(Q("пропущена").toUtf8())) << err.toStdString();
    EXPECT_TRUE(err.contains(Q("партий разобрано 1 из 2").toUtf8())) << err.toStdString();
    EXPECT_TRUE(Bytes(pgn).contains("1. e4")) << "the game so far in the PGN";
}

// The command line as scripts write it: --help and -h, --opt=value, "--"
// before the file, "-" for standard input, an engine path relative to the
// current folder.
TEST(CliOptions, GnuFormsStandardInputAndRelativeEngine)
{
    TWorkspace w;
    for (const char* help : {"--help", "-h"}) {
        const TCliRun run = RunCli({QString::fromLatin1(help)});
        EXPECT_EQ(run.Code, 0) << help;
        EXPECT_TRUE(run.Out.startsWith(Q("Использование: ladyevid-cli").toUtf8())) << help;
    }
    const TCliRun unknown = RunCli({QStringLiteral("--bogus"), w.game});
    EXPECT_EQ(unknown.Code, 2);
    EXPECT_TRUE(unknown.Err.startsWith(Q("Неизвестный параметр --bogus.").toUtf8()));
    const TCliRun flagWithValue = RunCli({QStringLiteral("--json=1"), w.game});
    EXPECT_TRUE(flagWithValue.Err.startsWith(Q("Параметр --json не принимает значения.").toUtf8()));

    const TCliRun plain = RunCli(w.Review({QStringLiteral("--json"), w.game}));
    ASSERT_EQ(plain.Code, 0) << plain.Err.toStdString();
    const TCliRun gnu = RunCli({QStringLiteral("--movetime=20"), QStringLiteral("--engine=") + w.engine,
                                QStringLiteral("--json"), QStringLiteral("--"), w.game});
    EXPECT_EQ(gnu.Code, 0) << gnu.Err.toStdString();
    EXPECT_EQ(gnu.Out, plain.Out);

    QProcess piped;
    piped.setWorkingDirectory(w.dir.path());
    piped.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--movetime"), QStringLiteral("20"), QStringLiteral("--engine"),
                                               QStringLiteral("./engine.sh"), QStringLiteral("--json"), QStringLiteral("-")});
    piped.write(Bytes(w.game));
    piped.closeWriteChannel();
    ASSERT_TRUE(piped.waitForFinished(60000));
    EXPECT_EQ(piped.exitCode(), 0) << piped.readAllStandardError().toStdString();
    const QJsonObject fromPipe = QJsonDocument::fromJson(piped.readAllStandardOutput()).object();
    EXPECT_EQ(fromPipe.value(QStringLiteral("moves")), QJsonDocument::fromJson(plain.Out).object().value(QStringLiteral("moves")));

    const TCliRun missing = RunCli({QStringLiteral("--engine"), QStringLiteral("./no-such-engine"), w.game});
    EXPECT_EQ(missing.Code, 4);
    EXPECT_TRUE(missing.Err.contains(QFileInfo(QStringLiteral("./no-such-engine")).absoluteFilePath().toUtf8()))
        << "the failure names the engine: " << missing.Err.toStdString();
}

// JSON is for programs: its numbers do not follow the locale, it says its
// format, and each document names its game and carries its tags.
TEST(CliOutputs, JsonIsTheSameUnderAnyLocale)
{
    TWorkspace w;
    QByteArray outputs[2];
    const char* locales[] = {"ru_RU.UTF-8", "C"};
    for (int k = 0; k < 2; ++k) {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locales[k]));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(LADYEVID_CLI), w.Review({QStringLiteral("--json"), QStringLiteral("--all-games"), w.game}));
        ASSERT_TRUE(cli.waitForFinished(60000));
        outputs[k] = cli.readAllStandardOutput();
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    const QList<QByteArray> documents = outputs[0].trimmed().split('\n');
    ASSERT_EQ(documents.size(), 2);
    const QJsonObject second = QJsonDocument::fromJson(documents[1]).object();
    EXPECT_EQ(second.value(QStringLiteral("format")).toInt(), 1);
    EXPECT_EQ(second.value(QStringLiteral("gameNumber")).toInt(), 2);
    EXPECT_EQ(second.value(QStringLiteral("tags")).toObject().value(QStringLiteral("BlackElo")).toString(), QStringLiteral("2450"));
}

// Searches kept for one start position are not replayed on another.
TEST(CliOutputs, SavedSearchesNeedTheirStartPosition)
{
    TWorkspace w;
    const QString review = w.Path("game.ladyevid");
    ASSERT_EQ(RunCli(w.Review({QStringLiteral("--save-review"), review, w.game})).Code, 0);
    QByteArray bytes = Bytes(review);
    const qsizetype lineEnd = bytes.indexOf('\n');
    QJsonObject root = QJsonDocument::fromJson(qUncompress(bytes.mid(lineEnd + 1))).object();
    QJsonArray game = root.value(QStringLiteral("game")).toArray();
    game.prepend(QStringLiteral("[FEN \"rnb1kbnr/pppppppp/8/8/8/8/PPPPPPPP/RNB1KBNR w KQkq - 0 1\"]"));
    game.prepend(QStringLiteral("[SetUp \"1\"]"));
    root.insert(QStringLiteral("game"), game);
    Write(review, bytes.left(lineEnd + 1) + qCompress(QJsonDocument(root).toJson(QJsonDocument::Compact)));
    const TCliRun run = RunCli({QStringLiteral("--json"), QStringLiteral("--open-review"), review});
    EXPECT_EQ(run.Code, 6);
    EXPECT_TRUE(run.Err.contains(Q("другой начальной позиции").toUtf8())) << run.Err.toStdString();
}

// A saved review's settings are checked as the command line's are: a budget
// out of range is refused before any search, never sent wrapped or as days.
TEST(CliOutputs, SavedSettingsOutOfRangeAreRefused)
{
    TWorkspace w;
    const QString review = w.Path("game.ladyevid");
    ASSERT_EQ(RunCli(w.Review({QStringLiteral("--save-review"), review, w.game})).Code, 0);
    const QByteArray bytes = Bytes(review);
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QJsonObject root = QJsonDocument::fromJson(qUncompress(bytes.mid(lineEnd + 1))).object();
    struct TCase {
        const char* key;
        QJsonValue value;
    };
    const TCase cases[] = {{"nodes", 9223372036854775807.0}, {"nodes", 1e13},       {"nodes", -1},
                           {"moveTimeMs", 2147483647},      {"moveTimeMs", 0},     {"threads", 1.5},
                           {"hashMb", QStringLiteral("64")}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value.toVariant().toString().toStdString());
        QJsonObject edited = root;
        QJsonObject settings = edited.value(QStringLiteral("settings")).toObject();
        settings.insert(QLatin1String(c.key), c.value);
        edited.insert(QStringLiteral("settings"), settings);
        const QString bad = w.Path("bad.ladyevid");
        Write(bad, bytes.left(lineEnd + 1) + qCompress(QJsonDocument(edited).toJson(QJsonDocument::Compact)));
        const QString log = w.Path("engine.log");
        const TCliRun run = RunCli({QStringLiteral("--engine"), w.engine, QStringLiteral("--engine-log"), log,
                                    QStringLiteral("--open-review"), bad, QStringLiteral("--continue")});
        EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(c.key)) << run.Err.toStdString();
        EXPECT_FALSE(Bytes(log).contains("> go")) << "no search is started";
    }
}

// A tag's or a comment's escape sequence never reaches the terminal nor an
// annotated PGN (on the terminal or in a file); JSON keeps the value escaped.
TEST(CliOutputs, TerminalTextHasNoControlCharacters)
{
    TWorkspace w;
    const QString game = w.Path("escape.pgn");
    Write(game, "[White \"\x1b]0;pwned\x07X\"]\n[Black \"B\"]\n\n1. e4 { a \x1b[2J comment } *\n");
    const QString pgn = w.Path("annotated.pgn");
    for (const QStringList& args : {QStringList{QStringLiteral("--list-games"), game}, w.Review({game}),
                                    w.Review({QStringLiteral("--pgn"), QStringLiteral("-"), game})}) {
        const TCliRun run = RunCli(args);
        EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains("?]0;pwned?X")) << run.Out.left(200).toStdString();
        EXPECT_FALSE(run.Out.contains('\x1b'));
        EXPECT_FALSE(run.Err.contains('\x1b'));
    }
    ASSERT_EQ(RunCli(w.Review({QStringLiteral("--pgn"), pgn, game})).Code, 0);
    EXPECT_TRUE(Bytes(pgn).contains("?]0;pwned?X")) << Bytes(pgn).toStdString();
    // The PGN's lines are wrapped: the comment may be cut at any blank.
    EXPECT_TRUE(Bytes(pgn).replace('\n', ' ').contains("a ?[2J comment")) << Bytes(pgn).toStdString();
    const TCliRun json = RunCli({QStringLiteral("--list-games"), QStringLiteral("--json"), game});
    EXPECT_TRUE(json.Out.contains("\\u001b]0;pwned\\u0007X")) << json.Out.toStdString();
}

// The JSON gives tag values as the game has them (null for a tag it lacks);
// the placeholders are for reading.
TEST(CliOutputs, JsonKeepsTagValuesNotPlaceholders)
{
    TWorkspace w;
    const QString game = w.Path("tags.pgn");
    Write(game, "[Event \"?\"]\n[Date \"1852.??.??\"]\n[Black \"B\"]\n\n1. e4 *\n");
    const QJsonObject list = QJsonDocument::fromJson(RunCli({QStringLiteral("--list-games"), QStringLiteral("--json"), game}).Out)
                                 .object()
                                 .value(QStringLiteral("games"))
                                 .toArray()[0]
                                 .toObject();
    EXPECT_TRUE(list.value(QStringLiteral("white")).isNull());
    EXPECT_EQ(list.value(QStringLiteral("black")).toString(), QStringLiteral("B"));
    EXPECT_EQ(list.value(QStringLiteral("event")).toString(), QStringLiteral("?"));
    EXPECT_EQ(list.value(QStringLiteral("date")).toString(), QStringLiteral("1852.??.??"));
    const TCliRun text = RunCli({QStringLiteral("--list-games"), game});
    EXPECT_TRUE(text.Out.contains(Q("Игрок 1 - B, *, 1852, [Событие неизвестно]").toUtf8())) << text.Out.toStdString();
}

// An engine line of 16,000 half-moves: the JSON holds the tree to a bounded
// depth instead of crashing its writer.
TEST(CliOutputs, EndlessEngineLineKeepsTheReportsSmall)
{
    TWorkspace w;
    QByteArray pv;
    for (int i = 0; i < 4000; ++i)
        pv += " g1f3 g8f6 f3g1 f6g8";
    const QString script = w.Path("long.script");
    Write(script, "> uci\nuciok\n> isready\nreadyok\n> go\ninfo depth 1 multipv 1 score cp 5 pv" + pv +
                      "\ninfo depth 1 multipv 2 score cp 1 pv e2e4\nbestmove g1f3\n");
    Write(w.engine, QStringLiteral("#!/bin/sh\nexec '%1' '%2'\n").arg(QStringLiteral(LADYEVID_FAKE_ENGINE), script).toUtf8());
    const TCliRun run = RunCli(w.Review({QStringLiteral("--json"), QStringLiteral("--search"), QStringLiteral("broad"),
                                         QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_knight_move.pgn")}));
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonDocument doc = QJsonDocument::fromJson(run.Out);
    ASSERT_TRUE(doc.isObject());
    EXPECT_TRUE(run.Out.contains("\"cut\":true")) << "the tree is cut where it gets too deep";
    // The text report is cut at the same depth: its size no longer grows
    // with the square of the line's length (4,000 plies once printed 129 MB).
    const TCliRun text = RunCli(w.Review({QStringLiteral("--tree"), QStringLiteral("--search"), QStringLiteral("broad"),
                                          QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_knight_move.pgn")}));
    ASSERT_EQ(text.Code, 0) << text.Err.toStdString();
    EXPECT_LT(text.Out.size(), 2'000'000) << "bytes of text";
    EXPECT_TRUE(text.Out.contains(QStringLiteral("…").toUtf8())) << "the cut branch says it goes on";
}

// Rules named on the command line and not readable end the run before it
// starts, instead of a review with blank commentary.
TEST(CliOutputs, NamedRulesThatCannotBeReadAreRefused)
{
    TWorkspace w;
    const TCliRun run = RunCli(w.Review({QStringLiteral("--annotations"), w.Path("missing.txt"), w.game}));
    EXPECT_EQ(run.Code, 2);
    EXPECT_TRUE(run.Err.contains("missing.txt")) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
}

// The command line's messages in each language, chosen by --lang or
// LADYEVID_LANG (the option first); an unknown language is refused in both.
TEST(CliOptions, MessagesInTheChosenLanguage)
{
    struct Case {
        QStringList args;
        const char* expected;
    };
    const Case cases[] = {
        {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--time"), QStringLiteral("5"), QStringLiteral("x.pgn")},
         "--time takes 1, 2 or 3, not \"5\"."},
        {{QStringLiteral("--lang=ru"), QStringLiteral("--time"), QStringLiteral("5"), QStringLiteral("x.pgn")},
         "--time принимает 1, 2 или 3, а не «5»."},
        {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("missing.pgn")}, "Could not open the file"},
        {{QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, "Usage: ladyevid-cli [options] GAME.pgn"},
        {{QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("x.pgn")}, "unknown language \"de\""},
    };
    for (const Case& c : cases) {
        const TCliRun run = RunCli(c.args);
        EXPECT_TRUE(QString::fromUtf8(run.Out + run.Err).contains(Q(c.expected)))
            << c.args.join(QLatin1Char(' ')).toStdString() << ": " << (run.Out + run.Err).toStdString();
    }
    // LADYEVID_LANG chooses when no option does.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LADYEVID_LANG"), QStringLiteral("en"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--time"), QStringLiteral("5"), QStringLiteral("x.pgn")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_TRUE(cli.readAllStandardError().contains("--time takes 1, 2 or 3"));
}

// The short report is the default; --tree prints the whole tree and every
// move's commentary exactly as the command line always has (a reference
// captured from the version before the report).
TEST(CliOutputs, ReportByDefaultTreeOnRequest)
{
    TWorkspace w;
    const TCliRun tree = RunCli(w.Review({QStringLiteral("--tree"), w.game}));
    ASSERT_EQ(tree.Code, 0) << tree.Err.toStdString();
    EXPECT_EQ(tree.Out, Bytes(QStringLiteral(LADYEVID_TEST_DATA "/reports/two_games-tree.txt")));

    const TCliRun report = RunCli(w.Review({w.game}));
    ASSERT_EQ(report.Code, 0) << report.Err.toStdString();
    const QString text = QString::fromUtf8(report.Out);
    EXPECT_TRUE(text.contains(QStringLiteral("\n   1. ")) && text.contains(Q("Ключевые моменты"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\033'))) << "no colour into a pipe";
    EXPECT_LT(text.count(QLatin1Char('\n')), 60);
}

// Each completed review is kept in the database the options name (none with
// --no-db), once however often the game is reviewed, and the player's
// insights read it back.
TEST(CliOutputs, ReviewsGoToTheDatabase)
{
    TWorkspace w;
    const QString db = w.Path("reviews.sqlite");
    ASSERT_EQ(RunCli(w.Review({QStringLiteral("--no-db"), w.game})).Code, 0);
    EXPECT_FALSE(QFileInfo::exists(db));
    for (int twice = 0; twice < 2; ++twice)
        ASSERT_EQ(RunCli(w.Review({QStringLiteral("--db"), db, QStringLiteral("--all-games"), w.game})).Code, 0);
    const TCliRun insights = RunCli({QStringLiteral("--db"), db, QStringLiteral("--insights"), QStringLiteral("A"), QStringLiteral("--json")});
    ASSERT_EQ(insights.Code, 0) << insights.Err.toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(insights.Out).object();
    EXPECT_EQ(doc.value(QStringLiteral("games")).toInt(), 1) << insights.Out.toStdString();
    EXPECT_EQ(doc.value(QStringLiteral("results")).toObject().value(QStringLiteral("wins")).toInt(), 1);
    const QString exported = w.Path("all.jsonl");
    ASSERT_EQ(RunCli({QStringLiteral("--db"), db, QStringLiteral("--db-export"), exported}).Code, 0);
    EXPECT_EQ(Bytes(exported).count('\n'), 2) << "the file's two games, each once";
    // A file the database cannot use is refused, with its reason, and kept.
    const QString text = w.Path("notes.txt");
    Write(text, "not a database");
    const TCliRun refused = RunCli({QStringLiteral("--db"), text, QStringLiteral("--insights"), QStringLiteral("White")});
    EXPECT_EQ(refused.Code, 7) << refused.Err.toStdString();
    EXPECT_EQ(Bytes(text), "not a database");
}

// A game a batch skips is said once, on its own line with its reason: the
// engine's failure is not said a second time before it.
TEST(CliOutputs, BatchSaysEachSkippedGameOnce)
{
    TWorkspace w("crash.script");
    const TCliRun run = RunCli(w.Review({QStringLiteral("--no-db"), QStringLiteral("--jobs"), QStringLiteral("1"), QStringLiteral("--all-games"), w.game}));
    EXPECT_EQ(run.Code, 8) << run.Err.toStdString();
    const QString err = QString::fromUtf8(run.Err);
    EXPECT_EQ(err.count(Q("пропущена")), 2) << err.toStdString();
    EXPECT_EQ(err.count(Q("неожиданно")), 2) << err.toStdString();
}
