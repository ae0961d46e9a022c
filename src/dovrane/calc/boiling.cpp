/*
 * Searches for the wall tip depth at which the soil below the excavation holds down the upward
 * seepage with the wanted safety factor. CheckBoiling clears the result, derives the head
 * difference hw and hands it to one method: a fixed-point iteration, or a stepwise search using
 * plan-shape factors or two-layer chart readings. The methods write their depth and intermediate
 * values into run.r.Boiling and report through run.msg; a depth is stored even when a search gives
 * up at 30 m.
 */
#include "dovrane/calc/boiling.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

struct Chart {
    const char* x;
    const char* y;
};

const Chart kChartA{"0.10;0.20;0.30;0.44;0.59;1.05;2.20;9.00;32.0;60.0",
                    "0.50;0.49;0.48;0.47;0.46;0.43;0.39;0.30;0.20;0.15"};

struct BandChart {
    double above;  // the chart applies when the argument exceeds this
    Chart chart;
};

// Chart B by α', from the highest band down; the last applies otherwise.
const BandChart kChartsB[] = {
    {3.5, {"0.00;0.22;0.42;0.64;0.77;0.82;0.86;0.92;1.00", "0.00;0.05;0.10;0.16;0.20;0.22;0.24;0.28;0.33"}},
    {2.5, {"0.00;0.20;0.40;0.61;0.74;0.80;0.83;0.87;0.93;1.00", "0.00;0.05;0.10;0.16;0.20;0.22;0.24;0.26;0.30;0.35"}},
    {1.5, {"0.00;0.16;0.48;0.70;0.80;0.85;0.90;1.00", "0.00;0.05;0.13;0.20;0.24;0.27;0.30;0.38"}},
    {0.75, {"0.00;0.16;0.34;0.58;0.73;0.81;0.85;0.91;1.00", "0.00;0.05;0.10;0.18;0.24;0.28;0.30;0.34;0.42"}},
    {0.25, {"0.00;0.15;0.32;0.50;0.70;0.80;0.86;0.93;1.00", "0.00;0.05;0.10;0.16;0.24;0.29;0.32;0.38;0.46"}},
    {-HUGE_VAL, {"0.00;0.15;0.35;0.55;0.72;0.80;0.87;0.92;1.00", "0.00;0.05;0.12;0.20;0.28;0.32;0.36;0.40;0.50"}},
};

// Chart C by β'.
const BandChart kChartsC[] = {
    {0.95,
     {"0.00;0.05;0.10;0.20;0.30;0.40;0.60;0.80;1.00;1.20;1.40",
      "1.00;0.90;0.82;0.73;0.66;0.61;0.54;0.48;0.43;0.39;0.35"}},
    {0.85, {"0.00;0.10;0.30;0.50;0.70;1.00;1.40", "1.00;0.96;0.83;0.73;0.64;0.55;0.45"}},
    {0.75, {"0.00;0.12;0.20;0.50;0.70;1.00;1.40", "1.00;0.97;0.94;0.79;0.70;0.60;0.48"}},
    {0.65, {"0.00;0.18;0.50;0.90;1.40", "1.00;0.96;0.83;0.67;0.51"}},
    {0.55, {"0.00;0.18;0.37;0.76;1.00;1.40", "1.00;0.97;0.90;0.75;0.66;0.53"}},
    {0.45, {"0.00;0.10;0.30;0.40;0.90;1.20;1.40", "1.00;0.99;0.93;0.90;0.71;0.61;0.55"}},
    {0.35, {"0.00;0.10;0.30;0.40;1.10;1.40", "1.00;0.99;0.94;0.91;0.65;0.56"}},
    {0.25, {"0.00;0.10;0.32;0.40;1.10;1.40", "1.00;0.99;0.94;0.91;0.66;0.57"}},
    {0.15, {"0.00;0.10;0.30;0.40;1.10;1.40", "1.00;0.99;0.95;0.92;0.67;0.58"}},
    {-HUGE_VAL, {"0.00;0.10;0.30;0.40;1.10;1.40", "1.00;0.99;0.95;0.92;0.68;0.59"}},
};

