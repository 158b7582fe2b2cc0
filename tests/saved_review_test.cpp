// Keeping a review: saved and reopened without the engine, continued after a
// stop, refused whole when the file is damaged; and the annotated PGN, read
// back by the game reader.
#include "chess/legal_moves.h"
#include "review/move_assessment.h"
#include "review/open_game.h"
#include "review/kept_searches.h"
#include "pgn/move_text.h"
#include "review/navigation.h"
#include "pgn/own_annotations.h"
#include "formats/pgn_export.h"
#include "formats/saved_review.h"
#include "fake_view.h"
#include "review_test_util.h"
#include "test_util.h"
#include "util/file_write.h"
#include "util/inflate.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(SavedReview, ReopenedWithoutTheEngine)
{
    TRunFixture fresh("short.pgn", "short-game.script");
    ASSERT_EQ(fresh.Run(), TRunEnd::Completed);
    EXPECT_FALSE(fresh.state.Result.ReviewSaved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.ladyevid"));
    ASSERT_TRUE(SaveReview(fresh.state, path).Ok());
    EXPECT_TRUE(IsSavedReview(path));

    // Any use of this engine would end the run with an engine error.
    TRunFixture reopened("short.pgn", "crash.script");
    ASSERT_TRUE(OpenSavedReview(reopened.state, reopened.view, path).Ok());
    EXPECT_EQ(reopened.view.Path, path);
    EXPECT_EQ(reopened.view.PlayersLine, Q("Белый - Чёрный"));
    EXPECT_EQ(RunEndOf(RunAnalysis(reopened.state, reopened.view, *reopened.link, TRunMode::Rebuild)), TRunEnd::Completed);
    EXPECT_TRUE(reopened.view.Messages.isEmpty()) << reopened.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown(reopened.state), Shown(fresh.state));
    EXPECT_EQ(AnnotatedPgn(reopened.state), AnnotatedPgn(fresh.state));
    EXPECT_EQ(reopened.link->EngineProcessId(), 0);

    // The rules are those loaded now: an edit shows at once.
    reopened.state.Settings.Annotations = {};
    reopened.view.Memo.clear();
    SelectNode(reopened.state, reopened.view, {0, 3});
    EXPECT_TRUE(reopened.view.Memo.value(1).isEmpty());
}

// The deep scheme keeps three searches for the first half-move and two for
// each other (the deep search of a position is made with the half-move
// before it): replayed in that order they give the same review.
TEST(SavedReview, DeepSchemeReopenedWithoutTheEngine)
{
    TRunFixture fresh("short.pgn", "short-game-deep.script");
    fresh.state.Settings.Scheme = TSearchScheme::Deep;
    ASSERT_EQ(fresh.Run(), TRunEnd::Completed) << fresh.view.Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(fresh.state.Result.Searches.size(), 4u);
    EXPECT_EQ(UnpackSearches(fresh.state.Result.Searches[0].Packed).size(), 3u);
    EXPECT_EQ(UnpackSearches(fresh.state.Result.Searches[1].Packed).size(), 2u);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.ladyevid"));
    ASSERT_TRUE(SaveReview(fresh.state, path).Ok());

    TRunFixture reopened("short.pgn", "crash.script");
    ASSERT_TRUE(OpenSavedReview(reopened.state, reopened.view, path).Ok());
    EXPECT_EQ(reopened.state.Settings.Scheme, TSearchScheme::Deep);
    EXPECT_EQ(RunEndOf(RunAnalysis(reopened.state, reopened.view, *reopened.link, TRunMode::Rebuild)), TRunEnd::Completed);
    EXPECT_TRUE(reopened.view.Messages.isEmpty()) << reopened.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown(reopened.state), Shown(fresh.state));
}

