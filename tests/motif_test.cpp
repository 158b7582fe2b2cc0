#include "annotations/annotation_rules.h"
#include "annotations/comment_composer.h"
#include "annotations/motifs/board_attacks.h"
#include "annotations/motifs/mate_patterns.h"
#include "annotations/motifs/motif_reader.h"
#include "annotations/motifs/move_motifs.h"
#include "annotations/assessment_codes.h"
#include "chess/apply_move.h"
#include "chess/fen.h"
#include "chess/square.h"
#include "test_util.h"
#include "util/text_decode.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

std::vector<TMotif> Read(const char* fen, const char* moves, const char* last = "", char lastTaken = '\0')
{
    const TResult<TFenPosition> position = ParseFen(QString::fromLatin1(fen));
    EXPECT_TRUE(position.Ok()) << fen;
    TMotifLine line;
    line.Start = position.Value().Board;
    line.Side = position.Value().SideToMove;
    line.Moves = QString::fromLatin1(moves).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    line.LastCoord = QString::fromLatin1(last);
    line.LastTaken = lastTaken;
    return ReadMotifs(line);
}

struct TMotifCase {
    const char* name;
    const char* fen;
    const char* moves;
    const char* kind;      // the motif looked for
    bool present;          // whether the line shows it
    const char* square = "";   // where its piece stands, when it matters
    const char* pattern = "";
    const char* last = "";     // the half-move before the line and what it took
    char lastTaken = '\0';
};

