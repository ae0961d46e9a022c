/*
 * Works out where the plan's struts, cut marks and wall piles stand, and counts them by the same
 * rules. ComputePlanLayout takes the steps in order: paper size, strut lines in X and Y,
 * sheet-pile corners or soldier-pile bays, then the cut positions, which read X and Y. It writes
 * the continuous type's strut count back into the parameters, so it has to run before the counting
 * functions. Sheet-pile rows go from corner offsets through ClosedShaftSide to SheetPileRowPiles,
 * and SheetPileCount repeats that path in millimetres.
 */
#include "pelmarin/drawings/plan_layout.h"

#include "drawing/core/annotation_format.h"
#include "pelmarin/data/corner_layout.h"
#include "pelmarin/drawings/sheet.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

std::int32_t WholeMm(double metres)
{
    return platform::CLng(metres * 1000);
}

// Rotation of the corner symbol of corner types 1..8.
double CornerRotation(int type)
{
    static const double kRotations[8] = {270, 180, 90, 0, -270, -180, -90, -360};
    return type >= 1 && type <= 8 ? kRotations[type - 1] : 0.0;
}

// Continuous type: the struts stand at the regular spacing with equal end bays wide enough for their
// dimension text and the corner strut. Sets the strut count; returns the end bay on paper.
double ContinuousStruts(const ShaftDrawingData& d, ShaftPlotParams& p, std::vector<double>& x)
{
    const std::int32_t lengthMm = WholeMm(p.Length);
    const std::int32_t s = WholeMm(p.StrutSpacing);
    const QString spacingText = drawing::FormatNumber(p.StrutSpacing * 1000, -1);
    // Int rounds down, so negating first rounds the text width up: four characters at size 3 give
    // 9.6, which becomes 10, and the margin makes 14.
    const double room = std::abs(platform::Int(-spacingText.size() * p.TextSize4 * 0.8)) + 4;
    const double cornerRoom = std::abs(d.Hiuchi[2].Szh) * p.MmPerMetre + 2;
    int n = lengthMm / s;
    double e = 0;
    while (true) {
        // Each end bay takes half of what n bays leave. For 10,000 mm, a spacing of 3,000 and a
        // scale factor of 0.01, three bays leave 5 at each end; if 14 is needed, n drops to 2 and
        // each end grows to 20.
        e = (lengthMm - double(s) * n) * 0.5 * p.ScaleFactor;
        if ((e > room && e > cornerRoom) || n <= 1)
            break;
        --n;
    }
    p.VStrutCount = n;
    // The end bay comes first and then again as the place of the first strut, so strut k, counted
    // from 0, is at index k + 1. The example gives 20, 20, 50, 80.
    x.push_back(e);
    for (int k = 0; k <= n; ++k)
        x.push_back(e + k * s * p.ScaleFactor);
    p.VSpans.assign(1, e / p.MmPerMetre);
    for (int k = 0; k < n; ++k)
        p.VSpans.push_back(s / 1000.0);
    p.VSpans.push_back(e / p.MmPerMetre);
    return e;
}

SoldierPileBays LayoutSoldierPiles(const ShaftDrawingData& d, const ShaftPlotParams& p)
{
    SoldierPileBays bays;
    const std::int32_t lengthMm = WholeMm(p.Length);
    const std::int32_t widthMm = WholeMm(p.Width);
    const std::int32_t s = WholeMm(d.OySpn);
    const double b = d.OY.B * p.ScaleFactor;
    const double f = p.ScaleFactor;
    if (p.IsShaft()) {
        const std::int32_t clear = lengthMm - d.OY.B;
        // The small deduction makes an exact multiple count one bay less, and a further bay is
        // given to the ends. A clear length of 6,300 mm at 1,500 gives nL = 3 and end bays of 900;
        // 6,000 gives nL = 2 and end bays of 1,500.
        const double m = double(clear) / s - 0.0001;
        bays.nL = platform::CInt(platform::Fix(m) - 1);
        bays.qL = (clear - double(bays.nL) * s) * f / 2;
        // An end bay no wider than the pile would make neighbouring piles touch or overlap. Giving
        // up one regular bay adds half a spacing to each end.
        if (b >= bays.qL) {
            --bays.nL;
            bays.qL = (clear - double(bays.nL) * s) * f / 2;
        }
        // The corner piles belong to the long sides, so nW counts piles, with nW - 1 regular bays
        // between them. Hence the spacing added back: 4,000 mm at 1,500 gives nW = 2 and qW =
        // (4,000 - 3,000 + 1,500) / 2 = 1,250.
        bays.nW = platform::CInt(platform::Fix(double(widthMm) / s - 0.0001));
        bays.qW = ((widthMm - double(bays.nW) * s) * f + s * f) / 2;
        if (b >= bays.qW) {
            --bays.nW;
            bays.qW = ((widthMm - double(bays.nW) * s) * f + s * f) / 2;
        }
    } else {
        bays.nL = platform::CInt(platform::Fix(double(lengthMm) / s - 0.0001));
        bays.qL = (lengthMm - double(bays.nL) * s) * f * 0.5;
        if (b >= bays.qL) {
            --bays.nL;
            bays.qL = (lengthMm - double(bays.nL) * s) * f * 0.5;
        }
    }
    return bays;
}

