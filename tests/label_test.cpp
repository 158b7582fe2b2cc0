/*
 * Checks how moves are turned into text: a single label with number, notation and quality sign, a
 * line of several labels, and the quality names in two languages. The moves are built by hand and
 * chained through Next, which both the mate sign and the length of a line depend on. The language
 * is a global setting, so the test that switches to English must switch back. The last test
 * compares the rule files of both languages.
 */
#include "annotations/move_label.h"
#include "annotations/annotation_rules.h"
#include "chess/move_notation.h"
#include "review/move_assessment.h"
#include "util/language.h"
#include "test_util.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TMove Make(int moveNo, int side, const char* notation, std::vector<uint16_t> marks, int score = 0)
{
    TMove m;
    m.MoveNo = uint16_t(moveNo);
    m.Side = uint8_t(side);
    SetNotation(m, notation);
    m.Marks = std::move(marks);
    m.Score = score;
    return m;
}

}  // namespace

TEST(MoveLabel, Table)
{
    struct Case {
        TMove move;
        const char* label;
    };
    // The array below copies withNext but keeps its pointer, so this move has to outlive the loop.
    TMove next;
    // The score is the same as in the g6-g7 row, but a move follows, so no "#" is added. A
    // negative mate score adds none either, and a notation already ending in "#" doesn't get a
    // second one.
    TMove withNext = Make(30, 0, "Фd1-d8", {}, 32000);
    withNext.Next = &next;
    // Marks without a sign of their own change nothing: {1, 14, 24} still gives "!", and {0, 14,
    // 36} gives no suffix.
    const Case cases[] = {
        {Make(12, 0, "e2-e4", {1}), "12. e2-e4!"},
        {Make(12, 1, "e7-e5", {6}), "12. ... e7-e5?!"},
        {Make(40, 0, "g6-g7", {2}, 32000), "40. g6-g7#"},
        {Make(5, 1, "a7-a6", {}), "5. ... a7-a6"},
        {Make(1, 0, "e2-e4", {0, 14, 36}), "1. e2-e4"},
        {Make(1, 0, "e2-e4", {2, 1}), "1. e2-e4!"},
        {Make(1, 0, "e2-e4", {1, 14, 24}), "1. e2-e4!"},
        {Make(2, 0, "e2-e4", {7}), "2. e2-e4 F"},
        {Make(2, 1, "e2-e4", {8}), "2. ... e2-e4 E"},
        {Make(2, 1, "e2-e4", {3, 4, 5, 9}), "2. ... e2-e4???"},
        {Make(9, 0, "Фd1xd8#", {1}, 32000), "9. Фd1xd8#!"},
        {withNext, "30. Фd1-d8"},
        {Make(9, 1, "Фd1xd8", {}, -32000), "9. ... Фd1xd8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveLabel(c.move), Q(c.label));
}

// A line writes a move's number once: before White's moves and its first.
TEST(MoveLine, ThreeLabelsAtMost)
{
    TMove a = Make(12, 0, "e2-e4", {}), b = Make(12, 1, "e7-e5", {}), c = Make(13, 0, "d2-d4", {}),
          d = Make(13, 1, "e5xd4", {}), e = Make(14, 0, "c2-c3", {});
    // The chain ends after Black's move, so the line has two labels although three are allowed.
    a.Next = &b;
    EXPECT_EQ(MoveLine(&a, 3), Q("12. e2-e4 e7-e5"));
    EXPECT_EQ(MoveLine(&b, 3), Q("12. ... e7-e5"));
    b.Next = &c;
    c.Next = &d;
    d.Next = &e;
    EXPECT_EQ(MoveLine(&a, 3), Q("12. e2-e4 e7-e5 13. d2-d4"));
    // The limit counts labels, not full moves: three from Black's move 12 end at e5xd4, and 14.
    // c2-c3 is left out.
    EXPECT_EQ(MoveLine(&b, 3), Q("12. ... e7-e5 13. d2-d4 e5xd4"));
    EXPECT_EQ(MoveLine(nullptr, 3), QString());
    EXPECT_EQ(MoveLine(&a, 0), QString());
}

// In English the labels are SAN; a mate that ends an engine's line turns the
// check sign into the mate sign.
TEST(MoveLabel, EnglishSan)
{
    UseLanguage(TLanguage::English);
    TMove mate;
    mate.MoveNo = 17;
    mate.Coord = QStringLiteral("d1d8");
    mate.Score = MateScore;
    // The form is read from the board before the move, with the rook still on d1. The text becomes
    // "Rd8#" because the score is a mate and no move follows.
    mate.Form = ReadMoveForm(QString(), mate.Coord, BoardWith("Ke1 Rd1 kg8 pf7 pg7 ph7"));
    EXPECT_EQ(MoveLabel(mate), Q("17. Rd8#"));
    TMove knight;
    knight.MoveNo = 1;
    knight.Side = 1;
    knight.Coord = QStringLiteral("g8f6");
    knight.Form = ReadMoveForm(QString(), knight.Coord, InitialBoard());
    knight.Marks = {6};
    EXPECT_EQ(MoveLabel(knight), Q("1. ... Nf6?!"));
    // The Latin marks F and E have names in each language.
    EXPECT_EQ(QualityName(ClearBestMove), Q("clearly the best move"));
    EXPECT_TRUE(QualityLegend().contains(Q("□ — the only move")));
    // Restores the language other tests expect. The same TMove now gives a Russian label, so its
    // text is formed on each call and not stored.
    UseLanguage(TLanguage::Russian);
    EXPECT_EQ(MoveLabel(knight), Q("1. ... Кg8-f6?!"));
    EXPECT_EQ(QualityName(ClearBestMove), Q("явно сильнейший ход"));
    EXPECT_TRUE(QualityLegend().contains(Q("□ — единственный ход")));
    // The tree's labels keep the letters; what people read elsewhere has the star and the square.
    knight.Marks = {7};
    EXPECT_EQ(MoveLabel(knight), Q("1. ... Кg8-f6 F"));
    EXPECT_EQ(ReaderLabel(knight), Q("1. ... Кg8-f6 ★"));
    knight.Marks = {8};
    EXPECT_EQ(ReaderLabel(knight), Q("1. ... Кg8-f6 □"));
}

// The English rules cover every condition of the Russian ones, in the same order.
TEST(Rules, EnglishFileHasTheRussianConditions)
{
    const TResult<TAnnotations> russian = LoadAnnotations({QStringLiteral(LADYEVID_SOURCE_DIR "/data/annotations.txt")});
    const TResult<TAnnotations> english = LoadAnnotations({QStringLiteral(LADYEVID_SOURCE_DIR "/data/annotations.en.txt")});
    ASSERT_TRUE(russian && english);
    // Equal sizes are required before the loop indexes both lists with one counter.
    ASSERT_EQ(russian.Value().size(), english.Value().size());
    for (std::size_t i = 0; i < russian.Value().size(); ++i) {
        EXPECT_EQ(russian.Value()[i].Conditions, english.Value()[i].Conditions) << "rule " << i + 1;
        // No letter from the Cyrillic block may remain in an English text, which catches rules
        // left untranslated.
        EXPECT_FALSE(english.Value()[i].Text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))));
    }
}
