/*
 * Checks the excavation bottom against heaving by one of two methods and stores the outcome in the
 * run's heaving result. Method 1 first forms a stability number, which can exempt the wall;
 * otherwise it searches circles centred at the lowest strut and then records the moments and curve
 * for the report. Method 2 solves a closed formula for soil whose cohesion grows with depth and
 * may move the last stage's virtual support. The circle evaluation reads the overburden from the
 * shared result, so that has to be filled in before any circle is tried.
 */
#include "dovrane/calc/heaving.h"

#include "dovrane/calc/surcharge.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dovrane {
namespace {

double LowestStrutDepth(const CalcRun& run)
{
    // Without stages the centre lies at the ground surface.
    return run.StageCount() > 0 ? run.Strut(run.StageCount()).Depth : 0.0;
}

double ExcavationDepth(const CalcRun& run)
{
    return run.in.Structure.Depth;
}

double Overburden(const CalcRun& run)
{
    const double h = ExcavationDepth(run);
    double sigma = 0;
    for (const PressureRow& row : run.r.PressureTable) {
        // A row reaching below the excavation level is left out whole, not cut at that level.
        if (row.BottomDepth > h + 0.0001) {
            break;
        }
        sigma += row.Thickness * run.Layer(row.Layer).SGamma;
    }
    return sigma;
}

// The cohesion below the excavation level that the stability number divides by.
double StabilityCohesion(CalcRun& run)
{
    const HeavingInput& hv = run.in.Heaving;
    if (hv.HvNenCKd == 2) {
        return hv.HvNenC;
    }
    const double h = ExcavationDepth(run);
    double c = 0;
    for (const PressureRow& row : run.r.PressureTable) {
        const double rowC = run.Layer(row.Layer).JAdhesive;
        // Rows without cohesion are passed over. The search ends at the first cohesive row whose
        // bottom reaches the excavation level; if there is none, the last cohesive row above it
        // counts, and 0 is returned when no row has cohesion.
        if (rowC > 0.0001) {
            c = rowC;
            if (row.BottomDepth >= h - 0.0001) {
                break;
            }
        }
    }
    return c;
}

void CircleSearch(CalcRun& run, HeavingResult& result)
{
    const CalcInput& in = run.in;
    const double fsRequired = in.Heaving.HvFs;
    const double h = ExcavationDepth(run);
    const double x0 = LowestStrutDepth(run);
    const std::vector<PressureRow>& table = run.r.PressureTable;

    double thinnest = 0;
    for (const PressureRow& row : table) {
        if (row.Thickness > 0.01 && (thinnest == 0 || row.Thickness < thinnest)) {
            thinnest = row.Thickness;
        }
    }
    // The first step is a third of the thinnest row, at most 0.1, so that thin rows are not
    // stepped over: a row of 0.15 gives 0.05, one of 0.6 gives 0.1. Slivers up to 0.01 are
    // ignored.
    double s = thinnest > 0 && thinnest / 3 < 0.1 ? thinnest / 3 : 0.1;

    const double soilBottom = in.SoilLayers.empty() ? h : in.SoilLayers.back().BottomDepth;
    double d = std::min(soilBottom - h, 30.0);
    double limit = x0 + d;
    double r = h - x0;
    double f = 0;
    double radius = 0;
    for (int evaluated = 0; evaluated < kMaxHeavingCircles; ++evaluated) {
        run.job.Step();
        r += s;
        const double fs = CalcHeavingFs(run, r);
        // Keeps the best factor so far, rounded to 2 places, with its radius rounded to 3.
        if (run.RoundValue(f, 2) < fs) {
            f = run.RoundValue(fs, 2);
            radius = run.RoundValue(r, 3);
            if (radius - (h - x0) < 0.000001) {
                break;
            }
        }
        const bool beyond = fs >= fsRequired;
        // Circles grow until one reaches the required factor or the next would pass the limit;
        // only then is the step refined.
        if (!beyond && x0 + r + s <= limit) {
            continue;
        }
        if (f > fsRequired) {
            if (f - fsRequired < 0.000005) {
                break;
            }
            // The factor was exceeded, so the last interval is searched again with a tenth of the
            // step for a smaller circle. A hit at 5.3 with step 0.1 resumes at 5.21 and goes up to
            // 5.3. The old best is dropped, or it would hide the smaller circles.
            r = radius - s;
            limit = x0 + radius;
            f = 0;
            radius = 0;
        } else {
            if (s < 0.0000005 || radius <= 0.00001) {
                break;
            }
            // The factor was not exceeded, so the search narrows around the best circle, one old
            // step to either side, and keeps that best until a circle beats it. It ends once the
            // step is negligible or no circle was recorded.
            r = radius - s;
            limit = x0 + radius + s;
        }
        s /= 10;
    }

    if (f < fsRequired) {
        run.msg.AddCalcMessage(QStringLiteral("ヒービングで床付け以下 ") +
                                   platform::Format(d, QStringLiteral("##0.000 m")) +
                                   QStringLiteral("まで検討しましたが"),
                               kMsgFatal);
        run.msg.AddCalcMessage(QStringLiteral("安全率 Fs > ") + platform::Format(fsRequired, QStringLiteral("0.00")) +
                                   QStringLiteral(" となりません"),
                               kMsgContinuation, kMsgFatal);
        result.RequiredTipDepth = kNoTipDepth;
    } else {
        result.RequiredTipDepth = x0 + radius;
        // The figure shows three times the circle's depth below the excavation level, in whole metres.
        const double shown = std::max(std::floor(3 * (x0 + radius - h) - 0.001) + 1, 5.0);
        d = std::min(d, shown);
    }
    result.SafetyFactor = f;
    result.Radius = radius;
    result.SearchDepth = d;
}

void Method2(CalcRun& run, HeavingResult& result)
{
    const CalcInput& in = run.in;
    const HeavingInput& hv = in.Heaving;
    const double h = ExcavationDepth(run);
    const double a = hv.HvA;
    const double b = hv.HvB;
    const double q = in.Surcharge.JousaiW;
    // The formula for xo divides by a.
    if (a <= 0) {
        StopRun(run.msg, QStringLiteral("ヒービングの粘着力の増加率 a が 0 以下です。"));
    }
    double weight = 0;
    for (const PressureRow& row : run.r.PressureTable) {
        if (row.BottomDepth > h + 0.0001) {
            break;
        }
        // A row is judged by its bottom: if that lies below the water level, the water weight is
        // added over its full thickness.
        const bool submerged = row.BottomDepth > in.Structure.SuiiH + 0.0001;
        weight += row.Thickness * (run.Layer(row.Layer).SGammaEff + (submerged ? in.Structure.SuiGamma1 : 0.0));
    }
    const double gammaBar = platform::CheckedDivide(weight, h);
    // With a = 2, b = 10 and h = 8 this is sqrt((128 + 160) / 8) = 6.
    const double xo = std::sqrt((a * h * h + 2 * b * h) / (4 * a));
    const double fs =
        2 * ((a * h + b) * std::numbers::pi + 2 * std::sqrt(a * a * h * h + 2 * a * b * h)) / (gammaBar * h + q);
    // Under this method the field holds the mean unit weight down to the excavation level, not the
    // overburden sum of method 1.
    result.Overburden = gammaBar;
    result.SafetyFactor = run.RoundValue(fs, 2);
    result.Radius = result.XoPrime = xo;
    result.RequiredTipDepth = xo + h;

    if (in.CalcMethod != kMethodBraced || run.StageCount() < 1) {
        return;
    }
    StageResult& last = run.Stage(run.StageCount());
    // The support moves only when xo lies deeper than the present virtual support and the factor,
    // still unrounded here, is too low.
    if (xo > last.VirtualSupportDepth && fs < hv.HvFs) {
        run.msg.AddCalcMessage(QStringLiteral("ヒービング計算で Xo=") + platform::Format(xo, QStringLiteral("#0.000")) +
                                   QStringLiteral(">") +
                                   platform::Format(last.VirtualSupportDepth, QStringLiteral("#0.000")) +
                                   QStringLiteral(" かつ ") + platform::Format(fs, QStringLiteral("0.00")) +
                                   QStringLiteral("<") + platform::Format(hv.HvFs, QStringLiteral("0.00")),
                               kMsgNote);
        run.msg.AddCalcMessage(QStringLiteral("仮想支持点＝Xo として再度断面計算を行ないます"), kMsgContinuation,
                               kMsgNote);
        // The new support depth is capped at 5 and the embedment adds 5 more: xo = 6 gives a
        // support at 5, an embedment of 10 and a tip 10 below the excavation. SupportMoved tells
        // the caller that the stage was changed.
        result.XoPrime = std::min(xo, 5.0);
        last.RequiredEmbedment = result.XoPrime + 5.0;
        last.VirtualSupportDepth = result.XoPrime;
        last.SupportNote = QStringLiteral("ヒービングより");
        result.SupportMoved = true;
        result.RequiredTipDepth = result.XoPrime + 5.0 + h;
    }
}

// The moments the report prints for the circle found, and the safety factors of its figure's curve.
void RecordCircle(CalcRun& run, HeavingResult& result)
{
    const double r = result.Radius;
    // Cleared before the radius test, so a search that found no circle leaves no figures of an
    // earlier one.
    result.FsCurve.clear();
    result.CurveStep = 0;
    result.Weight = result.DrivingMoment = result.ResistingMoment = result.WheelMoment = result.StripMoment = 0;
    if (r <= 0.0001) {
        return;
    }
    const SurchargeInput& sur = run.in.Surcharge;
    const double sigma = result.Overburden;
    result.Weight = sur.SurchargeKind == 1 ? run.RoundValue((sigma + sur.JousaiW) * r, 1) : sigma * r;
    // A uniform surcharge is already part of the weight: 100 overburden plus 10 load on r = 4
    // gives 440 and a moment of 440 * 4 / 2 = 880. Wheel and strip loads are added separately
    // below.
    double driving = sur.SurchargeKind <= 1 ? result.Weight * r / 2 : sigma * r * r / 2;
    if (sur.SurchargeKind == 2 && sur.SurchargeLoad > 0.001) {
        result.WheelMoment = sur.SurchargeLoad * r / 2;
        driving += result.WheelMoment;
    } else if (sur.SurchargeKind == 3 && sur.SurchargeLoad > 0.001) {
        result.StripMoment = CalcFukaMoment(sur, r) * run.r.Widths.UpperWidth;
        driving += result.StripMoment;
    }
    result.DrivingMoment = run.RoundValue(driving, 1);
    // Derived from the safety factor rather than summed along the arc, so the printed figures
    // agree with each other: 880 at a factor of 1.2 gives 1056.
    result.ResistingMoment = run.RoundValue(result.DrivingMoment * result.SafetyFactor, 1);

    const double top = ExcavationDepth(run) - LowestStrutDepth(run);
    const double depth = result.SearchDepth;
    int steps = static_cast<int>(depth / 0.2);
    double step = 0.2;
    if (steps >= 191) {
        steps = 190;
        step = depth / 190;
    }
    result.CurveStep = step;
    // The small offset keeps the radius above zero when the lowest strut is at the excavation
    // level. The first and last values lie off the regular step: a depth of 5.1 gives 25 steps and
    // 27 values.
    result.FsCurve.push_back(CalcHeavingFs(run, top + 0.0001));
    for (int i = 1; i <= steps; ++i) {
        result.FsCurve.push_back(CalcHeavingFs(run, top + i * step));
    }
    result.FsCurve.push_back(CalcHeavingFs(run, top + depth));
}

}  // namespace

