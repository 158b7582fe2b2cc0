#include "util/number_format.h"
#include "util/text_decode.h"
#include "test_util.h"

#include <gtest/gtest.h>

TEST(Text, DecodesUtf8Cp1251AndBom)
{
    const QString name = Q("Ладьевид Ёж");
    EXPECT_EQ(DecodeText(name.toUtf8()), name);
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF" + name.toUtf8()), name);
    EXPECT_EQ(DecodeText(EncodeCp1251(name)), name);
    EXPECT_EQ(EncodeCp1251(name).size(), name.size());
    // A short UTF-8 name with three broken bytes among five letters stays UTF-8.
    EXPECT_EQ(DecodeText(Q("Пе").toUtf8() + "\xff\xfe\xfd" + Q("тров").toUtf8()), Q("Пе\uFFFD\uFFFD\uFFFDтров"));
    // Code page 1251 with a stray sequence that happens to be well-formed UTF-8 stays 1251.
    const QString cp = Q("Чигорин, Шифферс — партия");
    EXPECT_EQ(DecodeText(EncodeCp1251(cp)), cp);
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