double Read(double x, const Chart& chart)
{
    const QString xs = QString::fromLatin1(chart.x);
    // Points are one more than the separators: chart A has nine semicolons and ten points.
    const auto n = static_cast<std::int16_t>(xs.count(QLatin1Char(';')) + 1);
    return ChartValue(x, n, xs, QString::fromLatin1(chart.y));
}

template <std::size_t N>
const Chart& Band(const BandChart (&charts)[N], double v)
{
    // Bounds are exclusive: α' of exactly 2.5 falls to the 1.5 band. The last bound is minus
    // infinity, so the return after the loop serves only values that fail every comparison, such
    // as NaN.
    for (const BandChart& b : charts) {
        if (v > b.above) {
            return b.chart;
        }
    }
    return charts[N - 1].chart;
}

const QString kThirtyMetres = QStringLiteral("ボイリングで 30mまで計算しましたが、許容安全率に達しません。");

// The fixed point z = next(γ'(z)) of Terzaghi's and the critical-gradient methods.
void FixedPoint(CalcRun& run, double hw, bool criticalGradient)
{
    const double h = run.in.Structure.Depth;
    const double fr = run.in.Boiling.BiFs;
    const double gw = run.WaterGamma();
    BoilingResult& b = run.r.Boiling;
    // Slightly below the excavation, so that the first mean has some thickness to average over.
    double z = h + 0.001;
    double gamma = 0;
    double previous = HUGE_VAL;
    for (int i = 0; i < 1000; ++i) {
        gamma = MeanSubmergedWeight(run, z);
        if (gamma <= 0) {
            // No weight holds the seepage down at any depth.
            run.msg.AddCalcMessage(kThirtyMetres, kMsgFatal);
            z = h + kBoilingSearchLimit;
            break;
        }
        // While z stays in one layer the mean repeats, and the second pass ends the loop.
        if (std::abs(gamma - previous) < 1e-11) {
            break;
        }
        previous = gamma;
        // With fr 1.2, gw 10, hw 5 and gamma 8, the critical gradient gives 2.5 · (1.5 − 1) = 1.25
        // m below h, Terzaghi 60 / 16 = 3.75 m.
        z = criticalGradient ? hw / 2 * (fr * gw / gamma - 1) + h : fr * hw * gw / (2 * gamma) + h;
    }
    b.GammaSub = gamma;
    b.RequiredTipDepth = z;
}

}  // namespace

double ChartValue(double x, std::int16_t n, const QString& xList, const QString& yList)
{
    const QStringList xs = xList.split(QLatin1Char(';'));
    const QStringList ys = yList.split(QLatin1Char(';'));
    const int count = std::min<int>({n, static_cast<int>(xs.size()), static_cast<int>(ys.size())});
    if (count < 1) {
        return 0;
    }
    const auto xAt = [&](int i) { return xs.at(i).toDouble(); };
    const auto yAt = [&](int i) { return ys.at(i).toDouble(); };
    // Outside the chart the end values hold; nothing is extrapolated.
    if (x < xAt(0)) {
        return yAt(0);
    }
    if (x >= xAt(count - 1)) {
        return yAt(count - 1);
    }
    // k ends on the first point right of x: chart A at 0.15 lies between 0.10 and 0.20 and gives
    // 0.50 − 0.01 · 0.05 / 0.10 = 0.495.
    int k = 1;
    while (k < count - 1 && xAt(k) <= x) {
        ++k;
    }
    return yAt(k - 1) + (yAt(k) - yAt(k - 1)) * (x - xAt(k - 1)) / (xAt(k) - xAt(k - 1));
}