// Each motif where the line plays it out, and where it only looks close. The
// longer positions are themed positions of bench/motifs/positions (the lichess
// practice studies and mate problems, GPL-3+, see SOURCES.md there).
const TMotifCase kCases[] = {
    {"knight fork of king and rook", "r3k3/8/8/3N4/8/8/8/4K3 w - - 0 1", "d5c7 e8d7 c7a8", "fork", true, "c7"},
    {"a fork whose pieces are both saved", "k7/8/1r3r2/8/8/4N3/8/K7 w - - 0 1", "e3d5 b6d6 d5f4", "fork", false},
    {"a pawn fork: a forked piece takes the pawn and is lost",
     "4r1k1/1pp1npbp/p2qnBp1/3pN1P1/3P4/2P1N1Q1/PP3P1P/R6K b - - 0 1", "e6g5 f6g5 f7f6 g5f6 d6f6", "fork", true, "f6"},
    {"an undefended knight taken", "4k3/8/8/4n3/8/8/4Q3/4K3 w - - 0 1", "e2e5 e8d7 e1d2", "hangingPiece", true, "e5"},
    {"a defended knight taken is no hanging piece", "4k3/8/5p2/4n3/8/8/4Q3/4K3 w - - 0 1", "e2e5 f6e5", "hangingPiece", false},
    {"a recapture that only takes back", "4k3/8/8/4n3/8/8/4Q3/4K3 w - - 0 1", "e2e5", "hangingPiece", false, "", "", "d3e5", 'N'},
    {"a knight pinned to its king and won", "4k3/p7/2n5/3P4/8/8/8/4KB2 w - - 0 1", "f1b5 a7a6 d5c6", "pin", true, "c6", "absolute"},
    {"a knight before a pawn is not pinned", "3k4/3p4/2n5/3P4/8/8/8/4KB2 w - - 0 1", "f1b5 d8e7 d5c6", "pin", false},
    {"a pinned defender cannot take back", "2b1rqk1/r1p2p2/pp3pn1/4p1Q1/4P2P/1BP5/PP3P2/2KR2R1 w - - 0 1",
     "g5g6 g8h8 g6h5", "pin", true, "f7", "defender"},
    {"a pawn attacks a knight pinned to its king and takes it", "4k3/6p1/5p1p/4n3/8/7P/5PP1/4R1K1 w - - 0 1",
     "f2f4 e8d7 f4e5 f6e5 e1e5", "pin", true, "e5", "absolute"},
    {"a pinned knight won only for the queen", "4k3/6p1/5p2/4n3/8/8/3Q1PP1/4R1K1 w - - 0 1", "d2d4 e8d7 d4e5 f6e5 e1e5",
     "pin", false},
    {"the pawn that would take back is pinned to the rook behind it", "rn5r/1ppbkppp/p2p1n1q/3Pp3/4P1P1/2N2N1P/PPP1QP2/1K1R1B1R b - - 0 1",
     "f6g4 h1g1 g4f6", "pin", true, "h3", "defender"},
    {"taking back is safe when the king guards the rook behind", "rn5r/1ppbkppp/p2p1n1q/3Pp3/4P1P1/2N2N1P/PPP1QP2/3R1BKR b - - 0 1",
     "f6g4 e2d2 g4f6", "pin", false},
    {"a rook skewers king and queen", "4q3/8/8/4k3/8/8/8/R6K w - - 0 1", "a1e1 e5d6 e1e8", "skewer", true, "e1"},
    {"a skewer won after two more checks", "8/3qkb2/8/8/4KB2/5Q2/8/8 b - - 0 1", "f7d5 e4e3 d7a7 e3e2 a7a2 f4d2 d5f3",
     "skewer", true, "d5"},
    {"a quiet move before taking behind is no skewer", "8/3qkb2/8/8/4KB2/5Q2/8/8 b - - 0 1", "f7d5 e4e3 e7e6 e3e2 d5f3",
     "skewer", false},
    {"a check that wins nothing behind", "4q3/8/8/4k3/8/8/8/R6K w - - 0 1", "a1e1 e5d6 e1e2", "skewer", false},
    {"a knight uncovers the rook's check", "4k3/8/8/8/8/8/4N3/4R1K1 w - - 0 1", "e2c3 e8d7", "discoveredCheck", true, "e1"},
    {"a rook uncovered takes the rook where it fled", "8/8/4np2/4pk1p/RNr4P/P3KP2/1P6/8 w - - 1 1", "b4d5 c4h4 a4h4 f5g5",
     "discoveredAttack", true, "a4"},
    {"a knight check with the rook behind is a double check", "4k3/8/8/8/4N3/8/8/4R1K1 w - - 0 1", "e4f6 e8f7", "doubleCheck", true},
    {"a single check is none", "4k3/8/8/8/4N3/8/8/5RK1 w - - 0 1", "e4f6 e8e7", "doubleCheck", false},
    {"back-rank mate", "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8", "mate", true, "a8", "backRank"},
    {"smothered mate", "6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1", "g5f7", "mate", true, "f7", "smothered"},
    {"a check the king escapes is no mate", "6k1/6pp/8/8/8/8/8/R5K1 w - - 0 1", "a1a8 g8f7", "mate", false},
    {"the queen lures the queen from f7", "6rk/6pp/6q1/6N1/8/7Q/6PP/6K1 w - - 0 1", "h3h7 g6h7 g5f7", "deflection", true, "g6"},
    {"the queen lures the pawn from f7 and the pawn behind queens", "2Q5/1p3p1k/p2prPq1/8/7p/8/PP3RP1/6K1 w - - 0 1",
     "c8e6 f7e6 f6f7 g6h6 f7f8q", "deflection", true, "f7"},
    {"a way cleared for a pawn that is then stopped", "2Q5/1p3p1k/p2prPq1/8/7p/8/PP3RP1/6K1 w - - 0 1",
     "c8e6 f7e6 f6f7 g6f7", "deflection", false},
    {"a sacrifice draws the king into a check",
     "r3n1rk/q3NQ1p/p2pbP2/1p4p1/1P1pP1P1/3R4/P1P4P/3B2K1 w - - 0 1", "f7h7 h8h7 d3h3", "attraction", true, "h7"},
    {"an in-between check before the recapture", "2r2rk1/pp1b1ppp/1q2p3/3pP3/1B3Pn1/3B1N2/P3Q1PP/RN2KR2 b Q - 0 16",
     "c8c1 e1d2 c1f1 e2f1 b6b4", "intermediateMove", true, "c1", "", "d2b4", 'n'},
    {"a threat answered before taking the bishop: the knight threatens a forking check",
     "rBbqk2r/pp3ppp/5n2/8/1bpP4/8/PP2B1PP/RN1Q1KNR b kq - 0 9", "f6d5 f1f2 a8b8", "intermediateMove", true, "d5"},
    {"a quiet move that threatens nothing before the capture is no in-between move",
     "rBbqk2r/pp3ppp/5n2/8/1bpP4/8/PP2B1PP/RN1Q1KNR b kq - 0 9", "h7h6 d1d2 a8b8", "intermediateMove", false},
    {"taking back at once is no in-between move", "2r2rk1/pp1b1ppp/1q2p3/3pP3/1B3Pn1/3B1N2/P3Q1PP/RN2KR2 b Q - 0 16",
     "b6b4 e1f2", "intermediateMove", false, "", "", "d2b4", 'n'},
    {"the pawn that guards two pieces cannot take back", "6k1/5pp1/4b1n1/8/8/3BR3/5PPP/6K1 w - - 0 1",
     "d3g6 g8f8 g2g3", "overloadedPiece", true, "f7"},
    {"taking the only defender", "r1b1r3/1p1k1ppp/pBpn4/4P3/2B5/2P5/P1P3PP/3R1RK1 w - - 0 1", "d1d6 d7e7 f1f7",
     "removingDefender", true, "d6"},
    {"a bishop shut in on a7", "r3k3/Bpp5/8/8/8/8/8/4K3 b - - 0 1", "b7b6 e1d2 a8a7", "trappedPiece", true, "a7"},
    {"a pinned piece is not called trapped", "7k/8/8/4n3/4P3/8/8/6BK w - - 0 1", "g1d4 h8g8 d4e5", "trappedPiece", false},
    {"promotion", "8/P7/8/8/8/8/k7/4K3 w - - 0 1", "a7a8q", "promotion", true, "a8"},
    {"underpromotion", "8/P7/8/8/8/8/k7/4K3 w - - 0 1", "a7a8n", "underpromotion", true, "a8"},
    {"a line cut at an impossible move shows nothing after it", "4k3/8/8/4n3/8/8/4Q3/4K3 w - - 0 1", "e1e3 e2e5",
     "hangingPiece", false},
};

