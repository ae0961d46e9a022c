/*
 * Treats the wall of a stage as a simple beam between its strut and the virtual support, loaded by
 * the net pressure of the diagram, and separately shares the acting pressure among the strut
 * levels. CalcStageSectionForces writes shear and moment back into run.r.Diagram and may insert a
 * point there, so indices and references into the diagram do not survive the call.
 * CalcStrutReactions reads the diagram and relies on the flags of its points. The diagram must be
 * filled and Forces sized for the stage beforehand.
 */
#include "dovrane/calc/section_forces.h"

#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/earth_pressure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>

namespace dovrane {
namespace {

// The block of the net pressure between two neighbouring points, about depth `reference`.
BlockResultant Segment(const DiagramPoint& upper, const DiagramPoint& lower, double reference)
{
    return TrapezoidForceMoment(reference, 1, lower.Depth, upper.LoadingBelow, lower.LoadingAbove,
                                lower.Depth - upper.Depth);
}

int Sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace

void CalcStageSectionForces(CalcRun& run, std::int16_t stage)
{
    const StageResult& s = run.Stage(stage);
    // Above this limit there is no beam to solve; the diagram and the stage's Forces stay as they
    // were.
    if (s.VirtualSupportDepth > 98.9) {
        return;
    }
    std::vector<DiagramPoint>& pts = run.r.Diagram;
    if (pts.empty()) {
        platform::RaiseVbError(platform::kErrSubscript);
    }
    const double zs = s.StrutDepth;
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // Keeps the last point at or above the strut depth within the tolerance, so of several
        // points at that depth the lowest in the list starts the beam.
        if (pts[i].Depth - zs < 0.0001) {
            k = i;
        }
    }
    BlockResultant total;
    for (std::size_t i = k + 1; i < pts.size(); ++i) {
        total += Segment(pts[i - 1], pts[i], zs);
    }
    // The virtual support is measured from the stage's excavation bottom: strut at 2, bottom at 5
    // and support 1.5 below it give a span of 4.5.
    const double span = s.StageExcavationDepth + s.VirtualSupportDepth - zs;
    // Moments about the strut give the lower reaction, and the balance of forces then gives the
    // upper one.
    const double rv = total.Moment / (span + 1e-20);
    const double rs = total.Force - rv;
    pts[k].Moment = 0;
    pts[k].Shear = rs;

    BlockResultant acc;
    int sign = 1;
    std::size_t o = 0;
    BlockResultant beforeO;
    for (std::size_t i = k + 1; i < pts.size(); ++i) {
        const BlockResultant before = acc;
        acc += Segment(pts[i - 1], pts[i], zs);
        const double x = pts[i].Depth - zs;
        pts[i].Shear = rs - acc.Force;
        // Moment over force is the arm of the load so far, measured from the strut. While the
        // moment is practically zero the arm is taken as 0, which avoids dividing zero by zero.
        pts[i].Moment = acc.Moment > 1e-6 ? rs * x - acc.Force * (x - acc.Moment / acc.Force) : rs * x - acc.Force * x;
        const int now = Sign(pts[i].Shear);
        // Later changes overwrite earlier ones, so o ends at the last change of sign, and beforeO
        // holds the load down to the point above it.
        if (now != sign) {
            o = i;
            beforeO = before;
        }
        sign = now;
    }
    if (o == 0) {
        // The shear keeps its sign below the strut: the beam has no zero of the shear.
        platform::RaiseVbError(platform::kErrInvalidCall);
    }
    const DiagramPoint& wp = pts[o - 1];
    const DiagramPoint& op = pts[o];
    const double b = wp.LoadingBelow;
    const double d = op.LoadingAbove;
    const double delta = op.Depth - wp.Depth;
    // The load at distance x is b + 2cx, so its force b·x + c·x² must equal the shear left at wp.
    // With b = 10, d = 20, delta = 2 and rest = 12.5, c is 2.5 and x = (15 - 10) / 5 = 1. A
    // uniform load has c = 0 and needs the linear form.
    const double c = platform::CheckedDivide(d - b, 2 * delta);
    const double rest = rs - beforeO.Force;
    double x = c != 0 ? (platform::Sqr(b * b + 4 * c * rest) - b) / (2 * c) : rest / (b + 1e-30);
    x = platform::CheckedFinite(x);
    if (x < 0) {
        x = 0;
    }
    // The depth is rounded before the moment is worked out, so the reported moment belongs to the
    // reported depth.
    x = platform::Round(x, 3);
    const double z0 = wp.Depth + x;
    const BlockResultant part = TrapezoidForceMoment(zs, 1, z0, b, b + (d - b) * x / delta, x);
    const double p = beforeO.Force + part.Force;
    const double m1 = beforeO.Moment + part.Moment;
    const double a = z0 - zs;
    const double mMax = rs * a - (a - m1 / (p + 1e-30)) * p;