// Layers must run from top to bottom. The first one reaching below h is cut at h, the last at z:
// with h 10, z 14, BiGw 10 and layers ending at 12 (JGamma 18) and 20 (JGamma 19), the mean is (2
// · 8 + 2 · 9) / 4 = 8.5. Where the layers end above z, it covers only the thickness they reach;
// with none below h it is 0.
double MeanSubmergedWeight(const CalcRun& run, double z)
{
    const double h = run.in.Structure.Depth;
    const double gw = run.in.Boiling.BiGw;
    double sum = 0;
    double top = 0;
    double end = h;
    for (const SoilLayer& layer : run.in.SoilLayers) {
        const double bottom = layer.BottomDepth;
        if (bottom > h) {
            const double from = std::max(top, h);
            const double to = std::min(bottom, z);
            sum += (to - from) * (layer.JGamma - gw);
            end = to;
            if (bottom >= z) {
                break;
            }
        }
        top = bottom;
    }
    return end > h ? sum / (end - h) : 0.0;
}

void BoilingWithShape(CalcRun& run, double hw)
{
    const CalcInput& in = run.in;
    const double h = in.Structure.Depth;
    const double fr = in.Boiling.BiFs;
    const double gw = run.WaterGamma();
    const double breadth = in.Boiling.BiBreadth;
    const double length = in.Boiling.BiLength;
    if (breadth <= 0 || length <= 0) {
        StopRun(run.msg, QStringLiteral("ボイリングの平面形状（幅・長さ）が入力されていません。"));
    }
    BoilingResult& b = run.r.Boiling;
    double d = 0;
    double e = 1;
    double l1 = 0;
    double l1Free = 0;
    double l2 = 0;
    double u = 0;
    double gamma = 0;
    double fs = 0;
    // Decimal search: walk down in steps of e until fs reaches fr, go back one step and repeat
    // with a tenth of it. A needed depth of 2.34 is passed at 3, then at 2.4, then approached from
    // 2.3. Adding e before testing keeps d above 0, which breadth / d needs.
    for (;;) {
        d += e;
        l1Free = 1.3 + 0.7 * std::pow(breadth / d, -0.45);
        l1 = std::max(l1Free, 1.5);
        l2 = 0.95 + 0.09 * std::pow(length / breadth + 0.37, -2);
        // With breadth, length and d all 10, l1 is 2.0, l2 about 0.998 and u about 0.78 · gw · hw.
        u = l1 * l2 * 1.57 * gw * hw / 4;
        gamma = MeanSubmergedWeight(run, h + d);
        // The uplift is capped at the full head gw · hw, which u can exceed as l1 grows with d.
        fs = gamma * d / std::min(gw * hw, u);
        if (fs < fr) {
            if (d > kBoilingSearchLimit - 0.0001) {
                break;
            }
            continue;
        }
        if (fs > fr && e > 0.0001 && d < kBoilingSearchLimit) {
            d -= e;
            e /= 10;
            continue;
        }
        break;
    }
    if (d > kBoilingSearchLimit - 0.0001) {
        run.msg.AddCalcMessage(kThirtyMetres, kMsgFatal);
    } else if (u > gw * hw) {
        run.msg.AddCalcMessage(QStringLiteral("ボイリングで ｕ＞γw・ｈw となりました。"), kMsgWarning);
    }
    b.RequiredTipDepth = h + d;
    b.GammaSub = gamma;
    b.Lambda12 = l1 * l2;
    b.Lambda1 = l1;
    b.Lambda1Unlimited = l1Free;
    b.Lambda2 = l2;
    b.WaterHeadPressure = gw * hw;
    b.U = u;
    b.W = gamma * d;
    b.FsTip = fs;
}

