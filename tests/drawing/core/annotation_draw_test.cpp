/*
 * Draws dimension lines, leaders, labels, steel sections and symbols into a plot with one segment,
 * then checks the primitives that were recorded there. Strokes and Texts pick the lines and texts
 * out of segment 1, so the checks rest on stroke counts, end points and stored text positions.
 * Primitives pile up in the segment, which is why the cases of a table each begin with a fresh
 * plot.
 */
#include "drawing/core/annotation_draw.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <cmath>

namespace drawing {
namespace {

using testing::OneSegmentPlot;

// Lines of the segment that have a length.
std::vector<std::array<double, 4>> Strokes(const PlotSub& plot)
{
    std::vector<std::array<double, 4>> lines;
    for (const PlotPrimitive& p : plot.Segment(1).Prims) {
        if (p.Kind != kPrimLine)
            continue;
        // Coords 0 and 1 hold the start of a line, 2 and 3 its end. A dimension between two equal
        // points has a main line without length; dropping it here leaves the four strokes of its
        // two heads.
        if (std::hypot(p.Coords[2] - p.Coords[0], p.Coords[3] - p.Coords[1]) < 1e-9)
            continue;
        lines.push_back({p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]});
    }
    return lines;
}

// The pointers lead into the plot's own primitives, so collect them after the last drawing call
// and keep the plot alive while they are used.
std::vector<const PlotPrimitive*> Texts(const PlotSub& plot)
{
    std::vector<const PlotPrimitive*> texts;
    for (const PlotPrimitive& p : plot.Segment(1).Prims)
        if (p.Kind == kPrimText)
            texts.push_back(&p);
    return texts;
}

TEST(DimensionLineTest, ArrowheadsFollowTheMode)
{
    // A head is two strokes. Mode 0 gives the line and two heads, 1 + 2 * 2 = 5; modes 1 and 2
    // give the line and one head, 1 + 2 = 3.
    struct Case {
        double x2, y2;
        int mode;
        std::size_t strokes;
    } const cases[] = {
        {20, 0, 0, 5}, {20, 0, 1, 3}, {20, 0, 2, 3}, {0, 0, 0, 4},  // two equal points: the heads only
    };
    for (const Case& c : cases) {
        PlotSub plot = OneSegmentPlot();
        DrawDimensionLine(plot, 0, 0, c.x2, c.y2, c.mode);
        EXPECT_EQ(Strokes(plot).size(), c.strokes) << c.mode;
    }
    // Top to bottom runs at 270 degrees: the head at the second point opens upwards.
    PlotSub plot = OneSegmentPlot();
    // The line runs down from y = 10 to y = 0. Stroke 1 is one half of the head: it starts 2.5
    // back along the line and 0.325 to the side, and ends on the second point. The absolute value
    // leaves open which side comes first.
    DrawDimensionLine(plot, 0, 10, 0, 0, 1);
    const auto lines = Strokes(plot);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(std::fabs(lines[1][0]), 0.325, 1e-9);
    EXPECT_NEAR(lines[1][1], 2.5, 1e-9);
    EXPECT_NEAR(lines[1][3], 0, 1e-9);
}

TEST(LeaderLineTest, WidthOfTheSlantedPart)
{
    // A rise of zero or below has no slanted part: the returned width is 0 and one stroke fewer is
    // recorded, 3 instead of 4.
    struct Case {
        double rise, slope, width;
        std::size_t strokes;
    } const cases[] = {{10, 45, 11, 4}, {0, 60, 0, 3}, {-5, 60, 0, 3}};
    for (const Case& c : cases) {
        PlotSub plot = OneSegmentPlot();
        EXPECT_NEAR(DrawLeaderLine(plot, 0, 0, c.rise, 20, 0, c.slope), c.width, 1e-9) << c.rise;
        EXPECT_EQ(Strokes(plot).size(), c.strokes) << c.rise;
    }
}

TEST(LabelTextTest, StarsBecomeTimesAndLettersCloseUp)
{
    PlotSub plot = OneSegmentPlot();
    // The star becomes a multiplication sign while the hyphen stays. Coords[2] holds the letter
    // spacing, and its negative value pulls the letters together.
    DrawLabelText(plot, 1, 2, QStringLiteral("H-300*300"), 90, 2.5, 1);
    const auto texts = Texts(plot);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(plot.Segment(1).TextOf(*texts[0]), QStringLiteral("H-300×300"));
    EXPECT_EQ(plot.Segment(1).FontOf(*texts[0]), kAnnotationFont);
    EXPECT_DOUBLE_EQ(texts[0]->Coords[2], -0.5);
}

TEST(CellTextTest, VerticalTextSpreadsOverItsRows)
{
    // Three rows of 7 make a height of 21. Two characters of 3.5 take up 7 of it, and the other 14
    // are shared by three gaps of about 4.67: above, between and below.
    struct Case {
        const char* text;
        double gap;
    } const cases[] = {{"切梁", (21.0 - 7.0) / 3}, {"梁", 7.0}};
    for (const Case& c : cases) {
        PlotSub plot = OneSegmentPlot();
        const QString text = QString::fromUtf8(c.text);
        DrawCellText(plot, 3, text, 0, 7, 3.5, 0, 10);
        const auto texts = Texts(plot);
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(text.size()));
        const double n = text.size();
        // For two characters this is -(21 - 16.33 + 4.67) / 2 - 3.5 = -8.17, and the second lies
        // 8.17 lower. For a single character the gap cancels out, leaving -(21 - 3.5) / 2 - 3.5 =
        // -12.25.
        const double first = -(21 - (3.5 + c.gap) * n + c.gap) / 2 - 3.5;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Centred on x = 5: the stored base point is the left end of the one-character cell.
            EXPECT_DOUBLE_EQ(texts[i]->Coords[3], 5 - 3.5 / 2);
            EXPECT_NEAR(texts[i]->Coords[4], first - static_cast<double>(i) * (3.5 + c.gap), 1e-9);
        }
    }
    PlotSub plot = OneSegmentPlot();
    // The row starts at -6 and is 6 high, so its middle is at -9. With a text height of 3 the base
    // line comes to -10.5.
    DrawCellText(plot, 1, QStringLiteral("部材"), -6, 6, 3, 10, 30);
    const auto texts = Texts(plot);
    ASSERT_EQ(texts.size(), 1u);
    // Centred on the middle of the row: the base line lies half the text height below it.
    EXPECT_DOUBLE_EQ(texts[0]->Coords[4], -9 - 1.5);
}

