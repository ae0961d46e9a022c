// The index of a segment must answer with every line and text a scan of the whole segment would find, or a
// placement decides differently: lines and texts of every slope, on cell edges and across many cells, against
// areas and bands drawn at random (seeded).

#include "drawing/core/text_placement.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace drawing {
namespace {

using testing::OneSegmentPlot;

const QString kFont = QStringLiteral("ＭＳ ゴシック");

void Line(PlotSub& plot, double x0, double y0, double x1, double y1)
{
    plot.GpLine(x0, y0, 1);
    plot.GpLine(x1, y1, 2);
}

// Lines and texts at random, of every slope and angle.
void Scatter(PlotSub& plot, std::mt19937& random, int lines, int texts)
{
    std::uniform_real_distribution<double> at(-120, 120);
    std::uniform_real_distribution<double> small(-6, 6);
    for (int i = 0; i < lines; ++i) {
        const double x = at(random);
        const double y = at(random);
        if (i % 5 == 0)
            Line(plot, x, y, at(random), at(random));
        else
            Line(plot, x, y, x + small(random), y + small(random));
    }
    const double angles[] = {0, 90, 30, 180, 270, -45};
    std::uniform_int_distribution<int> angle(0, 5);
    std::uniform_real_distribution<double> size(1.5, 5);
    for (int i = 0; i < texts; ++i)
        plot.GPMoji(at(random), at(random), QStringLiteral("2@500=1000"), size(random), angles[angle(random)], -0.5,
                    i % 3 * 10 + i % 3, kFont, false, false);
}

// A shifted segment of lines and texts of every kind the index keeps apart.
PlotSub CrowdedPlot()
{
    PlotSub plot(PlotVariant{});
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(1, true, 0, 0, 0, 0, true);
    plot.GpAddSegment(2, true, 13.3, -7.1, 0, 0, true);
    std::mt19937 random(67);
    Scatter(plot, random, 180, 120);
    // Steep and flat by a hair, along cell edges, across a cell edge by a hair, a point.
    Line(plot, 4, -100, 4 + 1e-7, 100);
    Line(plot, -100, 8, 100, 8 - 1e-9);
    Line(plot, 3.9999999, -50, 4.0000001, 50);
    Line(plot, -4, -4, -4, 60);
    Line(plot, 20, 20, 20, 20);
    // Across more cells than one holds, and far off the sheet.
    Line(plot, -3000, -3000, 3000, 2000);
    Line(plot, 1e7, 0, 1e7, 10);
    // Texts of no height are met by every search.
    plot.GPMoji(0, 0, QStringLiteral("0"), 0, 0, 0, 0, kFont, false, false);
    return plot;
}

QRectF RandomArea(std::mt19937& random)
{
    std::uniform_real_distribution<double> at(-130, 130);
    std::uniform_real_distribution<double> size(0, 40);
    return QRectF(at(random), at(random), size(random), size(random) / 4);
}

bool Meets(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

void ExpectEveryOneMet(const PlotSub& plot, std::mt19937& random)
{
    const PlotSegment& segment = plot.Segment(2);
    const SegmentIndex& index = plot.CurrentIndex();
    std::vector<QRectF> boxes;
    for (const PlotPrimitive& p : segment.Prims)
        boxes.push_back(p.Kind == kPrimText ? TextBox(segment, p) : QRectF());
    for (int trial = 0; trial < 600; ++trial) {
        const QRectF area = RandomArea(random);
        SCOPED_TRACE(trial);
        const std::vector<std::size_t> lines = index.Near(kPrimLine, area, 0);
        const std::vector<std::size_t> texts = index.Near(kPrimText, area, 0);
        const std::vector<std::size_t> band = index.InBand(area.top(), area.bottom());
        for (const auto* found : {&lines, &texts, &band}) {
            ASSERT_TRUE(std::is_sorted(found->begin(), found->end()));
            ASSERT_TRUE(found->empty() || found->back() < segment.Prims.size());
        }
        const auto has = [](const std::vector<std::size_t>& found, std::size_t i) {
            return std::binary_search(found.begin(), found.end(), i);
        };
        // The search that stops at the first: it asks each primitive once and answers as a test of every one.
        const auto meets = [&](std::size_t i) {
            const PlotPrimitive& p = segment.Prims[i];
            return p.Kind == kPrimLine
                       ? LineCrossesBox(QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]), area)
                       : Meets(boxes[i], area);
        };
        for (const std::uint8_t kind : {kPrimLine, kPrimText}) {
            std::vector<std::size_t> asked;
            const bool any = index.AnyNear(kind, area, 0, [&](std::size_t i) {
                asked.push_back(i);
                return meets(i);
            });
            bool every = false;
            for (std::size_t i = 0; i < segment.Prims.size(); ++i)
                every = every || (segment.Prims[i].Kind == kind && meets(i));
            ASSERT_EQ(any, every) << int{kind};
            std::sort(asked.begin(), asked.end());
            ASSERT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end()) << int{kind};
            ASSERT_TRUE(asked.empty() || asked.back() < segment.Prims.size()) << int{kind};
        }
        for (std::size_t i = 0; i < segment.Prims.size(); ++i) {
            const PlotPrimitive& p = segment.Prims[i];
            if (p.Kind == kPrimLine) {
                const QLineF line(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
                if (LineCrossesBox(line, area)) {
                    ASSERT_TRUE(has(lines, i)) << i;
                }
                if (StretchInBand(line, area.top(), area.bottom())) {
                    ASSERT_TRUE(has(band, i)) << i;
                }
            } else {
                const QRectF& box = boxes[i];
                if (Meets(box, area)) {
                    ASSERT_TRUE(has(texts, i)) << i;
                }
                if (std::min(box.bottom(), area.bottom()) - std::max(box.top(), area.top()) > 0) {
                    ASSERT_TRUE(has(band, i)) << i;
                }
            }
        }
    }
}

