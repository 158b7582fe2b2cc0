/*
 * Checks how a game file becomes half-moves ready for analysis: bytes are decoded into lines,
 * lines are split into games, and tags and move text are read from them. The MoveText and PgnTags
 * tests call those readers directly, on fixture files or short inline texts. The GameFile tests
 * mostly drive OpenGame and then ReadGameMoves over one TGameState, while a TFakeView keeps what
 * was shown. The order matters: opening sets the path and the chosen game in the state, and
 * reading moves before that is refused.
 */
#include "review/open_game.h"
#include "chess/apply_move.h"
#include "chess/fen.h"
#include "chess/legal_moves.h"
#include "chess/board.h"
#include "pgn/move_text.h"
#include "pgn/pgn_tags.h"
#include "fake_view.h"
#include "test_util.h"
#include "util/text_decode.h"

#include "pgn/game_index.h"
#include "util/text_decode.h"

#include <QTemporaryDir>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// The macro has to be a string literal, because it is joined with "/pgn/" at compile time.
QString Fixture(const char* name)
{
    return QStringLiteral(LADYEVID_TEST_DATA "/pgn/") + QLatin1String(name);
}

// One game of 33 half-moves, expected unchanged from five fixtures that differ only in layout,
// comments, glyphs, variations or numbering.
const char* const kOpera =
    "e4 e5 Nf3 d6 d4 Bg4 dxe5 Bxf3 Qxf3 dxe5 Bc4 Nf6 Qb3 Qe7 Nc3 c6 Bg5 b5 Nxb5 cxb5 Bxb5+ Nbd7 O-O-O Rd8 "
    "Rxd7 Rxd7 Rd1 Qe6 Bxd7+ Nxd7 Qb8+ Nxb8 Rd8#";

QString Sans(const std::vector<TMoveText>& moves)
{
    QStringList sans;
    for (const TMoveText& m : moves)
        sans << m.San;
    return sans.join(QLatin1Char(' '));
}

// Reads the first game only, so two_games.pgn gives seven half-moves. A file that can't be read
// fails the expectation and yields an empty list, so Value() is not taken from a failed result.
std::vector<TMoveText> MovesOfFile(const char* name)
{
    const TResult<TTextLines> lines = ReadTextLines(Fixture(name));
    EXPECT_TRUE(lines.Ok()) << lines.Error().toStdString();
    return lines ? ReadGameMoveText(lines.Value()).Moves : std::vector<TMoveText>{};
}

}  // namespace

TEST(MoveText, EveryLayoutYieldsEveryHalfMove)
{
    struct Case {
        const char* file;
        const char* sans;
    };
    const Case cases[] = {
        {"one_pair_per_line.pgn", kOpera},
        {"wrapped80.pgn", kOpera},
        {"clock_comments.pgn", kOpera},
        {"glyphs_variations.pgn", kOpera},
        {"black_numbers.pgn", kOpera},
        {"two_games.pgn", "e4 e5 Qh5 Nc6 Bc4 Nf6 Qxf7#"},
        {"utf8_cyrillic.pgn", "d4 d5 c4 e6 Nc3 Nf6"},
        {"cp1251_cyrillic.pgn", "d4 d5 c4 e6 Nc3 Nf6"},
        {"empty.pgn", ""},
        {"tag_and_moves_same_line.pgn", "e4 e5 Nf3"},
        {"cr_only.pgn", "e4 e5 Nf3"},
        {"tag_value_two_lines.pgn", "e4 e5 Nf3"},
        {"long_algebraic.pgn", "e2e4 e7e5 Ng1f3 Nb8c6 Bf1b5"},
        {"en_passant_note.pgn", "e4 d5 exd5 c5 dxc6 Nxc6"},
        {"no_tags.pgn",
         "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Nb8 d4 Nbd7 c4 c6 cxb5 axb5 Nc3 Bb7 "
         "Bg5 b4 Nb1 h6 Bh4 c5 dxe5 Nxe4 Bxe7 Qxe7 exd6 Qf6 Nbd2 Nxd6"},
    };
    for (const Case& c : cases) {
        const std::vector<TMoveText> moves = MovesOfFile(c.file);
        EXPECT_EQ(Sans(moves), QString::fromLatin1(c.sans)) << c.file;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Number and side follow from the index when White starts at move 1: half-move 3 must
            // be move 3 / 2 + 1 = 2 with side 3 % 2 = 1, Black. This catches a number taken from
            // the text wrongly even when the move texts agree.
            EXPECT_EQ(moves[i].MoveNo, i / 2 + 1) << c.file << " half-move " << i;
            EXPECT_EQ(moves[i].Side, i % 2) << c.file << " half-move " << i;
        }
    }
}

