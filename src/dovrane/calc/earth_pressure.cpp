/*
 * Computes active and passive earth pressure at the top and bottom of a soil row and raises the
 * active side to a minimum of 0.3 times the overburden. The row formulas are pure functions, while
 * the minimum rule edits the run's pressure table in place. Where the minimum and the computed
 * pressure cross inside a row, the row is split there so that each part stays a straight line. The
 * two range functions walk the table from the top down and step over the rows a split inserts. Two
 * helpers give a block's force and moment and the tension at a depth.
 */
#include "dovrane/calc/earth_pressure.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

using platform::CheckedDivide;
using platform::DegToRad;

constexpr int kMaxHalvingSteps = 200;

double Tan45(double phi, int mode)
{
    // For phi = 30 the active factor is tan 30° = 0.577, whose square is the pressure coefficient
    // 1/3; the passive one is tan 60° = 1.732, squared 3.
    return std::tan(DegToRad(mode == kActive ? 45 - phi / 2 : 45 + phi / 2));
}

bool NearZero(double v)
{
    return std::fabs(v) <= 0.0001;
}

// The parts of a row split at x below its top that the rule does not set itself.
void SplitCommon(const CalcRun& run, PressureRow& upper, PressureRow& lower, double x)
{
    // A copy, because `upper` is overwritten below while the old values are still needed. `lower`
    // comes in as a duplicate of the row, so its bottom depth, bottom overburden and bottom
    // passive pressure are already right.
    const PressureRow old = upper;
    const SoilLayer& layer = run.Layer(old.Layer);
    const double top = old.TopDepth();
    const double t = old.Thickness;
    const double passiveAtX = old.PassiveTop + (old.PassiveBottom - old.PassiveTop) * x / t;

    upper.Thickness = x;
    upper.ActiveLoadedLength = x;
    upper.BottomDepth = top + x;
    // The overburden is held at the row's bottom, so it is taken back to the top and brought down
    // to x: 90 at the bottom with t = 4, a unit weight of 10 and x = 1 gives 90 - 40 + 10 = 60.
    upper.ActiveOverburden = old.ActiveOverburden - layer.SGammaEff * t + x * layer.SGammaEff;
    // Zero stays zero; subtracting the row's weight from it would leave a negative overburden.
    if (old.PassiveOverburden != 0) {
        upper.PassiveOverburden = old.PassiveOverburden - layer.JGammaEff * t + x * layer.JGammaEff;
    }
    upper.PassiveBottom = passiveAtX;
    // The surcharge is evaluated afresh for each part, since its loaded length cannot be
    // interpolated like the passive pressure.
    const RowSurcharge su = SurchargeOverRow(run, top, top + x);
    upper.SurchargeTop = su.Top;
    upper.SurchargeBottom = su.Bottom;
    upper.SurchargeLoadedLength = su.LoadedLength;

    lower.Thickness = t - x;
    lower.ActiveLoadedLength = t - x;
    lower.PassiveTop = passiveAtX;
    const RowSurcharge sl = SurchargeOverRow(run, top + x, old.BottomDepth);
    lower.SurchargeTop = sl.Top;
    lower.SurchargeBottom = sl.Bottom;
    lower.SurchargeLoadedLength = sl.LoadedLength;
}

}  // namespace

