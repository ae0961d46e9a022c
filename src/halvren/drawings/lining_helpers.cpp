/*
 * Draws small pieces of the lining drawings and works out lengths and positions for them. The
 * drawing helpers write straight to the plot they are given, while a count label is only placed
 * and returned, not drawn. The joint functions take rows such as RingRows returns and add up their
 * pitches into distances across the shaft. No state is kept here between calls.
 */
#include "halvren/drawings/lining_helpers.h"

#include "drawing/core/annotation_draw.h"
#include "drawing/core/annotation_format.h"
#include "halvren/drawings/sheet.h"
#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace halvren {

using drawing::PlotSub;

void DrawPlateProfile(PlotSub& plot, double x, double top, double heightM, bool corrugated, double width, double k)
{
    const double bottom = top - heightM * k;
    double c = width / 2;
    if (corrugated) {
        // One wave group per whole 0.5 m. Going through 15 digits keeps binary noise from losing a
        // group when 2 * heightM falls just under a whole number.
        const int n = static_cast<int>(std::floor(QString::number(2 * heightM, 'g', 15).toDouble()));
        const double f = 0.25 * k / 6;
        c = std::min(c, f);
        // An arc with half chord f and rise c has radius r, its centre g off the line. At c = f, g
        // is 0 and the arc is a half circle.
        const double g = (f * f / c - c) / 2;
        const double r = c + g;
        const double o = qRadiansToDegrees(std::atan(f / g));
        double yc = top;
        for (int m = 0; m < n; ++m) {
            for (int l = 0; l <= 5; ++l) {
                yc = top - 0.5 * k * m - 2 * f * l - f;
                if (l % 2 == 1)
                    plot.GpCircle(x - g, yc, r, 360 - o, 360 + o);
                else
                    plot.GpCircle(x + g, yc, r, 180 - o, 180 + o);
            }
        }
        // Under 0.5 m there are no arcs, so the stroke covers the full height.
        drawing::DrawStroke(plot, x, n > 0 ? yc : top, x, bottom);
        return;
    }
    plot.GpClipLine(x, top, 1);
    plot.GpClipLine(x - c, top, 2);
    plot.GpClipLine(x - c, bottom, 2);
    plot.GpClipLine(x, bottom, 2);
    plot.GpClipLine(x, top, 1);
    plot.GpClipLine(x + c, top, 2);
    plot.GpClipLine(x + c, bottom, 2);
    plot.GpClipLine(x, bottom, 2);
}

QString PlateCountText(int number, int style)
{
    if (style == 1)
        return QStringLiteral("P-") + drawing::FormatNumber(number, 0);
    if (style == 2)
        return QStringLiteral("(%1)").arg(number);
    return QStringLiteral(" ");
}

PlateCountLabel PlaceCountLabel(const QString& text, int kind, double x, double y, double angle, int style,
                                double width, double offset, double size)
{
    const double theta = platform::RealMod(angle, 360);
    double off = 0;
    if (style == 1)
        off = offset + 1;
    else if (style == 2)
        off = kind == 3 ? offset - size - 1 : width / 2 + 1;
    // Half the text's length, less the gap after the last character: 3 characters at size 2 give
    // 2.8.
    const double half = (text.size() - 0.2) * size / 2;
    drawing::PlotPoint p;
    double textAngle = 0;
    // Keeps text from standing upside down: at 90 it is written at 0, at 270 at 360. The flipped
    // case starts from the other end and one text height further out, so both fill the same band.
    if (theta < 0 || theta > 180) {
        p = {off + size, -half};
        textAngle = theta + 90;
    } else {
        p = {off, half};
        textAngle = theta - 90;
    }
    const drawing::TransformMatrix tm = PlotSub::MatrixSet(theta);
    const drawing::PlotPoint turned{tm[0][0] * p.x + tm[0][1] * p.y, tm[1][0] * p.x + tm[1][1] * p.y};
    return {text, x + turned.x, y + turned.y, textAngle};
}

