// The fit rule of dimension chains on a row at y = 10 (values 2.5 high with pitch −0.5: "1200" is 8.5 long),
// the rows further out 3.3 above it.

#include "drawing/core/annotation_draw.h"
#include "drawing/core/dimension_chain.h"
#include "drawing/core/text_placement.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace drawing {
namespace {

using testing::OneSegmentPlot;

const ChainText kRow = {2.5, -0.5, false, 10, 3.3};

// Every text of the segment with its box.
struct Written {
    QString text;
    QRectF box;
};

std::vector<Written> Texts(const PlotSub& plot)
{
    std::vector<Written> texts;
    const PlotSegment& s = plot.Segment(1);
    for (const PlotPrimitive& p : s.Prims)
        if (p.Kind == kPrimText)
            texts.push_back({s.TextOf(p), TextBox(s, p)});
    return texts;
}

std::vector<ChainBay> Bays(const std::vector<double>& lengths, double valueMmPerMm)
{
    std::vector<ChainBay> bays;
    double x = 0;
    for (double l : lengths) {
        bays.push_back({x, x + l, l * valueMmPerMm});
        x += l;
    }
    return bays;
}

TEST(DimensionChainTest, ValuesThatFitStayCentredOnTheirBays)
{
    PlotSub plot = OneSegmentPlot();
    WriteChainValues(plot, Bays({20, 30}, 100), kRow, false);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("2000"));
    EXPECT_NEAR(texts[0].box.center().x(), 10, 1e-9);
    EXPECT_NEAR(texts[0].box.top(), 10, 1e-9);
    EXPECT_EQ(texts[1].text, QStringLiteral("3000"));
    EXPECT_NEAR(texts[1].box.center().x(), 35, 1e-9);
}

TEST(DimensionChainTest, CrowdedRunsOfEqualBaysMergeWithTheirTotalAndUnequalBaysNever)
{
    const struct {
        const char* name;
        std::vector<ChainBay> bays;
        std::vector<QString> texts;
    } cases[] = {
        // Six bays of 6 mm valued 1200: one text over the run, with its total.
        {"equal", Bays({6, 6, 6, 6, 6, 6}, 200), {QStringLiteral("6@1200=7200")}},
        // 1200, 1200, then 1500: the equal pair merges, the other keeps its own value.
        {"a different bay after the run",
         {{0, 6, 1200}, {6, 12, 1200}, {12, 18, 1500}},
         {QStringLiteral("2@1200=2400"), QStringLiteral("1500")}},
        // Values that fit are not merged even when equal.
        {"equal bays that fit", Bays({12, 12}, 100), {QStringLiteral("1200"), QStringLiteral("1200")}},
        // Unequal short bays: each value by itself.
        {"unequal",
         {{0, 6, 1200}, {6, 12, 1500}, {12, 18, 1800}},
         {QStringLiteral("1200"), QStringLiteral("1500"), QStringLiteral("1800")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot = OneSegmentPlot();
        WriteChainValues(plot, c.bays, kRow, false);
        std::vector<QString> texts;
        for (const Written& w : Texts(plot))
            texts.push_back(w.text);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(DimensionChainTest, CrowdedValuesMoveToFreeRowsOverTheirOwnBays)
{
    PlotSub plot = OneSegmentPlot();
    // Unequal bays of 6 mm: no value fits its bay, none may overprint another, and each still covers its
    // bay's middle on its own row or one further out.
    const std::vector<ChainBay> bays = {{0, 6, 1200}, {6, 12, 1500}, {12, 18, 1800}, {18, 24, 2100}};
    WriteChainValues(plot, bays, kRow, false);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), bays.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].text.toStdString());
        const double middle = (bays[i].a + bays[i].b) / 2;
        EXPECT_LE(texts[i].box.left(), middle);
        EXPECT_GE(texts[i].box.right(), middle);
        EXPECT_GE(texts[i].box.top(), 10 - 1e-9);
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(texts[i].box, texts[j].box)) << texts[j].text.toStdString();
    }
}

