/*
 * Checks how a prompt and a numeric style are decoded into text lines, buttons, icon and default
 * button, and how that content is then laid out. A style is a sum of separate parts: the lowest
 * part picks the button set, steps of 16 the icon, steps of 256 the default button, and 4096 makes
 * the box system modal. Button positions count from 0.
 */
#include "common/core/msg_box_style.h"

#include "common/qstring_print.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// Writes each button as caption=code, so that one comparison covers the order, the captions and
// the returned codes.
QStringList Captions(const MsgBoxContent& content)
{
    QStringList captions;
    for (const MsgBoxButton& b : content.buttons)
        captions << QStringLiteral("%1=%2").arg(b.caption).arg(b.code);
    return captions;
}

TEST(MsgBoxContent, ButtonSetsAndCodes)
{
    struct Case {
        int style;
        const char* buttons;
        int cancel;
    };
    // The cancel value is a position, not a code: in set 3 it is 2 because ｷｬﾝｾﾙ stands third, and
    // -1 means that the set has no such button. Styles 6 and 15 belong to no set and fall back to
    // a single OK.
    const Case cases[] = {
        {0, "OK=1", -1},
        {1, "OK=1,ｷｬﾝｾﾙ=2", 1},
        {2, "中止(&A)=3,再試行(&R)=4,無視(&I)=5", -1},
        {3, "はい(&Y)=6,いいえ(&N)=7,ｷｬﾝｾﾙ=2", 2},
        {4, "はい(&Y)=6,いいえ(&N)=7", -1},
        {5, "再試行(&R)=4,ｷｬﾝｾﾙ=2", 1},
        {6, "OK=1", -1},
        {15, "OK=1", -1},
    };
    for (const Case& c : cases) {
        const MsgBoxContent content = DescribeMsgBox(QStringLiteral("x"), c.style);
        EXPECT_EQ(Captions(content).join(QLatin1Char(',')), QString::fromUtf8(c.buttons)) << c.style;
        EXPECT_EQ(content.cancelButton, c.cancel) << c.style;
    }
}

TEST(MsgBoxContent, IconDefaultButtonAndModality)
{
    // 51 is 48 + 3, with nothing added for the default button, so the first one has it. 292 is 256
    // + 32 + 4, where the 256 moves the default to the second button.
    const MsgBoxContent s51 = DescribeMsgBox(QStringLiteral("x"), 51);
    EXPECT_EQ(s51.icon, MsgBoxIcon::Exclamation);
    EXPECT_EQ(s51.defaultButton, 0);
    EXPECT_EQ(s51.cancelButton, 2);
    const MsgBoxContent s292 = DescribeMsgBox(QStringLiteral("x"), 292);
    EXPECT_EQ(s292.icon, MsgBoxIcon::Question);
    EXPECT_EQ(s292.defaultButton, 1);
    EXPECT_EQ(DescribeMsgBox(QStringLiteral("x"), 512 + 3).defaultButton, 2);
    EXPECT_EQ(DescribeMsgBox(QStringLiteral("x"), 16).icon, MsgBoxIcon::Critical);
    EXPECT_EQ(DescribeMsgBox(QStringLiteral("x"), 64).icon, MsgBoxIcon::Information);
    // 80 is 16 x 5, one step past the last icon at 64. It must not be read as 64 and 16 combined.
    EXPECT_EQ(DescribeMsgBox(QStringLiteral("x"), 80).icon, MsgBoxIcon::None);
    EXPECT_TRUE(DescribeMsgBox(QStringLiteral("x"), 4096 + 16).systemModal);
    EXPECT_FALSE(DescribeMsgBox(QStringLiteral("x"), 8192).systemModal);
}

// The styles the earth-retaining program's messages use, decoded whole.
TEST(MsgBoxContent, ProgramStylesDecodeToButtonsIconAndDefault)
{
    struct Case {
        int style;
        const char* buttons;
        MsgBoxIcon icon;
        int defaultButton;
    };
    const Case cases[] = {
        {16, "OK=1", MsgBoxIcon::Critical, 0},
        {52, "はい(&Y)=6,いいえ(&N)=7", MsgBoxIcon::Exclamation, 0},
        {64, "OK=1", MsgBoxIcon::Information, 0},
        {307, "はい(&Y)=6,いいえ(&N)=7,ｷｬﾝｾﾙ=2", MsgBoxIcon::Exclamation, 1},
    };
    for (const Case& c : cases) {
        const MsgBoxContent content = DescribeMsgBox(QStringLiteral("x"), c.style);
        EXPECT_EQ(Captions(content).join(QLatin1Char(',')), QString::fromUtf8(c.buttons)) << c.style;
        EXPECT_EQ(content.icon, c.icon) << c.style;
        EXPECT_EQ(content.defaultButton, c.defaultButton) << c.style;
        EXPECT_FALSE(content.systemModal) << c.style;
    }
}

TEST(MsgBoxContent, BarsBreakLines)
{
    EXPECT_EQ(DescribeMsgBox(QStringLiteral("abc"), 0).lines, QStringList{QStringLiteral("abc")});
    EXPECT_EQ(DescribeMsgBox(QStringLiteral("a||b"), 0).lines,
              (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

// Three buttons and two gaps make 3600 + 240 = 3840, so the form is 4320 wide. The first button
// starts at (4320 - 3840) / 2 - 35 = 205, and each next one 1200 + 120 further right.
TEST(MsgBoxLayout, ShortPromptWithThreeButtonsCentresThem)
{
    const MsgBoxContent content = DescribeMsgBox(QStringLiteral("a"), 3);
    const MsgBoxLayout layout = LayoutMsgBox(content, 100, 180);
    const int row = 3 * 1200 + 2 * 120;
    EXPECT_EQ(layout.formWidth, row + 480);
    EXPECT_EQ(layout.labelLeft, 240) << "no icon: the label takes the icon's place";
    EXPECT_EQ(layout.labelWidth, 1220) << "at least one button wide";
    EXPECT_EQ(layout.buttonTop, 880);
    EXPECT_EQ(layout.formHeight, 880 + 320 + 430);
    ASSERT_EQ(layout.buttonLefts.size(), 3u);
    EXPECT_EQ(layout.buttonLefts[0], (layout.formWidth - row) / 2 - 35);
    EXPECT_EQ(layout.buttonLefts[2], layout.buttonLefts[0] + 2 * 1320);
}

// Here the text sets the width: 960 + 6020 + 160 = 7140. Five lines of 240 plus 20 make the label
// 1220 high, which puts the buttons at 1460.
TEST(MsgBoxLayout, LongTextWithIconWidensTheForm)
{
    const MsgBoxContent content = DescribeMsgBox(QStringLiteral("a|b|c|d|e"), 48);
    const MsgBoxLayout layout = LayoutMsgBox(content, 6000, 240);
    EXPECT_EQ(layout.labelLeft, 960);
    EXPECT_EQ(layout.labelHeight, 5 * 240 + 20);
    EXPECT_EQ(layout.buttonTop, 120 + 1220 + 120);
    EXPECT_EQ(layout.formWidth, 960 + 6020 + 160);
}

}  // namespace
}  // namespace common
