// Runs with Debian's Stockfish: the sample game analysed end to end.
#include "chess/move_notation.h"
#include "annotations/annotation_rules.h"
#include "review/move_assessment.h"
#include "analysis/analysis_run.h"
#include "review/open_game.h"
#include "review/navigation.h"
#include "formats/pgn_export.h"
#include "review/result_tree.h"
#include "fake_view.h"
#include "test_util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A game of 33 half-moves ending in mate; the counts of 33 below depend on it.
const QString kSample = QStringLiteral(LADYEVID_SOURCE_DIR "/data/morphy-opera-1858.pgn");

// A whole game reviewed by Stockfish at 100 ms per half-move, with the shipped rules.
void ReviewWithStockfish(TGameState& state, TFakeView& view, const QString& game)
{
    const TResult<TAnnotations> rules = LoadAnnotations({QStringLiteral(LADYEVID_SOURCE_DIR "/data/annotations.txt")});
    ASSERT_TRUE(rules.Ok()) << rules.Error().toStdString();
    state.Settings.Annotations = rules.Value();
    state.Settings.SearchMs = 100;
    TEngineConfig config;
    config.Program = FindEngine(QString(), QString());
    ASSERT_FALSE(config.Program.isEmpty()) << "Stockfish is not installed";
    TEngineLink link(config);
    ASSERT_TRUE(OpenGame(state, view, game).Ok());
    const TStatus run = RunAnalysis(state, view, link);
    ASSERT_TRUE(run.Ok()) << run.Error().toStdString();
    link.Close();
}

// What a user reads of a half-move never contradicts itself: its evaluation is
// that of its own entry among the alternatives, a move marked as an error lost
// something and was not the engine's first choice, and the commentary never
// recommends the move that was played.
void ExpectNoContradiction(TGameState& state, TFakeView& view)
{
    const TTreeNode& moves = *state.Result.Tree.Root().Children[0];
    for (const auto& node : moves.Children) {
        const TMove& m = *state.Result.Moves[std::size_t(node->Ref)];
        SCOPED_TRACE(node->Text.toStdString());
        const TTreeNode& alternatives = *node->Children.back();
        ASSERT_EQ(alternatives.Kind, TNodeKind::Alternatives);
        ASSERT_FALSE(m.Ranks.empty());
        const TTreeNode& own = *alternatives.Children[m.Ranks.back()];
        EXPECT_EQ(own.Children[0]->Text, node->Children[0]->Text) << "evaluation";
        EXPECT_EQ(own.Children[1]->Text, node->Children[1]->Text) << "depth";
        // The mark is read without the missed chance's sign after it.
        QString label = node->Text;
        if (label.endsWith(QStringLiteral(" ✕")))
            label.chop(2);
        const bool error = label.endsWith(QLatin1String("?!")) ||
                           (label.endsWith(QLatin1Char('?')) && !label.endsWith(QLatin1String("!?")));
        if (error) {
            EXPECT_GT(m.Loss, 0);
            EXPECT_NE(m.Ranks.back(), 0);
        }
        view.Memo.clear();
        SelectNode(state, view, PathOf(*node));
        const QString plain = QStringLiteral("%1. %2%3").arg(m.MoveNo).arg(m.Side ? QStringLiteral("... ") : QString(), MoveNotation(m));
        const QString memo = view.Memo.value(1);
        EXPECT_FALSE(memo.contains(QStringLiteral("было ") + plain)) << memo.toStdString();
        if (m.Score == -MateScore) {  // walked into a forced mate: no gains to speak of
            for (const char* gain : {"выигрывают материал", "угрожают", "инициатив"})
                EXPECT_FALSE(memo.contains(QString::fromUtf8(gain))) << memo.toStdString();
        }
    }
}

}  // namespace