TEST(DimensionChainTest, ALineThroughTheBayMovesTheValueWithinItsBayElseAwayButNeverOffItsLine)
{
    // A line across the row at x = 20 strikes the value centred on the bay 0–40; the value slides along
    // its bay. In a bay 0–12 crossed at its middle it cannot: it goes to the next row out, still within its
    // bay, an end bay as well (outside the chain's end is for values longer than their bays). Where the line
    // crosses the next two rows too, it stays on its own row rather than go further out, where it would stand
    // more than two text heights off its line and read as no line's: over its neighbours, still over its bay's
    // middle.
    const struct {
        const char* name;
        double b;
        double lineX;
        double lineTop;
        bool end;
        double top;  // of the value's box: its row, or the next (13.3)
        bool inItsBay;
    } cases[] = {{"room to slide", 40, 20, 14, false, 10, true},
                 {"no room", 12, 6, 13, false, 13.3, true},
                 {"no room in an end bay", 12, 6, 13, true, 13.3, true},
                 {"no room on the next two rows", 12, 6, 20, false, 10, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot = OneSegmentPlot();
        DrawStroke(plot, c.lineX, 5, c.lineX, c.lineTop);
        WriteSpanValue(plot, 0, c.b, QStringLiteral("1200"), kRow, c.end, c.end);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), 1u);
        const QRectF box = texts[0].box;
        EXPECT_FALSE(box.left() < c.lineX && box.right() > c.lineX && box.top() < c.lineTop);
        EXPECT_NEAR(box.top(), c.top, 1e-9);
        EXPECT_LE(box.left(), c.b / 2);
        EXPECT_GE(box.right(), c.b / 2);
        if (c.inItsBay) {
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), c.b);
        }
    }
}

TEST(DimensionChainTest, EndBaysMayStandOutsideTheChain)
{
    PlotSub plot = OneSegmentPlot();
    // A first bay of 3 mm: its value stands right-aligned 1 before the chain's start.
    WriteSpanValue(plot, 0, 3, QStringLiteral("600"), kRow, true, false);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].box.right(), -1, 1e-9);
    EXPECT_NEAR(texts[0].box.top(), 10, 1e-9);
}

TEST(DimensionChainTest, AColumnValueLongerThanItsBayStandsLevelInItElseAtItsPlaceNeverBeyondTheChainsBeside)
{
    // A column at x = 50 (values left of it, rows further left) with its bay from y 0 down to -10, both ends
    // closed by extension lines from x 0 to 60, and another chain's line at x = 55 beside it. "2@1500=3000"
    // is 27.5 long: every row of the column crosses an extension line. Where a text fills the bay's band
    // left of the column, the value does not go past the other chain's line, where it would read as that
    // chain's: it stays on its own column, slid along it off the text.
    const ChainText column = {2.5, 0, true, 50, -3.3};
    const struct {
        const char* name;
        bool bandTaken;  // a text fills the bay's band left of the column
    } cases[] = {{"level in its bay", false}, {"on its own column", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot = OneSegmentPlot();
        for (const double y : {0.0, -10.0})
            DrawStroke(plot, 0, y, 60, y);
        DrawStroke(plot, 55, 5, 55, -15);
        if (c.bandTaken)
            WriteText(plot, 0, -10, QStringLiteral("XXXXX"), 10, 0, 0, 0);
        WriteSpanValue(plot, 0, -10, QStringLiteral("2@1500=3000"), column, false, false);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), c.bandTaken ? 2u : 1u);
        const QRectF box = texts.back().box;
        if (c.bandTaken) {
            EXPECT_NEAR(box.height(), 27.5, 1e-9);
            EXPECT_NEAR(box.right(), 50, 1e-9);
            EXPECT_FALSE(BoxesOverlap(box, texts.front().box));
        } else {
            EXPECT_NEAR(box.width(), 27.5, 1e-9);
            EXPECT_LE(box.right(), 50 + 1e-9);
            EXPECT_TRUE(box.top() > -10 && box.bottom() < 0);
        }
    }
}