TEST(MoveText, LineExamples)
{
    // Each row isolates one rule of the move text. A result ends the game, so "45. Kf1" after
    // "1/2-1/2" is not read; a brace comment runs across line ends, while one opened by ";" stops
    // at its line's end; nested variations are skipped whole. The check sign is dropped after a
    // promotion ("exd8=Q+" gives "exd8=Q") but stays on castling.
    struct Case {
        const char* text;
        const char* sans;
    };
    const Case cases[] = {
        // The worked example: the pair split over two lines keeps Black's a6.
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5\na6 4. Ba4 Nf6", "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6"},
        {"1.e4 e5", "e4 e5"},
        {"44. Re8 1-0", "Re8"},
        {"44. Re8 *", "Re8"},
        {"44. Re8 1/2-1/2 45. Kf1", "Re8"},
        {"44. Re8 Kxe8 0-1", "Re8 Kxe8"},
        {"44. Re8 Kxe8\n0-1", "Re8 Kxe8"},
        {"41. Kg1 Qg2# 0-1 42. Kh1", "Kg1 Qg2#"},
        {"1. e4  e5 2. Nf3 Nc6", "e4 e5 Nf3 Nc6"},
        {"1. exd8=Q+ Kxd8", "exd8=Q Kxd8"},
        {"1. e4 {best} e5", "e4 e5"},
        {"12. d4 12... Nf6 13. c4", "d4 Nf6 c4"},
        {"15.\nNf3 Nc6", "Nf3 Nc6"},
        {"1. e4!! e5?? 2. Nf3!? Nc6?! 3. Bb5! $1 a6 $146", "e4 e5 Nf3 Nc6 Bb5 a6"},
        {"1. e4 e5 ( 1... c5 2. Nf3 ( 2. c3 ) ) 2. Nf3", "e4 e5 Nf3"},
        {"1. e4 { unclosed comment\n2. d4 } e5", "e4 e5"},
        {"1. e4 e5 ; 2. d4 is a comment\n2. Nf3", "e4 e5 Nf3"},
        {" [Event \"x\"]\n1. e4", "e4"},
        {"1. O-O-O+ 0-0", "O-O-O+ 0-0"},
        // Null moves, however written, and the bare "0000" that is no move number.
        {"1. e4 -- 2. Z0 d5 3. 0000 3... 0000", "e4 -- -- d5 -- --"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sans(ReadGameMoveText(TTextLines(QString::fromLatin1(c.text))).Moves),
                  QString::fromLatin1(c.sans))
            << c.text;
    // Long algebraic is read without its hyphen, and kept as the file writes it.
    QStringList written;
    // San would hold "e2e4" here. Written keeps the hyphen, yet the "!?" glyph is left out of it
    // as well.
    for (const TMoveText& m : ReadGameMoveText(TTextLines(QStringLiteral("1. e2-e4!? e7-e5 2. Ng1-f3 Nb8c6"))).Moves)
        written << m.Written;
    EXPECT_EQ(written, QStringList({"e2-e4", "e7-e5", "Ng1-f3", "Nb8c6"}));
}

TEST(PgnTags, Table)
{
    // A missing tag and an unknown value differ: with no White tag the name falls back to "Игрок
    // 1", while "?" is shown as it stands. For Event, Site and Date it is the other way round: a
    // missing tag leaves its place empty, and "?" or "" gives a bracketed note. Tag names are
    // matched exactly, a repeated tag takes its last value, and a value broken over two lines is
    // joined with a blank. Ratings such as "0", "-1" or "70000" are not shown.
    struct Case {
        const char* lines;
        const char* players;
        const char* event;
    };
    const Case cases[] = {
        {"1. e4 e5", "Игрок 1 - Игрок 2", ", , "},
        {"[White \"X\"]\n[BlackElo \"2450\"]", "X - Игрок 2 (2450)", ", , "},
        {"[Event \"?\"]\n[Site \"\"]\n[Date \"1858.??.??\"]", "Игрок 1 - Игрок 2",
         "[Событие неизвестно], [Место неизвестно], 1858"},
        {"[Date \"????.??.??\"]", "Игрок 1 - Игрок 2", ", , [Дата неизвестна]"},
        {"[Date \"1858.03.??\"]", "Игрок 1 - Игрок 2", ", , 1858.03"},
        {"[White \"?\"]\n[WhiteElo \"0\"]", "? - Игрок 2", ", , "},
        {"[White  \"Two blanks\"]\n[white \"lower\"]", "Игрок 1 - Игрок 2", ", , "},
        {"[White \"No closing pair]", " - Игрок 2", ", , "},
        {"[WhiteElo \"?\"][BlackElo \"-\"]", "Игрок 1 - Игрок 2", ", , "},
        {"[White \"A\"] [Black \"B\"]\n[White \"C\"]", "C - B", ", , "},
        // Escapes mean what the export writes them for, as in the tag pairs it copies.
        {"[White \"O\\\"Brien\"]\n[Black \"a\\\\b\"]", "O\"Brien - a\\b", ", , "},
        {"[White \"A \\\"B\\\"] C\"]", "A \"B\"] C - Игрок 2", ", , "},
        {"[WhiteElo \"70000\"]", "Игрок 1 - Игрок 2", ", , "},
        {"[WhiteElo \"-1\"][BlackElo \"2800\"]", "Игрок 1 - Игрок 2 (2800)", ", , "},
        {"[Event \"Open\"]\n[Site \"Riga\"]\n[Date \"2001.01.02\"]", "Игрок 1 - Игрок 2", "Open, Riga, 2001.01.02"},
        {"[Event \"A long\nname\"]\n[Site \"Riga\"]\n[Black \"Duke\nKarl\"]", "Игрок 1 - Duke Karl", "A long name, Riga, "},
    };
    for (const Case& c : cases) {
        const TGameTags tags = ReadTags(TTextLines(Q(c.lines)));
        EXPECT_EQ(PlayersLine(tags.Players), Q(c.players)) << c.lines;
        EXPECT_EQ(EventLine(tags), Q(c.event)) << c.lines;
    }
}

TEST(GameFile, OpeningShowsPlayersEventAndStart)
{
    // The first three rows expect identical texts from UTF-8, UTF-8 with a byte-order mark, and
    // CP1251, so the encoding must be settled before the tags are read.
    struct Case {
        const char* file;
        const char* players;
        const char* event;
    };
    const Case cases[] = {
        {"utf8_cyrillic.pgn", "Петров, Иван (2310) - Сидорова, Анна (2250)",
         "Чемпионат города, Москва, 2024.05"},
        {"utf8_bom.pgn", "Петров, Иван (2310) - Сидорова, Анна (2250)",
         "Чемпионат города, Москва, 2024.05"},
        {"cp1251_cyrillic.pgn", "Петров, Иван (2310) - Сидорова, Анна (2250)",
         "Чемпионат города, Москва, 2024.05"},
        {"two_games.pgn", "A (2100) - B", "First, , "},
        {"wrapped80.pgn", "Morphy, Paul - Duke Karl / Count Isouard", "Paris Opera, , "},
        {"empty.pgn", "Игрок 1 - Игрок 2", ", , "},
    };
    for (const Case& c : cases) {
        TGameState state;
        TFakeView view;
        EXPECT_TRUE(OpenGame(state, view, Fixture(c.file)).Ok()) << c.file;
        EXPECT_EQ(view.Path, Fixture(c.file));
        EXPECT_EQ(view.PlayersLine, Q(c.players)) << c.file;
        EXPECT_EQ(view.EventLine, Q(c.event)) << c.file;
        EXPECT_EQ(view.Board, InitialBoard());
        // Opening an empty file is no error and says nothing; the complaint about missing moves
        // comes later, from ReadGameMoves.
        EXPECT_TRUE(view.Messages.isEmpty()) << c.file;
        // Opening puts just the starting position into the history; the game's moves are not
        // played out here.
        ASSERT_EQ(state.Result.History.Positions.size(), 1u);
    }
}

// A file of several games: each is indexed, any can be chosen, and the text
// area shows the chosen one.
TEST(GameFile, SeveralGamesInOneFile)
{
    const TResult<TTextLines> lines = ReadTextLines(Fixture("two_games.pgn"));
    ASSERT_TRUE(lines.Ok());
    const std::vector<TGameEntry> games = IndexGames(lines.Value());
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].Tags.Event, QStringLiteral("First"));
    EXPECT_EQ(games[0].Result, QStringLiteral("1-0"));
    // The index counts half-moves itself, without ReadGameMoves: three full moves and White's
    // mating capture make 7.
    EXPECT_EQ(games[0].HalfMoves, 7);
    // Game numbers start at 1 while the vector starts at 0. OpenGame below takes the number, so 2
    // selects games[1].
    EXPECT_EQ(games[1].Number, 2);
    EXPECT_EQ(games[1].Tags.Players[1].Elo, 2450);
    EXPECT_EQ(games[1].HalfMoves, 4);
    // A value that is absent still leaves its place between the commas.
    EXPECT_EQ(GameListLines(games)[1], Q("2. C - D (2450), 1/2-1/2, , Second, 4 п/х"));

    TGameState state;
    TFakeView view;
    EXPECT_TRUE(OpenGame(state, view, Fixture("two_games.pgn"), 2).Ok());
    // The memo is cut to the chosen game: its first line is that game's Event tag and its last
    // line holds the result, with nothing of game 1.
    EXPECT_EQ(view.Memo.first(), QStringLiteral("[Event \"Second\"]"));
    EXPECT_EQ(view.Memo.last(), QStringLiteral("1. d4 d5 2. c4 e6 1/2-1/2"));
    EXPECT_EQ(view.PlayersLine, Q("C - D (2450)"));
    ASSERT_TRUE(ReadGameMoves(state, view).Ok());
    ASSERT_EQ(state.Result.Moves.size(), 4u);
    EXPECT_EQ(state.Result.Moves[0]->San.str(), QStringLiteral("d4"));

    // With two games the valid numbers are 1 and 2; the message names both the count and the
    // number asked for.
    const TStatus missing = OpenGame(state, view, Fixture("two_games.pgn"), 3);
    EXPECT_EQ(missing.Error(), Q("В файле партий: 2. Партии номер 3 в нём нет."));
}