TEST(SteelSectionTest, MembersSideBySideAndThinPlates)
{
    // Two members, anchor 0, angle 0: outlines centred H/2 above and below the anchor.
    PlotSub plot = OneSegmentPlot();
    // H = 300 at a scale of 0.02 is 6 high. Two of them side by side cover -6 to 6 with the anchor
    // between them, at six strokes each.
    DrawSteelSection(plot, 0, 0, 10, 2, 0, 300, 300, 100, 150, 2, 0, 0.02);
    double lo = 1e9, hi = -1e9;
    for (const auto& l : Strokes(plot)) {
        lo = std::min({lo, l[1], l[3]});
        hi = std::max({hi, l[1], l[3]});
    }
    EXPECT_NEAR(lo, -6, 1e-9);
    EXPECT_NEAR(hi, 6, 1e-9);
    EXPECT_EQ(Strokes(plot).size(), 12u);

    // H = 0 and H = -999 draw nothing; a web of 10 mm at 1:100 is drawn 0.4 mm thick.
    for (int h : {0, -999}) {
        PlotSub none = OneSegmentPlot();
        DrawSteelSection(none, 0, 0, 10, 1, 0, h, 300, 100, 150, 1, 0, 0.01);
        EXPECT_TRUE(Strokes(none).empty());
    }
    PlotSub thin = OneSegmentPlot();
    DrawSteelSection(thin, 0, 0, 0, 1, 0, 300, 300, 100, 150, 1, 0, 0.01);
    // Starts above any real value, so a drawing without web lines fails the check. The flange tips
    // are level too, but lie at 300 * 0.01 / 2 = 1.5; the limit of 1.4 keeps them out of the
    // search.
    double webHalf = 1e9;
    for (const auto& l : Strokes(thin))
        if (l[1] == l[3] && std::fabs(l[1]) < 1.4)
            webHalf = std::min(webHalf, std::fabs(l[1]));
    EXPECT_NEAR(webHalf, 0.2, 1e-9);

    // Kind 3 leaves the web to two dashed lines.
    PlotSub plan = OneSegmentPlot();
    DrawSteelSection(plan, 0, 0, 10, 3, 0, 300, 300, 100, 150, 1, 0, 0.02);
    int dashed = 0;
    // Reads the primitives directly because Strokes keeps the coordinates and drops the pen style.
    for (const PlotPrimitive& p : plan.Segment(1).Prims)
        dashed += p.PenStyle == kStyleDashed;
    EXPECT_EQ(dashed, 2);
}

TEST(SymbolTest, StrokeCountsOfTheSymbols)
{
    struct Case {
        const char* name;
        // A lambda converts to this plain function pointer only while it captures nothing, so a
        // row must carry its arguments inside its own call.
        void (*draw)(PlotSub&);
        std::size_t strokes;
    } const cases[] = {
        {"ground", [](PlotSub& p) { DrawGroundSymbol(p, 0, 0); }, 18},
        {"crushed stone", [](PlotSub& p) { DrawHatchPattern(p, 0, 0, 6, 1); }, 30},
        {"cobblestone", [](PlotSub& p) { DrawHatchPattern(p, 0, 0, 6, 2); }, 31},
        {"double slash", [](PlotSub& p) { DrawDoubleSlash(p, 0, 0, 4); }, 2},
        {"triangle", [](PlotSub& p) { DrawTriangleMark(p, 0, 0, 2.5); }, 3},
        {"rectangle with diagonals", [](PlotSub& p) { DrawRectSymbol(p, 0, 0, 10, 5, 100, 0); }, 6},
        {"rectangle open at both short sides", [](PlotSub& p) { DrawRectSymbol(p, 0, 0, 10, 5, 31, 0); }, 2},
        {"section cut", [](PlotSub& p) { DrawSectionCutMark(p, 0, 0, 0, QStringLiteral("Ａ"), 5); }, 5},
    };
    for (const Case& c : cases) {
        PlotSub plot = OneSegmentPlot();
        c.draw(plot);
        EXPECT_EQ(Strokes(plot).size(), c.strokes) << c.name;
        // A symbol that switches pens has to put pen 1 back, or whatever is drawn next would
        // change its pen.
        EXPECT_EQ(plot.PenNmb(), 1) << c.name;
    }
}

}  // namespace
}  // namespace drawing
