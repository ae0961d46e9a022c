/*
 * Feeds texts with a message code and a colour code into a sink, then checks the stored line, its
 * colour, the counters and the side effects. A text already held is dropped before it can be
 * stored, counted, passed to OnLine or followed by a yield, so most expectations here depend on
 * which texts a sink has already seen.
 */
#include "dovrane/calc/calc_messages.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(CalcMessages, PrefixCounterAndColourByCode)
{
    struct Case {
        std::int16_t code;
        std::int16_t colourCode;
        QString line;
        CalcMessageColour colour;
    };
    // A colour code of 0 lets the message code choose the colour; another value replaces that
    // choice but leaves the prefix alone. So {-1, 512} keeps the blank prefix yet turns from black
    // to orange, and {512, 7} keeps the warning prefix but falls back to the window text colour.
    const Case cases[] = {
        {512, 0, QStringLiteral("警　告ｴﾗｰ ： a"), CalcMessageColour::Orange},
        {1024, 0, QStringLiteral("致命的ｴﾗｰ ： a"), CalcMessageColour::Red},
        {2048, 0, QStringLiteral("＜注意＞  ： a"), CalcMessageColour::Olive},
        {-1, 0, QStringLiteral("　　　　     a"), CalcMessageColour::Black},
        {-1, 512, QStringLiteral("　　　　     a"), CalcMessageColour::Orange},
        {0, 0, QStringLiteral("a"), CalcMessageColour::WindowText},
        {512, 7, QStringLiteral("警　告ｴﾗｰ ： a"), CalcMessageColour::WindowText},
    };
    for (const Case& c : cases) {
        // Every row adds the same text, so a sink shared between rows would drop it from the
        // second row on.
        CalcMessageSink sink;
        sink.AddCalcMessage(QStringLiteral("a   "), c.code, c.colourCode);
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].Line, c.line) << c.code;
        EXPECT_EQ(sink.Messages()[0].Colour, c.colour) << c.code << " " << c.colourCode;
        EXPECT_EQ(sink.GetWarningCount(), c.code == 512 ? 1 : 0);
        EXPECT_EQ(sink.GetFatalErrorCount(), c.code == 1024 ? 1 : 0);
        EXPECT_EQ(sink.GetNoteCount(), c.code == 2048 ? 1 : 0);
    }
}

TEST(CalcMessages, RepeatedTextIsShownAndCountedOnce)
{
    CalcMessageSink sink;
    int shown = 0;
    sink.OnLine = [&](const CalcMessage&) { ++shown; };
    sink.AddCalcMessage(QStringLiteral("★ 土層が不足します。"), kMsgWarning);
    sink.AddCalcMessage(QStringLiteral("★ 土層が不足します。"), kMsgWarning);
    sink.AddCalcMessage(QStringLiteral("★ 土層が不足します。"), kMsgFatal);     // the text decides, not the code
    sink.AddCalcMessage(QStringLiteral("★ 土層が不足します。 "), kMsgWarning);  // another text: trailing blank
    // Calls 1 and 4 get through. The comparison sees the trailing blank, although the first test
    // shows that trailing blanks are cut from the displayed line.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sink.GetWarningCount(), 2);
    EXPECT_EQ(sink.GetFatalErrorCount(), 0);
    sink.Reset();
    EXPECT_TRUE(sink.Messages().empty());
    EXPECT_EQ(sink.GetWarningCount(), 0);
}

TEST(CalcMessages, EveryLineYieldsToTheWindow)
{
    struct Counting : platform::JobContext {
        int yields = 0;
        void Yield() override { ++yields; }
    } job;
    CalcMessageSink sink(job);
    sink.AddCalcMessage(QStringLiteral("x"), kMsgNote);
    sink.AddCalcMessage(QStringLiteral("x"), kMsgNote);
    // The repeated text is dropped without a yield, so two calls give one.
    EXPECT_EQ(job.yields, 1);
}

TEST(CalcMessages, RgbOfTheColours)
{
    // The second argument is the window's own text colour; it is returned for WindowText and has
    // no effect on the fixed colours.
    EXPECT_EQ(CalcMessageRgb(CalcMessageColour::Orange, 0), qRgb(255, 128, 0));
    EXPECT_EQ(CalcMessageRgb(CalcMessageColour::Red, 0), qRgb(255, 0, 0));
    EXPECT_EQ(CalcMessageRgb(CalcMessageColour::Olive, 0), qRgb(128, 128, 0));
    EXPECT_EQ(CalcMessageRgb(CalcMessageColour::WindowText, qRgb(1, 2, 3)), qRgb(1, 2, 3));
}

}  // namespace
}  // namespace dovrane