TEST(RealEngine, SampleGameWithCommentary)
{
    TGameState state;
    TFakeView view;
    ReviewWithStockfish(state, view, kSample);
    ASSERT_EQ(state.Result.Moves.size(), 33u);

    // Finds template text left unfilled in a commentary: a bracketed name in capitals such as
    // [SIDE_1], or a bracketed choice with a slash such as [a/b]. Ordinary brackets with neither
    // form pass.
    const QRegularExpression placeholder(QStringLiteral("\\[[A-Z_0-9]+\\]|\\[[^\\]]*/[^\\]]*\\]"));
    int commented = 0;
    for (std::size_t k = 0; k < state.Result.Moves.size(); ++k) {
        const TMove& m = *state.Result.Moves[k];
        EXPECT_FALSE(m.Coord.isEmpty());
        EXPECT_FALSE(m.Candidates.empty());
        EXPECT_FALSE(m.Marks.empty()) << "half-move " << k;
        view.Memo.clear();
        // The path goes to the first child of the root and then to its child k, so this relies on
        // the nodes standing in the order of Result.Moves.
        SelectNode(state, view, {0, int(k)});
        // The commentary is the second entry, so the size is asserted before index 1 is used.
        ASSERT_EQ(view.Memo.size(), 2);
        EXPECT_FALSE(placeholder.match(view.Memo[1]).hasMatch()) << view.Memo[1].toStdString();
        commented += !view.Memo[1].trimmed().isEmpty();
    }
    // Leaves room for three of the 33 half-moves without commentary, since timed searches do not
    // always give the same verdicts.
    EXPECT_GE(commented, 30) << "most moves get a commentary";
    ExpectNoContradiction(state, view);
    EXPECT_EQ(MoveNotation(*state.Result.Moves[32]), Q("Лd1-d8#"));
    // The memo still holds the last node selected by ExpectNoContradiction, which is the mating
    // move. Another selection placed between the two would break this check.
    EXPECT_TRUE(view.Memo[1].startsWith(Q("Мат!")));
}

// A sharp game with sacrifices, where a search stopped by the clock is most
// often inside an iteration whose verdict has not settled.
TEST(RealEngine, SharpGameNeverContradictsItself)
{
    TGameState state;
    TFakeView view;
    ReviewWithStockfish(state, view, QStringLiteral(LADYEVID_SOURCE_DIR "/data/kasparov-topalov-1999.pgn"));
    // 87 half-moves are 43 full moves and a last one by White.
    EXPECT_EQ(state.Result.Moves.size(), 87u);
    ExpectNoContradiction(state, view);
}

// Every UCI engine Debian ships reviews the sample game: engines that give
// fewer lines, write their items in another order or print their lines again
// while they search.
TEST(RealEngine, OtherDebianEngines)
{
    // One engine each, the four reviews at once: an engine that reads the
    // clock only every so many nodes (Glaurung) answers a 100 ms search
    // seconds late on a machine that other tests keep busy with an engine per core.
    const char* const names[] = {"ethereal-chess", "toga2", "glaurung", "fairy-stockfish"};
    std::vector<std::unique_ptr<QProcess>> reviews;
    for (const char* name : names) {
        const QString program = QStringLiteral("/usr/games/") + QLatin1String(name);
        // scripts/install-deps.sh (run by ./test.sh) installs them all.
        if (!QFileInfo(program).isExecutable()) {
            ADD_FAILURE() << name << " is not installed: run scripts/install-deps.sh";
            reviews.push_back(nullptr);
            continue;
        }
        reviews.push_back(std::make_unique<QProcess>());
        reviews.back()->start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--movetime"), QStringLiteral("100"),
                                                             QStringLiteral("--jobs"), QStringLiteral("1"), QStringLiteral("--engine"),
                                                             program, QStringLiteral("--json"), kSample});
    }
    for (std::size_t k = 0; k < reviews.size(); ++k) {
        QProcess* cli = reviews[k].get();
        if (cli == nullptr)
            continue;
        const char* name = names[k];
        ASSERT_TRUE(cli->waitForFinished(120000)) << name;
        EXPECT_EQ(cli->exitCode(), 0) << name << ": " << cli->readAllStandardError().toStdString();
        const QJsonObject doc = QJsonDocument::fromJson(cli->readAllStandardOutput()).object();
        EXPECT_EQ(doc.value(QStringLiteral("end")).toString(), QStringLiteral("completed")) << name;
        EXPECT_EQ(doc.value(QStringLiteral("moves")).toArray().size(), 33) << name;
    }
}

// A node budget with one thread and the hash cleared before each search gives
// the same review byte for byte, with one engine or with several making the
// searches in whatever order they take them.
TEST(RealEngine, NodeBudgetIsReproducible)
{
    const int engines[] = {1, 2, 5};
    QByteArray runs[3];
    for (int k = 0; k < 3; ++k) {
        QByteArray& out = runs[k];
        QProcess cli;
        cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--nodes"), QStringLiteral("30000"), QStringLiteral("--threads"),
                                                  QStringLiteral("1"), QStringLiteral("--jobs"), QString::number(engines[k]),
                                                  QStringLiteral("--json"), kSample});
        ASSERT_TRUE(cli.waitForFinished(120000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        out = cli.readAllStandardOutput();
    }
    EXPECT_FALSE(runs[0].isEmpty());
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0], runs[2]);
}