// A tag section with no moves, a joined file's byte-order mark and a second
// Event tag each end a game: the tags are never read as moves.
TEST(GameFile, TagSectionsWithoutMovesAreGamesOfTheirOwn)
{
    const TResult<TTextLines> lines = ReadTextLines(Fixture("tags_only_games.pgn"));
    ASSERT_TRUE(lines.Ok());
    const std::vector<TGameEntry> games = IndexGames(lines.Value());
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].HalfMoves, 0);
    EXPECT_EQ(games[1].Tags.Event, QStringLiteral("After a joined file's byte-order mark"));
    EXPECT_EQ(games[1].HalfMoves, 0);
    EXPECT_EQ(games[2].Tags.Players[0].Name, QStringLiteral("E"));
    EXPECT_EQ(games[2].HalfMoves, 2);
    // Such a game can be opened, but reading its moves is refused. A fresh state and view for each
    // number keep the message list to the single expected entry.
    for (int number : {1, 2}) {
        TGameState state;
        TFakeView view;
        ASSERT_TRUE(OpenGame(state, view, Fixture("tags_only_games.pgn"), number).Ok());
        EXPECT_FALSE(ReadGameMoves(state, view).Ok());
        EXPECT_EQ(view.Messages, QStringList{QString::fromUtf8(kNoMovesMessage)});
    }
}