// A stopped run goes on from the first half-move it did not analyse; the
// result is that of a run that was never stopped.
TEST(SavedReview, StoppedRunContinues)
{
    TRunFixture whole("short.pgn", "short-game.script");
    ASSERT_EQ(whole.Run(), TRunEnd::Completed);

    TRunFixture stopped("short.pgn", "short-game.script");
    int analysed = 0;
    stopped.view.OnPollStop = [&] {
        if (++analysed == 2)
            RequestStop(stopped.state);
    };
    ASSERT_EQ(stopped.Run(), TRunEnd::Stopped);
    ASSERT_EQ(stopped.state.Result.Searches.size(), 2u);

    TRunFixture tail("short.pgn", "short-game-tail.script");
    tail.state.Result.Searches = stopped.state.Result.Searches;
    EXPECT_EQ(RunEndOf(RunAnalysis(tail.state, tail.view, *tail.link, TRunMode::Continue)), TRunEnd::Completed);
    EXPECT_TRUE(tail.view.Messages.isEmpty()) << tail.view.Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Shown(tail.state), Shown(whole.state));
    EXPECT_EQ(tail.state.Result.Searches.size(), 4u);

    // A reopened review that is not complete rebuilds what it has and says it stopped.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.ladyevid"));
    ASSERT_TRUE(SaveReview(stopped.state, path).Ok());
    TRunFixture reopened("short.pgn", "crash.script");
    ASSERT_TRUE(OpenSavedReview(reopened.state, reopened.view, path).Ok());
    EXPECT_EQ(RunEndOf(RunAnalysis(reopened.state, reopened.view, *reopened.link, TRunMode::Rebuild)), TRunEnd::Stopped);
    EXPECT_EQ(reopened.state.Result.Tree.Root().Children[0]->Children.size(), 2u);
}

// A kept search that cannot be read is the file's fault: a rebuild stops at
// it and says so; a continued review searches that half-move anew, and the rest.
TEST(SavedReview, DamagedKeptSearch)
{
    TRunFixture whole("short.pgn", "short-game.script");
    ASSERT_EQ(whole.Run(), TRunEnd::Completed);
    std::vector<TKeptSearches> damaged = whole.state.Result.Searches;
    damaged[2].Packed = PackSearches({{QStringLiteral("info depth 1 score cp 10 upperbound pv g1f3"), QStringLiteral("bestmove g1f3")}});

    TRunFixture rebuilt("short.pgn", "crash.script");
    rebuilt.state.Result.Searches = damaged;
    EXPECT_EQ(RunEndOf(RunAnalysis(rebuilt.state, rebuilt.view, *rebuilt.link, TRunMode::Rebuild)), TRunEnd::Stopped);
    EXPECT_EQ(rebuilt.view.Messages, QStringList{Q("Сохранённый анализ хода 2. Nf3 повреждён: анализ остановлен на нём.")});
    EXPECT_EQ(rebuilt.state.Result.Searches.size(), 2u);

    TRunFixture continued("short.pgn", "short-game-tail.script");
    continued.state.Result.Searches = damaged;
    EXPECT_EQ(RunEndOf(RunAnalysis(continued.state, continued.view, *continued.link, TRunMode::Continue)), TRunEnd::Completed);
    EXPECT_EQ(continued.view.Messages,
              QStringList{Q("Сохранённый анализ хода 2. Nf3 повреждён: этот ход и следующие анализируются заново.")});
    EXPECT_EQ(Shown(continued.state), Shown(whole.state));
    EXPECT_EQ(continued.state.Result.Searches.size(), 4u);
    EXPECT_FALSE(continued.state.Result.ReviewSaved);

    // Another position's searches under a half-move's text (a relabelled file) are no search of it.
    std::vector<TKeptSearches> relabelled = whole.state.Result.Searches;
    relabelled[2].Packed = relabelled[3].Packed;
    TRunFixture misled("short.pgn", "crash.script");
    misled.state.Result.Searches = relabelled;
    EXPECT_EQ(RunEndOf(RunAnalysis(misled.state, misled.view, *misled.link, TRunMode::Rebuild)), TRunEnd::Stopped);
    EXPECT_EQ(misled.view.Messages, QStringList{Q("Сохранённый анализ хода 2. Nf3 повреждён: анализ остановлен на нём.")});
    EXPECT_EQ(misled.state.Result.Searches.size(), 2u);
}