// Two real collections that share games under other tags and other spellings
// of the players' names (pgn-extract's test files): every distinct game is
// one row, every player one name, whatever file a game came from.
TEST(RealEngine, RealCollectionsOneRowAGameOnePlayerAPerson)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("reviews.sqlite"));
    for (const char* file : {"fischer.pgn", "petrosian.pgn"}) {
        QProcess cli;
        cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--nodes"), QStringLiteral("300"), QStringLiteral("--jobs"), QStringLiteral("4"),
                                                  QStringLiteral("--all-games"), QStringLiteral("--db"), db,
                                                  QStringLiteral(LADYEVID_TEST_DATA "/real/") + QLatin1String(file)});
        ASSERT_TRUE(cli.waitForFinished(300000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
    QProcess players;
    players.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--db"), db, QStringLiteral("--players"), QStringLiteral("Petrosian")});
    ASSERT_TRUE(players.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(players.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Tigran Petrosian under five spellings is one player of 36 games; Arshak Petrosian is another.
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].simplified().startsWith(QStringLiteral("36 Petrosian, Tigran V."))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].simplified().startsWith(QStringLiteral("1 Petrosian,A"))) << lines[1].toStdString();
    const QString rows = dir.filePath(QStringLiteral("rows.jsonl"));
    QProcess exported;
    exported.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--db"), db, QStringLiteral("--db-export"), rows});
    ASSERT_TRUE(exported.waitForFinished(60000));
    QFile file(rows);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 66) << "69 games, three of them in both files";
}

