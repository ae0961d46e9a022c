/*
 * Turns the cantilever wall's pressure table into a depth-sorted list of pressure points and
 * integrates that list into shear, moment and pressure maxima. BuildSelfStandingDiagram has to run
 * before the other steps, because the integration, the point insertion and the extremes all read
 * run.r.Diagram. A point carries an Above and a Below value so that a jump at a boundary is kept;
 * a segment runs from the upper point's Below value to the lower point's Above value. Under the
 * beta rule the section forces come from closed formulas on the resultants, otherwise from a
 * search for zero shear along the diagram.
 */
#include "dovrane/calc/self_supporting_forces.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/self_supporting_embedment.h"
#include "dovrane/calc/surcharge.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

// Bounds the bisection for zero shear. The search then ends with its last midpoint even if the
// shear tolerance is never met.
constexpr int kMaxMomentTrials = 200;

double Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// A point between two neighbours, its values interpolated between the one just below the upper and the one
// just above the lower, the same above and below.
void InsertPoint(std::vector<DiagramPoint>& pts, double depth, std::int16_t kinds, double moment, double shear)
{
    // k becomes the first point at or below the depth, so k - 1 is the upper neighbour. This
    // relies on pts being sorted by depth.
    std::size_t k = 0;
    while (k < pts.size() && pts[k].Depth < depth) {
        ++k;
    }
    const auto near = [&](std::size_t i) { return i < pts.size() && std::fabs(pts[i].Depth - depth) <= 0.0001; };
    // Nothing is inserted when a point already lies within 0.0001 of the depth, or when the depth
    // has no neighbour on one side.
    if (near(k) || (k > 0 && near(k - 1)) || k == 0 || k == pts.size()) {
        return;
    }
    const DiagramPoint& u = pts[k - 1];
    const DiagramPoint& d = pts[k];
    // Both neighbours are more than 0.0001 away here, so the divisor cannot be zero. Depth 2.05
    // between 2.0 and 2.2 gives t = 0.25.
    const double t = (depth - u.Depth) / (d.Depth - u.Depth);
    DiagramPoint p;
    p.Depth = depth;
    // The segment is bounded by the upper point's Below value and the lower point's Above value;
    // the opposite sides would bring in jumps that lie outside it.
    p.ActiveAbove = p.ActiveBelow = Lerp(u.ActiveBelow, d.ActiveAbove, t);
    p.PassiveAbove = p.PassiveBelow = Lerp(u.PassiveBelow, d.PassiveAbove, t);
    p.SurchargeAbove = p.SurchargeBelow = Lerp(u.SurchargeBelow, d.SurchargeAbove, t);
    p.WaterAbove = p.WaterBelow = Lerp(u.WaterBelow, d.WaterAbove, t);
    p.TotalAbove = p.TotalBelow = Lerp(u.TotalBelow, d.TotalAbove, t);
    p.LoadingAbove = p.LoadingBelow = Lerp(u.LoadingBelow, d.LoadingAbove, t);
    p.Moment = moment;
    p.Shear = shear;
    p.Kinds = kinds;
    // Inserting at k keeps the list sorted. It may also reallocate, so u and d must not be used
    // afterwards.
    pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(k), p);
}

// Without the beta rule this reads the balance depth of the first stage entry, so the embedment
// has to be settled before the diagram is built.
double DiagramBottom(const CalcRun& run)
{
    return UsesBetaRule(run.in) ? run.in.Structure.Depth : run.r.Stages.at(0).BalanceDepth;
}

// Value of a row's pressure at depth z: 0 above its loaded part, linear along it.
double AlongLoaded(double top, double bottom, double loaded, double rowBottom, double z)
{
    // The loaded part is measured up from the row's bottom, so `top` is the value where that part
    // begins. With rowBottom 3.0, loaded 0.5 and z 2.75, start is 2.5 and the result lies halfway
    // between top and bottom.
    const double start = rowBottom - loaded;
    if (z < start || loaded <= 0) {
        return 0;
    }
    return top + (bottom - top) * (z - start) / loaded;
}

}  // namespace

