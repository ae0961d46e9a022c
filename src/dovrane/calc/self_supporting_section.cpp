/*
 * Picks the cantilever's wall section from the candidate list, by stress and by top displacement.
 * Both selections start at the caller's candidate, move up the list and write the chosen number
 * back through the reference. They depend on forces already stored in run.r: the first entry for
 * the stresses, the third together with BetaE for the displacement. Each keeps its own index in
 * run.memory, which supplies the section to fall back on when the list runs out.
 */
#include "dovrane/calc/self_supporting_section.h"

#include "dovrane/calc/support_allowables.h"
#include "platform/vb/numbers.h"

#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;

// Lowers the remembered index to the candidate count, or to the current candidate when that is smaller.
std::int16_t& Remembered(std::int16_t& last, std::int16_t count, std::int16_t candidate)
{
    if (last > count) {
        last = count;
    } else if (candidate < last) {
        last = candidate;
    }
    // The reference leads into run.memory, so a caller's later assignment updates the remembered
    // index itself.
    return last;
}

// The stresses of candidate c and whether they pass.
bool Evaluate(const CalcRun& run, std::int16_t c, double m, double q, StressCheckResult& out)
{
    const CalcInput& in = run.in;
    const std::int16_t standard = in.DesignStandard;
    // Candidates count from 1, so c must be at least 1; the caller leaves before this point
    // otherwise.
    const auto index = static_cast<std::size_t>(c - 1);
    if (in.WallKind == kWallSheetPile) {
        const YaitaSection& y = in.Candidates.SheetPiles.at(index);
        const double rz = in.Wall.rz;
        const bool light = y.kind == QLatin1String("L");
        const double sigmaA = light ? in.Wall.SgmS : in.Wall.SgmU;
        const double tauA = light ? in.Wall.TauS : in.Wall.TauU;
        // Sheet piles are held to the shear limit under standards 3 to 5 only.
        const bool shear = standard >= 3 && standard <= 5;
        // Compares required section values with the available ones: m = 90, sigmaA = 180 and rz =
        // 60 need y.Z of at least 833.3. The test uses unrounded m and q, while the stresses
        // stored below come from rounded figures, so the verdict cannot be rederived exactly from
        // them.
        const bool passes =
            CheckedDivide(m * 100000, sigmaA * rz) <= y.Z && (!shear || CheckedDivide(q * 1000, tauA * rz) <= y.A);
        const double mr = run.RoundValue(m, 1);
        const double qr = run.RoundValue(q, 1);
        out = StressCheckResult{mr,
                                qr,
                                run.RoundValue(CheckedDivide(mr * 1000, run.RoundValue(y.Z * rz / 100, 0)), 2),
                                run.RoundValue(CheckedDivide(qr * 10, run.RoundValue(y.A * rz / 100, 2)), 2),
                                sigmaA,
                                tauA,
                                rz};
        return passes;
    }
    const HBeamSection& hb = in.Candidates.HBeams.at(index);
    const bool webFactor = standard == 1 || standard == 6;
    // Standards 1 and 6 take 85% of the full web height, the others the web between the flanges.
    // With h = 300, WT = 10 and FT = 15 that is 25.5 against 27.
    const double aw =
        webFactor ? run.RoundValue(0.85 * hb.h * hb.WT / 100, 2) : run.RoundValue((hb.h - 2 * hb.FT) * hb.WT / 100, 2);
    double mc = m;
    double qc = q;
    // One core carries the load of its whole spacing, so the stresses use scaled values while the
    // result keeps the unscaled m and q.
    if (in.WallKind == kWallSmw) {
        mc = run.RoundValue(m * in.Smw.CoreSpacing, 2);
        qc = run.RoundValue(q * in.Smw.CoreSpacing, 2);
    }
    // Read before the row is overwritten, so that the Rz already stored there survives.
    const double rz = out.Rz;
    out = StressCheckResult{m,
                            q,
                            run.RoundValue(CheckedDivide(mc * 1000, hb.zy), 2),
                            run.RoundValue(CheckedDivide(qc * 10, aw), 2),
                            kPileSigmaA,
                            kPileTauA,
                            rz};
    return out.Sigma <= kPileSigmaA && (webFactor || out.Tau <= kPileTauA);
}

}  // namespace