// Any game of a file of several, and its index; long algebraic move text;
// games from a set-up position (the engine gets "position fen"); Chess960,
// whose castling the engine writes as the king onto its own rook.
TEST(RealEngine, ChosenGameOfAFile)
{
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--list-games"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);

    for (const auto& [args, moves] : std::vector<std::pair<QStringList, int>>{
             {{QStringLiteral("--game"), QStringLiteral("2"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn")}, 4},
             {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/long_algebraic.pgn")}, 5},
             {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/fen_start.pgn")}, 3},
             {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/fen_black_to_move.pgn")}, 2},
             {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/chess960.pgn")}, 9}}) {
        cli.start(QStringLiteral(LADYEVID_CLI), QStringList{QStringLiteral("--movetime"), QStringLiteral("50"),
                                                            QStringLiteral("--json")} + args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QJsonObject doc = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
        EXPECT_EQ(doc.value(QStringLiteral("moves")).toArray().size(), moves) << args.join(QLatin1Char(' ')).toStdString();
        if (args.last().endsWith(QLatin1String("long_algebraic.pgn"))) {
            EXPECT_EQ(doc.value(QStringLiteral("moves")).toArray()[0].toObject().value(QStringLiteral("san")).toString(),
                      QStringLiteral("e2-e4")) << "the move as the file writes it";
        }
    }

    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--movetime"), QStringLiteral("50"),
                                              QStringLiteral(LADYEVID_TEST_DATA "/pgn/ambiguous.pgn")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains(Q("Ход 3. Nd2 неоднозначен: так можно записать Кb1-d2 и Кf3-d2")));
}

TEST(RealEngine, CommandLineEndToEnd)
{
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI),
              {QStringLiteral("--movetime"), QStringLiteral("100"), QStringLiteral("--json"),
               QStringLiteral("--decimal-separator"), QStringLiteral(","),
               QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    EXPECT_EQ(doc.value(QStringLiteral("playersLine")).toString(), Q("Белый - Чёрный"));
    EXPECT_EQ(doc.value(QStringLiteral("end")).toString(), QStringLiteral("completed"));
    const QJsonArray moves = doc.value(QStringLiteral("moves")).toArray();
    ASSERT_EQ(moves.size(), 4);
    // Index 2 is White's second move. Coordinates stay in from-to form whatever notation the
    // labels use.
    EXPECT_EQ(moves[2].toObject().value(QStringLiteral("coord")).toString(), QStringLiteral("g1f3"));
    EXPECT_FALSE(moves[0].toObject().value(QStringLiteral("candidates")).toArray().isEmpty());

    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--tree"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString text = QString::fromUtf8(cli.readAllStandardOutput());
    // The players come first, then a header line whose fields are all empty in this file, then the
    // tree, indented by two spaces per level. The comparison stops after "e2-e4", so a quality
    // sign may follow the move.
    EXPECT_TRUE(text.startsWith(Q("Белый - Чёрный\n, , \n\nПартия\n  Ходы\n    1. e2-e4"))) << text.left(200).toStdString();

    struct Case {
        QStringList args;
        int code;
    };
    // In these rows 4 stands for an engine that cannot be started and 3 for a game with a move
    // that is unknown or ambiguous. The others give 2: wrong arguments, a missing or unsupported
    // game, a game number past the end, or a log file that cannot be created.
    const Case failures[] = {
        {{}, 2},
        {{QStringLiteral("--time"), QStringLiteral("5"), QStringLiteral("x.pgn")}, 2},
        {{QStringLiteral("/nonexistent/game.pgn")}, 2},
        {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/fen_invalid.pgn")}, 2},
        {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/variant_crazyhouse.pgn")}, 2},
        {{QStringLiteral("--movetime"), QStringLiteral("50"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/first_move_unknown.pgn")}, 3},
        {{QStringLiteral("--engine"), QStringLiteral("/nonexistent/engine"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")}, 4},
        {{QStringLiteral("--threads"), QStringLiteral("9999"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")}, 2},
        {{QStringLiteral("--movetime"), QStringLiteral("50"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/ambiguous.pgn")}, 3},
        {{QStringLiteral("--game"), QStringLiteral("3"), QStringLiteral(LADYEVID_TEST_DATA "/pgn/two_games.pgn")}, 2},
        {{QStringLiteral(LADYEVID_TEST_DATA "/pgn/unclosed_comment.pgn")}, 2},
        {{QStringLiteral("--engine-log"), QStringLiteral("/nonexistent/folder/engine.log"),
          QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")}, 2},
    };
    for (const Case& c : failures) {
        cli.start(QStringLiteral(LADYEVID_CLI), c.args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        // A failing exit code alone is not enough; the user must also be told something.
        EXPECT_FALSE(cli.readAllStandardError().isEmpty());
    }
}

// The annotated PGN of a real review read by an independent reader (Debian's
// pgn-extract): no error, the same main line, every evaluation in its place;
// and the saved review, reopened without the engine, gives the same review.
TEST(RealEngine, AnnotatedPgnAndSavedReview)
{
    QTemporaryDir dir;
    const QString pgn = dir.filePath(QStringLiteral("game.pgn")), review = dir.filePath(QStringLiteral("game.ladyevid"));
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI),
              {QStringLiteral("--nodes"), QStringLiteral("20000"), QStringLiteral("--threads"), QStringLiteral("1"),
               QStringLiteral("--json"), QStringLiteral("--pgn"), pgn, QStringLiteral("--save-review"), review, kSample});
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QByteArray json = cli.readAllStandardOutput();
    const QJsonArray moves = QJsonDocument::fromJson(json).object().value(QStringLiteral("moves")).toArray();
    ASSERT_EQ(moves.size(), 33);

    const QString extract = QStringLiteral("/usr/games/pgn-extract");
    ASSERT_TRUE(QFileInfo::exists(extract)) << "pgn-extract is not installed: run scripts/install-deps.sh";
    const auto read = [&extract](const QStringList& args) {
        QProcess reader;
        reader.start(extract, args);
        EXPECT_TRUE(reader.waitForFinished(30000));
        return QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
    };
    const QString report = read({QStringLiteral("-r"), pgn});
    EXPECT_TRUE(report.contains(QStringLiteral("1 game matched out of 1."))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("Line number"))) << report.toStdString();

    QStringList coords, evaluations;
    for (const auto& value : moves) {
        const QJsonObject m = value.toObject();
        coords << m.value(QStringLiteral("coord")).toString();
        TMove move;
        move.Side = m.value(QStringLiteral("side")).toString() == QLatin1String("white") ? 0 : 1;
        move.Score = m.value(QStringLiteral("score")).toInt();
        if (m.contains(QStringLiteral("mate")))
            move.Mate = int16_t(m.value(QStringLiteral("mate")).toInt());
        if (const QString e = WhiteEvaluation(move); !e.isEmpty())
            evaluations << e;
    }
    const QString uci = read({QStringLiteral("-s"), QStringLiteral("-V"), QStringLiteral("-Wuci"), pgn});
    QStringList mainLine = uci.mid(uci.indexOf(QStringLiteral("\n\n"))).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    mainLine.removeLast();  // the result
    EXPECT_EQ(mainLine, coords);
    QStringList readEvaluations;
    const QString san = read({QStringLiteral("-s"), QStringLiteral("-V"), pgn});
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\[%eval\\s+([^\\]]+)\\]")).globalMatch(san))
        readEvaluations << m.captured(1);
    EXPECT_EQ(readEvaluations, evaluations);
    // One comment per analysed move and the statistics before the first move.
    EXPECT_TRUE(san.contains(QRegularExpression(QStringLiteral("^\\{ Статистика\\. "), QRegularExpression::MultilineOption)));
    EXPECT_TRUE(san.contains(QStringLiteral("за ход: ")) && !san.contains(QRegularExpression(QStringLiteral("\\d\\.\\d{3}"))))
        << "fractions to two decimals";

    // chess.js (npm), when Node.js and the package scripts/install-deps.sh installs are here.
    const QString chessJs = QStringLiteral(LADYEVID_SOURCE_DIR "/tests/js");
    if (QFileInfo::exists(chessJs + QStringLiteral("/node_modules/chess.js")) &&
        !QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
        QProcess node;
        node.start(QStringLiteral("node"), {chessJs + QStringLiteral("/read_pgn.mjs"), pgn});
        ASSERT_TRUE(node.waitForFinished(30000));
        EXPECT_EQ(node.exitCode(), 0);
        EXPECT_EQ(node.readAllStandardOutput().trimmed(), QByteArray("half-moves 33 comments 34"));
    } else {
        ADD_FAILURE() << "chess.js is not installed: run scripts/install-deps.sh";
    }

    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--json"), QStringLiteral("--open-review"), review});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(cli.readAllStandardOutput(), json);
}

// A batch split in two shards run by GNU Parallel with two local job slots:
// merged, the outputs hold every game exactly once, each as the one-shard run
// gives it (a node budget and one thread make the searches the same).
TEST(RealEngine, ShardsMergeToTheWholeBatch)
{
    const QString games = QStringLiteral(LADYEVID_TEST_DATA "/pgn/four_games.pgn");
    // Shared by both runs, so that they differ in nothing but the sharding.
    const QStringList common{QStringLiteral("--nodes"), QStringLiteral("3000"), QStringLiteral("--threads"),
                             QStringLiteral("1"),       QStringLiteral("--json"), QStringLiteral("--all-games")};
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI), common + QStringList{games});
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QList<QByteArray> whole = cli.readAllStandardOutput().split('\n');
    ASSERT_EQ(whole.size(), 5);  // four lines and the end

    QProcess parallel;
    // Parallel runs the command once per value after ":::", putting it in place of the braces: the
    // shards are 0/2 and 1/2, counted from zero. The option --will-cite keeps its citation notice
    // out of the output.
    parallel.start(QStringLiteral("parallel"), QStringList{QStringLiteral("--will-cite"), QStringLiteral("-j2"),
                                                           QStringLiteral(LADYEVID_CLI)} +
                                                   common +
                                                   QStringList{QStringLiteral("--shard"), QStringLiteral("{}/2"), games,
                                                               QStringLiteral(":::"), QStringLiteral("0"),
                                                               QStringLiteral("1")});
    ASSERT_TRUE(parallel.waitForStarted(5000)) << "GNU Parallel is not installed: run scripts/install-deps.sh";
    ASSERT_TRUE(parallel.waitForFinished(120000));
    EXPECT_EQ(parallel.exitCode(), 0) << parallel.readAllStandardError().toStdString();
    QList<QByteArray> merged = parallel.readAllStandardOutput().split('\n');
    // Drops the empty piece after the last line break, so the size below counts games.
    merged.removeAll(QByteArray());
    ASSERT_EQ(merged.size(), 4);
    // The shards finish in no fixed order, so each game is looked up by its whole line and not by
    // position. With four lines in all, one match for each leaves no room for an extra or altered
    // game.
    for (const QByteArray& game : whole.mid(0, 4))
        EXPECT_EQ(merged.count(game), 1) << game.left(200).toStdString();
}

// A game of a batch that cannot be analysed is named and skipped; the others
// are reviewed and the exit code says that some failed.
TEST(RealEngine, BatchSkipsABadGame)
{
    QProcess cli;
    cli.start(QStringLiteral(LADYEVID_CLI),
              {QStringLiteral("--nodes"), QStringLiteral("2000"), QStringLiteral("--json"), QStringLiteral("--all-games"),
               QStringLiteral(LADYEVID_TEST_DATA "/pgn/batch_bad_game.pgn")});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 8);
    QList<QByteArray> lines = cli.readAllStandardOutput().split('\n');
    lines.removeAll(QByteArray());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains("Good 3"));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(err.contains(Q("Партия 2 пропущена: "))) << err.toStdString();
    EXPECT_TRUE(err.contains(Q("Партий: 3 из 3"))) << err.toStdString();

    // A game refused for itself is named once, by the line that skips it.
    QTemporaryDir dir;
    const QString two = dir.filePath(QStringLiteral("two.pgn"));
    {
        QFile file(two);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[White \"A\"]\n\n1. e4 e5 *\n\n[White \"B\"]\n[Variant \"Crazyhouse\"]\n\n1. e4 *\n");
    }
    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--nodes"), QStringLiteral("2000"), QStringLiteral("--all-games"), two});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 8);
    const QString refused = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_TRUE(refused.contains(Q("Партия 2 пропущена: вариант шахмат «Crazyhouse» не поддерживается"))) << refused.toStdString();
}

TEST(RealEngine, SampleGameNamesItsOpeningFromDebiansClassification)
{
    // A small budget, at which the engine finds fault with theory moves.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LADYEVID_ECO_FILE"), QStringLiteral("/usr/share/pgn-extract/eco.pgn"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--nodes"), QStringLiteral("20000"), QStringLiteral("--json"),
                                             QStringLiteral("--threads"), QStringLiteral("1"), kSample});
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject doc = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonObject opening = doc.value(QStringLiteral("opening")).toObject();
    EXPECT_EQ(opening.value(QStringLiteral("eco")).toString(), QStringLiteral("C41"));
    EXPECT_TRUE(opening.value(QStringLiteral("name")).toString().contains(QStringLiteral("Philidor")));
    const QJsonArray moves = doc.value(QStringLiteral("moves")).toArray();
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_TRUE(moves[0].toObject().value(QStringLiteral("book")).toBool());
    for (const auto& move : moves) {
        const QJsonObject m = move.toObject();
        if (!m.value(QStringLiteral("book")).toBool())
            continue;
        for (const auto& mark : m.value(QStringLiteral("marks")).toArray())
            EXPECT_TRUE(mark.toInt() != DubiousMove && mark.toInt() != WeakMove && mark.toInt() != Blunder &&
                        mark.toInt() != WorstMove)
                << m.value(QStringLiteral("label")).toString().toStdString();
    }
}

// The whole review in English: SAN, English commentary with its side words
// filled in, English tree and statistics, and the English rules file found
// beside the program; the JSON keys stay as they are.
TEST(RealEngine, ReviewInEnglish)
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Here the language comes from the environment; the second run below also passes it as an
    // option.
    env.insert(QStringLiteral("LADYEVID_LANG"), QStringLiteral("en"));
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--tree"), QStringLiteral("--nodes"), QStringLiteral("20000"),
                                             QStringLiteral("--threads"), QStringLiteral("1"), kSample});
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(cli.readAllStandardOutput());
    // The range is the Cyrillic block of Unicode, so a single Russian letter left anywhere in the
    // tree fails the test.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))))
        << text.toStdString().substr(0, 2000);
    // Looks for unfilled template text: a bracketed name in capitals, or a bracket opening with
    // one of the side words that should have been chosen.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[[A-Z_]+\\]|\\[(White|Black)"))));
    for (const char* expected : {"Moves", "Alternatives", "Statistics", "Accuracy: ", "4. dxe5", "17. Rd8#",
                                 "Checkmate! White ends the game."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    // QProcess keeps its environment between starts, so LADYEVID_LANG is still set for this run.
    cli.start(QStringLiteral(LADYEVID_CLI), {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--nodes"),
                                             QStringLiteral("2000"), QStringLiteral("--json"), kSample});
    ASSERT_TRUE(cli.waitForFinished(120000));
    const QJsonObject doc = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonObject first = doc.value(QStringLiteral("moves")).toArray().at(0).toObject();
    // The notation is the bare move; the label puts the move number before it.
    EXPECT_EQ(first.value(QStringLiteral("notation")).toString(), QStringLiteral("e4"));
    EXPECT_EQ(first.value(QStringLiteral("label")).toString(), QStringLiteral("1. e4"));
}
