/*
 * Checks how a zoomed and scrolled page maps to window units and pixels and back, and how moved
 * parts snap to a grid or keep to one axis. The mapping tests share an A3 page on a fixed view and
 * change its zoom and scroll, either directly or through the zoom methods, then compare where page
 * points land. Window points hold only for the zoom and scroll they were taken at, so reference
 * points are worked out before the mapping changes. The move tests are plain arithmetic and need
 * no view.
 */
#include "drawing/core/part_moves.h"
#include "drawing/core/view_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace drawing {
namespace {

// A3 landscape in page units on a view of 1000 x 600 pixels.
ViewMapping A3View(double zoom, QPointF scroll)
{
    // A page unit is a twentieth of a millimetre, so the sheet is 8400 by 5940 units.
    ViewMapping m;
    m.page = QSizeF(420 * 20, 297 * 20);
    m.view = QSizeF(1000 * kWindowUnitsPerPixel, 600 * kWindowUnitsPerPixel);
    m.zoom = zoom;
    m.scroll = scroll;
    // Clamping needs page, view and zoom in place, so it comes last. The scroll a test works with
    // may therefore differ from the one it asked for.
    m.ClampScroll();
    return m;
}

TEST(ViewMapping, RoundTripsPageWindowPixelAtSeveralZooms)
{
    struct Case {
        double zoom;
        QPointF scroll;
    };
    const std::vector<Case> cases = {
        {10, {}},           {29.5, {}}, {100, {}}, {100, {1234, 567}}, {130, {9000, 4000}}, {600, {80000, 50000}},
        {2200, {1e6, 4e5}},
    };
    const std::vector<QPointF> pages = {{0, 0}, {400, 5540}, {8400, 5940}, {1234.5, 987.25}};
    for (const Case& c : cases) {
        const ViewMapping m = A3View(c.zoom, c.scroll);
        for (const QPointF& p : pages) {
            SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom << " page " << p.x() << "," << p.y());
            const QPointF w = m.PageToWindow(p);
            const QPointF px = ViewMapping::WindowToPixel(w);
            EXPECT_NEAR(px.x() * kWindowUnitsPerPixel, w.x(), 1e-9);
            EXPECT_NEAR(m.WindowToPage(w).x(), p.x(), 1e-6);
            EXPECT_NEAR(m.WindowToPage(w).y(), p.y(), 1e-6);
            EXPECT_NEAR(m.PixelToPage(px).x(), p.x(), 1e-6);
            EXPECT_NEAR(m.PixelToPage(px).y(), p.y(), 1e-6);
            // The direct way from page to pixel has to agree with the way through window units.
            EXPECT_NEAR(m.PageToPixel(p).x(), px.x(), 1e-9);
        }
    }
}

TEST(ViewMapping, HundredPercentIsThePaperSizeAndSmallPagesAreCentred)
{
    ViewMapping m = A3View(100, {});
    // 420 mm at 96 dpi.
    EXPECT_NEAR(ViewMapping::WindowToPixel(QPointF(m.ZoomedPage().width(), 0)).x(), 420 / 25.4 * 96, 1e-9);
    // At 100 percent the page is about 1587 by 1122 pixels, larger than the view both ways, so
    // nothing is left over to centre.
    EXPECT_EQ(m.Offset(), QPointF(0, 0));
    // The height limits: 600 of 1122 pixels is a zoom of about 53. The page is then about 848
    // pixels wide, which leaves some 76 on each side.
    m.zoom = m.WholePageZoom();
    const QPointF topLeft = ViewMapping::WindowToPixel(m.PageToWindow({0, 0}));
    const QPointF bottomRight = ViewMapping::WindowToPixel(m.PageToWindow({8400, 5940}));
    // The page height fills the view; it is centred across.
    EXPECT_NEAR(topLeft.y(), 0, 1e-9);
    EXPECT_NEAR(bottomRight.y(), 600, 1e-9);
    EXPECT_NEAR(topLeft.x(), 1000 - bottomRight.x(), 1e-9);
    m.zoom = m.PageWidthZoom();
    EXPECT_NEAR(ViewMapping::WindowToPixel(m.PageToWindow({8400, 0})).x(), 1000, 1e-9);
}

