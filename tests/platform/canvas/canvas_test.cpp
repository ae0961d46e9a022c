/*
 * Checks what a ReportCanvas records when text, tables, frames and page events are drawn on it.
 * Most cases build a canvas with MakeCanvas, draw, then pull the items of one kind off a page with
 * Items or Texts and compare their positions. Coordinates are twips, 1440 to the inch, with y
 * growing down the page; page indexes start at 0 while PageCount gives the number of pages.
 * State() holds the margins, font and cursor that drawing calls read and move, so it must be set
 * before the call it should affect. Only the last test turns the display list into pixels.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/document_dump.h"
#include "platform/canvas/page_renderer.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace platform {
namespace {

// A4 portrait with 20 mm margins all round, the report's default font.
ReportCanvas MakeCanvas()
{
    ReportCanvas c;
    c.SetPageSize(11906, 16838);
    // 20 mm is 20 / 25.4 * 1440, about 1134 twips. The margins are in place before StartDoc, and
    // the tests rely on the first text then starting at (1134, 1134).
    c.State().marginLeft = c.State().marginRight = c.State().marginTop = c.State().marginBottom = 1134;
    c.StartDoc();
    return c;
}

// The items of one kind on a page, in drawing order.
template <typename Item>
std::vector<Item> Items(const ReportCanvas& c, int page)
{
    std::vector<Item> out;
    // at() throws for a page that does not exist, so a wrong index fails the test instead of
    // reading past the end. Items are copied out, so the result stays valid if the canvas draws
    // more or goes away.
    for (const auto& item : c.Document().pages.at(page).items) {
        if (const auto* t = std::get_if<Item>(&item))
            out.push_back(*t);
    }
    return out;
}

std::vector<TextItem> Texts(const ReportCanvas& c, int page)
{
    return Items<TextItem>(c, page);
}

TEST(ReportCanvas, ParagraphsAdvanceByTheLinePitchAndRunningTextStaysOnTheLine)
{
    ReportCanvas c = MakeCanvas();
    // Line spacing is a percentage of the font height: 118 gives a pitch of 1.18 times
    // FontHeight().
    c.State().lineSpacing = 118;
    const double pitch = c.FontHeight() * 1.18;
    EXPECT_NEAR(c.TextHeight(QStringLiteral("TEST")), pitch, 1e-9);
    c.PrintText(QStringLiteral("ＡＢ"));
    const double afterRun = c.State().currentX;
    EXPECT_NEAR(afterRun, 1134 + c.TextWidth(QStringLiteral("ＡＢ")), 1e-6);
    // The paragraph carries on from where the run stopped and then ends the line: x returns to the
    // margin and y moves down by one pitch, not two, because both pieces share a line.
    c.PrintParagraph(QStringLiteral("ＣＤ"));
    EXPECT_EQ(c.State().currentX, 1134);
    EXPECT_NEAR(c.State().currentY, 1134 + pitch, 1e-6);
    const auto texts = Texts(c, 0);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1].topLeft.x(), afterRun, 1e-6);
    EXPECT_EQ(texts[0].topLeft.y(), texts[1].topLeft.y());
}

TEST(ReportCanvas, TabsMoveToTheNextStopFromTheLineStart)
{
    struct Case {
        int spacing;  // 0: the printer control's own half inch
        QString text;
        double secondX;  // from the margin
    };
    // A stop lies at every multiple of the spacing, measured from the margin. In the first case
    // "A" is narrower than 720, so "B" lands on the first stop; a second tab takes it to 2 * 720 =
    // 1440. The last case shows that a tab at the very start of a line also moves a full stop.
    for (const Case& k : {Case{0, QStringLiteral("A\tB"), 720}, Case{0, QStringLiteral("A\t\tB"), 1440},
                          Case{500, QStringLiteral("A\tB"), 500}, Case{0, QStringLiteral("\tB"), 720}}) {
        ReportCanvas c = MakeCanvas();
        c.State().indentTab = k.spacing;
        c.PrintParagraph(k.text);
        const auto texts = Texts(c, 0);
        ASSERT_FALSE(texts.empty());
        // The last item is the text after the tabs, however many items the line was split into.
        // Tabs turn into positions only and must not reach the recorded text.
        EXPECT_NEAR(texts.back().topLeft.x(), 1134 + k.secondX, 1e-6) << k.text.toStdString();
        EXPECT_FALSE(texts.back().text.contains(u'\t'));
    }
    // A run that already stands on a stop moves on to the next one.
    ReportCanvas c = MakeCanvas();
    c.State().indentTab = 500;
    // Offset 500 is itself a stop. The tab has to go on to 1000; rounding up to the nearest stop
    // would leave "B" where it is.
    c.State().currentX = 1134 + 500;
    c.PrintText(QStringLiteral("\tB"));
    EXPECT_NEAR(Texts(c, 0).back().topLeft.x(), 1134 + 1000, 1e-6);
}

TEST(ReportCanvas, LongTextWrapsWithinTheMarginsAndBreaksPages)
{
    ReportCanvas c = MakeCanvas();
    QString line;
    // The line has no spaces, so it can only be broken between characters. Forty such paragraphs
    // overflow one page, which makes the loop below look at text on both sides of a page break.
    for (int i = 0; i < 120; ++i)
        line += QString::fromUtf8("計");
    for (int i = 0; i < 40; ++i)
        c.PrintParagraph(line);
    EXPECT_GT(c.PageCount(), 1);
    for (int p = 0; p < c.PageCount(); ++p) {
        for (const TextItem& t : Texts(c, p)) {
            // All four edges of each line are checked against the margins, with half a twip
            // allowed for rounding in the font measurements.
            EXPECT_GE(t.topLeft.x(), 1134 - 0.5);
            EXPECT_LE(t.topLeft.x() + t.width, 11906 - 1134 + 0.5);
            EXPECT_GE(t.topLeft.y(), 1134 - 0.5);
            EXPECT_LE(t.topLeft.y() + t.height, 16838 - 1134 + 0.5);
        }
    }
}

TEST(ReportCanvas, PageEventRunsOnEveryPageWithoutDisturbingTheText)
{
    ReportCanvas c;
    c.SetPageSize(11906, 16838);
    std::vector<int> seen;
    // The event gets the canvas itself and draws with the ordinary calls. It moves the cursor and
    // changes the font on purpose, so that the checks at the end can tell whether the body text's
    // state was restored.
    c.SetPageEvent([&](ReportCanvas& pc) {
        seen.push_back(pc.PageCount());
        pc.State().currentY = pc.PageHeight() - 500;  // below the bottom margin: must not break
        pc.PrintParagraph(QStringLiteral("- %1 -").arg(pc.PageCount()));
        pc.State().font.size = 20;
    });
    // StartDoc begins page 1 and each NewPage adds one, so the event should see 1, 2 and 3. An
    // extra number would mean that the footer had broken the page, or that EndDoc had begun
    // another.
    c.StartDoc();
    c.NewPage();
    c.NewPage();
    c.EndDoc();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.PageCount(), 3);
    // The footer left size 20 and a cursor near the foot of the page. The body must still have
    // size 10 and start at the top margin.
    EXPECT_EQ(c.State().font.size, 10);
    EXPECT_EQ(c.State().currentY, c.State().marginTop);
}

TEST(ReportCanvas, PageFrameFollowsTheMargins)
{
    ReportCanvas c;
    c.SetPageSize(11906, 16838);
    c.SetPageFrame(PageFrame::Box);
    c.State().marginLeft = 1000;
    c.StartDoc();
    const QString dump = DumpDocument(c.Document());
    // The numbers are left, top, width and height. Only the left margin was changed, the others
    // being 1440: the width is 11906 - 1000 - 1440 = 9466 and the height 16838 - 2 * 1440 = 13958.
    EXPECT_TRUE(dump.contains(QStringLiteral("R 1000 1440 9466 13958"))) << dump.toStdString();
}

TEST(ReportCanvas, TablesLayOutColumnsAndColourCellsThroughTheHook)
{
    ReportCanvas c = MakeCanvas();
    c.SetCellHook([](int row, int column, QRgb& color, bool& underline) {
        // Columns count from 1 here, so 2 is the value column. The hook changes colour and
        // underline through its references, and cells it leaves alone keep the table's own style.
        if (row > 0 && column == 2) {
            color = qRgb(255, 0, 0);
            underline = true;
        }
    });
    // The header and the body row come from separate calls with the same format; the empty string
    // leaves out the other part. Each call adds two texts, so indexes 0 and 1 are the header and 2
    // and 3 the row.
    c.AddTable(QStringLiteral("^+400|>_1000"), QStringLiteral("No|値"), QString(), qRgb(224, 224, 224));
    c.AddTable(QStringLiteral("^+400|>_1000"), QString(), QStringLiteral("1|12.5"), qRgb(224, 224, 224));
    const auto texts = Texts(c, 0);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].color, qRgb(0, 0, 0));
    EXPECT_EQ(texts[3].text, QStringLiteral("12.5"));
    EXPECT_EQ(texts[3].color, qRgb(255, 0, 0));
    EXPECT_TRUE(texts[3].font.underline);
    EXPECT_FALSE(texts[2].font.underline);
    // The table's right edge is at 1134 + 400 + 1000 = 2534, and right-aligned text stops 30 twips
    // short of it.
    EXPECT_NEAR(texts[3].topLeft.x() + texts[3].width, 1134 + 1400 - 30, 0.5);  // right aligned
    EXPECT_NEAR(texts[2].topLeft.x() + texts[2].width / 2, 1134 + 200, 0.5);    // centred
    EXPECT_GT(c.State().currentY, texts[3].topLeft.y() + texts[3].height);
}

TEST(ReportCanvas, TableRowThatDoesNotFitRepeatsTheHeaderOnTheNextPage)
{
    ReportCanvas c = MakeCanvas();
    const QString format = QStringLiteral("<+2000|>_1500");
    c.AddTable(format, QStringLiteral("部材|応力度"), QString(), qRgb(224, 224, 224));
    int rows = 0;
    // The loop ends with the first row that opens page 2, so that row is the only one there and
    // its number equals rows.
    while (c.PageCount() == 1) {
        c.AddTable(format, QString(), QStringLiteral("H-300|%1").arg(++rows), qRgb(224, 224, 224));
    }
    // Index 1 of the page list is the second page. Its texts are the two repeated header cells
    // followed by the two cells of the row that did not fit.
    const auto texts = Texts(c, 1);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, QStringLiteral("部材"));
    EXPECT_EQ(texts[2].text, QStringLiteral("H-300"));
    EXPECT_EQ(texts[3].text, QString::number(rows));
    // The header's shading is drawn first and starts at the top margin, so the text drawn later
    // lies over it.
    const auto& shade = std::get<RectItem>(c.Document().pages[1].items.at(0));
    EXPECT_EQ(shade.brush.color, qRgb(224, 224, 224));
    EXPECT_EQ(shade.rect.top(), 1134);
}

// The margins leave 9638 twips from the frame's left edge: a table that fits keeps its widths, a wider one
// is narrowed to end at the right margin with its columns (and an indent) in proportion, and a cell's text
// wraps within its narrowed cell.
TEST(ReportCanvas, TablesWiderThanTheMarginsNarrowInProportion)
{
    // Worked for the indented case: 800 + 4000 + 8000 = 12800 has to shrink to 9638. The indent
    // becomes about 602, and the columns about 3012 and 6024, which again add up to 9638.
    const struct {
        const char* name;
        int indent;
        QString format;
        double left;                 // as printed
        std::vector<double> widths;  // as printed
    } cases[] = {
        {"fits", 0, QStringLiteral("^+2000|>+3000"), 1134, {2000, 3000}},
        {"fits exactly", 0, QStringLiteral("^+4638|>+5000"), 1134, {4638, 5000}},
        {"wider", 0, QStringLiteral("^+4000|>+8000"), 1134, {4000 * 9638 / 12000.0, 8000 * 9638 / 12000.0}},
        {"wider and indented",
         800,
         QStringLiteral("^+4000|>+8000"),
         1134 + 800 * 9638 / 12800.0,
         {4000 * 9638 / 12800.0, 8000 * 9638 / 12800.0}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ReportCanvas c = MakeCanvas();
        // Raising the left margin after StartDoc acts as an indent: the expected left edge is
        // still worked out from 1134, and the indent shrinks along with the columns.
        c.State().marginLeft += t.indent;
        c.AddTable(t.format, QString(), QStringLiteral("1|地盤の変形係数と換算載荷幅"), qRgb(255, 255, 255));
        const auto rects = Items<RectItem>(c, 0);
        // One box for each cell, in column order. The long text in the second cell must make its
        // box taller, not add another.
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_NEAR(rects[0].rect.left(), t.left, 0.5);
        EXPECT_NEAR(rects[0].rect.width(), t.widths[0], 0.5);
        EXPECT_NEAR(rects[1].rect.width(), t.widths[1], 0.5);
        EXPECT_LE(rects[1].rect.right(), 11906 - 1134 + 0.5);
        for (const TextItem& text : Texts(c, 0)) {
            EXPECT_LE(text.topLeft.x() + text.width, rects[1].rect.right() + 0.5) << text.text.toStdString();
            EXPECT_LE(text.topLeft.y() + text.height, rects[1].rect.bottom() + 0.5) << text.text.toStdString();
        }
    }
}

// A two-row header: a name spans its value and old-unit columns, a cell without a unit spans both rows, a
// column of width 0 prints nothing at all, and the old-unit column prints in its own style inside its value
// column's box.
TEST(ReportCanvas, HeaderCellsJoinAndOldUnitColumnsShareTheBoxOfTheirValues)
{
    ReportCanvas c = MakeCanvas();
    TableColumnStyle old;
    // Column numbers in a style count from 1, so this is the 900 wide column to the right of the
    // "kN/m³" values.
    old.column = 3;
    old.color = qRgb(0, 0, 128);
    old.italic = true;
    old.size = 8;
    // Leaves out the rule on the column's left side, which is what makes value and old unit look
    // like one box.
    old.ruleBefore = false;
    c.State().tableColumnStyles = {old};
    c.State().font.size = 9;
    const QString format = QStringLiteral("^+600|^+900|^+900|^+0|^+900");
    // These markers stand in place of a cell's text. The first joins the cell to its left
    // neighbour, the second to the cell above it.
    const QString left = ReportCanvas::kJoinLeft.toString();
    const QString above = ReportCanvas::kJoinAbove.toString();
    c.AddTable(format,
               {{QStringLiteral("№"), QStringLiteral("湿潤単位体積重量γ"), left, QStringLiteral("土  質"),
                 QStringLiteral("係数")},
                {above, QStringLiteral("kN/m³"), QStringLiteral("(tf/m³)"), above, QStringLiteral("kN/m²")}},
               qRgb(224, 224, 224));
    c.AddTable(format, QString(), QStringLiteral("1|18.0|(1.80)|砂質|22400"), qRgb(224, 224, 224));
    const auto texts = Texts(c, 0);
    // The text must match in full, so a name that was wrapped into several items is not found. The
    // pointer refers into texts and is null when nothing matches.
    const auto find = [&](const QString& text) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextItem& t) { return t.text == text; });
        return it == texts.end() ? nullptr : &*it;
    };
    ASSERT_NE(find(QStringLiteral("湿潤単位体積重量γ")), nullptr);  // one line over both columns
    EXPECT_EQ(find(QStringLiteral("土  質")), nullptr);
    EXPECT_EQ(find(QStringLiteral("砂質")), nullptr);
    for (const QString& oldUnit : {QStringLiteral("(tf/m³)"), QStringLiteral("(1.80)")}) {
        const TextItem* t = find(oldUnit);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->color, qRgb(0, 0, 128));
        EXPECT_TRUE(t->font.italic);
        EXPECT_EQ(t->font.size, 8);
        // Columns 1 and 2 take 600 + 900 = 1500 twips, so the old unit must start to the right of
        // 1134 + 1500 even though no rule is drawn there.
        EXPECT_GE(t->topLeft.x(), 1134 + 1500);
    }
    const auto rects = Items<RectItem>(c, 0);
    const double headerBottom = rects.back().rect.top();  // the body row's last box starts under the header
    for (const RectItem& r : rects) {
        // The column of width 0 must leave no box behind, not even an empty one.
        EXPECT_GT(r.rect.width(), 0);
        EXPECT_NE(r.rect.left(), 1134 + 1500) << "a rule between a value and its old unit";
        if (r.rect.left() == 1134 && r.rect.top() < headerBottom) {
            EXPECT_EQ(r.rect.bottom(), headerBottom) << "№ spans both header rows";
        }
    }
}

// A header cell with a size of its own keeps it where the header repeats on a new page; the others keep
// the table's size.
TEST(ReportCanvas, HeaderCellSizesHoldWhereTheHeaderRepeats)
{
    ReportCanvas c = MakeCanvas();
    c.State().font.size = 9;
    const QString format = QStringLiteral("^+600|^+900");
    // The sizes follow the shape of the header rows. An empty row, or a size of 0, means the
    // table's own size, so only "kN/m³" gets 8.5.
    c.AddTable(format, {{QStringLiteral("№"), QStringLiteral("γ")}, {QStringLiteral("(no)"), QStringLiteral("kN/m³")}},
               qRgb(224, 224, 224), {{}, {0, 8.5}});
    while (c.PageCount() < 2)
        c.AddTable(format, QString(), QStringLiteral("1|18.0"), qRgb(224, 224, 224));
    for (int page : {0, 1}) {
        SCOPED_TRACE(page);
        const auto texts = Texts(c, page);
        const auto sizeOf = [&](const QString& text) {
            const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextItem& t) { return t.text == text; });
            // A text that is not on the page gives 0, which equals none of the expected sizes, so
            // a header that fails to repeat also fails the test.
            return it == texts.end() ? 0.0 : it->font.size;
        };
        EXPECT_EQ(sizeOf(QStringLiteral("kN/m³")), 8.5);
        EXPECT_EQ(sizeOf(QStringLiteral("(no)")), 9);
        EXPECT_EQ(sizeOf(QStringLiteral("γ")), 9);
    }
}

TEST(ReportCanvas, NewPageBeforeStartBeginsTheDocumentOnce)
{
    ReportCanvas c;
    // Without a StartDoc the first NewPage begins the document. It must give one page, not an
    // implied first page plus a new one.
    c.NewPage();
    EXPECT_EQ(c.PageCount(), 1);
    c.DrawPicture(QImage(10, 10, QImage::Format_RGB32), QRectF(100, 100, 500, 500));
    // The dump has a line for the page and one for the picture with left, top, width and height.
    // The picture keeps the rectangle it was given, whatever its size in pixels.
    EXPECT_EQ(DumpDocument(c.Document()), QStringLiteral("page 1\nI 100 100 500 500\n"));
}

TEST(ReportCanvas, FindTextAndTagsLocateHeadings)
{
    ReportCanvas c = MakeCanvas();
    c.PrintParagraph(QStringLiteral("前文"));
    c.NewPage();
    c.PrintParagraph(QStringLiteral("あいう"));
    // Taken before the heading is printed, so it is the top of the heading's line and the height
    // that both the tag and the searches should report.
    const double y = c.State().currentY;
    c.AddTag(QStringLiteral("%PDFHdr|2|１. 設計条件"));
    // The heading is printed in two pieces on one line, and the search below has to find it across
    // the join.
    c.PrintText(QStringLiteral("１. 設計"));
    c.PrintParagraph(QStringLiteral("条件"));
    EXPECT_EQ(c.FindText(1, QStringLiteral("１. 設計条件")), y);
    EXPECT_FALSE(c.FindText(0, QStringLiteral("設計")).has_value());
    // The third argument is the height to search from. One twip below the heading's line is
    // already too far down to find it.
    EXPECT_FALSE(c.FindText(1, QStringLiteral("設計"), y + 1).has_value());
    EXPECT_EQ(c.FindTextInDocument(QStringLiteral("設計条件")), std::make_pair(1, y));
    // The text stands on page 0 only, so a search that starts at page 1 finds nothing.
    EXPECT_FALSE(c.FindTextInDocument(QStringLiteral("前文"), 1).has_value());
    ASSERT_EQ(c.Document().tags.size(), 1u);
    EXPECT_EQ(c.Document().tags[0].page, 1);
    EXPECT_EQ(c.Document().tags[0].y, y);
}

TEST(ReportCanvas, RendererDrawsTheDisplayListAtAnyResolution)
{
    ReportCanvas c = MakeCanvas();
    // 30 twips is 1.5 pixels at 72 dpi and about 3 at 150, thick enough for the sampled pixel row
    // to touch the line at both resolutions.
    c.State().pen.width = 30;
    c.DrawLine(1134, 3000, 10000, 3000);
    c.PrintParagraph(QStringLiteral("計算書"));
    for (double dpi : {72.0, 150.0}) {
        const QImage img = RenderPageImage(c.Document(), 0, dpi);
        // Part pixels round up so that the page edge is not cut off: 11906 * 72 / 1440 = 595.3
        // gives 596.
        EXPECT_EQ(img.width(), static_cast<int>(std::ceil(11906 * dpi / 1440)));
        const int y = static_cast<int>(3000 * dpi / 1440);
        EXPECT_NE(img.pixel(img.width() / 2, y), qRgb(255, 255, 255)) << dpi;
        int dark = 0;
        // Counts dark pixels in the top left corner, down to 1600 twips. The text starts at 1134
        // and the line lies at 3000, so only the text can add to the count.
        for (int x = 0; x < img.width() / 3; ++x) {
            for (int yy = 0; yy < static_cast<int>(1600 * dpi / 1440); ++yy)
                dark += qGray(img.pixel(x, yy)) < 128;
        }
        EXPECT_GT(dark, 10) << dpi;
    }
}

}  // namespace
}  // namespace platform