double CalcHeavingFs(const CalcRun& run, double r)
{
    const CalcInput& in = run.in;
    const double x0 = LowestStrutDepth(run);
    const double h = ExcavationDepth(run);
    const std::vector<PressureRow>& table = run.r.PressureTable;
    double sum = 0;
    double previous = 0;
    std::size_t k = 0;
    // Rows ending at or above the circle's centre do not meet the arc.
    while (k < table.size() && table[k].BottomDepth <= x0 + 0.0001) {
        ++k;
    }
    const auto cohesion = [&](const PressureRow& row) {
        const SoilLayer& layer = run.Layer(row.Layer);
        // Above the excavation level only the active side resists; below it both sides count,
        // weighted by their widths.
        if (row.BottomDepth <= h + 0.0001) {
            return layer.SAdhesive;
        }
        return layer.SAdhesive * row.ActiveWidth + layer.JAdhesive * row.PassiveWidth;
    };
    for (; k < table.size() && table[k].BottomDepth < x0 + r - 0.0001; ++k) {
        // The arc runs from the horizontal through the centre to the point straight below it, and
        // each row takes the part between its boundaries. With r = 5 a boundary 2.5 below the
        // centre lies at asin 0.5 = 30°, an arc of 2.62. The cap at 1 keeps asin in its range.
        const double theta = std::asin(std::min((table[k].BottomDepth - x0) / r, 1.0));
        sum += (theta - previous) * r * cohesion(table[k]);
        previous = theta;
    }
    if (!table.empty()) {
        // The row holding the circle's bottom closes the arc.
        const PressureRow& closing = table[std::min(k, table.size() - 1)];
        sum += (std::numbers::pi / 2 - previous) * r * cohesion(closing);
    }
    const double resisting = r * sum;
    // Half of r squared is the moment of an even load over the width r about the centre.
    double driving = run.r.Heaving.Overburden * r * r / 2;
    const SurchargeInput& sur = in.Surcharge;
    switch (sur.SurchargeKind) {
    case 1: driving += sur.JousaiW * r * r / 2; break;
    case 2: driving += sur.SurchargeLoad * r / 2; break;
    case 3: driving += CalcFukaMoment(sur, r); break;
    default: break;
    }
    return resisting / driving;
}

