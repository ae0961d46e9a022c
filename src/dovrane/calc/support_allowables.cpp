/*
 * Computes allowable and working stresses of a steel member under axial force and bending, and
 * judges the two combined. A MemberCheckResult from one of the two CalcAllowableStresses forms is
 * the input of CheckCombined. Form and standard must match, because under standard 5 the check
 * divides by SigmaCay, which only the Std5 form fills in. Stresses are rounded when stored, and
 * the combined check works from those rounded values.
 */
#include "dovrane/calc/support_allowables.h"

#include <cmath>

namespace dovrane {
namespace {

constexpr double kBasicAllowable = 210;

void WorkingStresses(const CalcRun& run, const HBeamSection& h, double l2, double m, double n, MemberCheckResult& a)
{
    // The factors reconcile the units of forces and section values: n = 400 with A = 100 gives 40,
    // and l2 = 6 with b = 300 gives a flange ratio of 20.
    a.SigmaC = run.RoundValue(10 * n / h.A, 2);
    a.SigmaBcy = run.RoundValue(1000 * m / h.zy, 2);
    a.FlangeRatio = run.RoundValue(1000 * l2 / h.b, 1);
}

// The allowable bending stress by the flange ratio ℓ/b; beyond 30 a value no bending check passes.
double AllowableBending(const CalcRun& run, double ratio, double outOfRange, std::int16_t& band)
{
    if (ratio <= 4.5) {
        band = 1;
        return kBasicAllowable;
    }
    if (ratio <= 30) {
        band = 2;
        // A ratio of 20 gives 210 - 3.6 * 15.5 = 154.2.
        return run.RoundValue(kBasicAllowable - 3.6 * (ratio - 4.5), 2);
    }
    band = 3;
    // The callers pass a tiny positive number, so CheckCombined does not reject the member for
    // SigmaBa <= 0, but any real bending stress makes the ratio far exceed 1.
    return outOfRange;
}

}  // namespace

double AllowableCompression(const CalcRun& run, double lambda, std::int16_t& band)
{
    if (lambda <= 18) {
        band = 1;
        return kBasicAllowable;
    }
    if (lambda <= 92) {
        band = 2;
        // A slenderness of 60 gives (140 - 34.44) * 1.5 = 158.34.
        return run.RoundValue((140 - 0.82 * (lambda - 18)) * 1.5, 2);
    }
    band = 3;
    return run.RoundValue(1800000 / (6700 + lambda * lambda), 2);
}

MemberCheckResult CalcAllowableStresses(const CalcRun& run, const HBeamSection& h, double l1, double l2, double m,
                                        double n)
{
    MemberCheckResult a;
    std::int16_t zBand = 0;
    a.LambdaZ = run.RoundValue(100 * l2 / h.rz, 1);
    a.SigmaCaz = AllowableCompression(run, a.LambdaZ, zBand);
    a.SigmaCal = kBasicAllowable;
    const double ly = 100 * l1 / h.ry;
    const double ly2 = 100 * l2 / h.ry;
    // ly and ly2 stay unrounded, unlike LambdaZ. A slenderness of 50 gives 480.
    a.SigmaEay = run.RoundValue(1200000 / (ly * ly), 2);
    a.SigmaEay2 = run.RoundValue(1200000 / (ly2 * ly2), 2);
    WorkingStresses(run, h, l2, m, n, a);
    std::int16_t fBand = 0;
    a.SigmaBa = AllowableBending(run, a.FlangeRatio, 1e-20, fBand);
    // Packs the bands into decimal digits, flange in the hundreds and z in the tens: zBand 2 with
    // fBand 1 gives 120. The units digit stays 0 in this form and holds the y band in the Std5
    // form.
    a.RangeCode = static_cast<std::int16_t>(10 * zBand + 100 * fBand);
    return a;
}

MemberCheckResult CalcAllowableStressesStd5(const CalcRun& run, const HBeamSection& h, double l1, double l2, double m,
                                            double n)
{
    MemberCheckResult a;
    std::int16_t yBand = 0;
    std::int16_t zBand = 0;
    a.LambdaY = run.RoundValue(100 * l1 / h.ry, 1);
    a.SigmaCay = AllowableCompression(run, a.LambdaY, yBand);
    a.LambdaZ = run.RoundValue(100 * l2 / h.rz, 1);
    a.SigmaCaz = AllowableCompression(run, a.LambdaZ, zBand);
    a.SigmaCal = kBasicAllowable;
    // Here this expression applies at every slenderness, whereas AllowableCompression uses it only
    // beyond 92.
    a.SigmaEay = run.RoundValue(1800000 / (6700 + a.LambdaY * a.LambdaY), 2);
    a.SigmaEay2 = run.RoundValue(1800000 / (6700 + a.LambdaZ * a.LambdaZ), 2);
    WorkingStresses(run, h, l2, m, n, a);
    std::int16_t fBand = 0;
    a.SigmaBa = AllowableBending(run, a.FlangeRatio, 1e-9, fBand);
    a.RangeCode = static_cast<std::int16_t>(yBand + 10 * zBand + 100 * fBand);
    return a;
}

CombinedCheck CheckCombined(const CalcRun& run, const MemberCheckResult& a, std::int16_t decimals)
{
    CombinedCheck c;
    const bool std5 = run.in.DesignStandard == 5;
    // An axial stress that reaches SigmaEay or SigmaEay2 would make the factor 1 - SigmaC /
    // SigmaEay zero or negative, and the ratios meaningless. Rejected members return before any
    // division.
    if (a.SigmaC >= a.SigmaEay || a.SigmaC >= a.SigmaEay2 || a.SigmaBa <= 0) {
        c.Rejected = true;
        return c;
    }
    if (std5) {
        // With SigmaC = 40, SigmaCay = 160, SigmaBcy = 84, SigmaCal = 210 and SigmaEay = 200 the
        // ratio is 0.25 + 84 / 168 = 0.75.
        c.InPlane =
            run.RoundValue(a.SigmaC / a.SigmaCay + a.SigmaBcy / (a.SigmaCal * (1 - a.SigmaC / a.SigmaEay)), decimals);
        c.OutOfPlane =
            run.RoundValue(a.SigmaC / a.SigmaCaz + a.SigmaBcy / (a.SigmaBa * (1 - a.SigmaC / a.SigmaEay2)), decimals);
        c.Passed = c.InPlane <= 1 && c.OutOfPlane <= 1;
        return c;
    }
    // This value is compared with SigmaCal, not with 1: SigmaC = 40, SigmaBcy = 84 and SigmaEay =
    // 200 give 40 + 105 = 145.
    c.InPlane = a.SigmaC + a.SigmaBcy / (1 - a.SigmaC / a.SigmaEay);
    c.OutOfPlane =
        run.RoundValue(a.SigmaC / a.SigmaCaz + a.SigmaBcy / (a.SigmaBa * (1 - a.SigmaC / a.SigmaEay2)), decimals);
    c.Passed = c.InPlane <= a.SigmaCal && c.OutOfPlane <= 1;
    return c;
}

}  // namespace dovrane
