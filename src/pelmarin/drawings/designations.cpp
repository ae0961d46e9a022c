/*
 * Composes the printed names of H-sections, channels and angles, and strokes the outlines of
 * channels and angles. The name functions also hand the sizes back through an optional pointer,
 * from the same call that made the text. Both outline functions turn the record's millimetres into
 * paper millimetres and meet in DrawOpenSection, which asks Anchor for the shift, lists the points
 * of the chosen view and strokes them. The length is not scaled here, so callers pass it in paper
 * units.
 */
#include "pelmarin/drawings/designations.h"

#include "drawing/core/annotation_draw.h"

#include <algorithm>

namespace pelmarin {

namespace {

// The anchor shifts of a channel or angle outline: ones digit across (1: -across/2, 2: +across/2), tens
// along (cross-section: 1 -B/2, 2 -B; side view and from above: 1 -length/2; from above also 2
// +length/2).
void Anchor(int kind, int code, double across, double b, double length, double& dx, double& dy)
{
    // Code 112 gives ones 2 and tens 1: dy = +across/2, and dx = -b/2 in cross-section or
    // -length/2 in the other views. The hundreds digit is dropped here and read by
    // DrawOpenSection.
    const int ones = code % 10;
    const int tens = (code % 100) / 10;
    dy = ones == 1 ? -across / 2 : ones == 2 ? across / 2 : 0.0;
    dx = 0;
    if (kind == 1)
        dx = tens == 1 ? -b / 2 : tens == 2 ? -b : 0.0;
    else if (tens == 1)
        dx = -length / 2;
    else if (kind == 3 && tens == 2)
        dx = length / 2;
}

// One digit per point, the row picked by the hundreds digit of the code. The rows differ just in
// the second and fourth digits, which belong to the strokes along the near and the far end.
const char* const kSideStrokes[4] = {"122221212", "112221212", "122121212", "112121212"};
const char* const kTopStrokes[4] = {"1222200", "1122200", "1221200", "1121200"};

// Strokes points shifted by (dx, dy), turned by the angle about (x, y); the list comes back turned.
void StrokeAt(drawing::PlotSub& plot, double x, double y, double dx, double dy, const char* digits, double angle,
              drawing::PointList points)
{
    // The shift goes in before the turn, so the anchor lands on (x, y) at whatever angle.
    for (drawing::PlotPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
    plot.MatrixPlot(x, y, static_cast<int>(points.size()), QString::fromLatin1(digits), angle, points);
}

// A line of the outline from above, drawn hidden at the anchor, turned with the outline.
void HiddenLine(drawing::PlotSub& plot, double x, double y, double dx, double dy, double y0, double length,
                double angle)
{
    drawing::PointList p = {{dx, dy + y0}, {dx + length, dy + y0}};
    // Turned about the origin to get p back as offsets from (x, y), which are added in the next
    // step.
    plot.MatrixPlot(0, 0, 2, QStringLiteral("00"), angle, p);
    drawing::DrawDashedLine(plot, x + p[0].x, y + p[0].y, x + p[1].x, y + p[1].y);
}

// The outline of a channel (web thickness tw) or an angle (tw = 0, leg thickness tf) of depth h and
// width b.
void DrawOpenSection(drawing::PlotSub& plot, double x, double y, double length, int kind, int code, double h, double b,
                     double tw, double tf, bool channel, double angle)
{
    // Keeps the index within the four stroke rows: 312 gives 3, and so does 512.
    const int ends = std::clamp(code / 100, 0, 3);
    double dx = 0;
    double dy = 0;
    Anchor(kind, code, kind == 3 ? b : h, b, length, dx, dy);
    if (kind == 1) {
        drawing::PointList p;
        if (channel)
            p = {{0, -h / 2},       {0, h / 2},       {b, h / 2},  {b, h / 2 - tf}, {tw, h / 2 - tf},
                 {tw, -h / 2 + tf}, {b, -h / 2 + tf}, {b, -h / 2}, {0, -h / 2}};
        else
            p = {{0, -h / 2}, {0, h / 2}, {b, h / 2}, {b, h / 2 - tf}, {tf, h / 2 - tf}, {tf, -h / 2}, {0, -h / 2}};
        StrokeAt(plot, x, y, dx, dy, channel ? "122222222" : "1222222", angle, p);
    } else if (kind == 2) {
        const double l = length;
        drawing::PointList p = {{0, -h / 2}, {0, h / 2}, {l, h / 2}, {l, -h / 2}, {0, -h / 2}};
        if (channel)
            p.insert(p.end(), {{l, -h / 2 + tf}, {0, -h / 2 + tf}, {0, h / 2 - tf}, {l, h / 2 - tf}});
        else
            p.insert(p.end(), {{0, h / 2 - tf}, {l, h / 2 - tf}});
        // A channel has nine points and uses the whole row; an angle has one inner line instead of
        // two, so its seven points take the first seven digits.
        const QString digits = QString::fromLatin1(kSideStrokes[ends]).left(static_cast<int>(p.size()));
        StrokeAt(plot, x, y, dx, dy, digits.toLatin1().constData(), angle, p);
    } else if (kind == 3) {
        const double l = length;
        drawing::PointList p = {{0, -b / 2}, {0, b / 2}, {l, b / 2}, {l, -b / 2}, {0, -b / 2}};
        StrokeAt(plot, x, y, dx, dy, kTopStrokes[ends], angle, p);
        HiddenLine(plot, x, y, dx, dy, b / 2 - (channel ? tw : tf), l, angle);
    }
}

}  // namespace

QString FormatSectionName(const MemberSpec& m, bool withCount, drawing::SectionSizes* sizes)
{
    const QString text = drawing::FormatSectionName(m.Kind, m.H, m.B, m.Tw, m.Tf, withCount ? m.Count : 1, sizes);
    // The call above was given 1 when withCount is false, so the record's own count is put back
    // here; the member table relies on it.
    if (sizes && m.H != kNoMember)
        sizes->count = m.Count;
    return text;
}

QString FormatChannelName(const ChannelSpec& c, drawing::SectionSizes* sizes)
{
    return drawing::FormatSectionName(QStringLiteral("["), c.H, c.B, c.WT, c.FT, 1, sizes);
}

QString FormatAngleName(const AngleSpec& a, drawing::SectionSizes* sizes)
{
    if (a.H == kNoMember) {
        if (sizes)
            sizes->count = 0;
        return {};
    }
    drawing::SectionSizes s;
    s.H = a.H;
    s.B = a.B;
    // T is in tenths of a millimetre: 70 gives 7 in the name.
    s.Tw = a.T * 0.1;
    s.count = 1;
    if (sizes)
        *sizes = s;
    return QStringLiteral("L-") + drawing::FormatNumber(s.H, -1) + QLatin1Char('*') + drawing::FormatNumber(s.B, -1) +
           QLatin1Char('*') + drawing::FormatNumber(s.Tw, -1);
}

void DrawChannelOutline(drawing::PlotSub& plot, double x, double y, double length, int kind, int code,
                        const ChannelSpec& c, double angle, double scale)
{
    if (c.H == 0 || c.H == kNoMember)
        return;
    // Thicknesses are held to at least 0.4 on paper so the two edges stay apart: WT 65 at scale
    // 0.01 would come to 0.065.
    DrawOpenSection(plot, x, y, length, kind, code, c.H * scale, c.B * scale, std::max(c.WT * 0.1 * scale, 0.4),
                    std::max(c.FT * 0.1 * scale, 0.4), true, angle);
}

void DrawAngleOutline(drawing::PlotSub& plot, double x, double y, double length, int kind, int code, const AngleSpec& a,
                      double angle, double scale)
{
    if (a.H == 0 || a.H == kNoMember)
        return;
    DrawOpenSection(plot, x, y, length, kind, code, a.H * scale, a.B * scale, 0, std::max(a.T * 0.1 * scale, 0.4),
                    false, angle);
}

}  // namespace pelmarin