TEST(SavedReview, BadFilesAreRefusedAndChangeNothing)
{
    TRunFixture f("short.pgn", "short-game.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.ladyevid"));
    ASSERT_TRUE(SaveReview(f.state, good).Ok());
    const QByteArray bytes = ReadAll(good);
    const QStringList before = Shown(f.state);
    const QString pathBefore = f.state.Document.Path;

    struct TCase {
        const char* name;
        QByteArray content;
        const char* message;
    };
    const TCase cases[] = {
        {"cut.ladyevid", bytes.left(bytes.size() / 2), "повреждён или обрезан"},
        {"header-only.ladyevid", bytes.left(bytes.indexOf('\n') + 1), "повреждён или обрезан"},
        {"foreign.ladyevid", ReadAll(QStringLiteral(LADYEVID_TEST_DATA "/pgn/short.pgn")), "не сохранённый анализ"},
        {"newer.ladyevid", QByteArray("LADYEVID-REVIEW 99\n") + bytes.mid(bytes.indexOf('\n') + 1),
         "более новой версией программы (формат 99"},
        {"empty.ladyevid", QByteArray(), "не сохранённый анализ"},
    };
    for (const TCase& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        ASSERT_TRUE(WriteFileAtomically(path, c.content).Ok());
        const TStatus opened = OpenSavedReview(f.state, f.view, path);
        ASSERT_FALSE(opened.Ok()) << c.name;
        EXPECT_TRUE(opened.Error().contains(Q(c.message))) << c.name << ": " << opened.Error().toStdString();
        EXPECT_EQ(f.state.Document.Path, pathBefore) << c.name;
        EXPECT_EQ(Shown(f.state), before) << c.name;
    }
    // A size header that claims gigabytes is not believed: the data opens as it is.
    QByteArray claimsMore = bytes;
    claimsMore[bytes.indexOf('\n') + 1] = char(0x7f);
    const QString bigHeader = dir.filePath(QStringLiteral("big-header.ladyevid"));
    ASSERT_TRUE(WriteFileAtomically(bigHeader, claimsMore).Ok());
    EXPECT_TRUE(OpenSavedReview(f.state, f.view, bigHeader).Ok());

    const TStatus missing = OpenSavedReview(f.state, f.view, dir.filePath(QStringLiteral("none.ladyevid")));
    EXPECT_FALSE(missing.Ok());
    EXPECT_FALSE(SaveReview(f.state, dir.filePath(QStringLiteral("no/such/folder/x.ladyevid"))).Ok());
}

// Compressed data from a file is inflated in a stream up to a cap: a small
// file that would inflate to gigabytes is refused before it does.
TEST(SavedReview, InflatingIsCapped)
{
    const QByteArray text = QByteArray(1 << 20, 'x');
    const QByteArray packed = qCompress(text, 9);
    EXPECT_EQ(InflateCapped(packed, 2 << 20).Value(), text);
    const TResult<QByteArray> bomb = InflateCapped(packed, 64 * 1024);
    ASSERT_FALSE(bomb.Ok());
    EXPECT_TRUE(bomb.Error().contains(Q("больше"))) << bomb.Error().toStdString();
    EXPECT_TRUE(InflateCapped(packed.left(packed.size() / 2), 2 << 20).Error().contains(Q("обрезаны")));
    QByteArray damaged = packed;
    damaged[6] = char(damaged[6] ^ 0x55);
    EXPECT_FALSE(InflateCapped(damaged, 2 << 20).Ok());
    EXPECT_FALSE(InflateCapped(QByteArray("ab"), 2 << 20).Ok());
}

TEST(SavedReview, PackedSearchesRoundTrip)
{
    const std::vector<QStringList> searches{{QStringLiteral("info depth 1 pv e2e4")}, {}, {QStringLiteral("a"), QStringLiteral("b")}};
    EXPECT_EQ(UnpackSearches(PackSearches(searches)), searches);
    EXPECT_TRUE(UnpackSearches(QByteArray("garbage")).empty());
}