// Long algebraic as converters write it (pgn-extract -Wlalg, -Welalg, -Wuci):
// every half-move stands for the one legal move the standard text names.
TEST(MoveText, CoordinateNotationsNameTheSameMoves)
{
    // Replays every game of a file on a board and gathers the coordinates of its moves in one flat
    // list, so files in different notations can be compared directly. It stops at the first move
    // that doesn't match exactly one legal move, since later positions would be meaningless.
    const auto coords = [](const char* file) {
        QStringList all;
        const TResult<TTextLines> lines = ReadTextLines(Fixture(file));
        EXPECT_TRUE(lines.Ok()) << file;
        for (const TGameEntry& game : IndexGames(lines.Value())) {
            // A game without a FEN tag starts from the standard position; the others bring their
            // own board and side to move.
            const QString fen = game.Tags.Fen.isEmpty() ? QString::fromLatin1(kStandardStartFen) : game.Tags.Fen;
            TBoard board = ParseFen(fen).Value().Board;
            int side = ParseFen(fen).Value().SideToMove;
            // The previous move is passed along because en passant is legal only right after a
            // two-square pawn advance. It starts empty for each game.
            QString last;
            // Reading begins at the game's own first line, so each pass yields that game's moves
            // and not the first one's.
            for (const TMoveText& move : ReadGameMoveText(lines.Value(), game.FirstLine).Moves) {
                const QStringList legal = LegalCoordsForSan(move.San, board, side, last);
                EXPECT_EQ(legal.size(), 1) << file << " " << move.San.toStdString();
                if (legal.size() != 1)
                    return all;
                last = legal[0];
                all << last;
                ApplyMove(last, board);
                side = 1 - side;
            }
        }
        return all;
    };
    const QStringList standard = coords("coordinates_san.pgn");
    // The fixed count keeps the comparisons below from passing on empty lists.
    ASSERT_EQ(standard.size(), 23);
    // Black's long castling, given as the king's step e8c8, and a promotion with its piece letter
    // must both occur, since these are the moves whose notations differ most.
    EXPECT_TRUE(standard.contains(QStringLiteral("e8c8")) && standard.contains(QStringLiteral("e7e8q")));
    for (const char* file : {"coordinates_lalg.pgn", "coordinates_elalg.pgn", "coordinates_uci.pgn"})
        EXPECT_EQ(coords(file), standard) << file;
}