    SectionForces& f = run.r.Forces.at(static_cast<std::size_t>(stage - 1));
    // Resultant receives the reaction at the strut and MaxShear the one at the virtual support;
    // the section selection takes the larger of the two as its shear.
    f.Resultant = run.RoundValue(rs, 1);
    f.MaxShear = run.RoundValue(rv, 1);
    f.MaxMoment = run.RoundValue(mMax, 1);
    f.MaxMomentDepth = run.RoundValue(z0, 3);

    if (x > 0.0001) {
        const DiagramPoint& next = pts[o];
        const double t = (z0 - wp.Depth) / delta;
        const auto lerp = [t](double from, double to) { return from + (to - from) * t; };
        DiagramPoint np;
        np.Depth = z0;
        np.ActiveAbove = np.ActiveBelow = lerp(wp.ActiveBelow, next.ActiveAbove);
        np.PassiveAbove = np.PassiveBelow = lerp(wp.PassiveBelow, next.PassiveAbove);
        np.SurchargeAbove = np.SurchargeBelow = lerp(wp.SurchargeBelow, next.SurchargeAbove);
        np.WaterAbove = np.WaterBelow = lerp(wp.WaterBelow, next.WaterAbove);
        np.TotalAbove = np.TotalBelow = lerp(wp.TotalBelow, next.TotalAbove);
        np.LoadingAbove = np.LoadingBelow = lerp(wp.LoadingBelow, next.LoadingAbove);
        // Widths are carried over from the point above, not interpolated like the pressures.
        np.ActiveWidthAbove = np.ActiveWidthBelow = wp.ActiveWidthBelow;
        np.PassiveWidthAbove = np.PassiveWidthBelow = wp.PassiveWidthBelow;
        np.Moment = mMax;
        np.Shear = 0;
        np.Kinds = BitValue(kPointMaxMoment);
        // Inserting at o keeps the points in depth order. It can move the vector's storage, so wp,
        // op and next must not be used afterwards.
        pts.insert(pts.begin() + static_cast<std::ptrdiff_t>(o), np);
    } else {
        // The maximum falls on a point of the diagram: that point is the maximum-moment point, so that the
        // figures label it as they label an inserted one.
        pts[o - 1].Kinds = static_cast<std::int16_t>(pts[o - 1].Kinds | BitValue(kPointMaxMoment));
    }
}

void CalcStrutReactions(CalcRun& run)
{
    const std::vector<DiagramPoint>& pts = run.r.Diagram;
    std::vector<StageSupportMembers>& levels = run.r.SupportMembers;
    for (StageSupportMembers& l : levels) {
        l.Reaction = 0;
        l.ShareEndDepth = 0;
    }
    std::size_t start = 1;
    if (run.in.DesignStandard == 4) {
        for (std::size_t i = 0; i < pts.size(); ++i) {
            if (IsFlagBitSet(pts[i].Kinds, kPointSurface, 0)) {
                // The loop below pairs point p with p - 1, so starting one past the surface point
                // makes that point the top of the first block.
                start = i + 1;
                break;
            }
        }
    }
    const bool perPile = run.in.WallKind != kWallSheetPile;
    const double width = run.r.Widths.UpperWidth;
    std::size_t r = 1;
    std::size_t n = 1;
    int bottoms = 0;
    int struts = 0;
    for (std::size_t p = start; p < pts.size(); ++p) {
        const DiagramPoint& a = pts[p - 1];
        const DiagramPoint& b = pts[p];
        double load =
            ((a.ActiveBelow + a.SurchargeBelow + a.WaterBelow) + (b.ActiveAbove + b.SurchargeAbove + b.WaterAbove)) /
            2 * (b.Depth - a.Depth);
        if (perPile) {
            load = platform::CheckedDivide(load, width);
        }
        // r is the level now taking load and n follows the struts passed. With points in the order
        // strut, bottom, strut, bottom, bottom, level 1 takes load down to the second bottom and
        // level 2 down to the third; below that r = 3 exceeds n = 2 and the load goes to no level.
        if (r <= n && r <= levels.size()) {
            levels[r - 1].Reaction += load;
        }
        // The load was added before this test, so the block above a bottom still belongs to the
        // upper level. The first bottom closes no share.
        if (IsFlagBitSet(b.Kinds, kPointBottom, 0) && ++bottoms >= 2) {
            if (r <= levels.size()) {
                levels[r - 1].ShareEndDepth = b.Depth;
            }
            ++r;
        }
        if (IsFlagBitSet(b.Kinds, kPointStrut, 0) && ++struts >= 2) {
            ++n;
        }
    }
    for (StageSupportMembers& l : levels) {
        // Rounding waits until the sums are complete, so that rounding errors do not add up block
        // by block.
        l.Reaction = run.RoundValue(l.Reaction, 2);
    }
}

}  // namespace dovrane