TEST(DimensionChainTest, AColumnValueThatLevelWouldStandOffItsColumnStandsUprightOnAFurtherRow)
{
    // A value by itself up a column at x = 50 (rows further right), its bay from y 0 down to -5, "1200" 8.5 long:
    // members at x = 49, 52 and 55 cross every place of its own and its two spare rows, and level inside the bay
    // it would stand only past the one at 55. A dimension value stands upright on the first clear row further
    // out (x 57.4 to 59.9), along its line; a member's name, read by its words, stands level.
    const struct {
        const char* name;
        bool label;
        bool upright;
    } cases[] = {{"value", false, true}, {"member's name", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChainText column = {2.5, -0.5, true, 50, 3.3};
        column.label = c.label;
        PlotSub plot = OneSegmentPlot();
        for (const double x : {49.0, 52.0, 55.0})
            DrawStroke(plot, x, 20, x, -20);
        WriteSpanValue(plot, 0, -5, QStringLiteral("1200"), column, false, false);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), 1u);
        const QRectF box = texts[0].box;
        if (c.upright) {
            EXPECT_NEAR(box.height(), 8.5, 1e-9);
            EXPECT_NEAR(box.right(), 59.9, 1e-9);
        } else {
            EXPECT_NEAR(box.width(), 8.5, 1e-9);
            EXPECT_GE(box.left(), 55);
            EXPECT_TRUE(box.top() > -5 && box.bottom() < 0);
        }
    }
}

TEST(DimensionChainTest, AValueKeepsTheClearGapFromATextOnItsLine)
{
    // "1200" written from 10 to 18.5 along the row, or up the column; centred on its bay, "500" (6.5 long)
    // would start 1.0 after it, under the clear gap of half its height (1.25): it slides on within its bay.
    const ChainText column = {2.5, -0.5, true, 10, -3.3};
    const struct {
        const char* name;
        ChainText style;
        double a;
        double b;
    } cases[] = {{"along a row", kRow, 18.5, 27}, {"down a column", column, 10, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot = OneSegmentPlot();
        if (c.style.column)
            WriteText(plot, 10, 14.25, QStringLiteral("1200"), 2.5, 90, -0.5, 1);
        else
            WriteText(plot, 14.25, 10, QStringLiteral("1200"), 2.5, 0, -0.5, 1);
        WriteSpanValue(plot, c.a, c.b, QStringLiteral("500"), c.style, false, false);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), 2u);
        const QRectF& value = texts[1].box;
        const double gap = c.style.column ? 10 - value.bottom() : value.left() - 18.5;
        EXPECT_GE(gap, 1.25 - 1e-9);
        EXPECT_LE(gap, 1.5 + 1e-9);
        EXPECT_TRUE(c.style.column ? value.top() >= 1.5 : value.right() <= 27);
    }
}

TEST(DimensionChainTest, APlacedValueKeepsItsPlaceUnlessItCoversAText)
{
    PlotSub plot = OneSegmentPlot();
    WritePlacedValue(plot, 5, 10, 1, 0, 10, QStringLiteral("500"), kRow, true, true);
    WritePlacedValue(plot, 5, 10, 1, 0, 10, QStringLiteral("700"), kRow, true, true);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].box.center().x(), 5, 1e-9);
    EXPECT_FALSE(BoxesOverlap(texts[0].box, texts[1].box));
}

// A chain in a band of its own: its values never leave the band's rows, each keeps its middle over its own
// bay, and where neighbours crowd they stagger on the band's second row rather than overprint.
TEST(DimensionChainTest, ChainValuesStayInTheirBandOverTheirOwnBays)
{
    // Unequal bays of 6 mm: "1200" (8.5 long) fits none of them.
    const std::vector<ChainBay> crowded = {{0, 6, 1200}, {6, 12, 1500}, {12, 18, 1800}, {18, 24, 2100}};
    const struct {
        const char* name;
        int rows;
        bool overprint;  // one row cannot hold them
    } cases[] = {{"one row", 1, true}, {"two rows", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChainText band = kRow;
        band.rows = c.rows;
        PlotSub plot = OneSegmentPlot();
        EXPECT_EQ(ChainValueRows(plot, crowded, band, false), c.rows);
        WriteChainValues(plot, crowded, band, false);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), crowded.size());
        bool overprint = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i].text.toStdString());
            const double middle = texts[i].box.center().x();
            EXPECT_GT(middle, crowded[i].a);
            EXPECT_LT(middle, crowded[i].b);
            const double row = (texts[i].box.top() - kRow.at) / kRow.away;
            EXPECT_NEAR(row, std::round(row), 1e-9);
            EXPECT_TRUE(row > -1e-9 && row < c.rows - 1 + 1e-9);
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                overprint = overprint || BoxesOverlap(texts[i].box, texts[j].box);
        }
        EXPECT_EQ(overprint, c.overprint);
    }
}

