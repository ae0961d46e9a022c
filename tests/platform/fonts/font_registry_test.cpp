/*
 * Checks how font names from Windows lead to the installed IPA faces, which names the font list
 * offers, and how symbol characters become readable text. Names are first resolved to a family,
 * then a real font is built and queried. Sizes are pixels that count twips, twenty to a point.
 */
#include "platform/fonts/font_registry.h"
#include "platform/fonts/symbol_glyphs.h"

#include <QFontInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FontRegistry, WindowsNamesMapToTheIpaFaces)
{
    ASSERT_TRUE(RegisterReportFonts());
    // A Windows name maps to its counterpart, while an unknown name falls back to IPAMincho.
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"Arial", "IPAPGothic"},       {"Century", "IPAPMincho"},
        {"Vessor Gothic", "IPAGothic"},    {"no such face", "IPAMincho"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveFontFamily(QString::fromUtf8(c.name)), QString::fromLatin1(c.family)) << c.name;
        // QFontInfo reports the font actually used, not the one requested, so a face that failed
        // to register would show up here.
        QFontInfo info(MakeTwipsFont(QString::fromUtf8(c.name), 10));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family)) << c.name;
    }
}

TEST(FontRegistry, FontListOffersTheWindowsNamesButNotTheSymbolFonts)
{
    const QStringList list = BuildFontList();
    for (const char* n : {"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "Arial", "Century"}) {
        EXPECT_TRUE(list.contains(QString::fromUtf8(n))) << n;
        EXPECT_TRUE(IsFontInstalled(QString::fromUtf8(n))) << n;
    }
    EXPECT_FALSE(list.contains(QStringLiteral("Vessor Gothic")));
    EXPECT_FALSE(list.contains(QStringLiteral("Vessor Mincho")));
    for (const QString& n : list)
        EXPECT_FALSE(n.startsWith(u'@')) << n.toStdString();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(list.size(), QSet<QString>(list.begin(), list.end()).size());
}

TEST(FontRegistry, SizeIsInTwips)
{
    EXPECT_EQ(MakeTwipsFont(QStringLiteral("ＭＳ 明朝"), 10).pixelSize(), 200);
    // 5.6692915 points times 20 is 113.39, rounded to 113 whole pixels.
    EXPECT_EQ(MakeTwipsFont(QStringLiteral("ＭＳ 明朝"), 5.6692915).pixelSize(), 113);
}

TEST(SymbolGlyphs, UserDefinedCharactersBecomeTheirMeaning)
{
    EXPECT_EQ(ExpandSymbolChars(QString::fromUtf8("ｌ＝") + QChar(0xE020)), QString::fromUtf8("ｌ＝ℓ"));
    // One symbol can grow into several characters: here 0xE030 becomes the two of "m²".
    EXPECT_EQ(ExpandSymbolChars(QStringLiteral("kN/") + QChar(0xE030)), QString::fromUtf8("kN/m²"));
    EXPECT_EQ(ExpandSymbolChars(QStringLiteral("N/") + QChar(0xE036)), QString::fromUtf8("N/mm²"));
    EXPECT_EQ(ExpandSymbolChars(QString(QChar(0xE07E))), QString::fromUtf8("〓"));
    EXPECT_TRUE(IsUserDefinedChar(QChar(0xE020)));
    EXPECT_TRUE(IsUserDefinedChar(QChar(0xE07E)));
    // The range includes both ends, 0xE020 and 0xE07E; these are its outer neighbours.
    EXPECT_FALSE(IsUserDefinedChar(QChar(0xE01F)));
    EXPECT_FALSE(IsUserDefinedChar(QChar(0xE07F)));
}

}  // namespace
}  // namespace platform