// Collects depths from the row boundaries, the points where pressure starts, the water level and a
// regular grid, then evaluates the pressures at each one. The stored values are already multiplied
// by the candidate widths, so the integration needs no width of its own.
void BuildSelfStandingDiagram(CalcRun& run)
{
    const CalcInput& in = run.in;
    const double h = in.Structure.Depth;
    const double water = in.Structure.SuiiH;
    const double zb = DiagramBottom(run);
    const CandidateWidths& w = run.r.Widths;
    const std::vector<PressureRow>& table = run.r.PressureTable;
    const bool passiveSide = !UsesBetaRule(in);

    // depths and kinds are parallel lists: a push to one needs its matching push to the other
    // before they are sorted. Under the beta rule zb equals h, so two entries start out at the
    // same depth.
    std::vector<double> depths{0, h, zb};
    std::vector<std::int16_t> kinds{BitValue(kPointSurface), BitValue(kPointExcavation), BitValue(kPointBottom)};
    for (const PressureRow& row : table) {
        // Leaving the loop at the first row that reaches the bottom relies on the table being
        // ordered by depth.
        if (row.BottomDepth >= zb - 0.0001) {
            break;
        }
        depths.push_back(row.BottomDepth);
        kinds.push_back(BitValue(kPointRowBoundary));
        // A row loaded over only part of its thickness needs a point where its pressure starts, or
        // the integration would draw one straight line across the bend. BottomDepth 4.0 with a
        // loaded length of 0.6 gives 3.4.
        if (row.ActiveLoadedLength != 0 && row.ActiveLoadedLength != row.Thickness) {
            depths.push_back(row.BottomDepth - row.ActiveLoadedLength);
            kinds.push_back(BitValue(kPointZero));
        }
    }
    if (water < h - 0.0001) {
        depths.push_back(water);
        kinds.push_back(BitValue(kPointRowBoundary));
    }
    // The 0.001 keeps the last grid step off the bottom, which already has its point: zb = 4.0
    // gives 19 steps, ending at 3.8.
    const int grid = static_cast<int>(std::floor((zb - 0.001) / 0.2));
    for (int i = 1; i <= grid; ++i) {
        const double z = 0.2 * i;
        // Down to the excavation level the spacing is halved, so i = 1 adds both 0.1 and 0.2. Once
        // the list is full, deeper grid points are dropped, while the boundary points pushed
        // earlier remain.
        if (z <= h && depths.size() < kMaxDiagramPoints) {
            depths.push_back(z - 0.1);
            kinds.push_back(BitValue(kPointGrid));
        }
        if (depths.size() < kMaxDiagramPoints) {
            depths.push_back(z);
            kinds.push_back(BitValue(kPointGrid));
        }
    }
    SortAndMergePoints(depths, kinds);

    const double gw = run.WaterGamma();
    // Water pressure at the excavation level, before any width is applied. It is the peak from
    // which the pressure falls off below h.
    const double e = water < h ? (h - water) * gw : 0.0;
    std::vector<DiagramPoint>& pts = run.r.Diagram;
    pts.clear();
    std::size_t r = 0;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        DiagramPoint p;
        p.Depth = depths[i];
        p.Kinds = kinds[i];
        if (p.Depth > zb + 0.0001) {
            pts.push_back(p);
            continue;
        }
        // r only moves forward, which needs sorted depths. A depth within 0.0001 of a row's bottom
        // stays with that row, so it supplies the Above value and the next row the Below value.
        while (r + 1 < table.size() && table[r].BottomDepth < p.Depth - 0.0001) {
            ++r;
        }
        const PressureRow& row = table[r];
        const bool atBottom = std::fabs(row.BottomDepth - p.Depth) <= 0.0001;
        const PressureRow& next = atBottom && r + 1 < table.size() ? table[r + 1] : row;
        const bool atH = std::fabs(p.Depth - h) <= 0.0001;
        // The width changes exactly at h: the Above side still takes the upper width while the
        // Below side already takes the lower one.
        const double widthAbove = p.Depth < h - 0.0001 || atH ? w.UpperWidth : w.LowerActiveWidth;
        const double widthBelow = p.Depth < h - 0.0001 ? w.UpperWidth : w.LowerActiveWidth;
        // At a row bottom the row's bottom value above and the next row's top value below; inside a row one
        // value along the loaded length.
        const auto side = [&](double top, double bottom, double nextTop, double loaded, double& above, double& below) {
            if (atBottom) {
                above = bottom;
                below = nextTop;
            } else {
                above = below = AlongLoaded(top, bottom, loaded, row.BottomDepth, p.Depth);
            }
        };
        side(row.ActiveTop, row.ActiveBottom, next.ActiveTop, row.ActiveLoadedLength, p.ActiveAbove, p.ActiveBelow);
        p.ActiveAbove *= widthAbove;
        p.ActiveBelow *= widthBelow;
        if (passiveSide && p.Depth >= h - 0.0001) {
            // Passing the full thickness as the loaded length makes the passive pressure run
            // linearly over the whole row.
            side(row.PassiveTop, row.PassiveBottom, next.PassiveTop, row.Thickness, p.PassiveAbove, p.PassiveBelow);
            p.PassiveAbove *= w.LowerPassiveWidth;
            p.PassiveBelow *= w.LowerPassiveWidth;
            // The segment ending at h lies above the excavation level, so its lower end must carry
            // no passive pressure or it would be integrated as resistance.
            if (atH) {
                p.PassiveAbove = 0;
            }
        }
        // Surcharge and water keep the upper width at every depth, unlike the active pressure,
        // which changes to the lower width below h.
        p.SurchargeAbove = GetJousaiPressure(run, p.Depth, 0, false) * w.UpperWidth;
        p.SurchargeBelow = GetJousaiPressure(run, p.Depth, 0, true) * w.UpperWidth;
        if (p.Depth > water + 0.0001) {
            double v = 0;
            if (p.Depth <= h + 0.0001) {
                v = (p.Depth - water) * gw;
            } else if (e > 0 && zb - h > 0) {
                // Below the excavation level the water pressure falls linearly from e to zero at
                // the bottom. With h = 4 and zb = 6, depth 5 gets e / 2.
                v = e - e / (zb - h) * (p.Depth - h);
            }
            v *= w.UpperWidth;
            const bool std4 = in.DesignStandard == 4;
            // Standard 4 counts water only beside rows of soil class 1. The two sides are decided
            // separately, so the water pressure may jump at a boundary.
            p.WaterAbove = !std4 || row.ActiveSoilClass == 1 ? v : 0.0;
            p.WaterBelow = !std4 || next.ActiveSoilClass == 1 ? v : 0.0;
        }
        p.TotalAbove = p.LoadingAbove = p.ActiveAbove + p.SurchargeAbove + p.WaterAbove;
        // Loading ends at the diagram bottom, so that point receives no Below totals.
        if (p.Depth < zb - 0.0001) {
            p.TotalBelow = p.LoadingBelow = p.ActiveBelow + p.SurchargeBelow + p.WaterBelow;
        }
        pts.push_back(p);
    }
}