TEST(SegmentIndexTest, AnswersWithEveryLineAndTextThatMeetsAnAreaInTheSegmentsOrder)
{
    PlotSub plot = CrowdedPlot();
    std::mt19937 random(1744);
    ExpectEveryOneMet(plot, random);
    // A few more, met before the grid takes them in, and with the lines broken round a place.
    Scatter(plot, random, 10, 5);
    ExpectEveryOneMet(plot, random);
    // Many more, short and across many cells, still met before a build takes them in.
    Scatter(plot, random, 120, 60);
    ExpectEveryOneMet(plot, random);
    plot.InterruptLines(QRectF(-50, -50, 30, 30), plot.Layer());
    ExpectEveryOneMet(plot, random);
    // A hatch of many lines, all broken at once, then more broken here and there.
    for (int i = 0; i < 40; ++i)
        Line(plot, 60 + i * 0.5, -10, 60 + i * 0.5, 10);
    ExpectEveryOneMet(plot, random);
    plot.InterruptLines(QRectF(55, -2, 30, 4), plot.Layer());
    ExpectEveryOneMet(plot, random);
    std::uniform_real_distribution<double> at(-120, 120);
    for (int i = 0; i < 4; ++i) {
        Scatter(plot, random, 3, 1);
        plot.InterruptLines(QRectF(at(random), at(random), 20, 5), plot.Layer());
        ExpectEveryOneMet(plot, random);
    }
}

TEST(SegmentIndexTest, PlacesAreFreeAndClearAsAScanOfTheSegmentFindsThem)
{
    const PlotSub plot = CrowdedPlot();
    const PlotSegment& segment = plot.Segment(2);
    std::mt19937 random(200);
    int free = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const QRectF box = RandomArea(random);
        const double angle = trial % 2 ? 90 : 0;
        const double size = angle ? box.width() : box.height();
        const QRectF stored = box.translated(segment.ShiftX, segment.ShiftY);
        const bool scanFree = std::none_of(segment.Prims.begin(), segment.Prims.end(), [&](const PlotPrimitive& p) {
            return p.Kind == kPrimText &&
                   TextsRunTogether(stored, size, angle, TextBox(segment, p), p.Coords[0], p.Coords[1]);
        });
        const bool scanClear = std::none_of(segment.Prims.begin(), segment.Prims.end(), [&](const PlotPrimitive& p) {
            return p.Kind == kPrimLine &&
                   LineCrossesBox(QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]), StruckPart(stored));
        });
        ASSERT_EQ(TextPlaceFree(plot, box, angle), scanFree) << trial;
        ASSERT_EQ(LineCrossesText(plot, box), !scanClear) << trial;
        free += scanFree;
    }
    // Both answers were asked for.
    EXPECT_GT(free, 100);
    EXPECT_LT(free, 2900);
}