// What a run's reading of the moves refuses, and what it only notes.
TEST(GameFile, NullMovesAreRefusedAndUnfitCastlingRightsNoted)
{
    // The field read tells whether ReadGameMoves should succeed. A null move is accepted by
    // ReadGameMoveText as "--" but refused here, with its place named; an unfit castling right
    // costs only a note, and the game is still read.
    struct Case {
        const char* file;
        bool read;
        const char* message;
    };
    const Case cases[] = {
        {"null_move.pgn", false, "ход 2... — нулевой ход"},
        {"fen_castling_dropped.pgn", true, "права на рокировку «k» из тега FEN не подходят к расстановке"},
    };
    for (const Case& c : cases) {
        TGameState state;
        TFakeView view;
        ASSERT_TRUE(OpenGame(state, view, Fixture(c.file)).Ok()) << c.file;
        EXPECT_EQ(ReadGameMoves(state, view).Ok(), c.read) << c.file;
        // Exactly one message must stand after both steps, for the note as well as for the
        // refusal.
        ASSERT_EQ(view.Messages.size(), 1) << c.file;
        EXPECT_TRUE(view.Messages[0].contains(Q(c.message))) << view.Messages[0].toStdString();
    }
}

// A large file is indexed in parts at once; a part that starts on what only
// looks like a game (a tag line inside a long comment) must not split the
// game that holds it.
TEST(GameFile, IndexInPartsEqualsOneScan)
{
    QString text;
    // Each copy takes four lines, so 240000 lines stand before the long game and as many after it,
    // with about 200000 lines of comment between. A cut halfway through the text therefore falls
    // inside the comment, at a place where every tag line follows a blank one.
    const QString game = QStringLiteral("[Event \"g\"]\n\n1. e4 e5 *\n\n");
    for (int i = 0; i < 60000; ++i)
        text += game;
    text += QStringLiteral("[Event \"long\"]\n\n1. e4 {");
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("\n\n[Round \"inside\"]");
    text += QStringLiteral("} e5 1-0\n\n");
    for (int i = 0; i < 60000; ++i)
        text += game;
    const TTextLines lines(text);
    // The scan in one part is the reference. It has to give 60000 + 1 + 60000 = 120001 games, with
    // the long one at index 60000 and only e4 and e5 counted in it.
    const std::vector<TGameEntry> one = IndexGames(lines, 1);
    ASSERT_EQ(one.size(), 120001u);
    EXPECT_EQ(one[60000].Tags.Event, QStringLiteral("long"));
    EXPECT_EQ(one[60000].HalfMoves, 2);
    for (int threads : {2, 3, 7}) {
        const std::vector<TGameEntry> parts = IndexGames(lines, threads);
        ASSERT_EQ(parts.size(), one.size()) << threads;
        // Numbers and line bounds are compared as well as counts, because parts numbered or offset
        // separately could match in size alone. The assertion stops at the first difference
        // instead of reporting thousands.
        for (std::size_t i = 0; i < one.size(); ++i)
            ASSERT_TRUE(parts[i].Number == one[i].Number && parts[i].FirstLine == one[i].FirstLine &&
                        parts[i].EndLine == one[i].EndLine && parts[i].HalfMoves == one[i].HalfMoves)
                << threads << " " << i;
    }
}

