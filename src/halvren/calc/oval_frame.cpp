/*
 * Solves the oval lining under unit pressure: the straight side is a continuous beam of equal
 * spans whose ends are held by the half rings. One rotation, at end joint a, is solved from the
 * moment balance there; the other rotations, end moments, shears, reactions and span moments
 * follow from it in that order. Symmetry lets the code treat only half of the side. Values are
 * rounded as they are stored and later steps use the rounded ones, so reordering or merging steps
 * can change the last digits.
 */
#include "halvren/calc/oval_frame.h"

#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <cmath>

namespace halvren {

namespace {

// End-rotation stiffness of the half ring per EI times πR: 2π²/(π² − 8) to three decimals.
constexpr double kArcStiffness = 10.558;

struct SpanCoefficients {
    double k1;  // condensed stiffness of the straight side at the joint
    double k2;  // θb / θa
    double k3;  // θc / θa
};

// The factors come from moment balance at the inner joints, where the load terms of equal spans
// cancel. For 3 spans the middle one turns symmetrically, so 6θb + 2θa = 0 gives θb = -θa / 3, and
// k1 = 4 - 2 / 3 = 10 / 3. Only 1 to 6 spans, that is 2 to 7 beams, are accepted.
SpanCoefficients CoefficientsFor(int spans)
{
    switch (spans) {
    case 1: return {2, 0, 0};
    case 2: return {4, 0, 0};
    case 3: return {10.0 / 3, -1.0 / 3, 0};
    case 4: return {7.0 / 2, -1.0 / 4, 0};
    case 5: return {38.0 / 11, -3.0 / 11, 1.0 / 11};
    case 6: return {52.0 / 15, -4.0 / 15, 1.0 / 15};
    default: platform::RaiseVbError(platform::kErrInvalidCall);
    }
}

// The comparison is strict, so on a tie the earlier joint is kept. Signs count, which is why
// moments are passed as absolute values.
void TakeLarger(double candidate, const char* at, double& largest, QString& largestAt)
{
    if (candidate > largest) {
        largest = candidate;
        largestAt = QLatin1String(at);
    }
}

}  // namespace

void CalcOvalFrame(CalcSession& session)
{
    using platform::CheckedDivide;
    using platform::kPi;
    const ShaftInputData& d = session.data;
    PlateCalcResults& r = session.results;
    auto rv = [&session](double x) { return session.RoundValue(x, 4); };

    const int s = d.NTBr - 1;
    const SpanCoefficients k = CoefficientsFor(s);
    const double radius = ShaftRadius(session);

    // Long minus short diameter is the straight part: Chki 6, Tnki 3 and 4 beams give 3 spans of
    // 1.
    r.BeamSpacing = rv(CheckedDivide(d.Chki - d.Tnki, s));
    const double lam = r.BeamSpacing;
    r.FixedEndMoment = rv(-(lam * lam) / 12);
    const double c0 = r.FixedEndMoment;

    const double arc = CheckedDivide(kArcStiffness, kPi * radius);
    // Balance at joint a: (k1 / lam + arc) * θa + c0 = 0. With lam 1 and radius 1.5, arc is about
    // 2.2405 and θa = 0.0833 / 5.5738, stored as 0.0149.
    r.RotationA = rv(CheckedDivide(-c0, CheckedDivide(k.k1, lam) + arc));
    r.RotationB = rv(k.k2 * r.RotationA);
    r.RotationC = rv(k.k3 * r.RotationA);
    const double ta = r.RotationA;
    const double tb = r.RotationB;
    const double tc = r.RotationC;
    r.ArcEndMoment = rv(arc * ta);

    // Slope-deflection moments of a span; the load term c0 changes sign between its two ends.
    auto leftEnd = [&](double tl, double tr) { return rv(4 * tl / lam + 2 * tr / lam + c0); };
    auto rightEnd = [&](double tl, double tr) { return rv(4 * tr / lam + 2 * tl / lam - c0); };
    // In a symmetric middle span the far joint turns by the opposite angle, so 4θ - 2θ leaves 2θ.
    // With an even span count the middle joint does not turn and its term drops out.
    switch (s) {
    case 1: r.MomentA1 = rv(2 * ta / lam + c0); break;
    case 2:
        r.MomentA1 = rv(4 * ta / lam + c0);
        r.MomentB1 = rv(2 * ta / lam - c0);
        break;
    case 3:
        r.MomentA1 = leftEnd(ta, tb);
        r.MomentB1 = rightEnd(ta, tb);
        r.MomentB2 = rv(2 * tb / lam + c0);
        break;
    case 4:
        r.MomentA1 = leftEnd(ta, tb);
        r.MomentB1 = rightEnd(ta, tb);
        r.MomentB2 = rv(4 * tb / lam + c0);
        r.MomentC2 = rv(2 * tb / lam - c0);
        break;
    case 5:
        r.MomentA1 = leftEnd(ta, tb);
        r.MomentB1 = rightEnd(ta, tb);
        r.MomentB2 = leftEnd(tb, tc);
        r.MomentC2 = rightEnd(tb, tc);
        r.MomentC3 = rv(2 * tc / lam + c0);
        break;
    default:
        r.MomentA1 = leftEnd(ta, tb);
        r.MomentB1 = rightEnd(ta, tb);
        r.MomentB2 = leftEnd(tb, tc);
        r.MomentC2 = rightEnd(tb, tc);
        r.MomentC3 = rv(4 * tc / lam + c0);
        r.MomentD3 = rv(2 * tc / lam - c0);
        break;
    }

    r.ArcThrust = rv(4 * r.ArcEndMoment / (kPi * radius));

    // A symmetric middle span (odd span count) carries half its load to each end.
    const double half = 0.5 * lam;
    // For a symmetric span only the left shear is written; the right one stays 0 because the code
    // works on half of the side.
    auto spanShears = [&](bool symmetric, double ml, double mr, double& left, double& right) {
        if (symmetric) {
            left = rv(half);
        } else {
            left = rv(half - (ml + mr) / lam);
            right = rv(half + (ml + mr) / lam);
        }
    };
    spanShears(s == 1, r.MomentA1, r.MomentB1, r.ShearA1, r.ShearB1);
    if (s >= 3) {
        spanShears(s == 3, r.MomentB2, r.MomentC2, r.ShearB2, r.ShearC2);
    }
    if (s >= 5) {
        spanShears(s == 5, r.MomentC3, r.MomentD3, r.ShearC3, r.ShearD3);
    }

    r.ReactionA = rv(r.ArcThrust + r.ShearA1);
    // With an even span count a beam stands in the middle and receives the same shear from both
    // sides, hence the factor 2.
    if (s == 2) {
        r.ReactionB = rv(2 * r.ShearB1);
    } else if (s >= 3) {
        r.ReactionB = rv(r.ShearB1 + r.ShearB2);
    }
    if (s == 4) {
        r.ReactionC = rv(2 * r.ShearC2);
    } else if (s >= 5) {
        r.ReactionC = rv(r.ShearC2 + r.ShearC3);
    }
    if (s == 6) {
        r.ReactionD = rv(2 * r.ShearD3);
    }

    r.CrownMoment = rv(r.ArcThrust * radius - r.ArcEndMoment);

    // Largest moment inside a span: at mid-span when symmetric, else at the point of zero shear.
    auto spanMoment = [&](bool symmetric, double leftMoment, double leftShear, double& moment, double& pos) {
        // Under unit load the shear falls by 1 per unit length, so it reaches zero at a distance
        // equal to the left shear. A left shear of 0.44 and left moment of -0.034 give 0.5 * 0.44²
        // - 0.034 = 0.0628 at 0.44.
        if (symmetric) {
            moment = rv(0.125 * (lam * lam) + leftMoment);
            pos = 0;
        } else {
            moment = rv(0.5 * (leftShear * leftShear) + leftMoment);
            pos = rv(leftShear);
        }
    };
    if (s == 1) {
        r.SpanMoment1 = rv(0.25 * r.ShearA1 * lam + r.MomentA1);
        r.SpanMomentPos1 = 0;
    } else {
        spanMoment(false, r.MomentA1, r.ShearA1, r.SpanMoment1, r.SpanMomentPos1);
    }
    if (s >= 3) {
        spanMoment(s == 3, r.MomentB2, r.ShearB2, r.SpanMoment2, r.SpanMomentPos2);
    }
    if (s >= 5) {
        spanMoment(s == 5, r.MomentC3, r.ShearC3, r.SpanMoment3, r.SpanMomentPos3);
    }

    // ArcEndMoment and MomentA1 balance each other at joint a, but rounding can leave them
    // slightly apart, so both are compared.
    r.MaxSupportMoment = std::fabs(r.ArcEndMoment);
    r.MaxSupportMomentAt = QStringLiteral("a");
    TakeLarger(std::fabs(r.MomentA1), "a", r.MaxSupportMoment, r.MaxSupportMomentAt);
    TakeLarger(std::fabs(r.MomentB1), "b", r.MaxSupportMoment, r.MaxSupportMomentAt);
    TakeLarger(std::fabs(r.MomentB2), "b", r.MaxSupportMoment, r.MaxSupportMomentAt);
    TakeLarger(std::fabs(r.MomentC2), "c", r.MaxSupportMoment, r.MaxSupportMomentAt);
    TakeLarger(std::fabs(r.MomentC3), "c", r.MaxSupportMoment, r.MaxSupportMomentAt);
    TakeLarger(std::fabs(r.MomentD3), "d", r.MaxSupportMoment, r.MaxSupportMomentAt);

    r.MaxMoment = r.MaxSupportMoment;
    // Crown and span moments can exceed the support moments; values of spans that do not exist are
    // 0 and cannot win.
    for (double m : {r.CrownMoment, r.SpanMoment1, r.SpanMoment2, r.SpanMoment3}) {
        if (std::fabs(m) > r.MaxMoment) {
            r.MaxMoment = std::fabs(m);
        }
    }

    // CalcWale divides by this value, so it must be final before any wale is calculated.
    r.MaxReaction = r.ReactionA;
    r.MaxReactionAt = QStringLiteral("a");
    TakeLarger(r.ReactionB, "b", r.MaxReaction, r.MaxReactionAt);
    TakeLarger(r.ReactionC, "c", r.MaxReaction, r.MaxReactionAt);
    TakeLarger(r.ReactionD, "d", r.MaxReaction, r.MaxReactionAt);
}

}  // namespace halvren
