#include "util/language.h"
#include "util/number_format.h"
#include "util/text_decode.h"
#include "util/qm_check.h"

#include <QFile>
#include <QtEndian>
#include "review/cost_words.h"
#include "test_util.h"

#include <gtest/gtest.h>

// A file's encoding: UTF-8 (with or without its mark, a few broken bytes
// kept as U+FFFD), else a one-byte code page, Cyrillic only where the
// detector says so, else the Western one.
TEST(Text, DecodesUtf8AndTheOneByteCodePages)
{
    const QString name = Q("Ладьевид Ёж");
    const QString cp = Q("Чигорин, Шифферс — партия");
    struct TCase {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    const TCase cases[] = {
        {"UTF-8", name.toUtf8(), name},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + name.toUtf8(), name},
        // Three broken bytes among five letters: still UTF-8.
        {"UTF-8 with broken bytes", Q("Пе").toUtf8() + "\xff\xfe\xfd" + Q("тров").toUtf8(), Q("Пе\uFFFD\uFFFD\uFFFDтров")},
        {"code page 1251", EncodeCp1251(name), name},
        // A stray sequence that happens to be well-formed UTF-8 stays 1251.
        {"code page 1251, UTF-8 by chance", EncodeCp1251(cp), cp},
        {"Latin-1", QByteArray("[White \"M\xfc" "ller\"]\n[Black \"Pe\xf1" "a\"]\n\n1. e4 e5 *\n"),
         Q("[White \"Müller\"]\n[Black \"Peña\"]\n\n1. e4 e5 *\n")},
        {"Windows-1252", QByteArray("[Event \"\x93" "Caf\xe9\x94 Open \x80\"]\n[White \"Ni\xf1o, J\xfc" "rgen\"]\n"),
         Q("[Event \"“Café” Open €\"]\n[White \"Niño, Jürgen\"]\n")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DecodeText(c.bytes), c.text) << c.what;
    EXPECT_EQ(EncodeCp1251(name).size(), name.size());
}

TEST(Text, SplitsLinesAtLfAndCrLf)
{
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\nb\nc")), QStringList({"a", "b", "c"}));
    EXPECT_EQ(SplitLines(QStringLiteral("a\r\n\r\n")), QStringList({"a", ""}));
    EXPECT_EQ(SplitLines(QString()), QStringList());
}

TEST(Text, GeneralNumberFormat)
{
    const QChar comma = QLatin1Char(',');
    EXPECT_EQ(FormatPawns(35, comma), QStringLiteral("0,35"));
    EXPECT_EQ(FormatPawns(-120, comma), QStringLiteral("-1,2"));
    EXPECT_EQ(FormatPawns(32000, comma), QStringLiteral("320"));
    EXPECT_EQ(FormatGeneral(7.0 / 80, comma), QStringLiteral("0,0875"));
    EXPECT_EQ(FormatGeneral(4.5, QLatin1Char('.')), QStringLiteral("4.5"));
    EXPECT_EQ(FormatGeneral(0, comma), QStringLiteral("0"));
}

// The asked language first, then LADYEVID_LANG; a name that is no language is refused.
TEST(Language, Choice)
{
    qputenv("LADYEVID_LANG", "en");
    EXPECT_EQ(ChooseLanguage(QString()).Value(), TLanguage::English);
    EXPECT_EQ(ChooseLanguage(QStringLiteral("ru")).Value(), TLanguage::Russian);
    const TResult<TLanguage> unknown = ChooseLanguage(QStringLiteral("xx"));
    ASSERT_FALSE(unknown);
    EXPECT_TRUE(unknown.Error().contains(QStringLiteral("\"xx\"")));
    qputenv("LADYEVID_LANG", "zz");
    EXPECT_FALSE(ChooseLanguage(QString()));
    EXPECT_EQ(ChooseLanguage(QStringLiteral("en")).Value(), TLanguage::English);
    qputenv("LADYEVID_LANG", "ru");
    EXPECT_EQ(ChooseLanguage(QString()).Value(), TLanguage::Russian);
}

// A binary file is refused as a whole; a database with a NUL byte here and
// there is text, each NUL spoiling only its own game.
TEST(Text, BinaryFilesAreRefusedStrayNulsAreNot)
{
    QByteArray database;
    for (int game = 0; game < 1000; ++game)
        database += QByteArray("[Event \"Club championship\"]\n[Site \"Town\"]\n[Date \"2026.01.01\"]\n[Round \"1\"]\n"
                               "[White \"White, A.\"]\n[Black \"Black, B.\"]\n[Result \"*\"]\n\n"
                               "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O ") +
                    (game % 59 == 0 ? QByteArray(1, '\0') : QByteArray()) + "9. h3 Nb8 10. d4 Nbd7 *\n\n";
    ASSERT_GT(database.count('\0'), 16);
    EXPECT_TRUE(TextLinesOf(database, QStringLiteral("db.pgn")).Ok());

    QByteArray random(65536, '\0');
    quint32 seed = 12345;
    for (char& byte : random) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    for (const QByteArray& binary : {random, QByteArray(100000, '\0')}) {
        const TResult<TTextLines> read = TextLinesOf(binary, QStringLiteral("x.bin"));
        ASSERT_FALSE(read.Ok());
        EXPECT_TRUE(read.Error().contains(Q("не текстовый"))) << read.Error().toStdString();
    }
}

// A damaged translation is told apart before Qt looks anything up in it:
// the built-in one holds together; cut short, with a message offset out of
// its block, or with another magic number, it does not.
TEST(Language, DamagedTranslationIsRefused)
{
    QFile builtIn(QStringLiteral(":/i18n/ladyevid_en.qm"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    const QByteArray qm = builtIn.readAll();
    EXPECT_TRUE(IsSoundTranslation(qm));
    EXPECT_FALSE(IsSoundTranslation(qm.left(qm.size() / 2)));
    QByteArray wrongMagic = qm;
    wrongMagic[0] = 'x';
    EXPECT_FALSE(IsSoundTranslation(wrongMagic));
    // The first block after the magic number: point every message offset of the hash block far away.
    QByteArray farOffsets = qm;
    for (qsizetype at = 16; at + 5 <= farOffsets.size();) {
        const quint32 length = qFromBigEndian<quint32>(farOffsets.constData() + at + 1);
        if (farOffsets[at] == char(0x42))
            for (qsizetype entry = at + 5; entry + 8 <= at + 5 + qsizetype(length); entry += 8)
                qToBigEndian<quint32>(0x7ffffff0U, farOffsets.data() + entry + 4);
        at += 5 + qsizetype(length);
    }
    EXPECT_NE(farOffsets, qm);
    EXPECT_FALSE(IsSoundTranslation(farOffsets));
}

// What a move cost is said as a mate wherever either side of the comparison
// is one, never as a loss in pawns.
TEST(CostWords, MatesAreSaidAsMates)
{
    using TBest = std::optional<TMateDistance>;
    const TBest unknown;
    const TBest noMate = TMateDistance();
    const auto mate = [](int n) { return TMateDistance(int16_t(n)); };
    struct TCase {
        int Loss;
        TMateDistance Played;
        TBest Best;
        const char* Said;
    } cases[] = {
        {125, {}, noMate, "потеря 1,25"},
        {0, {}, noMate, ""},
        {31700, mate(-3), noMate, "допускает мат в 3"},
        {31700, mate(-3), unknown, "допускает мат в 3"},
        {32300, {}, mate(2), "упускает мат в 2"},
        {32300, {}, unknown, "упускает мат"},
        {0, mate(6), mate(4), "мат в 6 вместо мата в 4"},
        {0, mate(4), mate(4), ""},
        {0, mate(-2), mate(-7), "допускает мат в 2 (лучший ход оттягивал его до 7)"},
        {0, mate(-7), mate(-7), ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CostWords(c.Loss, c.Played, c.Best, QLatin1Char(',')), Q(c.Said)) << c.Said;
    EXPECT_TRUE(MateCost(31700, mate(-3)));
    EXPECT_TRUE(MateCost(32300, {}));
    EXPECT_FALSE(MateCost(300, {}));
}