RowEarthPressure CalcEarthPressure(double q, double gamma, double c, double phi, double t, double sigmaV, int mode)
{
    const double r = Tan45(phi, mode);
    RowEarthPressure p;
    if (mode == kActive) {
        // sigmaV belongs to the bottom of the row, so the top is lighter by gamma * t. Cohesion
        // lowers the active pressure and raises the passive one.
        p.Top = (q + sigmaV - gamma * t) * r * r - 2 * c * r;
        p.Bottom = (q + sigmaV) * r * r - 2 * c * r;
    } else {
        p.Top = (sigmaV - gamma * t) * r * r + 2 * c * r;
        p.Bottom = sigmaV * r * r + 2 * c * r;
    }
    // With no pressure at either end the signed values move to the tension fields and the
    // pressures become zero, but the loaded length stays the full row.
    if (p.Top < 0.0001 && p.Bottom < 0.0001) {
        p.TensionTop = p.Top;
        p.TensionBottom = p.Bottom;
        p.Top = p.Bottom = 0;
        p.LoadedLength = t;
    } else if (p.Top < 0.0001) {
        // Similar triangles give the part under pressure: a top of -10 and a bottom of 20 over t =
        // 3 leave 3 * 20 / 30 = 2 loaded at the lower end.
        p.LoadedLength = t * CheckedDivide(p.Bottom, std::fabs(p.Top) + p.Bottom);
        p.TensionTop = p.Top;
        p.Top = 0;
    } else {
        p.LoadedLength = t;
    }
    return p;
}

RowEarthPressure CalcSandPressureStd4(double q, double gamma, double phi, double t, double sigmaV, int mode)
{
    RowEarthPressure p;
    if (mode == kActive) {
        const double r = Tan45(phi, kActive);
        // The coefficient has a floor of 0.25: phi = 30 gives 0.333 and keeps it, phi = 40 gives
        // 0.217 and is raised.
        const double ka = std::max(r * r, 0.25);
        p.Top = ka * platform::Round(q + sigmaV - gamma * t, 8);
        p.Bottom = ka * platform::Round(q + sigmaV, 8);
    } else {
        const double f = DegToRad(phi);
        // The passive coefficient counts wall friction at half of phi. For phi = 30 the root is
        // about 0.605 and kp about 4.81; phi = 0 gives kp = 1.
        const double d = f / 2;
        const double root = platform::Sqr(CheckedDivide(std::sin(f + d) * std::sin(f), std::cos(d)));
        const double kp = CheckedDivide(std::cos(f) * std::cos(f), (1 - root) * (1 - root));
        p.Top = (sigmaV - gamma * t) * kp;
        p.Bottom = sigmaV * kp;
    }
    p.LoadedLength = t;
    return p;
}

RowEarthPressure CalcSidePressure(std::int16_t standard, std::int16_t soilClass, double q, double gamma, double c,
                                  double phi, double t, double sigmaV, int mode)
{
    return standard == 4 && soilClass != 2 ? CalcSandPressureStd4(q, gamma, phi, t, sigmaV, mode)
                                           : CalcEarthPressure(q, gamma, c, phi, t, sigmaV, mode);
}

