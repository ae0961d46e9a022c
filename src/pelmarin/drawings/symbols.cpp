/*
 * Builds each symbol of the shaft views as a list of points in the symbol's own frame and hands it
 * to the plotter with a position, an angle and a string of pen digits. Steel members go to the
 * shared section drawing instead, with their sizes taken from the member record. Rows of sheet
 * piles come from the layout's placements, one symbol per placement. The symbols change the
 * plotter's pen as they go, and the break line and the corner strut differ in what they leave
 * behind.
 */
#include "pelmarin/drawings/symbols.h"

#include "drawing/core/annotation_draw.h"
#include "pelmarin/drawings/designations.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

// The point count comes from the list, so digits needs one character per point. The list goes in
// by reference, and DrawCornerStrut reads its points again afterwards as offsets from x, y.
void Stroke(drawing::PlotSub& plot, double x, double y, const char* digits, double angle, drawing::PointList& p)
{
    plot.MatrixPlot(x, y, static_cast<int>(p.size()), QString::fromLatin1(digits), angle, p);
}

}  // namespace

void DrawMemberOutline(drawing::PlotSub& plot, double x, double y, double length, int kind, int code,
                       const MemberSpec& m, double angle, double scale, bool single)
{
    // With single set, a member with a Count of 2 is drawn as one profile.
    drawing::DrawSteelSection(plot, x, y, length, kind, code, m.H, m.B, m.Tw, m.Tf, single ? 1 : m.Count, angle, scale);
}

void DrawCornerStrut(drawing::PlotSub& plot, double x, double y, double angle, bool endWall, int referenceMode,
                     const MemberSpec& first, const MemberSpec& second, const MemberSpec& strut, double alongFirst,
                     double alongSecond, double scale)
{
    // A zero leg would end in a division by zero below, in e / d or by tan(theta). This return
    // also leaves the caller's pen as it was.
    if (strut.H == 0 || strut.H == kNoMember || alongFirst == 0 || alongSecond == 0)
        return;
    // Negative sizes count as zero, so the strut then runs to the member's centre line.
    const double h1 = std::max<double>(first.H, 0) * scale;
    const double w2 = endWall ? h1 : std::max<double>(second.B, 0) * scale;
    const double bc = strut.B * scale;
    // Tw counts in tenths of the unit of B. The floor of 0.4 paper mm keeps the two inner lines
    // apart at small scales: Tw 100 at scale 0.01 would give 0.1 and becomes 0.4.
    const double twc = std::max(strut.Tw * 0.1 * scale, 0.4);
    double d = std::abs(alongFirst);
    double e = std::abs(alongSecond);
    const double theta = std::atan(e / d);
    const double tn = std::tan(theta);
    if (referenceMode == 2) {
        // Sizes from the inner faces: the strut meets each face at its size from the other member's face.
        d = d + w2 / 2 + (h1 / 2) / tn;
        // Both additions keep e / d equal to tan(theta), so theta stays valid. With d = e = 30 and
        // h1 = w2 = 4, both become 34.
        e = e + h1 / 2 + (w2 / 2) * tn;
    }
    const double cs = std::cos(theta);
    const double sn = std::sin(theta);
    // The centre line runs from (0, -e) to (d, 0). o is its x on the first member's face, t its y
    // on the second member's face: 32 and -32 for legs of 34 and members 4 deep.
    const double o = d - (h1 / 2) / tn;
    const double t = -(e - (w2 / 2) * tn);
    // Points 0 to 3 are the two edges, 4 to 7 the inner lines and 8 and 9 the centre line; the
    // code below picks them by index. Dividing by cos and sin turns the width across the strut
    // into the distance along each face.
    drawing::PointList p = {{w2 / 2, t + bc / (2 * cs)},
                            {o - bc / (2 * sn), -h1 / 2},
                            {w2 / 2, t - bc / (2 * cs)},
                            {o + bc / (2 * sn), -h1 / 2},
                            {w2 / 2, t + twc / (2 * cs)},
                            {o - twc / (2 * sn), -h1 / 2},
                            {w2 / 2, t - twc / (2 * cs)},
                            {o + twc / (2 * sn), -h1 / 2},
                            {0, -e},
                            {d, 0}};
    plot.SetPenNmb(2);
    Stroke(plot, x, y, "1212000000", angle, p);
    if (referenceMode == 1) {
        plot.SetPenNmb(1);
        const int style = plot.PenStyle();
        plot.SetPenStyle(3);
        drawing::DrawStroke(plot, x + p[8].x, y + p[8].y, x + p[9].x, y + p[9].y);
        plot.SetPenStyle(style);
        plot.SetPenNmb(2);
    }
    drawing::DrawDashedLine(plot, x + p[4].x, y + p[4].y, x + p[5].x, y + p[5].y);
    drawing::DrawDashedLine(plot, x + p[6].x, y + p[6].y, x + p[7].x, y + p[7].y);
    // Leaves pen 1 set, whatever pen the caller had.
    plot.SetPenNmb(1);
}

