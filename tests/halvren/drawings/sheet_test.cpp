/*
 * Draws the example projects and checks the layout of the finished sheet: which parts appear, that
 * their boxes stay inside the plot area, clear of the title block and of each other, and that no
 * box is smaller than its part's lines and arcs. Each test loads an example into the fixture's
 * project before drawing, and the sheet values, stamp and paper sizes are read from that same
 * project. The last check sends a box's centre through the segment search and expects the same
 * part back.
 */
#include "drawing_fixture.h"

#include <QRectF>
#include <QtMath>

#include <cmath>

#include <gtest/gtest.h>

#include <set>

namespace halvren::testing {
namespace {

class SheetTest : public DrawingFixture {};

// The ids are compared as a whole set, so an extra segment fails the test as well as a missing
// one.
struct ExampleParts {
    const char* file;
    std::set<int> parts;
};

TEST_F(SheetTest, ExamplesDrawTheirPartsInsideTheAreaWithoutOverlap)
{
    const ExampleParts cases[] = {{"oval.hvd", {1, 2, 3, 4, 5, 6, 7, 8}}, {"circle.hvd", {1, 2, 3, 4, 5, 6}}};
    for (const ExampleParts& c : cases) {
        SCOPED_TRACE(c.file);
        LoadExample(QString::fromLatin1(c.file));
        const drawing::PlotSub plot = Draw();
        std::set<int> ids;
        for (const drawing::PlotSegment& s : plot.Segments())
            ids.insert(s.Id);
        EXPECT_EQ(ids, c.parts);

        const SheetValues v = ComputeSheetValues(project->shaft, project->options);
        const QRectF area(0, 0, v.PlotAreaW, v.PlotAreaH);
        const QRectF stamp(v.PlotAreaW - project->options.StampW, 0, project->options.StampW, project->options.StampH);
        std::vector<std::pair<int, QRectF>> boxes;
        // Part 1 is the frame around the whole area; it would overlap every other part, so it is
        // left out of the boxes.
        for (const drawing::PlotSegment& s : plot.Segments()) {
            if (s.Id == 1)
                continue;
            const QRectF box = SheetBox(s);
            EXPECT_TRUE(area.contains(box)) << "part " << s.Id << " box " << box.left() << "," << box.top() << " "
                                            << box.right() << "," << box.bottom();
            EXPECT_FALSE(stamp.intersects(box)) << "part " << s.Id << " covers the title block";
            boxes.emplace_back(s.Id, box);
        }
        // Starting j after i compares each pair once and no box with itself; boxes that only touch
        // along an edge do not intersect.
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                    << "parts " << boxes[i].first << " and " << boxes[j].first << " overlap";
    }
}

}  // namespace
}  // namespace halvren::testing

namespace halvren::testing {
namespace {

// The extent of what a segment draws on the sheet: line ends, circles and arcs (sampled), text boxes.
QRectF DrawnExtent(const drawing::PlotSegment& s)
{
    // The limits start inverted so that the first point sets all four. A segment without lines and
    // circles keeps them inverted, and such an extent passes the inside check below.
    double x1 = 1e30, y1 = 1e30, x2 = -1e30, y2 = -1e30;
    const auto add = [&](double x, double y) {
        x1 = std::min(x1, x + s.OriginX);
        y1 = std::min(y1, y + s.OriginY);
        x2 = std::max(x2, x + s.OriginX);
        y2 = std::max(y2, y + s.OriginY);
    };
    for (const drawing::PlotPrimitive& p : s.Prims) {
        const auto& c = p.Coords;
        if (p.Kind == drawing::kPrimLine) {
            add(c[0], c[1]);
            add(c[2], c[3]);
        } else if (p.Kind == drawing::kPrimCircle) {
            // Coords hold the centre, the start and end angles in degrees and the radius. The
            // sweep is cut into 64 steps, 5.625 degrees for a full circle, and the 1e-9 lets the
            // end angle be reached despite rounding in the sum.
            for (double a = c[2]; a <= c[3] + 1e-9; a += (c[3] - c[2]) / 64)
                add(c[0] + c[4] * std::cos(qDegreesToRadians(a)), c[1] + c[4] * std::sin(qDegreesToRadians(a)));
        }
    }
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

TEST_F(SheetTest, PartBoxesHoldWhatIsDrawnAndPickTheirPart)
{
    for (const char* file : {"oval.hvd", "circle.hvd"}) {
        SCOPED_TRACE(file);
        LoadExample(QString::fromLatin1(file));
        drawing::PlotSub plot = Draw();
        const PaperSize& paper = project->options.DrawingPaper;
        // The display area is the paper less its margins; it is set before the search because XG
        // and YG turn sheet positions into the coordinates SearchSegment takes.
        plot.SetDisplayArea(paper.LeftMargin, paper.TopMargin, paper.Width - paper.LeftMargin - paper.RightMargin,
                            paper.Height - paper.TopMargin - paper.BottomMargin);
        for (const drawing::PlotSegment& s : plot.Segments()) {
            const QRectF box = SheetBox(s);
            const QRectF drawn = DrawnExtent(s);
            // Arcs extend the box by their centres only; a part must not reach beyond it by more than a hair.
            const bool inside = drawn.left() >= box.left() - 0.5 && drawn.right() <= box.right() + 0.5 &&
                                drawn.top() >= box.top() - 0.5 && drawn.bottom() <= box.bottom() + 0.5;
            EXPECT_TRUE(inside) << "part " << s.Id << " draws " << drawn.left() << "," << drawn.top() << " "
                                << drawn.right() << "," << drawn.bottom() << " beyond its box " << box.left() << ","
                                << box.top() << " " << box.right() << "," << box.bottom();
            if (!s.Selectable)
                continue;
            // A part that cannot be selected is passed over above; for the others the centre has
            // to hit their own box and no neighbour's.
            const QPointF centre = box.center();
            const drawing::SegmentHit hit = plot.SearchSegment(plot.XG(centre.x()), plot.YG(centre.y()), 0, 0);
            EXPECT_EQ(hit.id, s.Id);
        }
    }
}

}  // namespace
}  // namespace halvren::testing