TEST(MotifReader, ReadsEachMotifOnlyWhereTheLineShowsIt)
{
    for (const TMotifCase& c : kCases) {
        const std::vector<TMotif> motifs = Read(c.fen, c.moves, c.last, c.lastTaken);
        const TMotif* found = nullptr;
        for (const TMotif& m : motifs)
            if (found == nullptr && MotifKindName(m.Kind) == QLatin1String(c.kind))
                found = &m;
        EXPECT_EQ(found != nullptr, c.present) << c.name;
        if (found == nullptr || !c.present)
            continue;
        if (*c.square != '\0') {
            EXPECT_EQ(IndexName(found->Square), QLatin1String(c.square)) << c.name;
        }
        EXPECT_EQ(found->Pattern, QLatin1String(c.pattern)) << c.name;
    }
}

// Mating positions, the mated side to move: the name each goes by, and
// near misses that have the look of one without its pieces.
TEST(MatePattern, NamesAMateOnlyWhereItsPiecesStand)
{
    const struct {
        const char* fen;
        const char* pattern;
    } cases[] = {
        {"5r2/1b2Nppk/8/7R/8/8/5PPP/6K1 b - - 0 1", "anastasia"},
        // The knight takes only a square on the king's own file, a bishop takes g8.
        {"4nr2/1bq3pk/5p2/1p2pN1Q/3pP3/1B1P4/1PP3PP/6K1 b - - 0 1", ""},
        {"2kr4/3p4/B7/8/5B2/8/8/6K1 b - - 0 1", "boden"},
        {"7k/5B1p/8/8/3B4/8/8/5K2 b - - 0 1", "doubleBishop"},
        {"1r6/pk6/2Q5/3P4/8/8/8/6K1 b - - 0 1", "dovetail"},
        // Not a dovetail, one of the squares behind the king being off the board: a queen guarded by a pawn.
        {"5rk1/6pQ/6P1/8/8/8/8/6K1 b - - 0 1", "damiano"},
        {"6k1/5pQ1/5Pp1/8/8/8/8/6K1 b - - 0 1", "lolli"},
        // The same queen and pawn in front of a king off its first rank.
        {"8/1p4b1/p6k/P1p1pppQ/1P2P1P1/2P4n/5P1P/4qB1K b - - 0 1", ""},
        {"3r1r2/4k3/R3Q3/8/8/8/8/6K1 b - - 0 1", "swallowsTail"},
        {"3rkr2/8/4Q3/8/8/8/8/6K1 b - - 0 1", "epaulette"},
        {"4R3/4kp2/5N2/4P3/8/8/8/6K1 b - - 0 1", "hook"},
        {"3Rk3/5p2/8/6B1/8/8/8/6K1 b - - 0 1", "opera"},
        // No Opera mate: the rook guarded by a bishop in the corner; guarded by a
        // bishop that takes no square from the king, a back-rank mate.
        {"2r1nrkR/p3qp2/1p2p1p1/nP1b4/8/P2B4/1BP2PPP/3R2K1 b - - 0 1", ""},
        {"2q1bRk1/p5pp/n7/1p2P3/2p5/B1P5/6PP/6K1 b - - 0 1", "backRank"},
        // The king shut in by one piece of its own only: a rook's ladder, no back-rank mate.
        {"2rk3R/1R6/8/8/3P2N1/6P1/5PKP/8 b - - 0 1", ""},
    };
    for (const auto& c : cases) {
        const TResult<TFenPosition> position = ParseFen(QString::fromLatin1(c.fen));
        ASSERT_TRUE(position.Ok()) << c.fen;
        EXPECT_EQ(MatePattern(position.Value().Board, position.Value().SideToMove), QLatin1String(c.pattern)) << c.fen;
    }
}