int ApplyMinActivePressure(CalcRun& run, std::size_t row, double lowerDepth, double upperDepth, double waterLevel)
{
    std::vector<PressureRow>& table = run.r.PressureTable;
    PressureRow& p = table.at(row);
    const SoilLayer& layer = run.Layer(p.Layer);
    const int standard = run.in.DesignStandard;
    const bool noCohesion = layer.SAdhesive < 0.0001;
    // These soils are exempt from the minimum, and their rows stay as computed.
    if ((standard == 2 && noCohesion) || (standard == 4 && (layer.SKindNumb == 1 || noCohesion))) {
        return 0;
    }
    const double b = lowerDepth;
    const double c = upperDepth;
    const double d = waterLevel;
    const double t = p.Thickness;
    const double top = p.TopDepth();
    const double gw = run.WaterGamma();

    double h = 0;
    double l = 0;
    // Water is deducted only under standards 3 and 5, for rows ending below the water level. It
    // grows hydrostatically down to c, then falls in a straight line to zero at b: with d = 2, c =
    // 10, b = 18 and a water weight of 10 it is 80 at depth 10 and 40 at depth 14.
    if ((standard == 3 || standard == 5) && p.BottomDepth - d > 0.0001 && c - d > 0.0001) {
        if (p.BottomDepth - c <= 0.0001) {
            h = (p.BottomDepth - d) * gw;
            l = (p.BottomDepth - t - d) * gw;
        } else {
            const double w = (c - d) * gw;
            const double slope = CheckedDivide(w, b - c);
            h = w - slope * (p.BottomDepth - c);
            l = w - slope * (top - c);
        }
    }
    const double sTop = std::max(GetJousaiPressure(run, top, 0, true), 0.0);
    const double sBottom = std::max(GetJousaiPressure(run, p.BottomDepth, 0, false), 0.0);
    const double gEff = layer.SGammaEff;
    // v and u are the minimum at the row's top and bottom, less water and surcharge pressure.
    // Rounding v removes the residue of the subtraction, which the exact test v == 0 for the first
    // row below depends on.
    const double v = platform::Round(0.3 * (p.ActiveOverburden - gEff * t) - l - sTop, 12);
    const double u = 0.3 * p.ActiveOverburden - h - sBottom;

    if (v < 0.0001 && u < 0.0001) {
        return 0;
    }
    // The minimum governs the whole row. The computed pressures are kept in the tension fields
    // unless those already hold a value.
    if (v >= p.ActiveTop && u > p.ActiveBottom + 0.0001) {
        if (NearZero(p.TensionTop)) {
            p.TensionTop = p.ActiveTop;
        }
        if (NearZero(p.TensionBottom)) {
            p.TensionBottom = p.ActiveBottom;
        }
        p.ActiveTop = v;
        p.ActiveBottom = u;
        p.ActiveLoadedLength = t;
        return 0;
    }
    // The minimum governs at the top and the computed pressure at the bottom, so the row is split
    // where the two lines meet.
    if (((row == 0 && v == 0 && p.ActiveTop == 0) || v > p.ActiveTop + 0.0001) && u < p.ActiveBottom) {
        // A non-zero tension value is the signed end of the computed line; the pressure beside it
        // may have been cut to zero and would bend that line.
        const double g = p.TensionTop != 0 ? p.TensionTop : p.ActiveTop;
        const double f = p.TensionBottom != 0 ? p.TensionBottom : p.ActiveBottom;
        const double k = (u - v) / t;
        // Solved from the bottom end: t = 4, computed 0 to 20 and minimum 6 to 14 give slopes 5
        // and 2, so x = 4 - 6 / 3 = 2 with a pressure of 10 on both lines. The 1e-20 keeps
        // parallel lines from dividing by zero.
        const double x = platform::CheckedFinite(t + (u - f) / ((f - g) / t - k + 1e-20));
        const double atX = v + k * x;
        if (atX < 0.0001) {
            return 0;
        }
        // The insertion can move the table's storage, so `p` must not be used after it; both parts
        // are fetched again by index.
        table.insert(table.begin() + static_cast<std::ptrdiff_t>(row) + 1, table[row]);
        PressureRow& upper = table[row];
        PressureRow& lower = table[row + 1];
        SplitCommon(run, upper, lower, x);
        if (NearZero(upper.TensionTop)) {
            upper.TensionTop = upper.ActiveTop;
        }
        if (NearZero(upper.TensionBottom)) {
            upper.TensionBottom = atX;
        }
        upper.ActiveTop = std::max(v, 0.0);
        upper.ActiveBottom = std::max(atX, 0.0);
        lower.TensionTop = lower.TensionBottom = 0;
        lower.ActiveTop = atX;
        return 1;
    }
    if (v < p.ActiveTop - 0.0001 && u > p.ActiveBottom) {
        // The crossing lies where the rule's line rises through the computed one.
        const bool water = (standard == 3 || standard == 5) && run.in.Structure.WaterAboveBottom && p.BottomDepth > d;
        const double slope = (p.ActiveBottom - p.ActiveTop) / t;
        // Minimum less computed pressure at depth y, negative near the top in this case. The
        // surcharge need not be linear in depth, so the crossing is searched for instead of
        // solved.
        const auto f = [&](double y) {
            const double sigma = p.ActiveOverburden - gEff * (p.BottomDepth - y);
            const double wy = water ? l + (h - l) * (y - top) / t : 0.0;
            return 0.3 * sigma - wy - GetJousaiPressure(run, y, 0, true) - (p.ActiveTop + slope * (y - top));
        };
        double y = top;
        double step = t / 4;
        int steps = 0;
        for (;;) {
            if (++steps > kMaxHalvingSteps) {
                StopRun(run.msg, QStringLiteral("最小主働土圧の交点が求まりませんでした。 SYSTEM ERROR"));
            }
            y += step;
            const double fy = f(y);
            if (std::fabs(fy) < 0.0001) {
                break;
            }
            // A step that passes the crossing or comes too near the row's bottom is taken back and
            // halved, so y closes in on the crossing from above.
            if (fy > 0 || y + step >= p.BottomDepth) {
                y -= step;
                step /= 2;
            }
        }
        const double x = y - top;
        const double atX = p.ActiveTop + slope * x;
        const double tensionAtX = p.TensionTop + (p.TensionBottom - p.TensionTop) * x / t;
        table.insert(table.begin() + static_cast<std::ptrdiff_t>(row) + 1, table[row]);
        PressureRow& upper = table[row];
        PressureRow& lower = table[row + 1];
        SplitCommon(run, upper, lower, x);
        // Here the upper part keeps the computed line and the lower one ends at the minimum u.
        upper.TensionBottom = tensionAtX;
        upper.ActiveBottom = atX;
        lower.TensionTop = tensionAtX;
        lower.ActiveTop = atX;
        lower.ActiveBottom = u;
        return 1;
    }
    return 0;
}