// Close beams' spacings: runs either side of a middle spacing find no place of their own in a band of two rows
// (they would meet over it), until the end runs stand past the chain's ends.
TEST(DimensionChainTest, ASymmetricChainsRunsFindPlacesPastItsEnds)
{
    const std::vector<ChainBay> beams = Bays({0.655, 0.655, 0.655, 0.65, 0.655, 0.655}, 200);
    ChainText band = kRow;
    band.rows = 2;
    const PlotSub empty = OneSegmentPlot();
    EXPECT_FALSE(ChainValuesPlaced(empty, beams, band, false));
    ASSERT_TRUE(ChainValuesPlaced(empty, beams, band, true));
    PlotSub plot = OneSegmentPlot();
    band.rows = ChainValueRows(plot, beams, band, true);
    WriteChainValues(plot, beams, band, true);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("3@131=393"));
    EXPECT_EQ(texts[2].text, QStringLiteral("2@131=262"));
    EXPECT_LT(texts[0].box.right(), beams.front().a);
    EXPECT_GT(texts[2].box.left(), beams.back().b);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(BoxesOverlap(texts[i].box, texts[j].box)) << texts[i].text.toStdString();
}

// The same chain between the extension lines of a chain further out, 5 mm past each end (an oval's overall width
// over its close beams): its end runs stand past the ends only where the view lets them over those lines, which
// are then broken around them.
TEST(DimensionChainTest, EndRunsStandOverTheViewsLinesPastTheEndsOnlyWhereTheViewLetsThem)
{
    const std::vector<ChainBay> beams = Bays({0.655, 0.655, 0.655, 0.65, 0.655, 0.655}, 200);
    const double end = beams.back().b;
    PlotSub lined = OneSegmentPlot();
    DrawStroke(lined, -5, 0, -5, 20);
    DrawStroke(lined, end + 5, 0, end + 5, 20);
    ChainText band = kRow;
    band.rows = 2;
    EXPECT_FALSE(ChainValuesPlaced(lined, beams, band, true));
    band.overLinesPastEnds = true;
    ASSERT_TRUE(ChainValuesPlaced(lined, beams, band, true));
    PlotSub plot = lined;
    WriteChainValues(plot, beams, band, true);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("3@131=393"));
    EXPECT_NEAR(texts[0].box.right(), -1, 1e-9);
    EXPECT_EQ(texts[2].text, QStringLiteral("2@131=262"));
    EXPECT_NEAR(texts[2].box.left(), end + 1, 1e-9);
    int pieces = 0;
    for (const PlotPrimitive& p : plot.Segment(1).Prims)
        pieces += p.Kind == kPrimLine;
    EXPECT_EQ(pieces, 4);
    for (const Written& t : texts)
        EXPECT_FALSE(LineCrossesText(plot, t.box)) << t.text.toStdString();
}

TEST(DimensionChainTest, AChainsEndBayValueStandsPastItsEndOnTheLine)
{
    // A first bay of 3 mm in a chain of one row: "600" stands right-aligned 1 before the chain's start, on
    // the row; a middle bay of 3 mm keeps its middle over its bay.
    ChainText band = kRow;
    band.rows = 1;
    PlotSub plot = OneSegmentPlot();
    WriteChainValues(plot, {{0, 3, 600}, {3, 6, 700}, {6, 30, 4800}}, band, true);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NEAR(texts[0].box.right(), -1, 1e-9);
    EXPECT_NEAR(texts[0].box.top(), 10, 1e-9);
    EXPECT_GT(texts[1].box.center().x(), 3);
    EXPECT_LT(texts[1].box.center().x(), 6);
    EXPECT_NEAR(texts[2].box.center().x(), 18, 1e-9);
}

