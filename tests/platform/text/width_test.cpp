/*
 * Checks the conversion between half-width and full-width text. One table serves both directions,
 * including voiced kana, where two narrow characters such as "ｶﾞ" match the single "ガ".
 */
#include "platform/text/width.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct WidthCase {
    const char* narrow;
    const char* wide;
};

TEST(Width, HalfAndFullWidthConvertBothWays)
{
    const WidthCase cases[] = {
        {"ABC xyz 123", "ＡＢＣ　ｘｙｚ　１２３"},
        {"ﾗｲﾅｰﾌﾟﾚｰﾄ", "ライナープレート"},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞ ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ガギグゲゴ　ダヂヅデド"},
        {"ﾊﾞﾋﾟﾌﾞﾍﾟﾎﾞ ｳﾞ", "バピブペボ　ヴ"},
        {"ｧｨｩｪｫｬｭｮｯｦﾝ", "ァィゥェォャュョッヲン"},
        {"｡｢｣､･", "。「」、・"},
        {"(#)-!~", "（＃）－！～"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToWide(QString::fromUtf8(c.narrow)), QString::fromUtf8(c.wide)) << c.narrow;
        EXPECT_EQ(ToNarrow(QString::fromUtf8(c.wide)), QString::fromUtf8(c.narrow)) << c.wide;
    }
}

TEST(Width, MarksThatDoNotJoinStayMarks)
{
    // "ア" and "マ" have no voiced or semi-voiced form here, so their marks become separate wide
    // marks, as does the second mark after "ﾏ".
    EXPECT_EQ(ToWide(QStringLiteral("ｱﾞﾏﾟﾞ")), QStringLiteral("ア゛マ゜゛"));
    EXPECT_EQ(ToNarrow(QStringLiteral("ア゛")), QStringLiteral("ｱﾞ"));
}

TEST(Width, CharactersWithoutTheOtherFormStay)
{
    // Small "ヵ" and "ヶ" have no half-width form and must pass through unchanged.
    EXPECT_EQ(ToNarrow(QStringLiteral("ひらがな漢字ヵヶヰ㎡")), QStringLiteral("ひらがな漢字ヵヶヰ㎡"));
    EXPECT_EQ(ToWide(QStringLiteral("漢字ア㎡\n")), QStringLiteral("漢字ア㎡\n"));
}

}  // namespace