TEST(SegmentIndexTest, FollowsTheSegmentAsLinesAreAddedAndBrokenAndSegmentsChange)
{
    PlotSub plot = OneSegmentPlot();
    const QRectF value(QPointF(40, -1), QPointF(50, 1));
    EXPECT_FALSE(LineCrossesText(plot, value));
    Line(plot, 0, 0, 100, 0);
    EXPECT_TRUE(LineCrossesText(plot, value));
    plot.InterruptLines(value, plot.Layer());
    EXPECT_FALSE(LineCrossesText(plot, value));
    EXPECT_TRUE(LineCrossesText(plot, value.translated(-20, 0)));
    Line(plot, 45, -10, 45, 10);
    EXPECT_TRUE(LineCrossesText(plot, value));

    // Another part has its own lines; back in the first, its lines are as they were left.
    plot.GpAddSegment(2, true, 0, 0, 0, 0, true);
    EXPECT_FALSE(LineCrossesText(plot, value));
    plot.SetGpCurrentSegment(1);
    EXPECT_TRUE(LineCrossesText(plot, value));
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(1, true, 0, 0, 0, 0, true);
    EXPECT_FALSE(LineCrossesText(plot, value));

    // A copy tried out and the sheet it was made from each meet their own lines, drawn after the copy.
    PlotSub tried = plot;
    const QRectF below = value.translated(0, -20);
    Line(plot, 0, 0, 100, 0);
    Line(tried, 0, -20, 100, -20);
    EXPECT_TRUE(LineCrossesText(tried, below));
    EXPECT_FALSE(LineCrossesText(plot, below));
    EXPECT_TRUE(LineCrossesText(plot, value));
    EXPECT_FALSE(LineCrossesText(tried, value));
    tried.InterruptLines(below, tried.Layer());
    EXPECT_FALSE(LineCrossesText(tried, below));
    EXPECT_TRUE(LineCrossesText(plot, value));
}

TEST(SegmentIndexTest, ASheetTakenBackToAMarkIsTheSheetAsItStoodThere)
{
    using testing::DumpSheet;
    // What is drawn after the mark: a few primitives (the recent cells hold them), or more than the segment held
    // (its grids are built again over them).
    for (const int drawn : {60, 400}) {
        SCOPED_TRACE(drawn);
        PlotSub plot = CrowdedPlot();
        std::mt19937 random(drawn);
        ExpectEveryOneMet(plot, random);
        const PlotSub::Mark mark = plot.MarkNow();
        const QByteArray marked = DumpSheet(plot);
        const int pen = plot.PenNmb();
        plot.SetPenNmb(pen + 3);
        plot.SetLayer(plot.Layer() + 1);
        Scatter(plot, random, drawn, drawn / 2);
        ExpectEveryOneMet(plot, random);
        ASSERT_TRUE(plot.TakeBackTo(mark));
        EXPECT_EQ(DumpSheet(plot), marked);
        EXPECT_EQ(plot.PenNmb(), pen);
        ExpectEveryOneMet(plot, random);
        // Drawn on again, it is met again.
        Scatter(plot, random, 60, 30);
        ExpectEveryOneMet(plot, random);
    }

    // Lines broken round a place after the mark leave the sheet as it is.
    PlotSub plot = CrowdedPlot();
    const PlotSub::Mark mark = plot.MarkNow();
    Line(plot, -100, 30, 100, 30);
    plot.InterruptLines(QRectF(QPointF(-5, 29), QPointF(5, 31)), plot.Layer());
    const QByteArray broken = DumpSheet(plot);
    EXPECT_FALSE(plot.TakeBackTo(mark));
    EXPECT_EQ(DumpSheet(plot), broken);
}

// A part drawn again further out draws out the line reaching to it: the sheet reads as with the line drawn there
// whole, its index meeting the line where it now reaches, and a mark before the move no longer holds.
TEST(SegmentIndexTest, ALineDrawnOutIsTheLineDrawnThereWhole)
{
    using testing::DumpSheet;
    struct Drawn {
        PlotSub plot;
        std::size_t line;
    };
    const auto drawn = [](double end) {
        Drawn d{CrowdedPlot(), 0};
        d.line = d.plot.Segment(2).Prims.size();
        Line(d.plot, 10, 30, end, 30);
        std::mt19937 random(5);
        Scatter(d.plot, random, 60, 30);
        return d;
    };
    Drawn out = drawn(-60);
    std::mt19937 random(7);
    ExpectEveryOneMet(out.plot, random);
    const PlotSub::Mark mark = out.plot.MarkNow();
    ASSERT_TRUE(out.plot.MoveLineEnd(out.line, -110, 30));
    const Drawn whole = drawn(-110);
    EXPECT_EQ(DumpSheet(out.plot), DumpSheet(whole.plot));
    EXPECT_EQ(out.plot.Segment(2).MinX, whole.plot.Segment(2).MinX);
    ExpectEveryOneMet(out.plot, random);
    EXPECT_FALSE(out.plot.TakeBackTo(mark));

    // A text is no line to draw out.
    const std::vector<PlotPrimitive>& prims = out.plot.Segment(2).Prims;
    const auto text =
        std::find_if(prims.begin(), prims.end(), [](const PlotPrimitive& p) { return p.Kind == kPrimText; });
    ASSERT_NE(text, prims.end());
    const QByteArray before = DumpSheet(out.plot);
    EXPECT_FALSE(out.plot.MoveLineEnd(static_cast<std::size_t>(text - prims.begin()), -110, 30));
    EXPECT_EQ(DumpSheet(out.plot), before);
}

}  // namespace
}  // namespace drawing