// What the reader cannot use it says, with the game and the line; it never
// drops or invents a move in silence.
TEST(GameFile, UnusableFilesAreRefusedClearly)
{
    struct Case {
        const char* file;
        const char* message;  // a part of the message
    };
    const Case cases[] = {
        {"unclosed_comment.pgn", "Партия 1: Комментарий «{», открытый в строке 3, не закрыт"},
        {"unclosed_variation.pgn", "Партия 1: Вариант «(», открытый в строке 3, не закрыт"},
        {"binary.pgn", "нулевой байт (строка 3 файла)"},
        {"not_pgn.txt", "Партия 1 не похожа на партию в формате PGN: в ней нет тегов, а «Hello,» — не ход."},
    };
    for (const Case& c : cases) {
        TGameState state;
        TFakeView view;
        // The result of opening is left out on purpose: whether or not it succeeds, ReadGameMoves
        // must fail and give the reason.
        static_cast<void>(OpenGame(state, view, Fixture(c.file)));
        const TStatus read = ReadGameMoves(state, view);
        ASSERT_FALSE(read.Ok()) << c.file;
        EXPECT_TRUE(read.Error().contains(Q(c.message))) << read.Error().toStdString();
        // A refused game leaves no moves behind, not even those read before the trouble.
        EXPECT_TRUE(state.Result.Moves.empty()) << c.file;
    }
    // A comment or a variation left open ends where the next game's tags
    // begin: that game is refused with both lines of the file named, the
    // others are listed and read as usual, each with its own tags.
    for (const char* file : {"unclosed_comment_in_database.pgn", "unclosed_variation_in_database.pgn"}) {
        SCOPED_TRACE(file);
        TGameState state;
        TFakeView view;
        // Opening game 2 succeeds although its text is broken; the refusal comes only when its
        // moves are read.
        ASSERT_TRUE(OpenGame(state, view, Fixture(file), 2).Ok());
        const TStatus read = ReadGameMoves(state, view);
        ASSERT_FALSE(read.Ok());
        EXPECT_TRUE(read.Error().contains(Q("открытый в строке 11, не закрыт до начала следующей партии (строка 14)")))
            << read.Error().toStdString();
        // The open comment or variation must not swallow its neighbours: the index still lists
        // four games, and the third has its own White player.
        ASSERT_EQ(state.Document.Games.size(), 4u);
        EXPECT_EQ(PlayerName(state.Document.Games[2].Tags.Players, 0), QStringLiteral("W3"));
        // The same state and view are used again, so nothing of the refused game may linger when
        // the next one is opened and read.
        ASSERT_TRUE(OpenGame(state, view, Fixture(file), 3).Ok());
        ASSERT_TRUE(ReadGameMoves(state, view).Ok());
        EXPECT_EQ(state.Result.Moves.size(), 3u);
    }
    // A stray NUL byte spoils its own game, not the file's others.
    for (int number : {1, 2, 3}) {
        TGameState state;
        TFakeView view;
        const TStatus opened = OpenGame(state, view, Fixture("stray_nul.pgn"), number);
        // Here the refusal comes from opening itself, and only for the game that contains the
        // byte; games 1 and 3 of the same file open normally.
        EXPECT_EQ(opened.Ok(), number != 2) << number;
        if (number == 2) {
            EXPECT_TRUE(opened.Error().contains(Q("нулевой байт (строка 9 файла)"))) << opened.Error().toStdString();
        }
    }
    // A pipe would be read without end.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("game.pgn"));
    // The pipe has no writer, so even opening it for reading would normally block. The kind of
    // file must be checked first, or this test would hang.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const TResult<TTextLines> piped = ReadTextLines(fifo);
    ASSERT_FALSE(piped.Ok());
    EXPECT_TRUE(piped.Error().contains(Q("не обычный файл"))) << piped.Error().toStdString();
}

