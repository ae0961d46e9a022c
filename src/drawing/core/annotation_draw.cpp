/*
 * Draws the annotation parts of a drawing on a PlotSub: text, dimension and leader lines, cut
 * marks, hatches, steel sections and the sheet frame. Shapes that can be turned are first laid out
 * flat around (0, 0) as a point list with one pen digit per point, then go through Stroke, which
 * turns and plots them; the rest are drawn straight in drawing coordinates. Here y grows upwards.
 * Pen number and line style are shared state of the plot: the symbol functions that change them
 * put the old value back, while DrawFrame leaves its own pen set.
 */
#include "drawing/core/annotation_draw.h"

#include "drawing/core/text_placement.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

double Rad(double degrees)
{
    return qDegreesToRadians(degrees);
}

// Strokes a point list turned by the angle about (x, y); the list comes back turned.
void Stroke(PlotSub& plot, double x, double y, const QString& digits, double angle, PointList& points)
{
    // Digit 1 moves to a point and 2 draws to it. The points come back as turned offsets from (x,
    // y), so a caller that goes on using them must add x and y, and must pass a fresh list for the
    // next copy.
    plot.MatrixPlot(x, y, static_cast<int>(points.size()), digits, angle, points);
}

// A point on a grid of 30 units. A negative u means that the pen moves there without drawing, and
// its size gives the position: {-15, 25} starts a new stroke at 15, 25. The first point of a table
// must therefore be negative, and no stroke can start at u = 0.
struct UnitPoint {
    double u;
    double v;
};

const UnitPoint kCrushedStone[] = {{-2, 2},  {8, 0},   {11, 3},  {14, 0},  {19, 1},  {19.5, 5}, {18, 7}, {11, 3},
                                   {16, 7},  {16, 18}, {22, 20}, {18, 17}, {16, 10}, {23, 0},   {28, 4}, {30, 16},
                                   {22, 20}, {30, 24}, {27, 30}, {12, 30}, {8, 27},  {6, 30},   {0, 26}, {0, 26},
                                   {0, 22},  {2, 16},  {10, 21}, {8, 27},  {16, 18}, {8, 20},   {0, 11}, {2, 2}};
const UnitPoint kCobblestone[] = {
    {-3, 1},   {5, 0},   {10, 0},  {12, 1},  {14, 3},  {15, 5},  {16, 3},  {18, 1},  {10, 0},  {25, 0},  {27, 1},
    {29, 3},   {30, 5},  {30, 25}, {29, 26}, {27, 28}, {25, 30}, {20, 30}, {18, 29}, {16, 27}, {15, 25}, {15, 5},
    {-15, 25}, {14, 27}, {12, 29}, {10, 30}, {5, 30},  {3, 29},  {1, 27},  {0, 25},  {0, 5},   {1, 3},   {3, 1}};

}  // namespace

// Text drawn by the other functions here passes through this one, which gives it the common font.
void WriteText(PlotSub& plot, double x, double y, const QString& text, double size, double angle, double pitch,
               int alignment)
{
    plot.GPMoji(x, y, text, size, angle, pitch, alignment, kAnnotationFont, false, false);
}

void DrawStroke(PlotSub& plot, double x1, double y1, double x2, double y2)
{
    plot.GpClipLine(x1, y1, 1);
    plot.GpClipLine(x2, y2, 2);
}

void DrawDimensionLine(PlotSub& plot, double x1, double y1, double x2, double y2, int mode)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The tiny addend avoids a division by zero for a vertical line. The arctangent covers just
    // -90 to 90 degrees, so the signs pick the quadrant: (3, -3) gives -45 + 360 = 315, and (-3,
    // 3) gives -45 + 180 = 135.
    double angle = qRadiansToDegrees(std::atan(dy / (dx + 1e-20)));
    if (dx < 0)
        angle += 180;
    else if (dy < 0)
        angle += 360;
    // The barbs start out folded onto the end points. Mode 1 leaves the first arrowhead folded and
    // mode 2 the second, so the pen digits fit all modes; other modes open both.
    PointList p = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {length, 0}, {length, 0}, {length, 0}, {length, 0}};
    if (mode != 1) {
        p[0] = {2.5, 0.325};
        p[2] = {2.5, -0.325};
    }
    if (mode != 2) {
        p[5] = {length - 2.5, -0.325};
        p[7] = {length - 2.5, 0.325};
    }
    Stroke(plot, x1, y1, QStringLiteral("12212122"), angle, p);
}

