/*
 * Draws line figures and labels between the lines of a report, taking millimetres from a figure
 * origin and turning them into page twips. BeginFigure saves the canvas state and fixes the
 * origin, the drawing calls follow, and EndFigure puts the state back. There is one saved state,
 * so figures can't be nested. The stroke functions share a last pen position in the writer's
 * figure state, from which relative moves start; the text functions don't set it.
 */
#include "report/core/report_figures.h"

#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "report/core/rich_text.h"

#include <cmath>
#include <numbers>

namespace report {
namespace {

bool IsLast(double v)
{
    return std::abs(v - kLastPen) < 0.0001;
}

QPointF PageTw(const ReportWriter& w, double x, double y)
{
    return {MmToTwips(w.figure.FigureOriginX + x), MmToTwips(w.figure.FigureOriginY + y)};
}

void LineMm(ReportWriter& w, double x1, double y1, double x2, double y2)
{
    const QPointF a = PageTw(w, x1, y1);
    const QPointF b = PageTw(w, x2, y2);
    w.Printer().DrawLine(a.x(), a.y(), b.x(), b.y());
}

// Below 2 units the width is 0, and from there each unit counts 6: 1 gives 0, 2 gives 12 and 3
// gives 18.
void SetPenWidthUnits(platform::CanvasState& s, double units)
{
    s.pen.width = units < 2 ? 0 : static_cast<int>(std::lround(units * 6));
}

}  // namespace

// Mode 1 starts from the left margin and the current line, 2 from the current x and the top
// margin, 3 from both margins, other values from the current position. The last pen position isn't
// reset, so a figure should begin with an absolute move.
void BeginFigure(ReportWriter& w, double x, double y, int anchorMode)
{
    const platform::CanvasState& s = w.State();
    w.figure.FigureSavedState = s;
    w.figure.start = w.Printer().MarkHere();
    const double baseX = anchorMode == 1 || anchorMode == 3 ? s.marginLeft : s.currentX;
    const double baseY = anchorMode == 2 || anchorMode == 3 ? s.marginTop : s.currentY;
    w.figure.FigureOriginX = baseX / platform::kTwipsPerMm + x;
    w.figure.FigureOriginY = baseY / platform::kTwipsPerMm + y;
}

void KeepFigureOnPage(ReportWriter& w, double topMm, double bottomMm)
{
    platform::CanvasState& s = w.State();
    if (s.currentY + MmToTwips(bottomMm) <= w.Printer().PageHeight() - s.marginBottom)
        return;
    BreakReportPage(w);
    // With topMm at −15 the position goes 15 mm below the top margin, so the part above it fits; a
    // positive topMm adds nothing.
    s.currentY = s.marginTop + MmToTwips(std::max(0.0, -topMm));
}

void EndFigure(ReportWriter& w, double x, double y)
{
    // A figure placed for narrower margins may set its labels past the frame's right edge: their texts print
    // whole, so the figure moves left to keep them inside.
    w.Printer().KeepInsideFrame(w.figure.start);
    platform::CanvasState& s = w.State();
    s = w.figure.FigureSavedState;
    // The restored state brings back the cursor from BeginFigure, and −999 for both arguments
    // keeps it there. Otherwise x counts from the left margin but y from the figure origin.
    if (IsLast(x) && IsLast(y))
        return;
    s.currentX = s.marginLeft + MmToTwips(x);
    s.currentY = MmToTwips(w.figure.FigureOriginY + y);
}

// Puts 0.4 of the spare width on the left, but at least the minimum: 170 mm between the margins
// and a 100 mm figure give 28.
double FigureLeftOffset(const ReportWriter& w, double xmin, double xmax, double minimum)
{
    const platform::CanvasState& s = w.State();
    const double free = (w.Printer().PageWidth() - s.marginLeft - s.marginRight) / platform::kTwipsPerMm;
    return std::max(0.4 * (free - (xmax - xmin)), minimum);
}

// Code 1 moves and 2 draws; a negative code makes x and y a step from the last pen position. With
// the pen at (10, 5), a call with (3, 0, -2) draws to (13, 5). Other codes neither draw nor move
// the pen.
void PenPlot(ReportWriter& w, double x, double y, int code)
{
    const int kind = std::abs(code);
    if (kind != 1 && kind != 2)
        return;
    FigureState& f = w.figure;
    const double nx = code > 0 ? x : f.PenLastX + x;
    const double ny = code > 0 ? y : f.PenLastY + y;
    if (kind == 2)
        LineMm(w, f.PenLastX, f.PenLastY, nx, ny);
    f.PenLastX = nx;
    f.PenLastY = ny;
}

void SetPen(ReportWriter& w, double width, int style, int colourIndex)
{
    platform::CanvasState& s = w.State();
    if (!IsLast(width))
        SetPenWidthUnits(s, width);
    if (style != -999) {
        using platform::PenStyle;
        switch (style) {
        case 1:
        case 2: s.pen.style = PenStyle::Dash; break;
        case 3: s.pen.style = PenStyle::DashDot; break;
        case 4: s.pen.style = PenStyle::DashDotDot; break;
        case 5:
        case 6: s.pen.style = PenStyle::Dot; break;
        case 7: s.pen.style = PenStyle::None; break;
        default: s.pen.style = PenStyle::Solid; break;
        }
    }
    if (colourIndex != -999)
        s.pen.color = ColorByIndex(w, colourIndex);
}

void SetBrush(ReportWriter& w, int fillCode, bool outline, int colourIndex, int fillColourIndex)
{
    using platform::BrushStyle;
    using platform::HatchStyle;
    platform::CanvasState& s = w.State();
    switch (fillCode) {
    case 0: s.brush.style = BrushStyle::Transparent; break;
    case -4: s.brush = {BrushStyle::Hatch, HatchStyle::Vertical, s.brush.color}; break;
    case -5: s.brush = {BrushStyle::Hatch, HatchStyle::Horizontal, s.brush.color}; break;
    case -6: s.brush = {BrushStyle::Hatch, HatchStyle::DiagCross, s.brush.color}; break;
    case -7: s.brush = {BrushStyle::Hatch, HatchStyle::FDiagonal, s.brush.color}; break;
    default: s.brush.style = BrushStyle::Solid; break;
    }
    const int fillIndex = fillColourIndex == -1 ? colourIndex : fillColourIndex;
    if (fillIndex != -1)
        s.brush.color = ColorByIndex(w, fillIndex);
    if (outline) {
        if (s.pen.style == platform::PenStyle::None)
            s.pen.style = platform::PenStyle::Solid;
        if (colourIndex != -1)
            s.pen.color = ColorByIndex(w, colourIndex);
    } else {
        s.pen.style = platform::PenStyle::None;
    }
}

// A units digit of 2 in mode closes the line; a tens digit of 1 makes the points absolute,
// otherwise each is a step from the one before. So 12 is a closed absolute outline and 2 a closed
// one given in steps.
void DrawPolyline(ReportWriter& w, const std::vector<double>& xs, const std::vector<double>& ys, int n, int mode,
                  int colourIndex)
{
    n = std::min<int>(n, static_cast<int>(std::min(xs.size(), ys.size())));
    if (n <= 0)
        return;
    FigureState& f = w.figure;
    const bool closed = mode % 10 == 2;
    const bool absolute = mode / 10 % 10 == 1;
    std::vector<QPointF> mm;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<size_t>(i);
        // A −999 in the first x takes both coordinates from the last pen position; the first y
        // isn't looked at.
        if (i == 0 && IsLast(xs[0])) {
            mm.emplace_back(f.PenLastX, f.PenLastY);
        } else if (absolute || i == 0) {
            mm.emplace_back(xs[k], ys[k]);
        } else {
            mm.emplace_back(mm.back().x() + xs[k], mm.back().y() + ys[k]);
        }
    }
    QPolygonF points;
    for (const QPointF& p : mm)
        points << PageTw(w, p.x(), p.y());
    platform::CanvasState& s = w.State();
    const QRgb pen = s.pen.color;
    if (colourIndex != -1)
        s.pen.color = ColorByIndex(w, colourIndex);
    if (closed)
        w.Printer().DrawPolygon(points);
    else
        w.Printer().DrawPolyline(points);
    s.pen.color = pen;
    const QPointF last = closed ? mm.front() : mm.back();
    f.PenLastX = last.x();
    f.PenLastY = last.y();
}