void SelectSelfStandingSection(CalcRun& run, std::int16_t& candidate)
{
    const std::int16_t count = run.in.WallCandidateCount();
    std::int16_t& last = Remembered(run.memory.LastSelfSelectionCandidate, count, candidate);
    SectionCheckFlags& flags = run.r.CheckFlags;
    flags.MomentStage = flags.ShearStage = flags.MomentRow = flags.ShearRow = 1;
    const SectionForces& f = run.r.Forces.at(0);
    const double m = std::fabs(f.MaxMoment);
    const double q = std::fabs(f.MaxShear);
    StressCheckResult& row = run.r.StressChecks.at(0);
    // The round after the last candidate evaluates the remembered one again, so the row holds the
    // stresses of the section that is kept. With count 3 and candidate 2 the rounds try 2, 3 and
    // then 3 again with the failure flag set.
    for (std::int16_t i = candidate;; ++i) {
        flags.StressSelectionFailed = false;
        std::int16_t c = i;
        const bool lastRound = i > count;
        if (lastRound) {
            c = last;
            flags.StressSelectionFailed = true;
        } else {
            last = i;
        }
        // With an empty list there is no index to evaluate, and candidate keeps the value it came
        // with.
        if (c < 1) {
            return;
        }
        if (Evaluate(run, c, m, q, row) || lastRound) {
            candidate = c;
            return;
        }
    }
}

void CalcSelfStandingDisplacement(CalcRun& run, std::int16_t& candidate)
{
    const CalcInput& in = run.in;
    const std::int16_t count = in.WallCandidateCount();
    std::int16_t& last = Remembered(run.memory.LastSelfDisplacementCandidate, count, candidate);
    DisplacementResult& r = run.r.Displacement;
    // Read once, so all candidates tried in this loop are judged with the same beta.
    const double beta = r.BetaE;
    const SectionForces& f = run.r.Forces.at(2);
    // The formulas take lengths in centimetres, hence the factor 100 on both heights.
    const double hc = 100 * f.ResultantHeight;
    const double hC = 100 * in.Structure.Depth;
    for (std::int16_t i = candidate;; ++i) {
        run.r.CheckFlags.DisplacementSelectionFailed = false;
        std::int16_t c = i;
        const bool lastRound = i > count;
        if (lastRound) {
            c = last;
            run.r.CheckFlags.DisplacementSelectionFailed = true;
        }
        if (c < 1) {
            return;
        }
        // Written before the evaluation, so every exit below leaves the section whose results were
        // stored.
        last = c;
        candidate = c;
        const auto index = static_cast<std::size_t>(c - 1);
        double moment = 0;
        double e = 1;
        if (in.WallKind == kWallSheetPile) {
            // Ri acts as a percentage: I = 10000 with Ri = 45 leaves 4500.
            moment = run.RoundValue(in.Candidates.SheetPiles.at(index).I * in.Wall.Ri / 100, 1);
        } else {
            moment = in.Candidates.HBeams.at(index).iy;
            if (in.WallKind == kWallSmw) {
                // iy belongs to a single core, so the load must be scaled to the spacing that core
                // carries.
                e = in.Smw.CoreSpacing;
            }
        }
        const double p = f.Resultant * 1000 * e;
        const double delta1 = run.RoundValue(CheckedDivide((1 + beta * hc) * p, 4e7 * moment * beta * beta * beta), 2);
        const double delta2 =
            run.RoundValue(CheckedDivide((1 + 2 * beta * hc) * p * hC, 4e7 * moment * beta * beta), 2);
        double delta3 = 0;
        if (in.DesignStandard == 2) {
            // Replaces the resultant by a triangular load with the same moment at the excavation
            // level. With p = 60000, hc = 100 and hC = 300 this gives 400, stored as 40000; the
            // factor 100 is divided out again in the next step.
            const double p2 = CheckedDivide(6 * p * hc, hC * hC) * 100;
            delta3 = run.RoundValue(CheckedDivide(p2 * std::pow(hC, 4), 6e8 * moment) / 100, 2);
            r.SelfStanding[kSelfTriangleLoad] = p2;
        } else {
            delta3 = run.RoundValue(CheckedDivide(p * hc * hc * (3 * hC - hc), 1.2e8 * moment), 2);
        }
        const double delta = delta1 + delta2 + delta3;
        // The limit is a percentage of the excavation depth: hC = 400 with AllowableDisp 3 allows
        // 12.
        const double allowable = hC * in.Wall.AllowableDisp / 100;
        r.WidthFactor = e;
        r.SelfStanding[kSelfLoad] = f.Resultant * e;
        r.SelfStanding[kSelfHeight] = f.ResultantHeight;
        r.SelfStanding[kSelfDelta] = delta;
        r.SelfStanding[kSelfDelta1] = delta1;
        r.SelfStanding[kSelfDelta2] = delta2;
        r.SelfStanding[kSelfDelta3] = delta3;
        r.SelfStanding[kSelfAllowable] = allowable;
        // Without HeniChng the first evaluated candidate stays even if it exceeds the allowable,
        // and the failure flag is not set for it.
        if (!(delta > allowable && run.opt.HeniChng && !lastRound)) {
            return;
        }
    }
}

}  // namespace dovrane