// The annotated PGN: tags in order with the roster first and the annotator,
// the moves in SAN that the reader takes back, a NAG and an eval comment for
// each analysed half-move, the best line after a bad one, the statistics, the
// result; no line over 80 characters.
TEST(AnnotatedPgn, ReadBackByTheGameReader)
{
    TRunFixture f("short.pgn", "short-game.script");
    ASSERT_EQ(f.Run(), TRunEnd::Completed);
    // Made a weak move, the third half-move shows the engine's better line.
    f.state.Result.Moves[2]->Marks.insert(f.state.Result.Moves[2]->Marks.begin(), WeakMove);
    const QString pgn = AnnotatedPgn(f.state);
    const QStringList lines = pgn.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.mid(0, 9),
              QStringList({QStringLiteral("[Event \"?\"]"), QStringLiteral("[Site \"?\"]"),
                           QStringLiteral("[Date \"????.??.??\"]"), QStringLiteral("[Round \"?\"]"),
                           Q("[White \"Белый\"]"), Q("[Black \"Чёрный\"]"), QStringLiteral("[Result \"*\"]"),
                           Q("[Annotator \"Ладьевид " LADYEVID_VERSION "\"]"), QString()}));
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 80) << line.toStdString();
    const QString flat = pgn.simplified();
    // The quality NAG, then the position's (here «White stands slightly better»).
    EXPECT_TRUE(flat.contains(QRegularExpression(QStringLiteral("2\\. Nf3 \\$2 \\$1[0-9] \\{ \\[%eval ")))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("} (2. ")));
    EXPECT_TRUE(flat.contains(Q("{ Статистика. Белые: Отклонение")));
    EXPECT_TRUE(pgn.trimmed().endsWith(QLatin1Char('*')));

    const TGameMoveText game = ReadGameMoveText(TTextLines(pgn));
    ASSERT_TRUE(game.Error.isEmpty());
    ASSERT_EQ(game.Moves.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(game.Moves[i].San, f.state.Result.Moves[i]->San.str());
    EXPECT_EQ(game.Result, QStringLiteral("*"));
}

// A game's own comments ([%clk] and all), NAGs, glyphs and variations are
// written back where they were; with no analysis, that is all there is.
TEST(AnnotatedPgn, KeepsTheGamesOwnAnnotations)
{
    TGameState state;
    TFakeView view;
    ASSERT_TRUE(OpenGame(state, view, QStringLiteral(LADYEVID_TEST_DATA "/pgn/own_annotations.pgn")).Ok());
    ASSERT_TRUE(ReadGameMoves(state, view).Ok());
    const QString pgn = AnnotatedPgn(state);
    const QString moveText = pgn.mid(pgn.indexOf(QStringLiteral("\n\n")) + 2).simplified();
    EXPECT_EQ(moveText,
              QStringLiteral("{ A quiet opening. } 1. e4 { [%clk 0:03:00] } 1... e5 { [%clk 0:02:58] } 2. Nf3 $1 "
                             "{ [%clk 0:02:57] Developing. } 2... Nc6 ( 2... d6 { Philidor } 3. d4 ( 3. Bc4 ) ) 3. Bb5 "
                             "a6 $6 { [%clk 0:02:50] not the best } 4. Ba4 Nf6 5. O-O $14 1-0"));
    EXPECT_TRUE(pgn.contains(QStringLiteral("[Site \"https://lichess.org/abcdefgh\"]")));

    // An evaluation the file gives makes way for the review's; the clock stays.
    TRunFixture analysed("short_with_eval.pgn", "short-game.script");
    ASSERT_EQ(analysed.Run(), TRunEnd::Completed) << analysed.view.Messages.join(QLatin1Char('\n')).toStdString();
    const QString reviewed = AnnotatedPgn(analysed.state).simplified();
    const qsizetype e4 = reviewed.indexOf(QStringLiteral("1. e4 "));
    const QString firstComment = reviewed.mid(e4, reviewed.indexOf(QLatin1Char('}'), e4) - e4);
    EXPECT_TRUE(firstComment.contains(QStringLiteral("{ [%clk 0:03:00] [%eval "))) << firstComment.toStdString();
    EXPECT_EQ(firstComment.count(QStringLiteral("[%eval")), 1) << firstComment.toStdString();
    EXPECT_FALSE(firstComment.contains(QStringLiteral("0.17"))) << firstComment.toStdString();

    // Real files: every comment and variation of the game is in the output,
    // its moves are the game's, and pgn-extract reads it without a complaint.
    QTemporaryDir dir;
    for (const char* file : {"own_annotations.pgn", "clock_comments.pgn", "glyphs_variations.pgn"}) {
        SCOPED_TRACE(file);
        TGameState game;
        const QString path = QStringLiteral(LADYEVID_TEST_DATA "/pgn/") + QLatin1String(file);
        ASSERT_TRUE(OpenGame(game, view, path).Ok());
        ASSERT_TRUE(ReadGameMoves(game, view).Ok());
        const QString written = AnnotatedPgn(game);
        const QString flat = written.simplified();
        const TOwnAnnotations own = ReadOwnAnnotations(game.Document.GameText);
        int comments = 0;
        for (const TMoveNotes& notes : own.After) {
            for (const QString& comment : notes.Comments)
                EXPECT_TRUE(flat.contains(comment)) << comment.toStdString();
            for (const QString& variation : notes.Variations)
                EXPECT_TRUE(flat.contains(variation)) << variation.toStdString();
            comments += int(notes.Comments.size());
        }
        EXPECT_GT(comments, 0);
        const TGameMoveText back = ReadGameMoveText(TTextLines(written));
        ASSERT_EQ(back.Moves.size(), game.Result.Moves.size());
        for (std::size_t i = 0; i < back.Moves.size(); ++i)
            EXPECT_EQ(back.Moves[i].San, game.Result.Moves[i]->San.str()) << i;
        const QString out = dir.filePath(QLatin1String(file));
        ASSERT_TRUE(WriteFileAtomically(out, written.toUtf8()).Ok());
        QProcess extract;
        extract.start(QStringLiteral("/usr/games/pgn-extract"), {QStringLiteral("-r"), out});
        ASSERT_TRUE(extract.waitForFinished(30000));
        const QString report = QString::fromUtf8(extract.readAllStandardOutput() + extract.readAllStandardError());
        EXPECT_TRUE(report.contains(QStringLiteral("1 game matched out of 1."))) << report.toStdString();
    }
}