void DrawSheetPileRow(drawing::PlotSub& plot, double x1, double y1, double x2, double y2, double w, double h,
                      const PileCorners& corners, int sideCode, int cornerKind)
{
    for (const PilePlacement& pile : SheetPileRowPiles(x1, y1, x2, y2, w, corners, sideCode, cornerKind))
        DrawSheetPileSymbol(plot, pile.x, pile.y, w, h, pile.angle);
}

void DrawSheetPileSymbol(drawing::PlotSub& plot, double x, double y, double w, double h, double angle)
{
    // The setback of the sloping sides: for h = 10 it is about 1.74, so a pile with w = 40 has its
    // flat part from 1.74 to 38.26. The points at 0.1 form short ticks across both ends.
    const double c = std::cos(qDegreesToRadians(80.0)) * h;
    drawing::PointList p = {{0.5, 0.1}, {-0.5, 0.1}, {0, 0},         {c, h},
                            {w - c, h}, {w, 0},      {w + 0.5, 0.1}, {w - 0.5, 0.1}};
    Stroke(plot, x, y, "12122212", angle, p);
}

void DrawSheetPileCornerSymbol(drawing::PlotSub& plot, double x, double y, double w, double h, double angle)
{
    // The same setback as in DrawSheetPileSymbol. Half a pile runs up from the origin and a whole
    // one lies across it, centred there, with ticks at the three free ends.
    const double c = std::cos(qDegreesToRadians(80.0)) * h;
    drawing::PointList p = {{0, 0},
                            {0, w / 2 - c},
                            {-h, w / 2},
                            {-h + 0.1, w / 2 + 0.5},
                            {-h + 0.1, w / 2 - 0.5},
                            {-w / 2, -h},
                            {-w / 2 + c, 0},
                            {w / 2 - c, 0},
                            {w / 2, -h},
                            {w / 2 + 0.5, -h + 0.1},
                            {w / 2 - 0.5, -h + 0.1},
                            {-w / 2 + 0.5, -h + 0.1},
                            {-w / 2 - 0.5, -h + 0.1}};
    Stroke(plot, x, y, "1221212221212", angle, p);
}

void DrawBreakLine(drawing::PlotSub& plot, double x, double y, double length, double width, double amplitude,
                   double angle, double offset, double factor)
{
    const int pen = plot.PenNmb();
    plot.SetPenNmb(1);
    // The two peaks add up to twice the amplitude for any factor: amplitude 2 with factor 1.5
    // gives -3 and +1, with factor 1 it gives -2 and +2.
    drawing::PointList p = {{-length / 2, 0},
                            {offset - width / 2, 0},
                            {offset - width / 2, -amplitude * factor},
                            {offset + width / 2, amplitude * (2 - factor)},
                            {offset + width / 2, 0},
                            {length / 2, 0}};
    Stroke(plot, x, y, "122222", angle, p);
    // The caller's pen comes back, unlike after DrawCornerStrut.
    plot.SetPenNmb(pen);
}

}  // namespace pelmarin