// A positive angle turns clockwise on the page, since y runs down: 90 takes (1, 0) to (0, 1). A
// negative angle gives a mirror image, with determinant −1, instead of a turn the other way.
Matrix2 RotationMatrix(double angle)
{
    const double t = std::abs(angle) * std::numbers::pi / 180;
    double s = std::sin(t);
    double c = std::cos(t);
    // Exact values at the right angles, since a computed sine or cosine misses 0 by rounding and
    // would tilt straight lines slightly.
    if (angle == 0 || angle == 360)
        s = 0, c = 1;
    else if (angle == 90)
        s = 1, c = 0;
    else if (angle == 180)
        s = 0, c = -1;
    else if (angle == 270)
        s = -1, c = 0;
    if (angle >= 0)
        return {{{c, -s}, {s, c}}};
    // The signs are reversed from the general case below: −180 takes (1, 2) to about (1, −2),
    // where that formula would give (−1, 2).
    if (std::abs(std::abs(c) - 1) < 0.000001)
        return {{{-c, s}, {s, c}}};
    return {{{c, -s}, {-s, -c}}};
}

// The digits in penCodes count from 0 even when the points start at firstIndex: 1 moves, 2 draws
// in the caller's pen style, 3 draws solid. Another character skips its point, and the path ends
// when either list runs out.
void DrawPath(ReportWriter& w, double x0, double y0, int n, const QString& penCodes, double angle,
              const std::vector<QPointF>& points, int firstIndex)
{
    const Matrix2 m = RotationMatrix(angle);
    platform::CanvasState& s = w.State();
    const platform::PenStyle callerStyle = s.pen.style;
    std::optional<QPointF> previous;
    for (int k = 0; k < n; ++k) {
        const auto index = static_cast<size_t>(firstIndex + k);
        if (index >= points.size() || k >= penCodes.size())
            break;
        const int code = penCodes.at(k).digitValue();
        if (code <= 0 || code > 3)
            continue;
        const QPointF p = points[index];
        const QPointF q(m[0][0] * p.x() + m[0][1] * p.y() + x0, m[1][0] * p.x() + m[1][1] * p.y() + y0);
        if (previous && *previous == q)
            continue;
        previous = q;
        s.pen.style = code == 3 ? platform::PenStyle::Solid : callerStyle;
        PenPlot(w, q.x(), q.y(), code == 1 ? 1 : 2);
    }
    s.pen.style = callerStyle;
}