// Adds up the trapezoids between neighbouring points, with moments taken about y itself. Segments
// wholly above y count in full and the one containing y is cut there. A y above the first point
// gives zero for both.
ShearMoment ShearMomentAtDepth(const CalcRun& run, double y)
{
    ShearMoment sm;
    const std::vector<DiagramPoint>& pts = run.r.Diagram;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const DiagramPoint& u = pts[i];
        const DiagramPoint& d = pts[i + 1];
        if (y < u.Depth) {
            break;
        }
        const double l = y - u.Depth;
        const double m = d.Depth - u.Depth;
        const auto side = [&](double g, double q, double sign) {
            if (g == 0 && q == 0) {
                return;
            }
            double force = 0;
            double moment = 0;
            if (y > d.Depth) {
                force = (g + q) / 2 * m;
                // Splits the trapezoid into a rectangle and a triangle, each with its lever arm to
                // y. With g = 10, q = 16, m = 0.2 and l = 0.5 the force is 2.6 and the moment 0.8
                // + 0.22 = 1.02.
                moment = g * m * (m / 2 + (l - m)) + (q - g) * m / 2 * (l - m + m / 3);
            } else {
                // qy is the pressure at y, so only the part of the segment above the cut is
                // integrated.
                const double qy = g + (q - g) / m * l;
                force = (g + qy) / 2 * l;
                moment = g * l * l / 2 + (qy - g) * l / 2 * l / 3;
            }
            sm.S += sign * force;
            sm.M += sign * moment;
        };
        side(u.LoadingBelow, d.LoadingAbove, 1);
        side(u.PassiveBelow, d.PassiveAbove, -1);
    }
    return sm;
}