TEST(AnnotatedPgn, EvaluationsFromWhitesSide)
{
    struct TCase {
        int side, score;
        std::optional<int16_t> mate;
        const char* text;
    };
    const TCase cases[] = {
        {0, 35, std::nullopt, "0.35"},  {1, 35, std::nullopt, "-0.35"}, {1, -177, std::nullopt, "1.77"},
        {0, 0, std::nullopt, "0.00"},   {0, MateScore, 3, "#2"},          {1, MateScore, 3, "#-2"},
        {0, -MateScore, -2, "#-2"},     {0, MateScore, 1, ""},
    };
    for (const TCase& c : cases) {
        TMove move;
        move.Side = uint8_t(c.side);
        move.Score = c.score;
        move.Mate = c.mate;
        EXPECT_EQ(WhiteEvaluation(move), QString::fromLatin1(c.text)) << c.side << " " << c.score;
    }
    const int nags[] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 4, 0};
    for (uint16_t code = 0; code <= 10; ++code)
        EXPECT_EQ(QualityNag(code), nags[code]) << code;
    // The position's codes that have a standard NAG of the same number.
    for (uint16_t code = 0; code <= 120; ++code) {
        const bool nag = (code >= 10 && code <= 21) || (code >= 24 && code <= 29) || (code >= 36 && code <= 41);
        EXPECT_EQ(IsPositionNag(code), nag) << code;
    }
}

// Only real NAGs ("$" and 0 to 255) are kept for the export, which other
// readers would otherwise refuse; a glyph written apart from its move is kept.
TEST(OwnAnnotations, OnlyRealNagsAndGlyphsApart)
{
    const TOwnAnnotations own = ReadOwnAnnotations({QStringLiteral("1. e4 $ $-1 $999999 $14 !! e5 $256 $0 *")});
    ASSERT_EQ(own.After.size(), 2u);
    EXPECT_EQ(own.After[0].Nags, (QStringList{QStringLiteral("$14"), QStringLiteral("$3")}));
    EXPECT_EQ(own.After[1].Nags, QStringList{QStringLiteral("$0")});
}
