#pragma once

#include "dovrane/calc/calc_run.h"

#include <cstdint>

namespace dovrane {

// The soldier piles' allowable bending and shear stresses as temporary works, N/mm².
inline constexpr double kPileSigmaA = 210;
inline constexpr double kPileTauA = 120;

// Allowable axial compression of temporary steel by slenderness λ, and its band (1 up to 18, 2 up to 92,
// 3 beyond).
double AllowableCompression(const CalcRun& run, double lambda, std::int16_t& band);

// Allowables and working stresses of section `h` with buckling lengths l1 (strong axis, in plane) and l2
// (weak axis, out of plane), m; M kN·m about the strong axis, N kN. The second form is that of standard 5.
MemberCheckResult CalcAllowableStresses(const CalcRun& run, const HBeamSection& h, double l1, double l2, double m,
                                        double n);
MemberCheckResult CalcAllowableStressesStd5(const CalcRun& run, const HBeamSection& h, double l1, double l2, double m,
                                            double n);

struct CombinedCheck {
    bool Rejected = false;
    double InPlane = 0;
    double OutOfPlane = 0;
    bool Passed = false;
};

// The combined axial-force-and-bending checks; the ratios are rounded to `decimals` (the in-plane stress of
// the standards other than 5 is a stress and never rounded). A rejected member forms no ratio.
CombinedCheck CheckCombined(const CalcRun& run, const MemberCheckResult& a, std::int16_t decimals);

}  // namespace dovrane
