/*
 * Computes the displacement of the braced wall, in cm. CalcBracedDisplacement treats the wall
 * between d1 and the middle of the virtual support as a simply supported beam and can step through
 * the wall candidates until one stays under the allowable value. CalcSequentialDisplacement takes
 * I, B, the width factor and Eta from run.r.Displacement, so it must run after that choice; it
 * then follows the wall stage by stage, each row starting from the displacement of the one before.
 */
#include "dovrane/calc/braced_displacement.h"

#include "dovrane/calc/earth_pressure.h"
#include "dovrane/calc/subgrade_reaction.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;

// Σ of the loading trapezoids between two depths of the diagram in memory, kN per working width.
double LoadBetween(const std::vector<DiagramPoint>& pts, double from, double to)
{
    double w = 0;
    // An interval counts whole or not at all, by its lower end: from 2 to 6 with points at 0, 2, 4
    // and 6 takes 2–4 and 4–6. Nothing is cut at the limits.
    for (std::size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].Depth - from > 0.0001 && pts[i].Depth - to <= 0.0001) {
            w += (pts[i - 1].LoadingBelow + pts[i].LoadingAbove) / 2 * (pts[i].Depth - pts[i - 1].Depth);
        }
    }
    return w;
}

struct WallValues {
    double I = 0;
    double B = 0;  // cm
    double WidthFactor = 1;
    double Effective = 1;
    double Eta0 = 1;
};

WallValues ValuesOf(const CalcRun& run, std::int16_t c)
{
    const CalcInput& in = run.in;
    WallValues v;
    const auto index = static_cast<std::size_t>(c - 1);
    if (in.WallKind == kWallSheetPile) {
        v.I = in.Candidates.SheetPiles.at(index).I;
        v.B = 100;
        v.Effective = in.Wall.Ri / 100;
    } else if (in.WallKind == kWallSoldierPile) {
        const HBeamSection& h = in.Candidates.HBeams.at(index);
        v.I = h.iy;
        v.B = h.b / 10.0;
        if (in.DesignStandard == 2 || in.DesignStandard == 6) {
            // Pile spacing over pile width: 1.5 m with 30 cm gives 5, which CalcBracedDisplacement
            // caps at 4.
            v.Eta0 = CheckedDivide(in.SoldierPile.KuiPich * 100, v.B);
        }
    } else {
        v.I = in.Candidates.HBeams.at(index).iy;
        v.B = in.Smw.CoreSpacing * 100;
        v.WidthFactor = in.Smw.CoreSpacing;
    }
    return v;
}

}  // namespace

void CalcBracedDisplacement(CalcRun& run, std::int16_t n, std::int16_t& candidate, double d1)
{
    const std::int16_t count = run.in.WallCandidateCount();
    std::int16_t& last = run.memory.LastDisplacementCandidate;
    if (last > count) {
        last = count;
    } else if (candidate < last) {
        last = candidate;
    }
    const StageResult& s = run.Stage(n);
    const double e = s.StageExcavationDepth + s.VirtualSupportDepth / 2;
    const double lm = run.RoundValue(e - d1, 3);
    const double w0 = LoadBetween(run.r.Diagram, d1, e);
    DisplacementResult& r = run.r.Displacement;

    for (std::int16_t i = candidate;; ++i) {
        run.r.CheckFlags.DisplacementSelectionFailed = false;
        std::int16_t c = i;
        bool lastRound = false;
        // Past the end of the list the last candidate tried is computed again and returned with
        // the failure flag set: with five candidates and a start at 4, the order is 4, 5, 5. A
        // start already past the end uses the one kept in run.memory.
        if (i > count) {
            c = last;
            run.r.CheckFlags.DisplacementSelectionFailed = true;
            lastRound = true;
        }
        last = c;
        candidate = c;
        const WallValues v = ValuesOf(run, c);
        const double eta = std::min(v.Eta0, 4.0);
        const double w = run.RoundValue(w0 * v.WidthFactor, 1) * 1000;
        const double l = lm * 100;
        const double q = run.RoundValue(CheckedDivide(w, l), 1);
        const double ie = run.RoundValue(v.I * v.Effective, 1);
        // 7.68e9 is 384 · 2e7, making this the midspan deflection 5ql⁴ / 384EI: q 250, l 400 and
        // ie 20000 give about 0.208 cm.
        const double delta1 = run.RoundValue(CheckedDivide(5 * q * std::pow(l, 4), 7.68e9 * ie), 3);
        double eo = 0;
        const double kh = CalcSubgradeReaction(run, s.StageExcavationDepth, s.VirtualSupportDepth, eta, eo, true);
        const double hk = s.VirtualSupportDepth;
        // Half of w rests on the virtual support, and midspan takes half of that support's
        // movement, hence the 4 here and the doubled value in TwoDelta2. Without soil reaction or
        // support depth this share is taken as 0.
        const double delta2 = kh < 0.0001 || hk < 0.0001
                                  ? 0.0
                                  : run.RoundValue(CheckedDivide(w / 1000, 4 * kh / 1e6 * v.B * hk * 100), 3);
        r.q = q;
        r.L = l;
        r.Delta = delta1 + delta2;
        r.Delta1 = delta1;
        r.TwoDelta2 = 2 * delta2;
        r.I = v.I;
        r.B = v.B;
        r.WidthFactor = v.WidthFactor;
        r.Kh = kh;
        r.Eo = eo;
        r.EtaBeforeCap = v.Eta0;
        r.Eta = eta;
        // Reaching the allowable value exactly counts as too much. With HeniChng off the first
        // candidate is kept whatever its displacement.
        if (!(delta1 + delta2 >= run.in.Wall.AllowableDisp && !lastRound && run.opt.HeniChng)) {
            return;
        }
    }
}