void DrawRectSymbol(PlotSub& plot, double x, double y, double width, double height, int code, double angle)
{
    // The code is read digit by digit. The units place y at the top (0), the middle (1) or the
    // bottom (2) of the rectangle; the tens leave out the left side (1), the right side (2) or
    // both (3); a hundreds digit of 1 adds the diagonals. 112 stands on y, lacks its left side and
    // is crossed.
    const int vertical = code % 10;
    const int sides = (code / 10) % 10;
    const double t = vertical == 1 ? height / 2 : vertical == 2 ? height : 0.0;
    PointList p = {{0, t}, {width, t}, {width, t - height}, {0, t - height}, {0, t}};
    static const char* const kDigits[] = {"12222", "12221", "12122", "12121"};
    Stroke(plot, x, y, QLatin1String(kDigits[sides <= 3 ? sides : 0]), angle, p);
    if ((code / 100) % 10 == 1) {
        const int pen = plot.PenNmb();
        plot.SetPenNmb(1);
        // These corners were turned by Stroke, so the diagonals follow the rectangle at any angle.
        DrawStroke(plot, x + p[0].x, y + p[0].y, x + p[2].x, y + p[2].y);
        DrawStroke(plot, x + p[1].x, y + p[1].y, x + p[3].x, y + p[3].y);
        plot.SetPenNmb(pen);
    }
}

// Draws an arrow with its tip at (x, y). A positive rise gives a sloping line with a level run at
// its end; otherwise the line has length |rise| and its end is shifted by run. Returns the
// distance to the bend plus 1, before turning, or 0 for the second form.
double DrawLeaderLine(PlotSub& plot, double x, double y, double rise, double run, double turn, double slope)
{
    PointList p(6);
    double width = 0;
    if (rise > 0.0001) {
        // The slope must not be 0, as its tangent is the divisor. A rise of 10 at 45 degrees puts
        // the bend at (10, 10) and returns 11.
        const double along = rise / std::tan(Rad(slope));
        p[0] = {2.5 * std::cos(Rad(slope + 7.5)), 2.5 * std::sin(Rad(slope + 7.5))};
        p[2] = {2.5 * std::cos(Rad(slope - 7.5)), 2.5 * std::sin(Rad(slope - 7.5))};
        p[4] = {along, rise};
        p[5] = {along + run, rise};
        width = along + 1;
    } else {
        p[0] = {3, 0.32};
        p[2] = {3, -0.32};
        p[4] = p[5] = {std::fabs(rise), run};
    }
    Stroke(plot, x, y, QStringLiteral("12122222"), turn, p);
    return width;
}

void DrawLabelText(PlotSub& plot, double x, double y, const QString& text, double angle, double size, int alignment)
{
    // The text is copied because replace works in place. The pitch grows with the size, which
    // keeps the letter spacing in proportion.
    WriteText(plot, x, y, QString(text).replace(QLatin1Char('*'), QChar(0x00D7)), size, angle, kLabelTextPitch * size,
              alignment);
}

