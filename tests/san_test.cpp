// Writing moves in standard algebraic notation: disambiguation by legal
// moves only, captures, en passant, promotion, castling, check and mate.
#include "chess/fen.h"
#include "chess/apply_move.h"
#include "chess/legal_moves.h"
#include "chess/san_writer.h"
#include "pgn/move_text.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace {

TFenPosition Position(const char* fen)
{
    const TResult<TFenPosition> p = ParseFen(QString::fromLatin1(fen));
    if (!p)
        throw std::invalid_argument(p.Error().toStdString());
    return p.Value();
}

}  // namespace

TEST(SanWriter, Cases)
{
    struct TCase {
        const char* fen;
        const char* coord;
        const char* san;
    };
    const TCase cases[] = {
        {kStandardStartFen, "g1f3", "Nf3"},
        {kStandardStartFen, "e2e4", "e4"},
        // Two knights reach d2: the file tells them apart.
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},
        // The same file: the rank does.
        {"4k3/8/8/8/8/5N2/8/4KN2 w - - 0 1", "f3d2", "N3d2"},
        // The knight on b1 is pinned: the other needs no distinction.
        {"4k3/8/8/8/8/8/8/qN2KN2 w - - 0 1", "f1d2", "Nd2"},
        // Three queens: neither file nor rank alone is enough.
        {"8/7k/8/8/Q2Q4/8/8/Q3K3 w - - 0 1", "a4d1", "Qa4d1"},
        {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "e5d6", "exd6"},
        {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8n", "b8=N"},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8", "axb8=Q+"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "O-O"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8c8", "O-O-O"},
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "h1h8", "Rh8+"},
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8#"},
        // The king can take the checking rook: check, not mate.
        {"7k/8/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "Ra8+"},
    };
    for (const TCase& c : cases) {
        const TFenPosition p = Position(c.fen);
        EXPECT_EQ(WriteSan(p.Board, QString::fromLatin1(c.coord), p.SideToMove),
                  QString::fromLatin1(c.san))
            << c.fen << " " << c.coord;
    }
}

TEST(SanWriter, EnPassantOnlyAfterTheDoubleStep)
{
    const TFenPosition p = Position("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 2");
    EXPECT_TRUE(IsLegalMove(p.Board, QStringLiteral("e5d6"), 0, QStringLiteral("d7d5")));
    EXPECT_FALSE(IsLegalMove(p.Board, QStringLiteral("e5d6"), 0, QStringLiteral("e8d8")));
    EXPECT_FALSE(IsLegalMove(p.Board, QStringLiteral("e5f6"), 0, QStringLiteral("d7d5")));
}

// A whole game read from its text, each move found among the legal ones and
// written again, gives the text back.
TEST(SanWriter, GameRoundTrip)
{
    const TResult<TTextLines> lines = ReadTextLines(QStringLiteral(LADYEVID_SOURCE_DIR "/data/kasparov-topalov-1999.pgn"));
    ASSERT_TRUE(lines.Ok());
    const TGameMoveText game = ReadGameMoveText(lines.Value());
    TBoard board = InitialBoard();
    QString last;
    for (std::size_t i = 0; i < game.Moves.size(); ++i) {
        const int side = int(i % 2);
        const QStringList coords = LegalCoordsForSan(game.Moves[i].San, board, side, last);
        ASSERT_EQ(coords.size(), 1) << game.Moves[i].San.toStdString();
        EXPECT_EQ(WriteSan(board, coords[0], side), game.Moves[i].San);
        ApplyMove(coords[0], board);
        last = coords[0];
    }
    EXPECT_EQ(game.Moves.size(), 87u);
}
