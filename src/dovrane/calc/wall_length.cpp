/*
 * Settles the wall length as the deepest demand from the stages, heaving and boiling, rounds it up
 * to the chosen step and derives the scales that fit the figures to their space. It reads finished
 * stage, heaving and boiling results, so those must be in place first. Beside the adopted length
 * it keeps a second length and case, which differ from the first only when boiling governs.
 */
#include "dovrane/calc/wall_length.h"

#include "dovrane/calc/heaving.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dovrane {

double RoundUpToStep(double length, std::int16_t ytRound)
{
    static constexpr std::array<double, 6> kSteps{0.00001, 0.01, 0.05, 0.1, 0.5, 1};
    const double step = ytRound >= 0 && ytRound <= 5 ? kSteps[static_cast<std::size_t>(ytRound)] : kSteps[0];
    // Rounding first removes floating-point noise that ceil would turn into a whole extra step:
    // 0.1 + 0.2 over 0.1 is slightly above 3 and would give 0.4.
    const double q = platform::Round(length / step, 12);
    return step * std::ceil(q);
}

void DecideWallLength(CalcRun& run)
{
    const CalcInput& in = run.in;
    EmbedmentResult& e = run.r.Embedment;
    const bool braced = in.CalcMethod == kMethodBraced;
    // a is the governing case: a stage number, 10 for heaving or 20 for boiling. d is the adopted
    // length, c the second one and b the surcharge as a height of soil.
    std::int16_t a = 0;
    double d = 0;
    double c = 0;
    double b = 0;
    if (braced) {
        bool found = false;
        for (int j = 1; j <= run.StageCount(); ++j) {
            const StageResult& s = run.Stage(j);
            // A stage without a balance point never decides the length.
            if (!s.HasBalance()) {
                continue;
            }
            const double need = s.StageExcavationDepth + s.RequiredEmbedment;
            // A need of 999 or more counts as no result. Of equal needs the earliest stage
            // governs.
            if (need < 999 && (!found || need > d)) {
                found = true;
                a = static_cast<std::int16_t>(j);
                d = c = need;
            }
        }
        if (in.DesignStandard >= 2 && in.DesignStandard <= 6) {
            for (const PressureExtremes& x : run.r.Extremes) {
                if (x.UnitWeight > 0) {
                    b = std::max(b, in.Surcharge.JousaiW / x.UnitWeight);
                }
            }
        }
    } else {
        const StageResult& s = run.Stage(1);
        const double need = s.StageExcavationDepth + s.RequiredEmbedment;
        if (need > 1e-20 && need < 999) {
            a = 1;
            d = c = need;
        } else {
            // Small enough to round to a length of 0, which the scales below test for.
            d = 1e-20;
        }
    }
    const HeavingResult& heave = run.r.Heaving;
    if (in.Heaving.HeavMethod > 0 && d < heave.RequiredTipDepth && heave.RequiredTipDepth < 999) {
        // Method 1 counts unless the stability number exempts it; other methods count only if the
        // support was moved.
        const bool counts =
            in.Heaving.HeavMethod == 1 ? !StabilityNumberExempts(in.Heaving, heave) : heave.SupportMoved;
        if (counts) {
            a = 10;
            d = c = heave.RequiredTipDepth;
        }
    }
    // Taken before boiling is looked at. For an SMW wall boiling changes only the second length;
    // for other walls it changes the adopted one, and the second keeps the length without boiling.
    std::int16_t l = a;
    const double boil = run.r.Boiling.RequiredTipDepth;
    if (in.Boiling.BoilMethod > 0 && d < boil && boil < 999) {
        if (in.WallKind == kWallSmw) {
            l = 20;
            c = boil;
        } else {
            a = 20;
            d = boil;
        }
    }
    const double m = RoundUpToStep(d, run.opt.YtRound);
    const double o = RoundUpToStep(c, run.opt.YtRound);

    const double t = 145 + (braced ? 5 : 0);
    const auto scale = [](double value) { return std::min(std::floor(value), 60.0); };
    // Without any length (every stage failed) the figures keep the largest scale.
    e.VerticalScale = e.VerticalScaleSurcharge = m > 0 ? scale(t / m) : 60.0;
    // The surcharge height may use 10 more. A braced 12 m wall gets floor(150 / 12) = 12; with b =
    // 2, 14 * 12 = 168 exceeds 160 and the scale drops to 11.
    if (m > 0 && (m + b) * std::floor(t / m) > t + 10) {
        e.VerticalScaleSurcharge = scale((t + 10) / (m + b));
    }
    e.SecondVerticalScale = o > 0 ? scale(t / o) : 60.0;
    e.MaxSurchargeHeight = b;

    const double s = e.MaxActivePressure + e.MaxPassivePressure + e.MaxWaterPressure + run.r.Surcharge.PeakSurcharge;
    // The sum of the peaks is fitted to 42, then each limit can only shrink the scale further.
    // Peaks of 4 active, 24 passive, 1 water and 1 surcharge give 1.4, and the passive limit
    // lowers it to 28 / 24 = 1.17.
    e.PressureScale = s > 0.0001 ? 42 / s : 0.0;
    if (e.PressureScale * e.MaxActivePressure > 10) {
        e.PressureScale = 10 / e.MaxActivePressure;
    }
    if (e.PressureScale * e.MaxWaterPressure > 10) {
        e.PressureScale = 10 / e.MaxWaterPressure;
    }
    if (e.PressureScale * e.MaxPassivePressure > 28) {
        e.PressureScale = 28 / e.MaxPassivePressure;
    }

    // A braced run takes the last two stages, or the only one. The tiny lower bounds keep the
    // divisors below above zero.
    const int last = braced ? run.StageCount() : 1;
    for (int j = braced ? std::max(last - 1, 1) : 1; j <= last; ++j) {
        const SectionForces& f = run.r.Forces.at(static_cast<std::size_t>(j - 1));
        const PressureExtremes& x = run.r.Extremes.at(static_cast<std::size_t>(j - 1));
        e.MaxMoment = std::max({e.MaxMoment, f.MaxMoment, 1e-7});
        e.MaxShear = std::max({e.MaxShear, f.Resultant, f.MaxShear, 1e-8});
        e.MaxDesignPressure = std::max({e.MaxDesignPressure, x.MaxActiveTotal, 1e-8});
        e.MaxDesignPassive = std::max({e.MaxDesignPassive, x.MaxPassive, 1e-8});
    }
    e.DesignPressureScale = 40 / (e.MaxDesignPressure + e.MaxDesignPassive);
    if (e.MaxDesignPressure * e.DesignPressureScale > 15) {
        e.DesignPressureScale = 15 / e.MaxDesignPressure;
    }
    if (e.MaxDesignPassive * e.DesignPressureScale > 25) {
        e.DesignPressureScale = 25 / e.MaxDesignPassive;
    }
    e.MomentScale = 7 / e.MaxMoment;
    e.ShearScale = 5 / e.MaxShear;
    e.GoverningCase = a;
    e.WallLength = m;
    e.SecondCase = l;
    e.SecondLength = o;
}

}  // namespace dovrane