void DrawSectionCutMark(PlotSub& plot, double x, double y, double angle, const QString& letter, double letterSize,
                        bool clearOfLines)
{
    const int pen = plot.PenNmb();
    plot.SetPenNmb(5);
    // The last point has digit 0 and is no part of the line: it is turned along with the others to
    // give the place of the letter, 1 unit beyond the end of the leg at (14, 10).
    PointList p = {{0, 0}, {2, 0}, {4, 0}, {14, 0}, {14, 10}, {13, 7}, {15, 4}, {14, 11}};
    Stroke(plot, x, y, QStringLiteral("12122220"), angle, p);
    QPointF at(x + p[7].x, y + p[7].y);
    // Without its sign, the angle gives the letters of marks at 90 and -90 degrees the same
    // reading direction.
    const double textAngle = std::fabs(angle);
    if (clearOfLines && LineCrossesText(plot, TextBox(plot, at.x(), at.y(), letter, letterSize, textAngle, 0, 1))) {
        // Beside the leg, level with the arrow, on the side away from the cut line.
        const TransformMatrix tm = PlotSub::MatrixSet(angle);
        // The distance grows with the letter: size 5 gives 15 + 3.5 = 18.5. The point was not in
        // the list given to Stroke, so it is turned here by hand.
        const double u = 15 + 0.7 * letterSize;
        const double v = 3;
        at = QPointF(x + tm[0][0] * u + tm[0][1] * v, y + tm[1][0] * u + tm[1][1] * v);
    }
    WriteText(plot, at.x(), at.y(), letter, letterSize, textAngle, 0, 1);
    plot.SetPenNmb(pen);
}

void DrawTriangleMark(PlotSub& plot, double x, double y, double height)
{
    plot.GpClipLine(x, y, 1);
    // The base is as wide as the height. The height keeps its sign in y alone, so -3 puts a base 3
    // wide below the tip instead of above it.
    plot.GpClipLine(x - std::fabs(height) / 2, y + height, 2);
    plot.GpClipLine(x + std::fabs(height) / 2, y + height, 2);
    plot.GpClipLine(x, y, 2);
}

void DrawDoubleSlash(PlotSub& plot, double x, double y, double size)
{
    for (int k = 0; k <= 1; ++k)
        DrawStroke(plot, x + 1.7 * size / 3 + k, y, x + k, y - size);
}

void DrawDashedLine(PlotSub& plot, double x1, double y1, double x2, double y2)
{
    const int style = plot.PenStyle();
    plot.SetPenStyle(kStyleDashed);
    DrawStroke(plot, x1, y1, x2, y2);
    plot.SetPenStyle(style);
}

void DrawHatchPattern(PlotSub& plot, double x, double y, double size, int kind)
{
    auto draw = [&](const auto& points) {
        // A size of 30 is one to one. With size 15 the point {-15, 25} lands 7.5 to the right of
        // and 12.5 below the given corner, which is the upper left one.
        for (const UnitPoint& p : points)
            plot.GpClipLine(x + std::fabs(p.u) * size / 30, y - p.v * size / 30, p.u < 0 ? 1 : 2);
    };
    if (kind == 1)
        draw(kCrushedStone);
    else
        draw(kCobblestone);
}

// Repeats a group of six strokes three times, 5 units apart. The symbol hangs 3 below y and is 16
// wide, as the last group reaches 6 past its start at 10.
void DrawGroundSymbol(PlotSub& plot, double x, double y)
{
    static const double kStrokes[6][4] = {
        {1.7, 0, 0, 3},    {2.7, 0, 1, 3}, {3.7, 0, 2, 3}, {2.75, 1.7, 5, 3}, {3.25, 0.835, 5.5, 2.134},
        {3.7, 0, 6, 1.268}};
    for (int k = 0; k <= 2; ++k) {
        for (const auto& s : kStrokes)
            DrawStroke(plot, x + 5 * k + s[0], y - s[1], x + 5 * k + s[2], y - s[3]);
    }
}

void DrawCellText(PlotSub& plot, int rows, const QString& text, double top, double rowHeight, double size, double x1,
                  double x2)
{
    const double xc = (x1 + x2) / 2;
    if (rows < 2) {
        WriteText(plot, xc, top - rowHeight / 2, text, size, 0, 0, 11);
        return;
    }
    const int n = static_cast<int>(text.size());
    const double height = rows * rowHeight;
    // Characters are stacked with equal gaps, also above the first and below the last, but never
    // more than twice the size. Four characters of size 3 in a height of 24 get (24 - 12) / 5 =
    // 2.4. With the cap in force, the next line centres the stack instead.
    const double gap = std::min((height - n * size) / (n + 1), 2 * size);
    const double first = top - (height - (size + gap) * n + gap) / 2 - size;
    for (int i = 0; i < n; ++i)
        WriteText(plot, xc, first - i * (size + gap), text.mid(i, 1), size, 0, 0, 1);
}