void DrawCircle(ReportWriter& w, double x, double y, double r)
{
    platform::CanvasState& s = w.State();
    const platform::CanvasState saved = s;
    s.brush.style = platform::BrushStyle::Solid;
    s.pen.style = platform::PenStyle::Solid;
    const QPointF c = PageTw(w, x, y);
    w.Printer().DrawCircle(c.x(), c.y(), MmToTwips(r));
    const double cx = s.currentX, cy = s.currentY;
    s = saved;
    s.currentX = cx;
    s.currentY = cy;
    w.figure.PenLastX = x;
    w.figure.PenLastY = y;
}

// Either centre coordinate may be −999 on its own. With fill set, the caller's brush is used as it
// stands. The pen position ends at the centre, not on the arc.
void DrawArc(ReportWriter& w, double x, double y, double r, double startDeg, double endDeg, bool fill)
{
    FigureState& f = w.figure;
    if (IsLast(x))
        x = f.PenLastX;
    if (IsLast(y))
        y = f.PenLastY;
    platform::CanvasState& s = w.State();
    const platform::BrushStyle brush = s.brush.style;
    if (!fill)
        s.brush.style = platform::BrushStyle::Transparent;
    const QPointF c = PageTw(w, x, y);
    const double toRad = std::numbers::pi / 180;
    w.Printer().DrawCircle(c.x(), c.y(), MmToTwips(r), startDeg * toRad, endDeg * toRad);
    s.brush.style = brush;
    f.PenLastX = x;
    f.PenLastY = y;
}

