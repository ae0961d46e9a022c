/*
 * Prints marked-up strings through report::PrintRichText and compares the text items recorded on
 * the first canvas page with the positions, colours and fonts expected of this dialect.
 * DialectFixture installs the dialect while it is constructed; a test then sets its options, calls
 * Begin and prints, in that order. Lengths are in the canvas unit of 1440 to the inch, with y
 * growing downwards. The palette function is also called directly, without a canvas.
 */
#include "dovrane/report/report_dialect.h"

#include "../../report/core/report_fixture.h"
#include "report/core/rich_text.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

using report::testing::ReportFixture;

// The index counts the items of the page whatever their type. An item that is not text makes
// std::get throw, and an index past the end makes at throw, so a wrong index fails the test rather
// than reading garbage. The reference points into the fixture's document.
const platform::TextItem& TextAt(const ReportFixture& f, size_t i)
{
    return std::get<platform::TextItem>(f.canvas.Document().pages.at(0).items.at(i));
}

// Indexes into this result count text items alone, unlike those of TextAt.
std::vector<platform::TextItem> Texts(const ReportFixture& f)
{
    std::vector<platform::TextItem> out;
    for (const auto& item : f.canvas.Document().pages.at(0).items) {
        if (const auto* t = std::get_if<platform::TextItem>(&item))
            out.push_back(*t);
    }
    return out;
}

struct DialectFixture : ReportFixture {
    DialectFixture() { w.dialect = ReportMarkupDialect(); }
};

// One millimetre is 1440 / 25.4, about 56.69 canvas units.
constexpr double kMm = 1440 / 25.4;

TEST(DovraneMarkup, RaisesTakeThreeCharactersAndMovesTenthsOfAMillimetre)
{
    // "\\^-20" takes the three characters "-20" as tenths: a raise of -2 mm, so y grows by 2 mm.
    // "020" raises by 2 mm and y shrinks. "\\_05" takes two characters and moves 0.5 mm to the
    // right.
    const struct {
        const char16_t* text;
        double dy;
        double dx;
    } cases[] = {
        {u"\\^-20低い", 2 * kMm, 0},
        {u"\\^020高い", -2 * kMm, 0},
        {u"\\_05右", 0, 0.5 * kMm},
    };
    for (const auto& c : cases) {
        DialectFixture f;
        f.Begin();
        // The start is read before printing, as the shifts are measured from it.
        const double x0 = f.w.State().currentX;
        const double y0 = f.w.State().currentY;
        report::PrintRichText(f.w, QString::fromUtf16(c.text), 0, 111);
        const platform::TextItem& t = TextAt(f, 0);
        EXPECT_NEAR(t.topLeft.y() - y0, c.dy, 1e-6) << QString::fromUtf16(c.text).toStdString();
        EXPECT_NEAR(t.topLeft.x() - x0, c.dx, 1e-6) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(DovraneMarkup, StruckOutOldUnitsAreMagentaWithoutALine)
{
    DialectFixture f;
    f.Begin();
    report::PrintRichText(f.w, QStringLiteral("\\C05\\S(1.25)%S%C 後"), 0, 111);
    const auto texts = Texts(f);
    // Index 1 is read below, so fewer than two items must stop the test here. How the tail is
    // split into further items is left open.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("(1.25)"));
    EXPECT_EQ(texts[0].color, qRgb(255, 0, 255));
    EXPECT_FALSE(texts[0].font.strikeOut);
    EXPECT_EQ(texts[1].color, qRgb(0, 0, 0));
}

TEST(DovraneMarkup, LowerCaseClosersKeepTheRoomOfFullSizeCharacters)
{
    DialectFixture f;
    f.Begin();
    // Each call yields three items: the leading character, the script and the closing "x". Items 0
    // to 2 thus belong to the "%L" line and 3 to 5 to the "%l" line.
    report::PrintRichText(f.w, QStringLiteral("σ\\La%Lx"), 0, 111);
    report::PrintRichText(f.w, QStringLiteral("ｈ\\L1%lx"), 0, 111);
    const auto texts = Texts(f);
    ASSERT_EQ(texts.size(), 6u);
    // Upper case: the next text starts where the script ended.
    EXPECT_NEAR(texts[2].topLeft.x(), texts[1].topLeft.x() + texts[1].width, 1e-6);
    EXPECT_LT(texts[1].font.size, 10);
    EXPECT_EQ(texts[2].font.size, 10);
    // Lower case: one full-size "T" cell from where the script began.
    const double cell = f.canvas.TextWidth(QStringLiteral("T"));
    // The distance is taken between the starts of the script and of the next text, so the script's
    // own narrower width does not enter it.
    EXPECT_NEAR(texts[5].topLeft.x() - texts[4].topLeft.x(), cell, 1e-6);
    EXPECT_EQ(texts[5].topLeft.y(), texts[3].topLeft.y());
}

TEST(DovraneMarkup, PaletteWithAndWithoutColour)
{
    // Without colour the index decides, not the brightness: 25 and 29 turn to light grey and 24
    // stays as it is, while 83, a light pink, turns black.
    const struct {
        int index;
        QRgb colour;
        QRgb grey;
    } cases[] = {
        {4, qRgb(255, 0, 0), qRgb(0, 0, 0)},
        {9, qRgb(0, 0, 128), qRgb(0, 0, 0)},
        {11, qRgb(0, 128, 128), qRgb(0, 0, 0)},
        {18, qRgb(0, 64, 64), qRgb(0, 0, 0)},
        {19, qRgb(0, 64, 64), qRgb(0, 0, 0)},
        {25, qRgb(160, 192, 240), qRgb(192, 192, 192)},
        {29, qRgb(208, 160, 208), qRgb(192, 192, 192)},
        {81, qRgb(112, 64, 0), qRgb(0, 0, 0)},
        {82, qRgb(255, 128, 0), qRgb(0, 0, 0)},
        {83, qRgb(255, 192, 192), qRgb(0, 0, 0)},
        {24, qRgb(224, 224, 208), qRgb(224, 224, 208)},
        {20, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportPaletteColor(c.index, true), c.colour) << c.index;
        EXPECT_EQ(ReportPaletteColor(c.index, false), c.grey) << c.index;
    }
    for (const bool colour : {true, false}) {
        DialectFixture f;
        f.w.options.page.Color = colour;
        f.Begin();
        report::PrintRichText(f.w, QStringLiteral("\\C04out%C"), 0, 111);
        EXPECT_EQ(TextAt(f, 0).color, colour ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
    }
}

TEST(DovraneMarkup, UserDefinedCharactersTakeTheSymbolFontOfTheLine)
{
    const struct {
        const char16_t* font;
        const char* symbol;
    } cases[] = {{u"\\F1", "Vessor Gothic"}, {u"\\F0", "Vessor Mincho"}};
    for (const auto& c : cases) {
        DialectFixture f;
        f.Begin();
        // U+E020 lies in the private use area. It is printed as an item of its own in the symbol
        // font, and the "1" after it must be back in the font of the first item.
        report::PrintRichText(
            f.w, QString::fromUtf16(c.font) + QStringLiteral("Ｌ") + QChar(0xE020) + QStringLiteral("1%F"), 0, 111);
        const auto texts = Texts(f);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1].font.name, QString::fromUtf8(c.symbol));
        EXPECT_EQ(texts[2].font.name, texts[0].font.name);
    }
}

}  // namespace
}  // namespace dovrane