TEST(MotifReader, NamesThePiecesAndTheMaterial)
{
    const std::vector<TMotif> fork = Read("r3k3/8/8/3N4/8/8/8/4K3 w - - 0 1", "d5c7 e8d7 c7a8 d7c6");
    ASSERT_FALSE(fork.empty());
    EXPECT_EQ(fork.front().Kind, TMotifKind::Fork);
    EXPECT_EQ(fork.front().Piece, 'N');
    EXPECT_EQ(fork.front().TargetPieces, QStringLiteral("kr"));
    // The rook is won at the third half-move and kept: five pawns from then on.
    const TMotif* material = FindMotif(fork, TMotifKind::Material);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Count, 5);
    EXPECT_EQ(material->Ply, 2);
    // A line that ends on a capture may be in the middle of an exchange: no count.
    EXPECT_EQ(FindMotif(Read("r3k3/8/8/3N4/8/8/8/4K3 w - - 0 1", "d5c7 e8d7 c7a8"), TMotifKind::Material), nullptr);
}

// A played move with the engine's reply line after it, on a set-up board.
struct TPlayedLine {
    TMoveArena records;
    TMove* move = nullptr;
    TPlayedLine(const TBoard& before, int side, const QStringList& coords, std::vector<uint16_t> marks)
    {
        TBoard board = before;
        TMove* prev = nullptr;
        for (int k = 0; k < coords.size(); ++k) {
            TMove* m = records.New();
            m->Coord = coords[k];
            m->Side = uint8_t((side + k) % 2);
            m->MoveNo = uint16_t(20 + (side + k) / 2);
            m->San = coords[k];
            m->Form.Capture = PieceAt(board, coords[k], 2) != '\0';
            ApplyMove(coords[k], board);
            if (prev != nullptr) {
                prev->Next = m;
                m->Prev = prev;
            } else {
                move = m;
            }
            prev = m;
        }
        move->Marks = std::move(marks);
    }
};

TEST(MotifReader, TheCommentarySaysTheReplysTactic)
{
    // 20. ... Kd8?? walks into a knight fork of king and rook: the mark's sentence names both.
    const TBoard before = ParseFen(QStringLiteral("4k2r/8/8/4N3/8/8/8/4K3 b - - 0 1")).Value().Board;
    const TAnnotations rules = ParseAnnotations(SplitLines(Q(
        "ANSWERfork\n[ANSWER_MOTIF_PIECE] [ANSWER_MOTIF_SQUARE]: [ANSWER_MOTIF_TARGETS][ANSWER_MOTIF_FOLLOW].\n\n")));
    TPlayedLine fork(before, 1, {QStringLiteral("e8d8"), QStringLiteral("e5f7"), QStringLiteral("d8e7"), QStringLiteral("f7h8")},
                     {Blunder});
    const QString said = ComposeComment(*fork.move, before, {}, rules);
    EXPECT_TRUE(said.startsWith(Q("конь f7: короля d8 и ладью h8, "))) << said.toStdString();
    // Unmarked, the same move gets no motif sentence; nor does a reply that wins nothing.
    fork.move->Marks.clear();
    EXPECT_EQ(ComposeComment(*fork.move, before, {}, rules), QString());
    TPlayedLine saved(before, 1, {QStringLiteral("e8d8"), QStringLiteral("e5f7"), QStringLiteral("d8e7"), QStringLiteral("f7g5")},
                      {Blunder});
    EXPECT_EQ(ComposeComment(*saved.move, before, {}, rules), QString());
}

// Every kind of motif the reader names has its sentence in both rules files,
// for each line a marked move's commentary reads.
TEST(MotifReader, BothRulesFilesSayEveryMotif)
{
    QStringList tokens;
    for (const char* prefix : {"ANSWER", "BETTER", "MOVE"}) {
        for (int k = 0; k <= int(TMotifKind::Material); ++k) {
            const TMotifKind kind = TMotifKind(k);
            if (kind == TMotifKind::Mate || kind == TMotifKind::Material)
                continue;
            if (kind == TMotifKind::Pin) {
                for (const char* pattern : {"Absolute", "Relative", "Defender"})
                    tokens << QLatin1String(prefix) + QLatin1String("pin") + QLatin1String(pattern);
                continue;
            }
            tokens << QLatin1String(prefix) + MotifKindName(kind);
        }
        for (const char* pattern : {"BackRank", "Smothered", "Arabian", "Anastasia", "Boden", "DoubleBishop", "Dovetail",
                                    "SwallowsTail", "Epaulette", "Hook", "Opera", "Damiano", "Lolli"})
            tokens << QLatin1String(prefix) + QLatin1String("mate") + QLatin1String(pattern);
    }
    for (const char* file : {"annotations.txt", "annotations.en.txt"}) {
        const TResult<TAnnotations> rules = LoadAnnotations({QStringLiteral(LADYEVID_SOURCE_DIR "/data/") + QLatin1String(file)});
        ASSERT_TRUE(rules.Ok()) << file;
        for (const QString& token : tokens) {
            bool said = false;
            for (const TAnnotation& rule : rules.Value())
                said = said || rule.Conditions.contains(token);
            EXPECT_TRUE(said) << file << ": " << token.toStdString();
        }
    }
}

}  // namespace