void DrawArrow(ReportWriter& w, double x1, double y1, double x2, double y2, int style, int mode)
{
    FigureState& f = w.figure;
    // The units digit says which ends are steps from the last pen position: 1 both, 2 the first, 3
    // the second. Both use the position from before the arrow, as nothing has been drawn yet.
    const int relative = mode % 10;
    if (relative == 1 || relative == 2)
        x1 += f.PenLastX, y1 += f.PenLastY;
    if (relative == 1 || relative == 3)
        x2 += f.PenLastX, y2 += f.PenLastY;
    const int units = std::max(1, mode / 10 % 10 < 2 ? 1 : mode / 10 % 10);
    int g = style % 10;
    const double halfWidth = style / 10 % 10 == 1 ? 0.35 : 0.2;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    // A head takes 1.5 mm, so under 4 mm the styles that mark both ends with at least one head
    // change to two dots; a single head stays.
    if (length < 4 && (g == 0 || g == 6 || g == 7))
        g = 3;
    double angle;
    // A vertical arrow is handled apart to avoid dividing by 0, and one of no length counts as
    // pointing up. Elsewhere atan covers only the right half, so π is added when the arrow runs
    // left.
    if (dx == 0)
        angle = y2 <= y1 ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2;
    else
        angle = std::atan(dy / dx) + (dx < 0 ? std::numbers::pi : 0);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    auto along = [&](double u, double v) { return QPointF(x1 + u * c - v * s, y1 + u * s + v * c); };

    platform::CanvasState& st = w.State();
    const platform::PenSpec pen = st.pen;
    st.pen.style = platform::PenStyle::Solid;
    SetPenWidthUnits(st, units);
    PenPlot(w, x1, y1, 1);
    PenPlot(w, x2, y2, 2);
    SetPenWidthUnits(st, units + 2);
    auto head = [&](double tip, double back) {
        const QPointF a = along(back, halfWidth);
        const QPointF t = along(tip, 0);
        const QPointF b = along(back, -halfWidth);
        DrawPolyline(w, {a.x(), t.x(), b.x()}, {a.y(), t.y(), b.y()}, 3, 11, -1);
    };
    // The last digit of style: 0 heads at both ends, 1 or 2 one head at the first or second, 3
    // dots at both, 4 or 5 one dot, 6 head then dot, 7 dot then head; 8 and 9 leave a bare shaft.
    const bool headAt1 = g == 0 || g == 1 || g == 6;
    const bool headAt2 = g == 0 || g == 2 || g == 7;
    const bool dotAt1 = g == 3 || g == 4 || g == 7;
    const bool dotAt2 = g == 3 || g == 5 || g == 6;
    if (headAt1)
        head(0, 1.5);
    if (headAt2)
        head(length, length - 1.5);
    if (dotAt1)
        DrawCircle(w, x1, y1, 0.4);
    if (dotAt2)
        DrawCircle(w, x2, y2, 0.4);
    st.pen = pen;
    f.PenLastX = x2;
    f.PenLastY = y2;
}

namespace {

double TextAtSize(int style, double current)
{
    const int sizeDigit = style / 100 % 10;
    return sizeDigit == 0 ? 10 : sizeDigit == 1 ? 8 : current;
}

// 0 the anchor is the text's top, 1 its middle, 2 its bottom.
int TextAtVertical(int style)
{
    const int anchor = style / 10 % 10;
    return anchor == 2 || anchor == 6 || anchor == 8 ? 0 : anchor == 1 || anchor == 5 || anchor == 7 ? 1 : 2;
}

}  // namespace

// Shares its size and anchor rules with DrawTextAt. The angle is ignored: width runs along the
// text and height across it, even for turned text.
TextAtExtent MeasureTextAt(ReportWriter& w, const QString& text, int style)
{
    platform::CanvasState& s = w.State();
    const double size = s.font.size;
    s.font.size = TextAtSize(style, size);
    const double h = w.Printer().TextHeight(text) / platform::kTwipsPerMm;
    const double width = MeasureRichText(w, text, 1) / platform::kTwipsPerMm;
    s.font.size = size;
    return {h, width, TextAtVertical(style) * h / 2};
}