TEST(GameFile, Utf8WithABrokenByteStaysUtf8)
{
    TGameState state;
    TFakeView view;
    EXPECT_TRUE(OpenGame(state, view, Fixture("utf8_one_bad_byte.pgn")).Ok());
    // The bad byte becomes a single replacement character. Falling back to CP1251 for the whole
    // file would garble the Cyrillic names around it.
    EXPECT_EQ(view.PlayersLine, Q("Петров \uFFFD - Сидорова"));
}

TEST(GameFile, NothingToAnalyseIsSaid)
{
    for (const char* file : {"empty.pgn", "no_moves.pgn"}) {
        TGameState state;
        TFakeView view;
        // Unlike the unusable files above, these open without error, and only the attempt to read
        // moves reports that there are none.
        EXPECT_TRUE(OpenGame(state, view, Fixture(file)).Ok()) << file;
        EXPECT_FALSE(ReadGameMoves(state, view).Ok()) << file;
        EXPECT_EQ(view.Messages, QStringList{QString::fromUtf8(kNoMovesMessage)}) << file;
    }
}

TEST(GameFile, UnreadableFileNamesThePathAndKeepsTheRest)
{
    TGameState state;
    TFakeView view;
    EXPECT_TRUE(OpenGame(state, view, Fixture("utf8_cyrillic.pgn")).Ok());
    const QString missing = Fixture("no_such_file.pgn");
    // The state and view still hold the game opened above, so this shows what a failed opening
    // replaces and what it leaves.
    const TStatus opened = OpenGame(state, view, missing);
    EXPECT_FALSE(opened.Ok());
    ASSERT_EQ(view.Messages.size(), 1);
    EXPECT_EQ(opened.Error(), view.Messages[0]);
    EXPECT_TRUE(view.Messages[0].contains(missing));
    EXPECT_EQ(view.Path, missing);
    // The document in the state is cleared, while the view keeps the old players and the nine
    // lines of the old memo. Only the path and the message on screen are new.
    EXPECT_FALSE(state.Document.Header.Players[0].Name.has_value());
    EXPECT_EQ(view.PlayersLine, Q("Петров, Иван (2310) - Сидорова, Анна (2250)"));
    EXPECT_EQ(view.Memo.size(), 9);
}