void ApplyMinActivePressureDown(CalcRun& run, double depth, double waterLevel)
{
    std::vector<PressureRow>& table = run.r.PressureTable;
    for (std::size_t i = 0; i < table.size() && table[i].BottomDepth - depth <= 0.0001; ++i) {
        // The return value skips the lower part of a split, which is already settled. The same
        // depth is passed as both limits; the rows visited end no deeper than it, so they take the
        // hydrostatic branch and never the division by b - c.
        i += static_cast<std::size_t>(ApplyMinActivePressure(run, i, depth, depth, waterLevel));
    }
}

void ApplyMinActivePressureBetween(CalcRun& run, double lowerDepth, double upperDepth, double waterLevel)
{
    std::vector<PressureRow>& table = run.r.PressureTable;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Stopping here relies on the rows being ordered by depth.
        if (table[i].BottomDepth - lowerDepth > 0.0001) {
            break;
        }
        if (table[i].BottomDepth - upperDepth >= 0.0001) {
            i += static_cast<std::size_t>(ApplyMinActivePressure(run, i, lowerDepth, upperDepth, waterLevel));
        }
    }
}

BlockResultant TrapezoidForceMoment(double a, double b, double z, double p1, double p2, double f)
{
    const double zr = z - a;
    if (zr < 0.00001) {
        return {};
    }
    // The block is a rectangle of p1 plus a triangle growing to p2 at the bottom, with arms
    // measured from a. With a = 0, b = 1, z = f = 3, p1 = 10 and p2 = 20 the force is 30 + 15 = 45
    // and the moment 30 * 1.5 + 15 * 2 = 75. A block ending at or above a gives zeros.
    const double rect = p1 * b * f;
    const double tri = (p2 - p1) * b * f / 2;
    return {rect * (zr - f / 2) + tri * (zr - f / 3), rect + tri};
}

double ActiveTensionAt(const CalcRun& run, double depth, int layer, double c, double r)
{
    double sigma = 0;
    // Layers are numbered from 1; those above count in full, the layer itself only down to
    // `depth`. The result is the size of the tension, or 0 where the soil is pressed.
    for (int i = 1; i < layer; ++i) {
        sigma += run.Layer(i).SGammaEff * run.Layer(i).Thickness;
    }
    const double above = layer > 1 ? run.Layer(layer - 1).BottomDepth : 0.0;
    sigma += run.Layer(layer).SGammaEff * (depth - above);
    const double value = sigma * r * r - 2 * c * r;
    return value < 0 ? std::fabs(value) : 0.0;
}

}  // namespace dovrane