// The cut marks' places: A across the first bay from the top, B through the last bay at the right (the
// continuous type: through a central bay, lettered A).
void SetCutPositions(ShaftPlotParams& p, const PlanLayout& plan)
{
    const double k = p.MmPerMetre;
    double xB = plan.L / 2;
    if (p.IsShaft()) {
        const double yA = (plan.Y[0] + plan.Y[1]) / 2;
        p.CutPosA = std::abs(yA) / k;
        xB = (plan.X[std::size_t(p.VStrutCount)] + plan.X[std::size_t(p.VStrutCount) + 1]) / 2;
    } else if (p.StrutSpacing > 0 && p.StageCount > 0) {
        const double bay = p.StrutSpacing * k;
        // Half the regular bays, rounded down, picks the bay, and the 0.5 puts the cut midway
        // between two struts: with struts at 5, 35, 65 and 95 it falls at 5 + 1.5 * 30 = 50.
        const int middle = platform::CInt(platform::Int((plan.L - 2 * plan.X[0]) / bay / 2));
        xB = plan.X[0] + (middle + 0.5) * bay;
    }
    p.CutPosB = xB / k;
}

}  // namespace

// The sides run clockwise on paper, each from its own corner's start offset to the next corner's
// end offset; positive offsets shorten the side.
PileSide ClosedShaftSide(int s, const PileCorners& c, double l, double w, double h)
{
    switch (s) {
    case 1: return {c[0].startOffset, h, l - c[1].endOffset, h};
    case 2: return {l + h, -c[1].startOffset, l + h, -w + c[2].endOffset};
    case 3: return {l - c[2].startOffset, -w - h, c[3].endOffset, -w - h};
    default: return {-h, -w + c[3].startOffset, -h, -c[0].endOffset};
    }
}

PileCorners LayoutSheetPileCorners(const ShaftDrawingData& d, double w, double h, double width, double length,
                                   double unitsPerMm)
{
    PileCorners table{};
    const std::int32_t wMm = platform::CLng(w / unitsPerMm);
    const std::int32_t hMm = platform::CLng(h / unitsPerMm);
    const std::int32_t e = 2 * hMm;
    for (int c = 0; c < 4; ++c) {
        PileCorner& row = table[std::size_t(c)];
        const int type = CornerType(d, c);
        const auto ends = CornerOffsets(c, d.CnrTp, type, wMm, hMm);
        // A corner without offsets keeps the defaults: zero offsets and both orientations +1.
        if (!ends)
            continue;
        row.startOffset = ends->start.offset * unitsPerMm;
        row.endOffset = ends->end.offset * unitsPerMm;
        row.startOrientation = ends->start.orientation;
        row.endOrientation = ends->end.orientation;
        if (d.CnrTp == kCornerT) {
            row.startAcross = ends->start.orientation == -1 ? e * unitsPerMm : 0.0;
            row.endAcross = ends->end.orientation == -1 ? e * unitsPerMm : 0.0;
            row.rotation = CornerRotation(type);
        } else {
            row.startAcross = -h;
            row.endAcross = -h;
        }
    }
    // Replaces the orientations set above. Piles alternate along a side, so an odd number of
    // widths turns the next corner over: 15 along the length and 10 across start the corners at 1,
    // -1, -1 and 1.
    if (d.CnrTp == kCornerC && wMm > 0) {
        const std::int32_t nW = (WholeMm(width) + e) / wMm;
        const std::int32_t nL = (WholeMm(length) + e) / wMm;
        const int m[4] = {1, nL % 2 != 0 ? -1 : 1, nL % 2 == nW % 2 ? 1 : -1, nW % 2 != 0 ? -1 : 1};
        for (int c = 0; c < 4; ++c) {
            table[std::size_t(c)].startOrientation = m[c];
            table[std::size_t(c)].endOrientation = -m[c];
        }
    }
    return table;
}