void DrawJointMark(PlotSub& plot, double x, double y, double angle, double innerWidth, double outerOffset)
{
    const double c = outerOffset;
    drawing::PointList p = {{-innerWidth / 2, 0}, {c + 1, 0}, {c - 0.3, -2}, {c + 0.3, 2}, {c - 0.3, 2}, {c + 0.3, -2}};
    plot.MatrixPlot(x, y, 6, QStringLiteral("121212"), angle, p);
}

void DrawRingLabel(PlotSub& plot, double x, double y, int ring, double size)
{
    if (ring != 1 && ring != 2)
        return;
    // The caller's layer is put back at the end.
    const int layer = plot.Layer();
    plot.SetLayer(3);
    const QString text = QString(QStringLiteral("ＡＢ")[ring - 1]) + QStringLiteral("リング");
    const double half = (4 * size + 3 + 4) / 2;
    drawing::DrawStroke(plot, x - half, y - 1, x + half, y - 1);
    drawing::WriteText(plot, x, y, text, size, 0, 1, 1);
    plot.SetLayer(layer);
}

std::vector<PlatePitches> RingRows(const ShaftInputData& d, int ring)
{
    std::vector<PlatePitches> rows;
    // Rows count from 1, and the clamp keeps a bad count inside the array.
    const int n = std::clamp<int>(d.RingLayoutCount[ring], 0, kMaxRingPlates);
    for (int i = 1; i <= n; ++i)
        rows.push_back(d.RingLayout[ring][i]);
    return rows;
}

std::vector<double> GetCircleJointPositions(double diameter, const std::vector<PlatePitches>& rows, double start)
{
    std::vector<double> positions;
    const double r = diameter / 2;
    const double semicircle = platform::kPi * diameter / 2;
    double s = start;
    for (const PlatePitches& row : rows) {
        if (row.Curve == 0)
            continue;
        s += row.Curve * kCurvePitch;
        // A joint at the far end of the diameter is left out, rounding to 3 decimals first. With
        // diameter 2, s = 1.571 gives position 1.
        if (platform::Round(s, 3) >= semicircle)
            break;
        positions.push_back((1 - std::cos(s / r)) * r);
    }
    return positions;
}

std::vector<double> GetOvalJointPositions(double a, double b, const std::vector<PlatePitches>& rows, double start)
{
    std::vector<double> positions;
    double s = start;
    for (const PlatePitches& row : rows) {
        const double straight = b >= 0.0001 ? row.Straight : 0;
        s += row.Curve * kCurvePitch + straight * kStraightPitch;
        // s runs from the start of the straight, so only joints past its middle and before the far
        // extreme are kept. With a = 2 and b = 2, a straight row ending at s = 1.5 gives 2.5.
        if (platform::Round(s - b / 2, 3) <= 0)
            continue;
        if (platform::Round(b + platform::kPi * a / 4 - s, 3) <= 0)
            break;
        positions.push_back(row.Curve > 0 ? a / 2 + b + (a / 2) * std::sin((s - b) / (a / 2)) : a / 2 + s);
    }
    return positions;
}

double GetStrutLength(const ShaftInputData& d, const OptionSettings& o, const DrawingCatalogue& catalogue, int level,
                      double offset, double allowance)
{
    const double depth = d.Depth[level].Value();
    const int zones = std::clamp<int>(d.PlateZoneCount, 1, kMaxPlateZones);
    // Below the last zone's limit, that zone's thickness holds.
    double t = d.ptt[zones];
    for (int i = 1; i <= zones; ++i) {
        if (d.PtLoc[i].Value() >= depth) {
            t = d.ptt[i];
            break;
        }
    }
    double e = 0;
    if (o.KrLPt5) {
        e = 25;
    } else {
        for (int i = 1; i <= catalogue.plates.Count(); ++i) {
            if (catalogue.plates[i].Thickness == t) {
                e = catalogue.plates[i].Breadth - catalogue.plates[i].BoltEdge;
                break;
            }
        }
    }
    const double v = (d.NTBr > 2 || d.HariL > 0) && HasMember(d.HR[level]) ? d.HR[level].H : 0;
    // 0.002 takes the mm deduction off both ends in m: Tnki 3 less 130 mm per end gives 2.74.
    return platform::Round(d.Tnki - (offset + v + std::max(e, allowance / 2)) * 0.002, 3);
}

}  // namespace halvren