void DrawSteelSection(PlotSub& plot, double x, double y, double length, int kind, int code, int h, int b, int tw,
                      int tf, int count, double angle, double scale)
{
    const std::optional<SectionSizes> s = MemberSizes(h, b, tw, tf, count);
    if (h == 0 || !s)
        return;
    const double H = s->H * scale;
    const double B = s->B * scale;
    // Web and flange are kept at least 0.4 thick so that their two edges stay apart at small
    // scales: 10 at a scale of 0.02 would be 0.2.
    const double Tw = std::max(s->Tw * scale, 0.4);
    const double Tf = std::max(s->Tf * scale, 0.4);
    // Units, tens and the rest of the code are separate settings for the outline: 120 means
    // vertical 0, horizontal 2, open 1.
    const int vertical = code % 10;
    const int horizontal = (code % 100) / 10;
    const int open = code / 100;
    const SectionOutline outline = BuildSectionOutline(kind, vertical, horizontal, open, H, B, Tw, Tf, length);
    if (outline.points.empty())
        return;
    PointList built;
    for (const QPointF& p : outline.points)
        built.push_back({p.x(), p.y()});

    const int n = s->count;
    const double a = Rad(angle);
    const double sn = std::sin(a);
    const double cs = std::cos(a);
    const auto between = [angle](double lo, double hi) { return angle > lo && angle < hi; };
    const bool crosswise = !(kind == 1 && (between(45, 135) || between(225, 315)));
    double ax = x;
    double ay = y;
    for (int m = 1; m <= n; ++m) {
        // Stroke turns the list in place, so each member starts from the unturned outline.
        PointList points = built;
        double turn = angle;
        if (n != 1 && vertical == 0) {
            // The first member moves half a size off the point and the next a whole size back. Two
            // members at angle 0 end up at +H/2 and -H/2, centred on y.
            if (m == 1) {
                ax += crosswise ? -sn * B / 2 : -cs * B / 2;
                ay += crosswise ? cs * H / 2 : sn * H / 2;
            } else {
                ax += crosswise ? sn * B : cs * B;
                ay += crosswise ? -cs * H : -sn * H;
            }
        }
        // With a vertical setting other than 0 the members share one point, and those after the
        // first are turned by half a circle to lie on its other side.
        if (n != 1 && vertical != 0 && kind == 1 && m >= 2)
            turn = angle + 180;
        Stroke(plot, ax, ay, outline.digits, turn, points);
        if (kind == 3) {
            // The dashed lines join outline points that Stroke has already turned, so they must
            // come after it, and the outline of kind 3 needs at least nine points.
            DrawDashedLine(plot, ax + points[5].x, ay + points[5].y, ax + points[6].x, ay + points[6].y);
            DrawDashedLine(plot, ax + points[8].x, ay + points[8].y, ax + points[7].x, ay + points[7].y);
        }
    }
}

}  // namespace drawing

namespace drawing {

// Draws the sheet border from (0, 0) and a box of boxW by boxH in its lower right corner. The
// segment is opened first so that the lines fall into it. The border goes on layer 3, after which
// layer 1 is set, whatever was active before.
void DrawFrame(PlotSub& plot, bool visible, double width, double height, double boxW, double boxH)
{
    plot.GpAddSegment(1, visible, 0, 0, 0, 0, false);
    plot.SetPenNmb(1);
    plot.SetLayer(3);
    plot.GpClipLine(0, 0, 1);
    plot.GpClipLine(0, height, 2);
    plot.GpClipLine(width, height, 2);
    plot.GpClipLine(width, 0, 2);
    plot.GpClipLine(0, 0, 2);
    plot.GpClipLine(width - boxW, 0, 1);
    plot.GpClipLine(width - boxW, boxH, 2);
    plot.GpClipLine(width, boxH, 2);
    plot.SetLayer(1);
}

}  // namespace drawing
