/*
 * Runs the figure-drawing calls on a recording canvas and checks the items they leave on the page.
 * A test opens the page with Begin, fixes the origin with BeginFigure, draws in millimetres and
 * reads lines, polygons, ellipses and texts back in twips. The calls share the state in w: the
 * figure's origin, last pen point and saved state, and the canvas's pen, brush and position. What
 * one call leaves there is where the next one starts, so many tests check the state after a call
 * as well as the items.
 */
#include "report/core/report_figures.h"

#include "report/core/rich_text.h"
#include "report_fixture.h"

#include <gtest/gtest.h>
#include <numbers>

namespace report {
namespace {

using testing::ReportFixture;

// Twips per millimetre, about 56.69: 10 mm is about 567 twips.
constexpr double kTw = 1440 / 25.4;

// Copies the items of one type from the last page, in the order they were drawn. A page must exist
// already, so Begin has to run first.
template <typename T>
std::vector<T> ItemsOf(const ReportFixture& f)
{
    std::vector<T> out;
    for (const auto& item : f.canvas.Document().pages.back().items) {
        if (const auto* t = std::get_if<T>(&item))
            out.push_back(*t);
    }
    return out;
}

// Begins the page before the figure, because mode 3 takes the origin from the margins of the page
// state.
struct FigureFixture : ReportFixture {
    FigureFixture()
    {
        Begin();
        BeginFigure(w, 10, 20, 3);  // origin 10 mm right of the left margin, 20 mm below the top margin
    }
    // Turns figure millimetres into page twips with the origin of the moment, so a later
    // BeginFigure changes what the same arguments give.
    QPointF Tw(double xMm, double yMm) const
    {
        return {(w.figure.FigureOriginX + xMm) * kTw, (w.figure.FigureOriginY + yMm) * kTw};
    }
};

void ExpectPoint(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6);
}

TEST(Figures, OriginFromTheAnchorModes)
{
    ReportFixture f;
    f.Begin();
    f.w.State().currentX = 2000;
    f.w.State().currentY = 5000;
    const struct {
        // Mode 1 takes x from the left margin, mode 2 takes y from the top margin, mode 3 takes
        // both, and mode 0 keeps the current position. For mode 3, x is 1191 / 56.69 + 5, about
        // 26.0 mm. The cases share one page, so BeginFigure must leave the current position alone
        // for mode 2 to still find x at 2000.
        int mode;
        double x, y;  // twips of the base
    } cases[] = {{0, 2000, 5000}, {1, 1191, 5000}, {2, 2000, 1361}, {3, 1191, 1361}};
    for (const auto& c : cases) {
        BeginFigure(f.w, 5, 7, c.mode);
        EXPECT_NEAR(f.w.figure.FigureOriginX, c.x / kTw + 5, 1e-9) << c.mode;
        EXPECT_NEAR(f.w.figure.FigureOriginY, c.y / kTw + 7, 1e-9) << c.mode;
    }
    // Between the margins lie 11906 - 1191 - 567 = 10148 twips, about 179 mm. A 100 mm figure
    // leaves 79 mm, and 0.4 of that is 31.6 mm. A 200 mm figure leaves nothing to share out, and
    // the last argument comes back.
    EXPECT_NEAR(FigureLeftOffset(f.w, 0, 100, 5), 0.4 * ((11906 - 1191 - 567) / kTw - 100), 1e-9);
    EXPECT_EQ(FigureLeftOffset(f.w, 0, 200, 5), 5);
}

TEST(Figures, EndFigureGivesBackStateAndPlacesTheText)
{
    FigureFixture f;
    // BeginFigure took this copy. The pen and position changed below must both be undone by
    // EndFigure when it gets kLastPen twice.
    const platform::CanvasState before = f.w.figure.FigureSavedState;
    SetPen(f.w, 5, 1, 4);
    f.w.State().currentX = 9999;
    EndFigure(f.w, kLastPen, kLastPen);
    EXPECT_EQ(f.w.State(), before);
    BeginFigure(f.w, 10, 20, 3);
    // The text goes to the left margin at 1191, not to the figure's origin 10 mm further right,
    // while y does count from that origin: about 24 + 20 + 45 = 89 mm down the page.
    EndFigure(f.w, 0, 45);
    EXPECT_EQ(f.w.State().currentX, 1191);
    EXPECT_NEAR(f.w.State().currentY, (f.w.figure.FigureOriginY + 45) * kTw, 1e-6);
}

TEST(Figures, PenPlotMovesAndDrawsAbsoluteAndRelative)
{
    FigureFixture f;
    // Mode 1 moves to a point and -2 draws by an offset, here from (10, 0) to (15, 5). Modes 3 and
    // 0 neither draw nor move the pen, so one line is left and the pen stays at (15, 5).
    PenPlot(f.w, 10, 0, 1);
    PenPlot(f.w, 5, 5, -2);
    PenPlot(f.w, 1, 1, 3);
    PenPlot(f.w, 1, 1, 0);
    const auto lines = ItemsOf<platform::LineItem>(f);
    ASSERT_EQ(lines.size(), 1u);
    ExpectPoint(lines[0].from, f.Tw(10, 0));
    ExpectPoint(lines[0].to, f.Tw(15, 5));
    EXPECT_EQ(f.w.figure.PenLastX, 15);
    EXPECT_EQ(f.w.figure.PenLastY, 5);
}

TEST(Figures, PenAndBrushSettings)
{
    FigureFixture f;
    platform::CanvasState& s = f.w.State();
    const struct {
        int style;
        platform::PenStyle pen;
    } styles[] = {
        {0, platform::PenStyle::Solid},   {1, platform::PenStyle::Dash},       {2, platform::PenStyle::Dash},
        {3, platform::PenStyle::DashDot}, {4, platform::PenStyle::DashDotDot}, {5, platform::PenStyle::Dot},
        {6, platform::PenStyle::Dot},     {7, platform::PenStyle::None},       {9, platform::PenStyle::Solid}};
    for (const auto& c : styles) {
        SetPen(f.w, 1, c.style, 4);
        EXPECT_EQ(s.pen.style, c.pen) << c.style;
    }
    // Width 1 is stored as 0, while 5 becomes 30, which is 6 twips a unit.
    EXPECT_EQ(s.pen.width, 0);
    // The -999 leaves the colour as the loop set it, so it is still the red of number 4.
    SetPen(f.w, 5, -999, -999);
    EXPECT_EQ(s.pen.width, 30);
    EXPECT_EQ(s.pen.color, qRgb(255, 0, 0));

    // The pen is switched off first, so the solid red outline found below must come from SetBrush
    // itself.
    SetPen(f.w, 1, 7, 0);
    SetBrush(f.w, -6, true, 4, 24);
    EXPECT_EQ(s.brush.style, platform::BrushStyle::Hatch);
    EXPECT_EQ(s.brush.hatch, platform::HatchStyle::DiagCross);
    EXPECT_EQ(s.brush.color, qRgb(224, 224, 208));
    EXPECT_EQ(s.pen.style, platform::PenStyle::Solid);
    EXPECT_EQ(s.pen.color, qRgb(255, 0, 0));
    // With -1 for the fill colour the brush takes the other colour number, 9, and false switches
    // the outline off.
    SetBrush(f.w, 1, false, 9, -1);
    EXPECT_EQ(s.brush.style, platform::BrushStyle::Solid);
    EXPECT_EQ(s.brush.color, qRgb(0, 0, 128));
    EXPECT_EQ(s.pen.style, platform::PenStyle::None);
    // Two colours of -1 keep the brush colour from the call before; only the style changes.
    SetBrush(f.w, 0, true, -1, -1);
    EXPECT_EQ(s.brush.style, platform::BrushStyle::Transparent);
    EXPECT_EQ(s.brush.color, qRgb(0, 0, 128));
}

TEST(Figures, PolylinesCumulativeAbsoluteAndFromTheLastPen)
{
    FigureFixture f;
    PenPlot(f.w, 3, 4, 1);
    // Mode 1 adds each pair to the point before it: from the pen at (3, 4) to (13, 4) and then
    // (13, 14). Mode 12 below reads its pairs as positions in the figure and closes the outline.
    DrawPolyline(f.w, {kLastPen, 10, 0}, {kLastPen, 0, 10}, 3, 1, 4);
    DrawPolyline(f.w, {0, 10, 10}, {0, 0, 10}, 3, 12, -1);
    const auto polys = ItemsOf<platform::PolygonItem>(f);
    ASSERT_EQ(polys.size(), 2u);
    ExpectPoint(polys[0].points[0], f.Tw(3, 4));
    ExpectPoint(polys[0].points[2], f.Tw(13, 14));
    EXPECT_FALSE(polys[0].closed);
    EXPECT_EQ(polys[0].pen.color, qRgb(255, 0, 0));
    EXPECT_EQ(f.w.State().pen.color, qRgb(0, 0, 0));  // the colour held for that call only
    EXPECT_TRUE(polys[1].closed);
    ExpectPoint(polys[1].points[2], f.Tw(10, 10));
    EXPECT_EQ(f.w.figure.PenLastX, 0);  // a polygon leaves the pen on its first point
}

TEST(Figures, ArrowsHeadsAndDots)
{
    // Heads are recorded as polygons and dots as ellipses, so the two counts show what was drawn
    // at the ends. At length 3, styles 0 and 7 draw two dots and no head.
    const struct {
        const char* name;
        double length;
        int style;
        int heads, dots;
    } cases[] = {
        {"both heads", 10, 0, 2, 0},
        {"head at 1", 10, 1, 1, 0},
        {"dots", 10, 3, 0, 2},
        {"head and dot", 10, 6, 1, 1},
        {"plain", 10, 8, 0, 0},
        {"short arrow gets dots", 3, 0, 0, 2},
        {"short head-dot gets dots", 3, 7, 0, 2},
    };
    for (const auto& c : cases) {
        FigureFixture f;
        DrawArrow(f.w, 0, 0, c.length, 0, c.style, 0);
        EXPECT_EQ(ItemsOf<platform::PolygonItem>(f).size(), static_cast<size_t>(c.heads)) << c.name;
        EXPECT_EQ(ItemsOf<platform::EllipseItem>(f).size(), static_cast<size_t>(c.dots)) << c.name;
        EXPECT_EQ(f.w.figure.PenLastX, c.length) << c.name;
    }
    FigureFixture f;
    DrawArrow(f.w, 0, 0, 0, 10, 12, 20);  // vertical, wide heads, pen 2 units
    const auto heads = ItemsOf<platform::PolygonItem>(f);
    ASSERT_EQ(heads.size(), 1u);
    // Point 1 is the tip, on the arrow's end. Points 0 and 2 are the corners of the base, 0.7 mm
    // apart with point 0 on the left. The shaft's 12 twips are 2 units of 6, and the head's pen is
    // twice that.
    ExpectPoint(heads[0].points[1], f.Tw(0, 10));
    EXPECT_NEAR(heads[0].points[0].x() - heads[0].points[2].x(), -0.7 * kTw, 1e-6);
    EXPECT_EQ(heads[0].pen.width, 24);
    EXPECT_EQ(ItemsOf<platform::LineItem>(f).at(0).pen.width, 12);
}

TEST(Figures, TextAnchorsAndTurnedText)
{
    // y grows downwards, so (-0.5, -1) centres the text above the point and (-1, 0) hangs it below
    // and to the left. The angle is in tenths of a degree: 900 is a quarter turn.
    const struct {
        int style;
        int angle;
        double size;
        double dx, dy;  // corner relative to the point, in multiples of width and height
    } cases[] = {
        {0, 0, 10, 0, -1},    {30, 0, 10, -0.5, -1},  {50, 0, 10, -0.5, -0.5}, {80, 0, 10, -1, 0},
        {110, 0, 8, 0, -0.5}, {111, 900, 8, -0.5, 0}, {130, 0, 8, -0.5, -1},   {140, 0, 8, -1, -1},
    };
    for (const auto& c : cases) {
        FigureFixture f;
        const platform::CanvasState before = f.w.State();
        DrawTextAt(f.w, 20, 30, QStringLiteral("Ｌ＝8.0"), c.style, false, -1);
        const auto texts = ItemsOf<platform::TextItem>(f);
        ASSERT_EQ(texts.size(), 1u) << c.style;
        const platform::TextItem& t = texts[0];
        EXPECT_EQ(t.angle, c.angle) << c.style;
        EXPECT_EQ(t.font.size, c.size) << c.style;
        const QPointF point = f.Tw(20, 30);
        const double h = t.height * 1.18;  // the height of the text at the report's line spacing
        const QPointF expected = point + QPointF(c.dx * t.width, c.dy * h);
        if (c.angle == 0) {
            EXPECT_NEAR(t.topLeft.x(), expected.x(), 1) << c.style;
            EXPECT_NEAR(t.topLeft.y(), expected.y(), 1) << c.style;
        } else {  // turned upwards: the middle of its left end is on the point
            EXPECT_NEAR(t.topLeft.x(), point.x() - h / 2, 1) << c.style;
            EXPECT_NEAR(t.topLeft.y(), point.y(), 1) << c.style;
        }
        // Font, colour and position are set for this text alone; the next call must find the state
        // unchanged.
        EXPECT_EQ(f.w.State(), before) << c.style;
    }
}

TEST(Figures, TextBackgroundCoversTheTextInWhite)
{
    FigureFixture f;
    DrawTextAt(f.w, 20, 30, QStringLiteral("10.5"), 0, true, 4);
    const auto boxes = ItemsOf<platform::PolygonItem>(f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].brush.color, qRgb(255, 255, 255));
    EXPECT_EQ(boxes[0].brush.style, platform::BrushStyle::Solid);
    EXPECT_EQ(ItemsOf<platform::TextItem>(f).at(0).color, qRgb(255, 0, 0));
    // The white box needs a brush of its own. If that stayed in the state, the next closed shape
    // would be filled white.
    EXPECT_EQ(f.w.State().pen.style, platform::PenStyle::Solid);
    EXPECT_EQ(f.w.State().brush.style, platform::BrushStyle::Transparent);
}