// Needs the diagram and the third resultants entry, and under the beta rule also BetaE. Besides
// the section forces it writes shear and moment into the diagram points and may insert up to two
// more points.
void CalcSelfStandingForces(CalcRun& run)
{
    const CalcInput& in = run.in;
    const double h = in.Structure.Depth;
    const PressureResultants& e = run.r.Resultants.at(2);
    const double p = run.RoundValue(e.ActiveForce + e.WaterForce + e.SurchargeForce, 2);
    const double m0 = run.RoundValue(e.ActiveMoment + e.WaterMoment + e.SurchargeMoment, 2);
    // Distance of the load's resultant above the excavation level; m0 / p is its depth from the
    // wall top. With h = 3.6, m0 = 120 and p = 50 it is 3.6 - 2.4 = 1.2. The 1e-20 avoids dividing
    // by zero when there is no load.
    const double height = run.RoundValue(h - m0 / (p + 1e-20), 3);
    SectionForces& first = run.r.Forces.at(0);
    SectionForces& third = run.r.Forces.at(2);
    std::vector<DiagramPoint>& pts = run.r.Diagram;
    const bool beta = UsesBetaRule(in);
    if (beta) {
        const double b = 100 * run.r.Displacement.BetaE;
        const double m = 1 + 2 * b * height;
        // Distance from the excavation level down to the largest moment. With b = 0.5 and height =
        // 1, m is 2 and lm is 0.927. The other branch stores a depth from the wall top in the same
        // field.
        const double lm = run.RoundValue(1 / b * std::atan(1 / m), 3);
        const double mMax = run.RoundValue(p / (2 * b) * std::sqrt(m * m + 1) * std::exp(-b * lm), 1);
        first = {p, 0, mMax, lm, height};
    } else {
        const double zo = run.Stage(1).BalanceDepth;
        double sMax = 0;
        for (DiagramPoint& pt : pts) {
            if (pt.Depth > zo + 0.0001) {
                break;
            }
            const ShearMoment sm = ShearMomentAtDepth(run, pt.Depth);
            pt.Shear = sm.S;
            // The rotating moments balance at zo, so the small remainder of the integration is
            // replaced by an exact zero.
            pt.Moment = std::fabs(pt.Depth - zo) <= 0.0001 ? 0.0 : sm.M;
            sMax = std::max(sMax, std::fabs(sm.S));
        }
        // Only points down to the balance point carry a computed shear, so the search below must
        // not read past them.
        std::size_t computed = 0;
        while (computed < pts.size() && pts[computed].Depth <= zo + 0.0001) {
            ++computed;
        }
        std::size_t start = 0;
        // Skips the points at the top where no shear has built up yet. If the shear never becomes
        // positive, the maximum moment stays 0 at depth zo.
        while (start < computed && pts[start].Shear <= 0.0001) {
            ++start;
        }
        double mMax = 0;
        double depth = zo;
        if (start < computed) {
            std::size_t change = start + 1;
            while (change < computed && pts[change].Shear > 0) {
                ++change;
            }
            // Without a return to zero shear there is no peak to locate. The run has to end here,
            // because pts[change] would otherwise be read beyond the computed points.
            if (change >= computed) {
                StopRun(run.msg, QStringLiteral("土留杭のMmaxが求められません。"));
            }
            double upper = pts[change - 1].Depth;
            double lower = pts[change].Depth;
            ShearMoment sm;
            // The moment peaks where the shear crosses zero. Shear stays positive at `upper` and
            // not positive at `lower` while the interval halves: between 5.0 and 5.2 the first
            // trial is 5.1, and positive shear there moves `upper` to 5.1.
            for (int trial = 0; trial < kMaxMomentTrials; ++trial) {
                depth = (upper + lower) / 2;
                sm = ShearMomentAtDepth(run, depth);
                if (std::fabs(sm.S) <= 0.0001) {
                    break;
                }
                if (sm.S > 0) {
                    upper = depth;
                } else {
                    lower = depth;
                }
            }
            mMax = sm.M;
        }
        first = {0, run.RoundValue(sMax, 1), run.RoundValue(mMax, 1), run.RoundValue(depth, 3), 0};
        InsertPoint(pts, first.MaxMomentDepth, BitValue(kPointMaxMoment), first.MaxMoment, 0);
    }
    // Filled under every standard, because the displacement calculation takes its load and lever
    // arm from this entry.
    third.Resultant = p;
    third.ResultantHeight = height;
    if (height > 0.0001) {
        const double at = h - height;
        // Under the beta rule no shear or moment is computed along the diagram, so the inserted
        // point carries zeros.
        const ShearMoment sm = beta ? ShearMoment{} : ShearMomentAtDepth(run, at);
        InsertPoint(pts, at, 0, sm.M, sm.S);
    }
    PressureExtremes& x = run.r.Extremes.at(0);
    x = PressureExtremes{};
    for (const DiagramPoint& pt : pts) {
        // The larger side is taken for each part separately, so the sum can exceed the total on
        // either side: active 10/14 with surcharge 5/3 gives 19, not 15 or 17.
        x.MaxActiveTotal = std::max(x.MaxActiveTotal, std::max(pt.ActiveAbove, pt.ActiveBelow) +
                                                          std::max(pt.SurchargeAbove, pt.SurchargeBelow) +
                                                          std::max(pt.WaterAbove, pt.WaterBelow));
        x.MaxPassive = std::max(x.MaxPassive, std::max(pt.PassiveAbove, pt.PassiveBelow));
    }
}

}  // namespace dovrane