TEST(ViewMapping, ZoomStepsOutAndIn)
{
    std::vector<double> out;
    // Each result is the start of the next step. The seventh step repeats 10, the lowest zoom that
    // stepping out reaches.
    for (double z = 100; out.size() < 7;)
        out.push_back(z = ZoomStepOut(z));
    EXPECT_EQ(out, (std::vector<double>{80, 60, 40, 30, 20, 10, 10}));
    std::vector<double> in;
    for (double z = 100; in.size() < 3;)
        in.push_back(z = ZoomStepIn(z));
    EXPECT_EQ(in, (std::vector<double>{130, 170, 220}));
    // From a fitted zoom the steps land on tens.
    EXPECT_EQ(ZoomStepOut(29.4), 20);
    EXPECT_EQ(ZoomStepIn(29.4), 40);
}

TEST(ViewMapping, ZoomKeepsTheViewCentreAndStaysInsideThePage)
{
    ViewMapping m = A3View(100, {3000, 2000});
    const QPointF centre(m.view.width() / 2, m.view.height() / 2);
    const QPointF before = m.WindowToPage(centre);
    m.ZoomAround(130, centre);
    // The tolerance is one page unit, 0.05 mm on paper.
    EXPECT_NEAR(m.WindowToPage(centre).x(), before.x(), 1.0);
    EXPECT_NEAR(m.WindowToPage(centre).y(), before.y(), 1.0);
    // Zooming out near the top left corner never scrolls before the page.
    m = A3View(100, {100, 100});
    // At zoom 10 the page is about 159 by 112 pixels and fits inside the view, so no scroll can
    // remain whatever point is held.
    m.ZoomAround(10, QPointF());
    EXPECT_EQ(m.scroll, QPointF(0, 0));
}

TEST(ViewMapping, ZoomRectangleFillsTheViewAndAPointRectangleStaysFinite)
{
    ViewMapping m = A3View(30, {});
    const QPointF a = m.PageToWindow({2000, 1000});
    const QPointF b = m.PageToWindow({4000, 2000});
    // Taken before zooming, because a and b mean other page points afterwards.
    const QPointF centre = m.WindowToPage((a + b) / 2);
    // The corners go in far one first, so the rectangle must work in either order of dragging.
    m.ZoomToWindowRect(b, a);
    // The box is 2000 x 1000 page units: the width limits on a 1000 x 600 view.
    EXPECT_NEAR(m.PageToPixel({4000, 0}).x() - m.PageToPixel({2000, 0}).x(), 1000, 1.0);
    const QPointF middle = m.WindowToPage(QPointF(m.view.width() / 2, m.view.height() / 2));
    EXPECT_NEAR(middle.x(), centre.x(), 1.0);
    EXPECT_NEAR(middle.y(), centre.y(), 1.0);
    // A rectangle without width or height would ask for an endless zoom; the limit takes its
    // place.
    m.ZoomToWindowRect(a, a);
    EXPECT_EQ(m.zoom, kMaxZoom);
    EXPECT_GE(m.scroll.x(), 0);
}

TEST(PartMoves, GridSnapPutsTheReferencePointOnTheGridHalvesToEven)
{
    struct Case {
        double origin, shift, step, expected;
    };
    const std::vector<Case> cases = {
        {51.2, 37, 10, 53},       // reference point 88.2 goes to 90
        {55.0, 0, 10, 60},        // 5.5 rounds to 6
        {45.0, 0, 10, 40},        // 4.5 rounds to 4
        {-17.5, 2.5, 10, -22.5},  // -1.5 rounds to -2
        {12.0, 0, 0, 12.0},       // no step: no snap
    };
    // The shift is added to find the reference point and taken off again after rounding: 88.2 goes
    // to 90 and 90 - 37 gives 53; -15 goes to -20 and -20 - 2.5 gives -22.5.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(SnapOrigin(c.origin, c.shift, c.step), c.expected) << c.origin << " " << c.shift;
}

TEST(PartMoves, ShiftHoldsAMoveToOneAxis)
{
    EXPECT_EQ(ConstrainOffset({30, 10}), QPointF(30, 0));
    EXPECT_EQ(ConstrainOffset({-5, 40}), QPointF(0, 40));
    EXPECT_EQ(ConstrainOffset({20, -20}), QPointF(0, -20));  // a tie drops dx
    // The first point is the anchor. The move is 60 across and 20 up, so x is kept and y falls
    // back to the anchor's 100.
    EXPECT_EQ(ConstrainToAxis({100, 100}, {160, 120}), QPointF(160, 100));
    EXPECT_EQ(ConstrainToAxis({100, 100}, {110, 40}), QPointF(100, 40));
    EXPECT_EQ(ConstrainToAxis({100, 100}, {130, 130}), QPointF(100, 130));
}

}  // namespace
}  // namespace drawing