// A game from a set-up position starts from it: board, numbers and side.
TEST(GameFile, SetUpPositionStartsTheGame)
{
    TGameState state;
    TFakeView view;
    ASSERT_TRUE(OpenGame(state, view, Fixture("fen_start.pgn")).Ok());
    // The piece list matches the FEN below: in "1KP5" one empty square puts the king on b6 and the
    // pawn on c6, "3r4" puts the rook on d5, and "k7" the king on a1. Capitals are White's pieces.
    EXPECT_EQ(view.Board, BoardWith("Kb6 Pc6 rd5 ka1"));
    ASSERT_TRUE(ReadGameMoves(state, view).Ok());
    EXPECT_EQ(state.Document.StartFen, QStringLiteral("8/8/1KP5/3r4/8/8/8/k7 w - - 0 1"));
    ASSERT_EQ(state.Result.Moves.size(), 3u);
    // Index 1 is Black's reply, so it still belongs to move 1.
    EXPECT_EQ(state.Result.Moves[1]->MoveNo, 1);
    EXPECT_EQ(state.Result.Moves[1]->Side, 1);

    // Black to move at move 30: the first half-move is 30. ... and the next 31.
    ASSERT_TRUE(OpenGame(state, view, Fixture("fen_black_to_move.pgn")).Ok());
    ASSERT_TRUE(ReadGameMoves(state, view).Ok());
    ASSERT_EQ(state.Result.Moves.size(), 2u);
    // The casts give both sides the same pair type. The number grows after Black's move, not after
    // every second half-move of the list, so (30, 1) is followed by (31, 0).
    EXPECT_EQ(std::make_pair(int(state.Result.Moves[0]->MoveNo), int(state.Result.Moves[0]->Side)), std::make_pair(30, 1));
    EXPECT_EQ(std::make_pair(int(state.Result.Moves[1]->MoveNo), int(state.Result.Moves[1]->Side)), std::make_pair(31, 0));

    // A server's name for standard chess from a set-up position.
    ASSERT_TRUE(OpenGame(state, view, Fixture("variant_from_position.pgn")).Ok());
    EXPECT_EQ(state.Document.StartFen, QStringLiteral("8/8/1KP5/3r4/8/8/8/k7 w - - 0 1"));

    for (const char* file : {"fen_invalid.pgn", "variant_crazyhouse.pgn"}) {
        // Each file gets a new view so that one message can be expected, but the state is shared
        // with the games opened before.
        TFakeView other;
        EXPECT_FALSE(OpenGame(state, other, Fixture(file)).Ok()) << file;
        ASSERT_EQ(other.Messages.size(), 1) << file;
        EXPECT_TRUE(other.Messages[0].startsWith(Q("Партия 1: "))) << other.Messages[0].toStdString();
        // A failed opening must also block reading; otherwise the moves of the game opened earlier
        // in this state could be taken for this file's.
        EXPECT_FALSE(ReadGameMoves(state, other).Ok()) << file;
    }
}

TEST(GameFile, ReadingMovesForARun)
{
    TGameState state;
    TFakeView view;
    // Nothing has been opened yet, so there is no path to read from. The call reports that and
    // leaves the history empty.
    EXPECT_FALSE(ReadGameMoves(state, view));
    EXPECT_EQ(view.Messages, QStringList{QString::fromUtf8(kNoPathMessage)});
    EXPECT_TRUE(state.Result.History.Positions.empty());

    EXPECT_TRUE(OpenGame(state, view, Fixture("glyphs_variations.pgn")).Ok());
    ASSERT_TRUE(ReadGameMoves(state, view));
    ASSERT_EQ(state.Result.Moves.size(), 33u);
    // Index 3 is the fourth half-move, Black's second: move 2, side 1, d6.
    EXPECT_EQ(state.Result.Moves[3]->MoveNo, 2);
    EXPECT_EQ(state.Result.Moves[3]->Side, 1);
    EXPECT_EQ(state.Result.Moves[3]->San.str(), QStringLiteral("d6"));
    // Reading for a run keeps only the text of each move. Coordinates stay empty, and the history
    // still holds just the starting position.
    EXPECT_TRUE(state.Result.Moves[3]->Coord.isEmpty());
    EXPECT_EQ(state.Result.History.Positions.size(), 1u);
}