double SheetPileAngle(int orientation, int k, double c, double s)
{
    // Rounding lets directions along the axes be compared exactly, although they come from
    // divisions. Any other direction matches no test and gets 0.
    c = platform::Round(c, 4);
    s = platform::Round(s, 4);
    const bool odd = k % 2 != 0;
    const bool mirrored = (odd && orientation == 1) || (!odd && orientation == -1);
    if (c == 1)
        return mirrored ? -180 : 360;
    if (c == -1)
        return mirrored ? -360 : 180;
    if (s == -1)
        return mirrored ? -90 : 270;
    if (s == 1)
        return mirrored ? -270 : 90;
    return 0;
}

std::vector<PilePlacement> SheetPileRowPiles(double x1, double y1, double x2, double y2, double w,
                                             const PileCorners& corners, int sideCode, int cornerKind)
{
    std::vector<PilePlacement> piles;
    if (w <= 0)
        return piles;
    // The last digit is the side, so 11 and 13 use the entries of sides 1 and 3; after side 4
    // comes corner 1 again.
    const int s = sideCode % 10;
    const int next = s % 4 + 1;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double hyp = std::hypot(dx, dy);
    const double length = platform::Round(hyp, 4);
    if (hyp <= 0)
        return piles;
    const double c = dx / hyp;
    const double sn = dy / hyp;
    const double real = length / w;
    // Paper lengths carry the scale's rounding: a side a hair short of whole piles is whole.
    const int m = static_cast<int>(platform::Int(real + 1e-4));
    const int first = corners[std::size_t(s - 1)].startOrientation;
    const int expected = corners[std::size_t(next - 1)].endOrientation;
    bool closing = real - m > 1e-4;
    if (sideCode < 10 && !closing) {
        const bool even = m % 2 == 0;
        // After an even number of alternating piles the last faces opposite to the first. If first
        // and expected are both +1, 10 piles have to close and 11 do not.
        if (cornerKind == kCornerT)
            closing = (first == expected) == even;
        else if (cornerKind == kCornerNone)
            closing = even;
    }
    closing = closing && m >= 2;
    const int straight = closing ? m - 2 : m;
    for (int k = 0; k < straight; ++k)
        piles.push_back({x1 + k * w * c, y1 + k * w * sn, SheetPileAngle(first, k, c, sn)});
    if (closing) {
        // Counting back from the end leaves the odd space before the closing pair: at 10.3 widths,
        // eight piles fill 0 to 8 and the pair starts at 8.3 and 9.3. Passing k + 1 makes the last
        // pile face as the corner expects.
        for (int k = 2; k >= 1; --k)
            piles.push_back({x2 - k * w * c, y2 - k * w * sn, SheetPileAngle(expected, k + 1, c, sn)});
    }
    return piles;
}

LaggingBoards LaggingBoardsOf(const ShaftDrawingData& d, double scaleFactor)
{
    return {std::max(d.OY.Tf * 0.1 * scaleFactor, 0.4), std::max(d.YkYtT * scaleFactor, 0.8)};
}

