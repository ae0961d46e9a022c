/*
 * Checks what a report puts around its body text: outline rows with their heading tags, the red
 * marking of flagged table columns, and the page number, title and user text in the margins. Tests
 * print to a fresh canvas and read back the items recorded in its document. Options and title have
 * to be set before Begin, which already prints the first page's decorations; a later page gets its
 * own when ReserveLines breaks to it.
 */
#include "report/core/report_outline.h"

#include "report/core/rich_text.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace report {
namespace {

using testing::ReportFixture;

TEST(AddIndexEntry, OutlineRowsAndHeadingTags)
{
    ReportFixture f;
    f.Begin();
    AddIndexEntry(f.w, QStringLiteral("○○地区立坑工事"), 0, QString(), true);
    AddIndexEntry(f.w, QStringLiteral("１. 設計条件"), 1, QString(), false);
    AddIndexEntry(f.w, QStringLiteral("(1) 形状"), 2, QStringLiteral("形状寸法"), false);
    // A negative level adds neither a row nor a tag, so both counts stay at 3.
    AddIndexEntry(f.w, QStringLiteral("無視"), -1, QString(), false);
    ASSERT_EQ(f.w.outline.size(), 3u);
    EXPECT_EQ(f.w.outline[0].text, QStringLiteral("○○地区立坑工事"));
    EXPECT_EQ(f.w.outline[0].data, QStringLiteral("$○○地区立坑工事"));
    EXPECT_EQ(f.w.outline[1].data, QStringLiteral("１. 設計条件"));
    EXPECT_EQ(f.w.outline[1].level, 1);
    EXPECT_EQ(f.w.outline[2].data, QStringLiteral("形状寸法"));
    const auto& tags = f.canvas.Document().tags;
    ASSERT_EQ(tags.size(), 3u);
    // Tag levels are one higher than outline levels: 0 becomes 1 and 2 becomes 3. The tag carries
    // the entry's text, not its separate data.
    EXPECT_EQ(tags[0].text, QStringLiteral("%PDFHdr|1|○○地区立坑工事"));
    EXPECT_EQ(tags[2].text, QStringLiteral("%PDFHdr|3|(1) 形状"));
    const auto parsed = ParsePdfHeading(tags[2].text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->level, 3);
    EXPECT_EQ(parsed->text, QStringLiteral("(1) 形状"));
    // A level that is not a number yields no heading, rather than one with level 0.
    EXPECT_FALSE(ParsePdfHeading(QStringLiteral("%PDFHdr|x|a")).has_value());
}

TEST(SetColErrFlag, FlaggedColumnsPrintRedAndUnderlined)
{
    ReportFixture f;
    f.Begin();
    f.w.State().textColor = qRgb(0, 0, 255);
    SetColErrFlag(f.w, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(f.w.State().textColor, qRgb(0, 0, 0));
    SetColErrFlag(f.w, {0, 1});  // fewer flags than columns clear the rest
    EXPECT_EQ(f.w.columnErrorFlags[11], 0);
    // The header and the body are added separately, so cells 0 to 2 are the header and 3 to 5 the
    // body. Column index 1 is the only one still flagged, which is cell 3 + 1 = 4.
    f.canvas.AddTable(QStringLiteral("^+500|^+500|^+500"), QStringLiteral("a|b|c"), QString(), qRgb(224, 224, 224));
    f.canvas.AddTable(QStringLiteral("^+500|^+500|^+500"), QString(), QStringLiteral("1|2|3"), qRgb(224, 224, 224));
    std::vector<std::pair<QRgb, bool>> cells;
    for (const auto& item : f.canvas.Document().pages[0].items) {
        if (const auto* t = std::get_if<platform::TextItem>(&item))
            cells.emplace_back(t->color, t->font.underline);
    }
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[1], std::make_pair(qRgb(0, 0, 0), false));  // header cells are never flagged
    EXPECT_EQ(cells[3], std::make_pair(qRgb(0, 0, 0), false));
    EXPECT_EQ(cells[4], std::make_pair(qRgb(255, 0, 0), true));
    EXPECT_EQ(cells[5], std::make_pair(qRgb(0, 0, 0), false));
}

// Returns the texts outside the body area in the order they were recorded, which the tests index
// by: page number, title, user text, with unprinted ones left out.
std::vector<platform::TextItem> Decorations(const ReportFixture& f, int page)
{
    std::vector<platform::TextItem> out;
    for (const auto& item : f.canvas.Document().pages.at(page).items) {
        if (const auto* t = std::get_if<platform::TextItem>(&item)) {
            // The paper height is fixed at A4 portrait. With the default margins the body runs
            // from 1361 to 16838 - 567 = 16271 twips.
            if (t->topLeft.y() < f.w.State().marginTop || t->topLeft.y() > 16838 - f.w.State().marginBottom)
                out.push_back(*t);
        }
    }
    return out;
}

TEST(PageDecorations, EveryPageGetsItsNumberTitleAndUserText)
{
    ReportFixture f(true);
    f.w.options.page.PNStartNumb = 3;
    f.w.options.page.PNFormat = QStringLiteral("P.#");
    f.w.options.page.UserHdrFtr = QStringLiteral("100%%社内\\H検討%H用");
    f.w.options.page.USLocate = 4;
    f.w.ReportTitle = QStringLiteral("\\F1工事%F 50%%");
    f.Begin();
    ReserveLines(f.w, 1);
    // 999 breaks only when lines are already reserved, hence the single line before it.
    ReserveLines(f.w, 999);
    for (int page = 0; page < 2; ++page) {
        const auto texts = Decorations(f, page);
        ASSERT_EQ(texts.size(), 3u) << page;
        EXPECT_EQ(texts[0].text, QStringLiteral("P.%1").arg(page + 3));
        EXPECT_EQ(texts[0].font.name, QStringLiteral("ＭＳ Ｐゴシック"));
        // The centre is taken between the margins, (1191 + 11339) / 2 = 6265, not across the
        // paper.
        EXPECT_NEAR(texts[0].topLeft.x() + texts[0].width / 2, (1191 + 11906 - 567) / 2.0, 0.5);  // bottom centre
        EXPECT_NEAR(texts[0].topLeft.y(), 16838 - 567 + 2.5 * 1440 / 25.4, 0.5);
        EXPECT_EQ(texts[1].text, QStringLiteral("\\F1工事%F 50%%"));  // the title is never markup
        EXPECT_EQ(texts[1].font.size, 11);
        EXPECT_NEAR(texts[1].topLeft.x() + texts[1].width, 11906 - 567, 0.5);  // top right
        EXPECT_NEAR(texts[1].topLeft.y() + texts[1].height, 1361 - 200 - 2 * 1440 / 25.4, 0.5);
        EXPECT_EQ(texts[2].text, QStringLiteral("100%%社内\\H検討%H用"));
        EXPECT_NEAR(texts[2].topLeft.x(), 1191, 0.5);  // bottom left
    }
    EXPECT_EQ(f.w.State().font.name, QStringLiteral("ＭＳ 明朝"));
}

TEST(PageDecorations, ATitleLongerThanTheLineIsCutWhereTheLineEnds)
{
    ReportFixture f(true);
    f.w.ReportTitle = QString(5000, QChar(u'工'));
    f.Begin();
    const auto texts = Decorations(f, 0);
    ASSERT_EQ(texts.size(), 2u) << "one line of title beside the page number";
    const double line = 11906 - 1191 - 567;
    EXPECT_TRUE(QString(5000, QChar(u'工')).startsWith(texts[1].text));
    EXPECT_LE(texts[1].width, line + 0.5);
    // One more 11 pt full-width character, 11 * 20 = 220 twips, would overrun the line of 10148
    // twips.
    EXPECT_GT(texts[1].width + 11 * 20, line) << "as much as fits";
    EXPECT_EQ(f.canvas.PageCount(), 1);
}

TEST(PageDecorations, BlankUserTextAndUnsetPositionsPrintNothing)
{
    ReportFixture f(true);
    // Spaces alone count as no text, even with a printable position set.
    f.w.options.page.UserHdrFtr = QStringLiteral("   ");
    f.w.options.page.USLocate = 6;
    f.w.options.page.HFLocate = 0;
    f.Begin();
    const auto texts = Decorations(f, 0);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("- 1 -"));
}

}  // namespace
}  // namespace report