// Style is read by digits: the units turn the text (1 by 90 degrees, 2 by 45), the tens choose the
// anchor, the hundreds the size. So 930 is level, anchored at the middle of its bottom edge, in
// the current font size.
void DrawTextAt(ReportWriter& w, double x, double y, const QString& text, int style, bool background, int colourIndex)
{
    platform::ReportCanvas& p = w.Printer();
    platform::CanvasState& s = w.State();
    const platform::CanvasState saved = s;
    const int angleDigit = style % 10;
    const int anchor = style / 10 % 10;
    const int angle = angleDigit == 1 ? 900 : angleDigit == 2 ? 450 : 0;
    s.textAlign = platform::TextAlign::LeftTop;
    s.font.size = TextAtSize(style, s.font.size);
    if (colourIndex != -1)
        s.textColor = ColorByIndex(w, colourIndex);
    s.textAngle = angle;

    const double h = p.TextHeight(text) / platform::kTwipsPerMm;
    const double width = MeasureRichText(w, text, 1) / platform::kTwipsPerMm;
    const double theta = (360.0 - angle / 10.0) * std::numbers::pi / 180;
    const double S = std::sin(theta);
    const double C = std::cos(theta);
    const int vertical = TextAtVertical(style);
    const int horizontal = anchor <= 2 ? 0 : anchor == 3 || anchor == 5 || anchor == 6 ? 1 : 2;
    const double pv = vertical * h / 2;
    const double q = horizontal * width / 2;
    // pv is the distance from the text's top to the anchor and q the distance along it, both
    // turned with the text. Level text gets its corner at (x − q, y − pv), text at 90 degrees at
    // (x − pv, y + q).
    const double cornerX = w.figure.FigureOriginX + x + pv * S - q * C;
    const double cornerY = w.figure.FigureOriginY + y - pv * C - q * S;

    if (background) {
        const platform::PenSpec pen = s.pen;
        const platform::BrushSpec brush = s.brush;
        const double a = angle / 10.0 * std::numbers::pi / 180;
        const QPointF alongDir(std::cos(a), -std::sin(a));
        const QPointF downDir(std::sin(a), std::cos(a));
        // The white box turns with the text and reaches from 0.1 mm below its top to 0.8 h + 0.3,
        // which is 3.5 mm for a height of 4.
        const QPointF p0 = QPointF(cornerX, cornerY) + downDir * 0.1;
        const QPointF p1 = p0 + downDir * (0.8 * h + 0.2);
        const QPointF p2 = p1 + alongDir * (width + 0.1);
        const QPointF p3 = p2 - downDir * (0.8 * h + 0.2);
        s.brush = {platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, qRgb(255, 255, 255)};
        s.pen = {platform::PenStyle::Solid, 0, qRgb(255, 255, 255)};
        QPolygonF box;
        for (const QPointF& mm : {p0, p1, p2, p3})
            box << QPointF(MmToTwips(mm.x()), MmToTwips(mm.y()));
        p.DrawPolygon(box);
        s.pen = pen;
        s.brush = brush;
    }
    s.currentX = MmToTwips(cornerX);
    s.currentY = MmToTwips(cornerY);
    // Without this, a label near the edge of the page could cause a break in the middle of the
    // figure.
    p.SetAutoBreak(false);
    PrintRichText(w, text, 0, 111);
    p.SetAutoBreak(true);
    s.currentX = saved.currentX;
    s.currentY = saved.currentY;
    s.textAngle = saved.textAngle;
    s.font.size = saved.font.size;
    s.textColor = saved.textColor;
    s.textAlign = saved.textAlign;
}

void DrawNumberAt(ReportWriter& w, double x, double y, double value, const QString& format, int style, bool background)
{
    DrawTextAt(w, x, y, platform::Format(value, format).trimmed(), style, background, -1);
}

