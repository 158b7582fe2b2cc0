// Naming openings by position and book moves, on the tests' own classification.
#include "review/accuracy.h"
#include "review/open_game.h"
#include "pgn/opening_book.h"
#include "formats/pgn_export.h"
#include "review/move_assessment.h"
#include "fake_view.h"
#include "review_test_util.h"
#include "test_util.h"

#include <QTemporaryDir>

namespace {

TOpeningBook Book(const char* name)
{
    const TResult<TOpeningBook> book = TOpeningBook::Read(QStringLiteral(LADYEVID_TEST_DATA "/openings/") + QLatin1String(name));
    EXPECT_TRUE(book.Ok()) << book.Error().toStdString();
    return book.Value();
}

bool MarkedAsError(const TMove& m)
{
    return std::any_of(m.Marks.begin(), m.Marks.end(), [](uint16_t code) {
        return code == DubiousMove || code == WeakMove || code == Blunder || code == WorstMove;
    });
}

}  // namespace

TEST(Openings, NamedByPositionWhateverTheMoveOrder)
{
    // The line the board cannot follow is left out; the others are read.
    EXPECT_EQ(Book("eco-test.pgn").Lines(), 5);
    struct TCase {
        const char* tags;
        const char* moves;
        const char* line;
        int plies, bookPlies;
    };
    const TCase cases[] = {
        {"", "1. b3 e5 2. Bb2 Nc6 3. e3 Nf6 *", "A01 Nimzovich-Larsen attack, test knights variation", 6, 6},
        // Another order, through other lines' positions, reaches the same position.
        {"", "1. e3 e5 2. b3 Nc6 3. Bb2 Nf6 *", "A01 Nimzovich-Larsen attack, test knights variation", 6, 6},
        // Leaves theory at move 6: the deepest line names it, what follows is no book.
        {"", "1. b3 e5 2. Bb2 Nc6 3. e3 Nf6 4. Bb5 d6 5. Ne2 Bd7 6. O-O a6 *",
         "A01 Nimzovich-Larsen attack, test long line", 10, 10},
        // Out of theory at once: a position met later is not theory any more,
        // but names the opening all the same.
        {"", "1. e4 e5 *", "", 0, 0},
        {"", "1. Nf3 Nf6 2. Ng1 Ng8 3. b3 e5 4. Nf3 *", "A01 Nimzovich-Larsen attack, modern variation", 6, 0},
        {"", "1. b4 e5 2. b3 *", "", 0, 0},
        // From a set-up position: no opening, however the moves go on.
        {"[FEN \"rnbqkbnr/pppppppp/8/8/8/1P6/P1PPPPPP/RNBQKBNR b KQkq - 0 1\"]\n", "1... e5 2. Bb2 *", "", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.moves);
        TGameState state;
        TFakeView view;
        const QString text = QStringLiteral("[White \"A\"]\n[Black \"B\"]\n") + QLatin1String(c.tags) +
                             QStringLiteral("\n") + QLatin1String(c.moves);
        ASSERT_TRUE(OpenGameText(state, view, QStringLiteral("game.pgn"), text.split(QLatin1Char('\n')), 1).Ok());
        EXPECT_EQ(view.OpeningLine, QLatin1String(c.line));
        EXPECT_EQ(state.Document.Opening.Opening.Plies, c.plies);
        EXPECT_EQ(state.Document.Opening.BookPlies, c.bookPlies);
        EXPECT_TRUE(view.Messages.isEmpty()) << view.Messages.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(Openings, MissingClassificationIsSaidOnceAndNamesNothing)
{
    qputenv("LADYEVID_ECO_FILE", "/nonexistent/eco.pgn");
    TGameState first, second;
    TFakeView view;
    const QStringList game = {QStringLiteral("1. b3 e5 *")};
    ASSERT_TRUE(OpenGameText(first, view, QStringLiteral("a.pgn"), game, 1).Ok());
    ASSERT_TRUE(OpenGameText(second, view, QStringLiteral("b.pgn"), game, 1).Ok());
    ASSERT_EQ(view.Messages.size(), 1);
    EXPECT_TRUE(view.Messages[0].contains(QStringLiteral("/nonexistent/eco.pgn"))) << view.Messages[0].toStdString();
    EXPECT_TRUE(view.OpeningLine.isEmpty());
    EXPECT_EQ(second.Document.Opening.BookPlies, 0);
}

TEST(Openings, BookMoveIsNoErrorButKeepsTheEnginesFigures)
{
    // The scripted engine finds 1. Nf3 the worst move by 190; the Reti opening is theory.
    TRunFixture f("one_knight_move.pgn", "deep-search-blunder.script");
    f.state.Settings.Scheme = TSearchScheme::Deep;
    f.state.Document.Openings = std::make_shared<const TOpeningBook>(Book("eco-reti.pgn"));
    // The classification names a game when it is opened.
    ASSERT_TRUE(OpenGame(f.state, f.view, QStringLiteral(LADYEVID_TEST_DATA "/pgn/one_knight_move.pgn")).Ok());
    ASSERT_EQ(f.Run(), TRunEnd::Completed) << f.view.Messages.join(QLatin1Char('\n')).toStdString();
    const TMove& m = *f.state.Result.Moves[0];
    EXPECT_TRUE(m.Book);
    EXPECT_EQ(m.Loss, 190);
    EXPECT_FALSE(MarkedAsError(m));
    const TTreeNode& node = *f.state.Result.Tree.Root().Children[0]->Children[0];
    EXPECT_EQ(node.Text, Q("1. Кg1-f3 (книжный ход)"));
    EXPECT_EQ(node.Children[0]->Text, Q("Это книжный ход: дебютная теория, ошибкой он не считается"));
    // Its own slot among the alternatives carries no error mark either.
    for (const TMove* listed : m.Candidates.back())
        EXPECT_TRUE(listed->Coord != m.Coord || !MarkedAsError(*listed));
    EXPECT_EQ(f.state.Result.Accuracy[0].AverageLoss, 0);
    EXPECT_EQ(f.state.Result.Accuracy[0].Accuracy, 100);
    // The annotated PGN names the opening the game's tags did not.
    const QString pgn = AnnotatedPgn(f.state);
    EXPECT_TRUE(pgn.contains(QStringLiteral("[ECO \"A04\"]\n[Opening \"Reti opening\"]\n"))) << pgn.toStdString();
}

TEST(Openings, TheGamesOwnTagsWin)
{
    TGameState state;
    TFakeView view;
    state.Document.Openings = std::make_shared<const TOpeningBook>(Book("eco-reti.pgn"));
    const QStringList game = {QStringLiteral("[ECO \"A09\"]"), QString(), QStringLiteral("1. Nf3 d5 *")};
    ASSERT_TRUE(OpenGameText(state, view, QStringLiteral("a.pgn"), game, 1).Ok());
    const QString pgn = AnnotatedPgn(state);
    EXPECT_TRUE(pgn.contains(QStringLiteral("[ECO \"A09\"]"))) << pgn.toStdString();
    EXPECT_FALSE(pgn.contains(QStringLiteral("A04")));
    EXPECT_TRUE(pgn.contains(QStringLiteral("[Opening \"Reti opening\"]")));
}

TEST(Openings, ChooserColumnFromTagsElseFromTheMoves)
{
    const TTextLines lines(QStringLiteral("[ECO \"B01\"]\n[Opening \"Scandinavian\"]\n\n1. b3 e5 *\n\n"
                                          "[White \"A\"]\n\n1. b3 e5 *\n\n[White \"B\"]\n\n1. e4 *\n"));
    std::vector<TGameEntry> games = IndexGames(lines);
    NameOpenings(games, lines, Book("eco-test.pgn"));
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].Opening, QStringLiteral("B01 Scandinavian"));
    EXPECT_EQ(games[1].Opening, QStringLiteral("A01 Nimzovich-Larsen attack, modern variation"));
    EXPECT_EQ(games[2].Opening, QString());
}
