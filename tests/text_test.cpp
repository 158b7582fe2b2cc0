#include "util/language.h"
#include "util/number_format.h"
#include "util/text_decode.h"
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