TEST(Figures, FigureTextNearTheBottomNeverStartsAPage)
{
    FigureFixture f;
    // The point lies about 24 + 20 + 260 = 304 mm down, past the foot of an A4 sheet (297 mm),
    // where running text would call for a new page.
    DrawTextAt(f.w, 0, 260, QStringLiteral("下端"), 0, false, -1);
    EXPECT_EQ(f.canvas.PageCount(), 1);
}

// At the widest margins a figure placed for narrower ones sets its values past the frame's right edge: a
// value prints whole on its line, its small raised decimals beside it, and the figure moves left with it
// to keep it inside the frame, its leader still ending where the value begins.
TEST(Figures, AValueNearTheFramesRightEdgePrintsWholeOnItsLine)
{
    const struct {
        const char* name;
        QString text;
        int style;
        QString printed;
    } cases[] = {
        {"level label", QStringLiteral("GL-10.000"), 10, QStringLiteral("GL-10.000")},
        {"spacing with small decimals", QStringLiteral("523.\\Z08\\_-7\\^093\\^-9%Z"), 10, QStringLiteral("523.3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.w.options.page.PRTopMgn = 30;
        f.w.options.page.PRBtmMgn = 20;
        f.w.options.page.PRLftMgn = 30;
        f.w.options.page.PRRgtMgn = 20;
        f.Begin();
        BeginFigure(f.w, 0, 20, 3);
        const double edge = f.canvas.PageWidth() - f.w.State().marginRight;
        // This x is 2 mm short of the frame's right edge, too little for either value, so the
        // figure has to move.
        const double x = edge / kTw - f.w.figure.FigureOriginX - 2;
        PenPlot(f.w, x - 10, 30, 1);
        // The leader stops 1 mm before the text point. The same 1 mm is expected at the end, which
        // holds only if the line moved as far as the text.
        PenPlot(f.w, x - 1, 30, 2);
        DrawTextAt(f.w, x, 30, c.text, c.style, false, -1);
        EndFigure(f.w, kLastPen, kLastPen);
        const auto texts = ItemsOf<platform::TextItem>(f);
        ASSERT_FALSE(texts.empty());
        QString printed;
        // A value may come out as several pieces. Joined they must give the printed text, each
        // within half a height of the first piece's line and inside the edge, with half a twip
        // allowed for rounding.
        for (const platform::TextItem& t : texts) {
            printed += t.text;
            EXPECT_GE(t.topLeft.x() + 0.5, texts[0].topLeft.x()) << t.text.toStdString();
            EXPECT_LT(std::abs(t.topLeft.y() - texts[0].topLeft.y()), texts[0].height / 2) << t.text.toStdString();
            EXPECT_LE(t.topLeft.x() + t.width, edge + 0.5) << t.text.toStdString();
        }
        EXPECT_EQ(printed, c.printed);
        const auto leaders = ItemsOf<platform::LineItem>(f);
        ASSERT_EQ(leaders.size(), 1u);
        EXPECT_NEAR(texts[0].topLeft.x() - leaders[0].to.x(), kTw, 1);
    }
}

TEST(Figures, CirclesArcsAndRotation)
{
    FigureFixture f;
    SetBrush(f.w, 0, true, 0, -1);
    // The brush is transparent, yet a circle this small comes out filled. The fill must not reach
    // the arc drawn next or stay in the state. The circle leaves the pen on its centre, which
    // kLastPen then hands to the arc.
    DrawCircle(f.w, 5, 5, 0.4);
    DrawArc(f.w, kLastPen, kLastPen, 10, 0, 90, false);
    const auto e = ItemsOf<platform::EllipseItem>(f);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].brush.style, platform::BrushStyle::Solid);
    EXPECT_EQ(e[0].spanDeg, 360);
    ExpectPoint(e[1].rect.center(), f.Tw(5, 5));
    EXPECT_NEAR(e[1].spanDeg, 90, 1e-9);
    EXPECT_EQ(e[1].brush.style, platform::BrushStyle::Transparent);
    EXPECT_EQ(f.w.State().brush.style, platform::BrushStyle::Transparent);

    const Matrix2 r90 = RotationMatrix(90);
    // Compared exactly: a cosine of 90 degrees computed in doubles is about 6e-17, so the matrix
    // has to hold a true 0 here.
    EXPECT_EQ(r90[0][0], 0);
    EXPECT_EQ(r90[0][1], -1);
    EXPECT_EQ(r90[1][0], 1);
    const Matrix2 m180 = RotationMatrix(-180);
    // A negative angle is more than a turn the other way: a plain half turn would give -1 here,
    // and for -30 the last element would be +0.866 instead of -0.866.
    EXPECT_EQ(m180[0][0], 1);  // mirrored
    const Matrix2 m30 = RotationMatrix(-30);
    EXPECT_NEAR(m30[1][1], -std::cos(std::numbers::pi / 6), 1e-12);
}

TEST(Figures, SymbolsGoldenDump)
{
    // All symbols go onto one page and are compared as a single dump, so a changed item, a changed
    // order or state carried from one symbol into the next shows up as a difference from the
    // stored text.
    FigureFixture f;
    DrawWaterLevelMark(f.w, 10, 10, 1);
    DrawLoadArrows(f.w, 20, 10, 4, 0);
    DrawLoadArrows(f.w, 20, 30, 0, 23);
    DrawStrutMark(f.w, 40, 10, 1, 0, 12, 3);
    DrawGroundHatch(f.w, 50, 10, 2, 1);
    DrawNumberAt(f.w, 60, 10, 12.345, QStringLiteral("0.00"), 30, false);
    testing::ExpectGolden(QStringLiteral("figure_symbols.txt"), f.Dump());
}

}  // namespace
}  // namespace report
