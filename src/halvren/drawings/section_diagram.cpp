#include "halvren/drawings/lining_helpers.h"
#include "halvren/drawings/sheet.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <cmath>

namespace halvren {

namespace {

using drawing::PlotSub;

// One ring of the diagram: where it stands and how its marks and labels sit.
struct RingPlacement {
    int arrangement;  // 0 for ring A, SectionArrange for ring B
    double x, y;      // x: centre of the (left) half circle; y: top
    double r, hp, go;
    double labelSize;
};

double Deg(double radians)
{
    return qRadiansToDegrees(radians);
}

void Joint(PlotSub& plot, const RingPlacement& p, double x, double y, double angle)
{
    DrawJointMark(plot, x, y, angle, p.hp, p.go);
}

void Label(PlotSub& plot, const RingPlacement& p, double x, double y, double angle, int number, int style)
{
    DrawPlateCountLabel(plot, p.arrangement, x, y, angle, number, style, p.hp, p.go, p.labelSize);
}

void DrawCircleRingDiagram(const Sheet& sheet, const RingPlacement& p, double a0, const std::vector<PlatePitches>& rows,
                           double diameter)
{
    PlotSub& plot = sheet.plot;
    const double yc = p.y - p.r;
    if (p.arrangement != 3) {
        plot.SetPenStyle(drawing::kStyleCentre);
        sheet.Line(p.x - p.r - 10, yc, p.x + p.r + 10, yc);
        sheet.Line(p.x, p.y + 10, p.x, p.y - 2 * p.r - 10);
        plot.SetPenStyle(drawing::kStyleSolid);
        plot.SetPenNmb(2);
        plot.GpCircle(p.x, yc, p.r + p.hp, 0, 360);
        plot.GpCircle(p.x, yc, p.r - p.hp, 0, 360);
        plot.SetPenNmb(1);
    }
    plot.GpCircle(p.x, yc, p.r + p.go, 0, 360);
    double s0 = 0;
    for (const PlatePitches& row : rows) {
        if (row.Curve == 0)
            continue;
        s0 += row.Curve * kCurvePitch;
        if (platform::Round(platform::kPi * diameter - s0, 3) < 0)
            break;
        const double t = 2 * s0 / diameter - a0;
        Joint(plot, p, p.x + std::sin(t) * p.r, yc + std::cos(t) * p.r, 450 - Deg(t));
        const double tm = 2 * (s0 - row.Curve * kCurvePitch / 2) / diameter - a0;
        Label(plot, p, p.x + std::sin(tm) * p.r, yc + std::cos(tm) * p.r, 450 - Deg(tm), row.Curve, 1);
    }
}

void DrawOvalRingDiagram(const Sheet& sheet, const RingPlacement& p, double L, const std::vector<PlatePitches>& rows,
                         double diameter, double ks)
{
    PlotSub& plot = sheet.plot;
    const double R = diameter / 2;
    const double r = p.r;
    const double x = p.x;
    const double y = p.y;
    const double xr = x + L * ks;
    const double yb = y - 2 * r;
    const double yc = y - r;
    const double Sa = platform::kPi * diameter / 2;
    if (p.arrangement != 3) {
        plot.SetLayer(1);
        plot.SetPenStyle(drawing::kStyleCentre);
        sheet.Line(x - r - 10, yc, xr + r + 10, yc);
        sheet.Line((x + xr) / 2, y + 10, (x + xr) / 2, yb - 10);
        plot.SetPenStyle(drawing::kStyleSolid);
        plot.SetPenNmb(2);
        for (const double o : {p.hp, -p.hp}) {
            plot.GpCircle(x, yc, r + o, 90, 270);
            sheet.Line(x, yb - o, xr, yb - o);
            plot.GpCircle(xr, yc, r + o, 270, 450);
            sheet.Line(xr, y + o, x, y + o);
        }
    }
    plot.SetPenNmb(1);
    plot.SetLayer(2);
    plot.GpCircle(x, yc, r + p.go, 90, 270);
    sheet.Line(x, yb - p.go, xr, yb - p.go);
    plot.GpCircle(xr, yc, r + p.go, 270, 450);
    sheet.Line(xr, y + p.go, x, y + p.go);

    std::size_t j = 0;
    if (rows.empty())
        return;
    const auto straightOf = [](const PlatePitches& row) { return row.Straight * kStraightPitch; };
    const auto curveOf = [](const PlatePitches& row) { return row.Curve * kCurvePitch; };
    const auto count = [](const PlatePitches& row) { return row.Straight + row.Curve; };
    // The "P-" label of a row that runs round a tangent point stands on the straight side.
    const auto sideShift = [&](const PlatePitches& row) {
        return (straightOf(row) * ks - std::sin(count(row) * kCurvePitch / R) * r) / 2;
    };

    // First row, round the top-left tangent point.
    const PlatePitches& first = rows[j++];
    const double Ls1 = straightOf(first) * ks;
    Joint(plot, p, x + Ls1, y, 90);
    if (first.Curve > 0) {
        Label(plot, p, x + Ls1 / 2, y, 90, first.Straight, 2);
        const double phi = curveOf(first) / 2 / R;
        Label(plot, p, x - std::sin(phi) * r, yc + std::cos(phi) * r, 90 + Deg(phi), first.Curve, 2);
        Label(plot, p, x + sideShift(first), y, 90, count(first), 1);
    } else {
        Label(plot, p, x + Ls1 / 2, y, 90, count(first), 1);
    }

    // Top side.
    double s0 = straightOf(first);
    const PlatePitches* row = nullptr;
    while (j < rows.size()) {
        row = &rows[j++];
        s0 += straightOf(*row) + curveOf(*row);
        if (platform::Round(L - s0, 3) < 0)
            break;
        Joint(plot, p, x + s0 * ks, y, 90);
        Label(plot, p, x + (s0 - straightOf(*row) / 2) * ks, y, 90, count(*row), 1);
        row = nullptr;
    }
    if (!row)
        return;

    // The row round the top-right tangent point.
    double s1 = curveOf(*row);
    {
        const double a = s1 / R;
        Joint(plot, p, xr + std::sin(a) * r, yc + std::cos(a) * r, 450 - Deg(a));
        const double am = s1 / 2 / R;
        if (row->Straight > 0) {
            Label(plot, p, xr - straightOf(*row) * ks / 2, y, 90, row->Straight, 2);
            Label(plot, p, xr + std::sin(am) * r, yc + std::cos(am) * r, 450 - Deg(am), row->Curve, 2);
            Label(plot, p, xr - sideShift(*row), y, 90, count(*row), 1);
        } else {
            Label(plot, p, xr + std::sin(am) * r, yc + std::cos(am) * r, 450 - Deg(am), count(*row), 1);
        }
    }

    // Right half circle.
    row = nullptr;
    while (j < rows.size()) {
        row = &rows[j++];
        s1 += straightOf(*row) + curveOf(*row);
        if (platform::Round(Sa - s1, 3) < 0)
            break;
        const double a = s1 / R;
        Joint(plot, p, xr + std::sin(a) * r, yc + std::cos(a) * r, 450 - Deg(a));
        const double am = (s1 - curveOf(*row) / 2) / R;
        Label(plot, p, xr + std::sin(am) * r, yc + std::cos(am) * r, 450 - Deg(am), count(*row), 1);
        row = nullptr;
    }
    if (!row)
        return;

    // The row round the bottom-right tangent point.
    double s2 = straightOf(*row);
    Joint(plot, p, xr - s2 * ks, yb, 270);
    if (row->Curve == 0) {
        Label(plot, p, xr - straightOf(*row) * ks / 2, yb, 270, count(*row), 1);
    } else {
        const double a = curveOf(*row) / 2 / R;
        Label(plot, p, xr + std::sin(a) * r, yc - std::cos(a) * r, 270 + Deg(a), row->Curve, 2);
        Label(plot, p, xr - straightOf(*row) * ks / 2, yb, 270, row->Straight, 2);
        Label(plot, p, xr - sideShift(*row), yb, 270, count(*row), 1);
    }

    // Bottom side.
    row = nullptr;
    while (j < rows.size()) {
        row = &rows[j++];
        s2 += straightOf(*row) + curveOf(*row);
        if (platform::Round(L - s2, 3) < 0)
            break;
        Joint(plot, p, xr - s2 * ks, yb, 270);
        Label(plot, p, xr - s2 * ks + straightOf(*row) * ks / 2, yb, 270, count(*row), 1);
        row = nullptr;
    }
    if (!row)
        return;

    // The row round the bottom-left tangent point.
    double s3 = curveOf(*row);
    {
        const double a = s3 / R;
        Joint(plot, p, x - std::sin(a) * r, yc - std::cos(a) * r, 270 - Deg(a));
        if (row->Straight > 0) {
            Label(plot, p, x + straightOf(*row) * ks / 2, yb, 270, row->Straight, 2);
            Label(plot, p, x - std::sin(a / 2) * r, yc - std::cos(a / 2) * r, 270 - Deg(a / 2), row->Curve, 2);
            Label(plot, p, x + sideShift(*row), yb, 270, count(*row), 1);
        } else {
            const double am = s3 / (2 * R);
            Label(plot, p, x - std::sin(am) * r, yc - std::cos(am) * r, 270 - Deg(am), count(*row), 1);
        }
    }

    // Left half circle.
    while (j < rows.size()) {
        const PlatePitches& next = rows[j++];
        s3 += straightOf(next) + curveOf(next);
        if (platform::Round(Sa - s3, 3) < 0)
            break;
        const double a = s3 / R;
        Joint(plot, p, x - std::sin(a) * r, yc - std::cos(a) * r, 270 - Deg(a));
        const double am = (s3 - curveOf(next) / 2) / R;
        Label(plot, p, x - std::sin(am) * r, yc - std::cos(am) * r, 270 - Deg(am), count(next), 1);
    }
}

}  // namespace

void DrawSectionDiagram(const Sheet& sheet)
{
    const ShaftInputData& d = sheet.d;
    PlotSub& plot = sheet.plot;
    const double ks = sheet.v.SubPlotScale;
    const double r = d.Tnki * ks / 2;
    const double hp = 0.0525 * ks / 2;
    const double s = sheet.v.TextSize3;
    const bool oval = sheet.IsOval();
    const double size = sheet.ShaftWidth();
    const double L = sheet.v.StraightLength;
    const int arrange = sheet.o.SectionArrange;
    const bool overlaid = arrange == 3;
    const double hl = arrange == 1 ? 30 : 25;

    sheet.AddPartSegment(6, d.Tnki * ks / 2, 0);
    sheet.ResetAttributes();
    const double labelSize = oval ? s : s + 1;
    const RingPlacement ringA{0, r, 0, r, hp, 14, s};
    if (oval)
        DrawOvalRingDiagram(sheet, ringA, L, RingRows(d, 0), d.Tnki, ks);
    else
        DrawCircleRingDiagram(sheet, ringA, 0, RingRows(d, 0), d.Tnki);
    plot.SetLayer(1);
    if (!overlaid)
        DrawRingLabel(plot, r + L * ks / 2, hl, 1, labelSize);

    RingPlacement ringB = ringA;
    ringB.arrangement = arrange;
    if (overlaid) {
        ringB.go = 24;
        ringB.hp = -(14 + s + 1.5) * 2;
    } else if (arrange == 2) {
        ringB.y = -2 * r - 65;
    } else {
        ringB.x = r + size * ks + 50;
    }
    if (oval)
        DrawOvalRingDiagram(sheet, ringB, L, RingRows(d, 1), d.Tnki, ks);
    else
        DrawCircleRingDiagram(sheet, ringB, d.RngShift * kCurvePitch * 2 / d.Tnki, RingRows(d, 1), d.Tnki);
    plot.SetLayer(1);
    if (!overlaid)
        DrawRingLabel(plot, ringB.x + L * ks / 2, ringB.y + hl, 2, labelSize);

    const double yt = arrange == 1 ? 60 : 50;
    const double xc = arrange == 1 ? (2 * size * ks + 50) / 2 : size * ks / 2;
    sheet.ViewTitle(xc, yt, 33, QStringLiteral("セクション構成図"), 1.2);
    plot.SetLayer(3);
    sheet.Text(xc + 30, yt - 2, QStringLiteral("S=1:") + drawing::FormatNumber(sheet.o.ScaleSub, 0), 2.8, 0, 0, 22);
    plot.SetLayer(1);
}

}  // namespace halvren