PlanLayout ComputePlanLayout(const ShaftDrawingData& d, ShaftPlotParams& p)
{
    PlanLayout plan;
    const double k = p.MmPerMetre;
    plan.L = p.Length * k;
    plan.W = p.Width * k;
    if (p.StageCount == 0) {
        plan.X = {0, plan.L};
        plan.Y = {0, -plan.W};
    } else if (p.IsShaft()) {
        plan.X.push_back(0);
        for (int i = 0; i < p.VStrutCount; ++i)
            plan.X.push_back(plan.X.back() + p.VSpans[std::size_t(i)] * k);
        // The wall goes at the drawn length, not at the sum of the spans, so rounding in the spans
        // cannot move it.
        plan.X.push_back(plan.L);
        plan.Y.push_back(0);
        for (int i = 0; i < p.HStrutCount; ++i)
            plan.Y.push_back(plan.Y.back() - p.HSpans[std::size_t(i)] * k);
        plan.Y.push_back(-plan.W);
    } else {
        if (p.StrutSpacing > 0) {
            plan.StrutEndBay = ContinuousStruts(d, p, plan.X);
        } else {
            p.VStrutCount = 0;
            p.VSpans = {p.Length};
            plan.X = {0, plan.L};
        }
        plan.Y = {0, -plan.W};
    }
    if (p.IsSheetPile()) {
        if (p.IsShaft()) {
            plan.corners =
                LayoutSheetPileCorners(d, p.PileWidthPaper, p.PileHeightPaper, p.Width, p.Length, p.ScaleFactor);
        } else {
            // Clears the default +1 first. The top row then starts facing +1 and the bottom row
            // -1, through corners 1 and 3.
            for (PileCorner& c : plan.corners) {
                c.startOrientation = 0;
                c.endOrientation = 0;
            }
            plan.corners[0].startOrientation = 1;
            plan.corners[2].startOrientation = -1;
        }
    } else {
        plan.soldier = LayoutSoldierPiles(d, p);
    }
    SetCutPositions(p, plan);
    return plan;
}

int DrawnVerticalStruts(const ShaftPlotParams& p)
{
    if (p.StageCount == 0)
        return 0;
    if (p.IsShaft())
        return p.VStrutCount;
    return p.StrutSpacing > 0 ? p.VStrutCount + 1 : 0;
}

int DrawnHorizontalStruts(const ShaftPlotParams& p)
{
    return p.IsShaft() && p.StageCount > 0 ? p.HStrutCount : 0;
}

int DrawnCornerStruts(const ShaftDrawingData& d, const ShaftPlotParams& p, int kind)
{
    if (kind < 1 || kind > 3 || !p.CornerKinds[kind])
        return 0;
    if (!p.IsShaft())
        return kind == 2 ? 4 * DrawnVerticalStruts(p) : 0;
    int places = 0;
    switch (kind) {
    case 1: return 2 * ((d.TateUmu[0] ? 1 : 0) + (d.TateUmu[9] ? 1 : 0));
    case 2:
        for (int i = 1; i <= p.VStrutCount; ++i)
            places += d.TateUmu[i] ? 1 : 0;
        return 4 * places;
    default:
        for (int i = 1; i <= p.HStrutCount; ++i)
            places += d.YokoUmu[i - 1] ? 1 : 0;
        return 4 * places;
    }
}

// The piles the plan draws. Counting by the spacing alone (each side's length over the spacing) does not
// follow the end bays the plan lays out and can list more piles than the sheet shows (22 where 20 are
// drawn); the table must agree with the plan.
int SoldierPileCount(const ShaftPlotParams& p, const SoldierPileBays& bays)
{
    // The long sides hold the corner piles: nL = 3 and nW = 2 give 6 on each long side and 2 on
    // each width side, 16 in all.
    const int count = p.IsShaft() ? 2 * (bays.nL + 3) + 2 * bays.nW : 2 * (bays.nL + 1);
    return std::max(count, 0);
}

int SheetPileCount(const ShaftDrawingData& d, const ShaftPlotParams& p)
{
    const double w = p.PileWidthMm;
    const double h = p.PileHeightMm;
    if (!p.IsShaft() || w <= 0)
        return 0;
    const std::int32_t l = WholeMm(p.Length);
    const std::int32_t wd = WholeMm(p.Width);
    if (!SidesAreWholePiles(d.CnrTp, CornerTypes(d), l, wd, platform::CLng(w), platform::CLng(h)))
        return 0;
    const PileCorners corners = LayoutSheetPileCorners(d, w, h, p.Width, p.Length, 1.0);
    int sum = 0;
    for (int s = 1; s <= 4; ++s) {
        const PileSide side = ClosedShaftSide(s, corners, l, wd, h);
        sum += static_cast<int>(SheetPileRowPiles(side.x1, side.y1, side.x2, side.y2, w, corners, s, d.CnrTp).size());
    }
    return d.CnrTp == kCornerC ? sum - 4 : sum;
}

}  // namespace pelmarin