// The last bay of 3 mm ("600" is 6.5 long): where the view lets end bays' values stand outside, the value
// stands past the chain's end; else over its own bay, and past the end only where its band holds it nowhere
// else, then beside the line's other side where its own row is taken there too.
TEST(DimensionChainTest, AnEndBaysValueStandsPastTheEndWhereTheViewOrItsBandLeavesItNoOtherPlace)
{
    ChainText band = kRow;
    band.rows = 1;
    const struct {
        const char* name;
        bool outside;
        bool crowded;  // a text covers the row over the bay and past the end
        double left, top;
    } cases[] = {{"outside", true, false, 4, 10},
                 {"in its bay", false, false, 1.5 - 3.25, 10},
                 {"crowded, beside the other side", false, true, 4, 5.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot = OneSegmentPlot();
        if (c.crowded)
            WriteText(plot, -12, 10, QStringLiteral("XXXXXXXXXXXXXX"), 2.5, 0, -0.5, 0);
        WriteSpanValue(plot, 0, 3, QStringLiteral("600"), band, false, true, c.outside);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_FALSE(texts.empty());
        const QRectF& value = texts.back().box;
        EXPECT_NEAR(value.left(), c.left, 1e-9);
        EXPECT_NEAR(value.top(), c.top, 1e-9);
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            EXPECT_FALSE(BoxesOverlap(texts[i].box, value));
    }
}

// A column's last bay from y 0 down to -1, its line at x = 26 and its value ("100", 6.5 long) 1 right of it,
// past the chain's end where a text stands just below it: it moves on down past the text only beside its
// line going on (an arrow drawn onto the end from below), also in a segment whose shift rounds the line read
// back; where the line ends at the chain's end, it keeps the view's place.
TEST(DimensionChainTest, AValuePastTheChainsEndMovesOnOnlyBesideItsLine)
{
    const ChainText column = {2.5, -0.5, true, 29.5, 3.3, 1};
    const struct {
        const char* name;
        double shift;
        bool lineGoesOn;
    } cases[] = {{"line goes on", 0, true},
                 {"line goes on, shifted segment", 45.1, true},
                 {"line ends at the chain's end", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot;
        plot.GpOpen(false, 1, 0);
        plot.GpAddSegment(1, true, c.shift, 0, 0, 0, true);
        DrawStroke(plot, 26, 0, 26, -1);
        if (c.lineGoesOn)
            DrawStroke(plot, 26, -1, 26, -11);
        WriteText(plot, 27.5, -4, QStringLiteral("X"), 2.5, 0, -0.5, 0);
        WriteSpanValue(plot, 0, -1, QStringLiteral("100"), column, false, true);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), 2u);
        const QRectF text = texts[0].box.translated(-c.shift, 0);
        const QRectF value = texts[1].box.translated(-c.shift, 0);
        EXPECT_NEAR(value.left(), 27, 1e-9);
        if (c.lineGoesOn) {
            EXPECT_FALSE(BoxesOverlap(text, value));
            EXPECT_LE(value.bottom(), -1);
            EXPECT_GE(value.top(), -11);
        } else {
            EXPECT_NEAR(value.bottom(), -2, 1e-9);
        }
    }
}