// The three relative strokes add up to 0 and so close the triangle at its tip (x, y). Below it
// come three lines, c apart, each shorter than the last.
void DrawWaterLevelMark(ReportWriter& w, double x, double y, double c)
{
    PenPlot(w, x, y, 1);
    PenPlot(w, -1.5 * c, -2 * c, -2);
    PenPlot(w, 3 * c, 0, -2);
    PenPlot(w, -1.5 * c, 2 * c, -2);
    const double halves[3] = {2.2, 1.4, 0.6};
    for (int i = 0; i < 3; ++i) {
        PenPlot(w, x - halves[i] * c, y + (i + 1) * c, 1);
        PenPlot(w, x + halves[i] * c, y + (i + 1) * c, 2);
    }
}

// A positive count prints that many arrows as one text at their natural spacing and ignores x2.
// Otherwise they are spread evenly up to x2, and x1 must be the left end, as the span drops its
// sign.
void DrawLoadArrows(ReportWriter& w, double x1, double y, int count, double x2)
{
    platform::CanvasState& s = w.State();
    const platform::PenSpec pen = s.pen;
    const double size = s.font.size;
    s.font.size = 5.6692915;
    const QString arrow = QStringLiteral("↓");
    double span;
    if (count > 0) {
        const double aw = w.Printer().TextWidth(arrow) / platform::kTwipsPerMm;
        DrawTextAt(w, x1 - aw / 2, y, arrow.repeated(count), 900, false, 13);
        span = aw * (count - 1) + 1;
    } else {
        span = std::abs(x2 - x1);
        // A span of 5.3 mm gives 5 gaps of 1.06 mm and so 6 arrows; keeping at least one gap
        // avoids dividing by 0.
        const int gaps = std::max(1, static_cast<int>(platform::Round(span)));
        for (int i = 1; i <= gaps + 1; ++i)
            DrawTextAt(w, x1 + (i - 1) * span / gaps, y, arrow, 930, false, 13);
    }
    SetPen(w, 1, 0, 13);
    PenPlot(w, x1, y - 2, 1);
    PenPlot(w, x1 + span, y - 2, 2);
    s.pen = pen;
    s.font.size = size;
}

// An arrow outline with its tip at (x, y): a head 3 c long and wide, then a tail b c long and c
// thick. The corners are steps, so each is turned on its own, and DrawPolyline with mode 2 adds
// them up.
void DrawStrutMark(ReportWriter& w, double x, double y, double c, double angle, int colourIndex, double b)
{
    const double offsets[6][2] = {{-3, -1.5}, {0, 1}, {-b, 0}, {0, 1}, {b, 0}, {0, 1}};
    const double t = angle * std::numbers::pi / 180;
    std::vector<double> xs{x};
    std::vector<double> ys{y};
    for (const auto& o : offsets) {
        xs.push_back((o[0] * std::cos(t) - o[1] * std::sin(t)) * c);
        ys.push_back((o[0] * std::sin(t) + o[1] * std::cos(t)) * c);
    }
    DrawPolyline(w, xs, ys, 7, 2, colourIndex);
}

// Each repeat shifts the six strokes by 5 d. A stroke adds two points and the codes 1 and 2, move
// and draw, so both lists stay equally long: 3 repeats give 36 of each.
void DrawGroundHatch(ReportWriter& w, double x0, double y0, int count, double d)
{
    static const double strokes[6][4] = {
        {1.7, 0, 0, 3},    {2.7, 0, 1, 3}, {3.7, 0, 2, 3}, {2.75, 1.7, 5, 3}, {3.25, 0.835, 5.5, 2.134},
        {3.7, 0, 6, 1.268}};
    std::vector<QPointF> points;
    QString codes;
    for (int k = 0; k < count; ++k) {
        for (const auto& st : strokes) {
            points.emplace_back((st[0] + 5 * k) * d, st[1] * d);
            points.emplace_back((st[2] + 5 * k) * d, st[3] * d);
            codes += QStringLiteral("12");
        }
    }
    DrawPath(w, x0, y0, static_cast<int>(points.size()), codes, 0, points, 0);
}

}  // namespace report