void CalcSequentialDisplacement(CalcRun& run)
{
    const CalcInput& in = run.in;
    const DisplacementResult& d = run.r.Displacement;
    const double i = d.I;
    const double b = d.B;
    const double factor = d.WidthFactor;
    const double eta = d.Eta;
    const double ie = in.WallKind == kWallSheetPile ? i * in.Wall.Ri / 100 : i;
    std::vector<SequentialDisplacementRow>& rows = run.r.SequentialRows;
    rows.assign(static_cast<std::size_t>(run.StageCount() + 1), {});

    // Row 0 is the cantilever down to d1, worked from the diagram in memory at entry.
    const StrutLevel& s1 = run.Strut(1);
    const double d1 = s1.Depth + s1.Space;
    double eo = 0;
    const double kh1 = CalcSubgradeReaction(run, d1, 0, eta, eo, true);
    const double beta = std::pow(CheckedDivide(kh1 / 1000 * b / 2e7 / 4, ie), 0.25);
    BlockResultant f;
    const std::vector<DiagramPoint>& pts = run.r.Diagram;
    for (std::size_t k = 1; k < pts.size(); ++k) {
        if (pts[k].Depth > 0.0001 && pts[k].Depth - d1 <= 0.0001) {
            f += TrapezoidForceMoment(0, 1, pts[k].Depth, pts[k - 1].LoadingBelow, pts[k].LoadingAbove,
                                      pts[k].Depth - pts[k - 1].Depth);
        }
    }
    const double p = f.Force * 1000 * factor;
    const double lc = d1 * 100;
    const double h = (d1 - CheckedDivide(f.Moment, f.Force)) * 100;
    const double thetaM = CheckedDivide((1 + 2 * beta * h) * p * lc, 4e7 * ie * beta * beta);
    const double y0 = CheckedDivide((1 + beta * h) * p, 4e7 * ie * beta * beta * beta);
    double t = 0;
    if (in.DesignStandard == 2) {
        // The triangular load with the same base moment, since w0 · lc² / 6 = p · h.
        const double w0 = CheckedDivide(6 * p * h, lc * lc);
        t = CheckedDivide(w0 * std::pow(lc, 4), 6e8 * ie);
    } else {
        t = CheckedDivide(p * h * h * (3 * lc - h), 1.2e8 * ie);
    }
    // Straight-line share at strut level: with d1 2 m and Space 0.5 m, a quarter of thetaM + t is
    // added to y0.
    double u = y0 + CheckedDivide(thetaM + t, lc) * s1.Space * 100;
    rows[0].Values = {p, h, u, y0 + thetaM + t, 0, eo, kh1};

    double lastShare = 0;
    const int n = run.StageCount();
    for (int k = 1; k <= n; ++k) {
        // Has to come first: the depths and the diagram used below must be those of stage k.
        run.files.Stage(static_cast<std::int16_t>(k), WorkFiles::Mode::Read, run.r);
        const StageResult& s = run.Stage(k);
        const double a = run.Strut(k).Depth;
        const double hk = s.VirtualSupportDepth;
        const double lk = hk / 2 + s.StageExcavationDepth - a;
        // The row describes the level of the next strut; the last stage has none, so midspan is
        // taken.
        const double g = k < n ? run.Strut(k + 1).Depth - a : lk / 2;
        double eok = 0;
        const double khk = CalcSubgradeReaction(run, s.StageExcavationDepth, hk, eta, eok, true);
        const double wk = LoadBetween(run.r.Diagram, a, a + lk) * 1000 * factor;
        const double m = lk * 100;
        const double xi = CheckedDivide(g * 100, m);
        const double c = CheckedDivide(CheckedDivide(wk, m) * std::pow(m, 4), 4.8e8 * ie);
        // At midspan xi is 0.5 and the bracket 0.3125, which with the 24 in c (4.8e8 = 24 · 2e7)
        // is again 5/384.
        const double bending = c * (xi - 2 * std::pow(xi, 3) + std::pow(xi, 4));
        const double rk = khk < 0.0001 || hk < 0.0001 ? 0.0 : CheckedDivide(wk / 2, khk / 1000 * b * hk * 100);
        const double lowerShare = rk * CheckedDivide(g, lk);
        // Needs the previous row's u, so it must precede the assignment below. That movement fades
        // linearly from strut k to the lower support: with lk 4 and g 3 a quarter is left.
        const double upperShare = std::max(0.0, u * CheckedDivide(lk - g, lk));
        u = bending + lowerShare + upperShare;
        rows[static_cast<std::size_t>(k)].Values = {CheckedDivide(wk, m), m, u, g, c, eok, khk};
        lastShare = lowerShare;
    }
    rows[0].Values[4] = lastShare;
    // Index 2 holds the displacement in every row; the check below concerns sheet piles only.
    const double delta = rows.back().Values[2];
    if (in.WallKind == kWallSheetPile && delta >= in.Wall.AllowableDisp) {
        run.msg.AddCalcMessage(QStringLiteral("鋼矢板の変位量が許容値以上 ") +
                                   platform::Format(delta, QStringLiteral("###0.00")) + QStringLiteral("cm ≧") +
                                   platform::Format(in.Wall.AllowableDisp, QStringLiteral("###0.00")) +
                                   QStringLiteral(" cm"),
                               kMsgWarning);
    }
}

}  // namespace dovrane