void BoilingTwoLayer(CalcRun& run, double hw)
{
    const CalcInput& in = run.in;
    const BoilingInput& bi = in.Boiling;
    const double h = in.Structure.Depth;
    const double fr = bi.BiFs;
    const double gw = run.WaterGamma();
    const double h1 = bi.BiH1;
    if (h1 <= 0 || bi.BiK1 <= 0) {
        StopRun(run.msg, QStringLiteral("ボイリングの上層の層厚または透水係数が 0 以下です。"));
    }
    const double k = bi.BiK2 / bi.BiK1;
    BoilingResult& b = run.r.Boiling;
    // The first step brings d to h1, so the upper layer alone is tested first. A depth the search
    // steps back to has already failed, so it never goes above h1 and Beta stays at most 1.
    double d = h1 - 1;
    double e = 1;
    for (;;) {
        d += e;
        b.Beta = h1 / d;
        // With h 10, h1 2, d 4 and k 0.1: Beta 0.5, n 0.55, AlphaPrime about 4.55, BetaPrime about
        // 0.091 and Xi about 0.91.
        const double n = 1 + b.Beta * (k - 1);
        b.Alpha = h / d;
        b.AlphaPrime = b.Alpha / n;
        b.BetaPrime = k * b.Beta / n;
        b.Xi = 1 / (2 * n);
        b.Ha = Read(b.AlphaPrime, kChartA) * hw;
        b.HaPrime = 0.57 * b.Ha;
        b.Hb = Read(b.BetaPrime, Band(kChartsB, b.AlphaPrime)) * hw;
        b.HbPrime = b.Hb * Read(b.Xi, Band(kChartsC, b.BetaPrime));
        b.FsTip = (bi.BiG1 * b.Beta * d + bi.BiG2 * (1 - b.Beta) * d) / ((b.Ha + b.HaPrime) * gw / 2);
        b.FsBoundary = bi.BiG1 * b.Beta * d / ((b.Hb + b.HbPrime) * gw / 2);
        // Both the tip, under the weight of both layers, and the layer boundary, under the upper
        // one alone, must reach fr.
        if (fr > b.FsTip || fr > b.FsBoundary) {
            if (d > kBoilingSearchLimit - 0.0001) {
                break;
            }
            continue;
        }
        if (d > h1 && e > 0.0001 && d < kBoilingSearchLimit) {
            d -= e;
            e /= 10;
            continue;
        }
        break;
    }
    if (std::abs(d - h1) <= 0.00001) {
        // A passing result: the upper layer alone holds the seepage.
        run.msg.AddCalcMessage(QStringLiteral("ボイリングは上層部だけで十分でした。"), kMsgNote);
    } else if (d > kBoilingSearchLimit - 0.0001) {
        run.msg.AddCalcMessage(kThirtyMetres, kMsgFatal);
    }
    b.RequiredTipDepth = h + d;
}

void CheckBoiling(CalcRun& run)
{
    const CalcInput& in = run.in;
    const BoilingInput& bi = in.Boiling;
    BoilingResult& b = run.r.Boiling;
    // Cleared first, since the branches below fill different fields and an earlier check's values
    // must not stay behind.
    b = BoilingResult{};
    const double h = in.Structure.Depth;
    // SuiiH counts downward like Depth: an excavation of 10 and water at 3 give a head of 7.
    double hw = h - in.Structure.SuiiH;
    if (hw < 0.00001) {
        run.msg.AddCalcMessage(QStringLiteral("ボイリングで水位が床付以下にあります。"), kMsgWarning);
        hw = 0;
    }
    if (hw == 0) {
        // No head difference, no seepage: nothing asks for a deeper wall.
        b.RequiredTipDepth = h;
        return;
    }
    switch (bi.BoilMethod) {
    case 1:
        if (bi.KijoOn || in.DesignStandard == 2) {
            BoilingWithShape(run, hw);
        } else {
            FixedPoint(run, hw, false);
        }
        break;
    case 2: FixedPoint(run, hw, true); break;
    case 3: BoilingTwoLayer(run, hw); break;
    default: break;
    }
}

}  // namespace dovrane