// A column of levels whose line stands at x = 9, its spans 3 mm high and their values ("1000" is 8.5 long)
// left of the line, else right of it (the view's two places), else on the band's second row further left: the
// column asks for the second row, and no value leaves the band's rows or its own span; where the view has
// left no second row, the crowded value overprints at its own place rather than stand on a further row.
TEST(DimensionChainTest, LevelSpansValuesStaggerInTheirColumnsBand)
{
    const std::vector<ChainBay> spans = {{30, 27, 0, QStringLiteral("1000")},
                                         {27, 24, 0, QStringLiteral("1500")},
                                         {24, 21, 0, QStringLiteral("2000")},
                                         {21, 18, 0, QStringLiteral("2500")}};
    const ChainText column = {2.5, -0.5, true, 8, -3.3, 2};
    EXPECT_EQ(LevelSpanRows(OneSegmentPlot(), spans, column), 2);
    for (const int rows : {1, 2}) {
        SCOPED_TRACE(rows);
        ChainText band = column;
        band.rows = rows;
        PlotSub plot = OneSegmentPlot();
        for (const ChainBay& span : spans)
            WriteLevelSpanValue(plot, span.a, span.b, span.text, band);
        const std::vector<Written> texts = Texts(plot);
        ASSERT_EQ(texts.size(), spans.size());
        int overprints = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i].text.toStdString());
            const double middle = texts[i].box.center().y();
            EXPECT_LE(middle, spans[i].a);
            EXPECT_GE(middle, spans[i].b);
            const double left = texts[i].box.left();
            const bool ownRow = std::fabs(left - 5.5) < 1e-9 || std::fabs(left - 10) < 1e-9;
            EXPECT_TRUE(ownRow || (rows == 2 && std::fabs(left - 2.2) < 1e-9)) << left;
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                overprints += BoxesOverlap(texts[i].box, texts[j].box);
        }
        EXPECT_EQ(overprints > 0, rows == 1);
    }
}

// A span's value whose band rows are both taken, and whose place right of the line at its span's middle runs into
// the value above there, moves down along the line right of it, its middle still in its span, rather than print over
// the band's texts.
TEST(DimensionChainTest, LevelSpanValueMovesAlongTheLineClearOfTheValueAbove)
{
    const ChainText band = {2.5, -0.5, true, 8, -3.3, 2};
    PlotSub plot = OneSegmentPlot();
    for (const double x : {8.0, 4.7})
        WriteText(plot, x, 18.5, QStringLiteral("88888888"), 2.5, 90, -0.5, 1);
    WriteText(plot, 10, 28, QStringLiteral("1200"), 2.5, 90, -0.5, 21);
    WriteLevelSpanValue(plot, 20, 17, QStringLiteral("1000"), band);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 4u);
    const QRectF above = texts[2].box;
    const QRectF value = texts[3].box;
    EXPECT_NEAR(value.left(), above.left(), 1e-9);
    EXPECT_GE(value.center().y(), 17);
    EXPECT_LE(value.center().y(), 20);
    EXPECT_GE(above.top() - value.bottom(), 1.25 - 1e-9);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(BoxesOverlap(texts[i].box, value)) << i;
}

// Another chain's extension lines cross the band every 4 mm: the value that fits its end bay stays centred
// on it, rather than past the chain's end, and the lines through it are broken around it.
TEST(DimensionChainTest, LinesAcrossTheWholeBandAreBrokenAroundTheValue)
{
    ChainText band = kRow;
    band.rows = 1;
    PlotSub plot = OneSegmentPlot();
    for (double x = 2; x < 30; x += 4)
        DrawStroke(plot, x, 0, x, 20);
    WriteChainValues(plot, {{0, 30, 4800}}, band, true);
    const std::vector<Written> texts = Texts(plot);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].box.center().x(), 15, 1e-9);
    EXPECT_NEAR(texts[0].box.top(), 10, 1e-9);
    EXPECT_FALSE(LineCrossesText(plot, texts[0].box));
    int pieces = 0;
    for (const PlotPrimitive& p : plot.Segment(1).Prims)
        pieces += p.Kind == kPrimLine;
    EXPECT_EQ(pieces, 7 + 2);  // the two lines under the value, each in two pieces
}

TEST(DimensionChainTest, NearestFreeShiftStaysWithinItsRange)
{
    PlotSub plot = OneSegmentPlot();
    WriteText(plot, 0, 0, QStringLiteral("X"), 2, 0, 0, 0);  // a text from y 0 to 2
    const auto boxesAt = [](double shift) { return std::vector<QRectF>{QRectF(0, 1 + shift, 2, 2)}; };
    EXPECT_EQ(NearestFreeShift(plot, boxesAt, 0, 5), std::optional<double>(1.0));
    EXPECT_EQ(NearestFreeShift(plot, boxesAt, -5, 0), std::optional<double>(-3.0));
    EXPECT_EQ(NearestFreeShift(plot, boxesAt, 0, 0.5), std::nullopt);
}

}  // namespace
}  // namespace drawing
