#include "formats/saved_review.h"
#include "formats/text_report.h"
#include "review/move_memo.h"
#include "review/open_game.h"
#include "util/language.h"
#include "review_test_util.h"
#include "test_util.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The report as the command line prints it: the view's header lines and each analysed move's memo.
QString Report(const TGameState& state, const TFakeView& view, bool colour)
{
    std::vector<TMoveMemo> analysed;
    // Searches, Moves and Positions share the index k. The bound is the searches, since a stopped
    // run has fewer of them than moves: one search out of four half-moves gives one memo.
    for (std::size_t k = 0; k < state.Result.Searches.size(); ++k)
        analysed.push_back(MoveMemo(state, *state.Result.Moves[k], state.Result.History.Positions[k]));
    return TextReport(state, {view.PlayersLine, view.EventLine, view.OpeningLine}, analysed, colour);
}

// Every line fits 100 columns once the colour escapes are left out.
void ExpectFits(const QString& report)
{
    // A coloured "!!" is 23 characters long but takes 2 columns: 17 go to the colour's escape and
    // 4 to the reset.
    static const QRegularExpression escape(QStringLiteral("\033\\[[0-9;]*m"));
    // remove() edits in place, hence the copy of the const report.
    for (const QString& line : QString(report).remove(escape).split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 100) << line.toStdString();
}

}  // namespace

// A real review rebuilt from its saved searches (with ★, ? and ?! moves), in
// both languages, with and without colour.
TEST(TextReport, AReviewWithItsMarks)
{
    struct Case {
        TLanguage language;
        bool colour;
        std::vector<const char*> present;
    };
    const Case cases[] = {
        // 16. Qb8+ mates in a position already won: clearly the best, and no "!!" where the game is decided.
        {TLanguage::Russian, false, {"Morphy, Paul", "Точность", "!! блестящие ходы       0", "★ явно сильнейшие ходы  2",
                                     "Ходы по теории          0", "   1. e2-e4          +0,23    e7-e5          +0,35\n",
                                     "  16. Фb3-b8+ ★         #2",
                                     "Ключевые моменты", "  4. ... Сg4xf3?  +1,37  ошибка, потеря 1,00",
                                     "Лучше: 4. ... Кb8-d7 5. h2-h3 Сg4-h5"}},
        {TLanguage::English, false, {"Accuracy", "?! inaccuracies", "Book moves", "  16. Qb8+ ★", "Key moments", "Better: 4. ... Nd7"}},
        {TLanguage::English, true, {"Bxf3\033[38;2;230;120;20m?\033[0m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language) * 2 + int(c.colour));
        UseLanguage(c.language);
        TRunFixture f("one_move.pgn", "crash.script");
        ASSERT_TRUE(OpenSavedReview(f.state, f.view, QStringLiteral(LADYEVID_TEST_DATA "/reviews/morphy-opera-1858.ladyevid")).Ok());
        ASSERT_EQ(RunEndOf(RunAnalysis(f.state, f.view, *f.link, TRunMode::Rebuild)), TRunEnd::Completed);
        const QString report = Report(f.state, f.view, c.colour);
        for (const char* text : c.present)
            EXPECT_TRUE(report.contains(QString::fromUtf8(text))) << text << "\n" << report.toStdString();
        EXPECT_EQ(report.contains(QLatin1Char('\033')), c.colour);
        if (c.language == TLanguage::English) {
            EXPECT_FALSE(report.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")))) << report.toStdString();
        }
        ExpectFits(report);
    }
    UseLanguage(TLanguage::Russian);
}

// A review stopped after its first half-move, a game without mistakes, and a
// game from a set-up position with Black to move, not analysed.
TEST(TextReport, UnfinishedCleanAndSetUpGames)
{
    TRunFixture stopped("short.pgn", "short-game.script");
    stopped.view.OnPollStop = [&stopped] { RequestStop(stopped.state); };
    stopped.Run();
    const QString partial = Report(stopped.state, stopped.view, false);
    EXPECT_TRUE(partial.contains(Q("Проанализировано полуходов: 1 из 4."))) << partial.toStdString();
    // The searched move has long notation and a signed score; the reply e5 keeps the game's own
    // text and ends its line without one.
    EXPECT_TRUE(partial.contains(QRegularExpression(QStringLiteral("\n   1\\. e2-e4 +[+-]\\d,\\d\\d +e5\n")))) << partial.toStdString();

    TRunFixture clean("short.pgn", "short-game.script");
    ASSERT_EQ(clean.Run(), TRunEnd::Completed);
    const QString whole = Report(clean.state, clean.view, false);
    EXPECT_FALSE(whole.contains(Q("Проанализировано")));
    EXPECT_TRUE(whole.endsWith(Q("Ключевые моменты\n  Ни ошибок, ни блестящих ходов.\n"))) << whole.toStdString();

    TRunFixture setUp("fen_black_to_move.pgn", "crash.script");
    // Without a run there are no searches, so the memos are empty.
    const QString unanalysed = Report(setUp.state, setUp.view, false);
    EXPECT_TRUE(unanalysed.contains(Q("Проанализировано полуходов: 0 из 2.")));
    EXPECT_TRUE(unanalysed.contains(QStringLiteral("\n  30. ...")) && unanalysed.contains(QStringLiteral("Kd7\n  31. e4\n")))
        << unanalysed.toStdString();
    ExpectFits(unanalysed);
}