void CheckHeaving(CalcRun& run)
{
    const CalcInput& in = run.in;
    const HeavingInput& hv = in.Heaving;
    HeavingResult& result = run.r.Heaving;
    result.RequiredTipDepth = 0;
    result.Overburden = 0;
    result.Radius = 0;
    result.SafetyFactor = 0;
    result.SearchDepth = 0;
    result.SupportMoved = false;
    if (hv.HeavMethod == 2) {
        Method2(run, result);
        return;
    }
    if (hv.HeavMethod != 1) {
        return;
    }
    result.Overburden = Overburden(run);
    if (hv.HvAntiF) {
        double c = StabilityCohesion(run);
        if (c <= 0.0001) {
            // Stands in for zero so that the division is defined; any real overburden then gives a
            // huge stability number, which does not exempt the wall.
            c = 1e-20;
            run.msg.AddCalcMessage(QStringLiteral("ヒービング安定数計算で床付け以下の粘着力が見つかりません。"),
                                   kMsgFatal);
        }
        const bool uniform = in.DesignStandard != 2 && in.Surcharge.SurchargeKind == 1;
        result.NbCohesion = c;
        // An overburden of 120 with a uniform load of 10 and a cohesion of 26 gives 130 / 26 = 5.
        // Standard 2 leaves the load out.
        result.Nb = (result.Overburden + (uniform ? in.Surcharge.JousaiW : 0.0)) / c;
    } else {
        result.Nb = 9999;
    }
    // The circles are searched only for braced walls; other walls get no more than the stability
    // number.
    if (in.CalcMethod == kMethodBraced && !StabilityNumberExempts(hv, result)) {
        CircleSearch(run, result);
        RecordCircle(run, result);
    }
}

bool StabilityNumberExempts(const HeavingInput& in, const HeavingResult& result)
{
    // A number equal to the limit still exempts; without the option no number does.
    return in.HvAntiF && result.Nb <= kStabilityNumberLimit;
}

}  // namespace dovrane
