#include "dovrane/report/chapter_context.h"

#include "common/core/unit_conversion.h"
#include "dovrane/calc/heaving.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <cmath>
#include <numbers>

namespace dovrane {
namespace {

constexpr double kFsScale = 10;  // mm per unit of safety factor

QString Check(const ChapterContext& c, int mode, double value, double limit, const char* format)
{
    return report::FormatCheckLine(c.w, mode, QString(), QString(), value, limit, QString::fromUtf8(format), QString(),
                                   false, -1);
}

// The required factor as the texts show it: two decimals at most, in its shortest form.
QString RequiredFactor(double fs)
{
    return platform::CStr(platform::Format(fs, QStringLiteral("#0.00")).toDouble());
}

double LowestStrutDepth(const CalcInput& in)
{
    return in.StrutLevels.empty() ? 0 : in.StrutLevels.back().Depth;
}

bool UniformSurcharge(const CalcInput& in)
{
    return in.Surcharge.SurchargeKind == 1;
}

void PrintStabilityNumberCheck(ChapterContext& c, const QString& title)
{
    const CalcInput& in = c.in;
    const HeavingResult& h = c.r.Heaving;
    const bool withQ = in.DesignStandard != 2 && UniformSurcharge(in);
    const double q = in.Surcharge.JousaiW;
    const double H = in.Structure.Depth;
    const bool exempt = StabilityNumberExempts(in.Heaving, h);
    c.Reserve((withQ ? 11 : 10) + (exempt ? 3 : 0));
    c.Blank();
    report::PrintHeading(c.w, title, 0, 3, 0);
    c.Line(Utf("\\F1\\C19(1) 安定数の照査%C%F"), 2);
    report::AdvanceLines(c.w, 1);
    c.Line(Utf("Ｎb ＝ \\/\\Eγ%EＨ") + (withQ ? Utf("＋ｑ") : QString()) + Utf("~ｃ%/＝ ") +
               (h.NbCohesion > 0.0001 ? Check(c, 3, h.Nb, kStabilityNumberLimit, " 0.00")
                                      : Utf(" ∞ > 3.14 \\D\\C04out%C%D")),
           8);
    report::AdvanceLines(c.w, 1);
    const double gamma = platform::CheckedDivide(h.Overburden, H);
    c.Line(Utf("ここに、　\\Eγ%E  \\:：土の平均湿潤単位体積重量   ＝ ") + Fmt(gamma, "###0.00") + Utf("  kN/m\\U3%U") +
               c.Old(gamma, "0.000", " tf/m\\U3%U", 1) +
               (c.w.options.BothUnit ? QString() : Utf(" ･･･ \\Z08床付け位置までの平均%Z")),
           8);
    if (withQ) {
        c.Line(Utf("ｑ  \\;：上　載　加　重") + Fmt(q, "####0.0") + Utf(" kN/m\\U2%U") +
                   c.Old(q, "0.00", " tf/m\\U2%U", 1),
               18);
    }
    c.Line(Utf("Ｈ  \\;：掘　削　深　さ             ＝ ") + Fmt(H, "###0.000 m"), 18);
    c.Line((in.Heaving.HvNenCKd == 2 ? Utf("ｃ  \\;：地盤の粘着力          　　 ＝ ")
                                     : Utf("ｃ  \\;：掘削底面付近の地盤の粘着力 ＝ ")) +
               Fmt(h.NbCohesion, "####0") + Utf("    kN/m\\U2%U") + c.Old(h.NbCohesion, "0.0", " tf/m\\U2%U", 1),
           18);
    if (exempt) {
        c.Blank();
        c.Line(Utf("したがって、ヒービングに対しては検討を省略する。\\n"), 8);
    }
}

// Level labels and layer captions keep their distance down the figure.
struct Staggered {
    double last;
    double gap;
    double Next(double wanted)
    {
        last = std::max(wanted, last + gap);
        return last;
    }
};

// A split row that ends at the balance depth of the last stage without a soil layer ending there only
// marks where the pressures were cut.
bool RealBoundary(const ChapterContext& c, const PressureRow& row)
{
    const double balance = c.r.Stages.empty() ? -1 : c.r.Stages.back().BalanceDepth;
    if (std::abs(row.BottomDepth - balance) > 0.0001)
        return true;
    for (const SoilLayer& l : c.in.SoilLayers) {
        if (std::abs(l.BottomDepth - row.BottomDepth) <= 0.0001)
            return true;
    }
    return false;
}

const SoilLayer* LayerOf(const ChapterContext& c, const PressureRow& row)
{
    const auto index = static_cast<std::size_t>(row.Layer - 1);
    return row.Layer >= 1 && index < c.in.SoilLayers.size() ? &c.in.SoilLayers[index] : nullptr;
}

void DrawSlipCircleFigure(ChapterContext& c, double s, double top)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const HeavingResult& h = c.r.Heaving;
    const SurchargeInput& sur = in.Surcharge;
    const double H = in.Structure.Depth;
    const double ds = LowestStrutDepth(in);
    const double r = h.Radius;
    const double Dt = h.SearchDepth + H;
    const double yb = Dt * s;
    const double ys = ds * s;
    const double yH = H * s;
    const double xL = -40 - kFigureOffset;
    const double xD = xL + 5;
    const double xR = 80 + kFigureOffset;
    const double xT = xR - 5 - kFigureOffset / 4;
    const double fsReq = in.Heaving.HvFs;
    const char* cFormat = c.opt.NnckRnd ? "Ｃ=##0.0" : "Ｃ=##0";

    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, 15) - xL, top, 1);
    report::SetPen(w, 1, 0, 0);
    report::SetBrush(w, 0, true, -1, -1);
    const auto wall = [&] {
        report::SetPen(w, 5, 0, 12);
        report::PenPlot(w, 0, 0, 1);
        report::PenPlot(w, 0, yb, 2);
    };
    wall();
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, xR + 5, 0, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xT - 11, 0, 4, 0.6);
    report::SetPen(w, 1, 0, 0);

    bool stripUndimensioned = false;
    if (sur.SurchargeKind == 1 && sur.JousaiW > 0) {
        report::DrawTextAt(w, 3, -3, Fmt(sur.JousaiW, "ｑ=##0.0") + Utf(" kN/m\\U2%U"), 0, true, -1);
        report::DrawLoadArrows(w, 0, 0, 24, 0);
    } else if (sur.SurchargeKind == 2 && sur.SurchargeLoad > 0.0001) {
        report::DrawTextAt(w, std::max(r * s / 2, 0.0), -3, Fmt(sur.SurchargeLoad, "Ｔ=#0.0 kN"), 30, false, -1);
        report::DrawLoadArrows(w, 0, 0, 5, 0);
    } else if (sur.SurchargeKind == 3 && sur.SurchargeLoad > 0.0001) {
        const auto& l = sur.SurchargeDist;
        const double reach = l[0] + l[1] + l[2] / 2;
        const double sx = reach * s > xR ? xR / reach : s;
        stripUndimensioned = !DrawStripLoad(c, sx, std::clamp(2 * sur.SurchargeLoad, 7.0, 10.0), xR, xT);
    }

    if (r > 0.0001) {
        std::vector<double> curveX{0};
        std::vector<double> curveY{yH};
        const std::vector<double>& fs = h.FsCurve;
        for (std::size_t i = 0; i < fs.size(); ++i) {
            curveX.push_back(fs[i] * kFsScale);
            curveY.push_back(i == 0               ? yH + 0.0001 * s
                             : i + 1 == fs.size() ? yb
                                                  : yH + static_cast<double>(i) * h.CurveStep * s);
        }
        curveX.push_back(0);
        curveY.push_back(yb);
        const int n = static_cast<int>(curveX.size());
        report::SetBrush(w, 1, true, 8, 24);
        report::DrawPolyline(w, curveX, curveY, n, 12, 8);
        report::SetBrush(w, 0, true, 8, -1);
        report::DrawPolyline(w, curveX, curveY, n, 12, 8);
        report::SetBrush(w, 0, true, -1, -1);

        const double R = r * s;
        const double theta = std::acos(std::clamp((H - ds) * s / R, -1.0, 1.0));
        report::SetPen(w, 1, 1, 14);
        report::DrawArc(w, 0, ys, R, 270 - theta * 180 / std::numbers::pi, 360, false);
        report::PenPlot(w, R, 0, 1);
        report::PenPlot(w, R, ys, 2);
        report::SetPen(w, 1, 5, 0);
        report::PenPlot(w, R, yH, 2);
        report::SetPen(w, 1, 3, 14);
        report::PenPlot(w, 0, ys, 1);
        report::PenPlot(w, -R * std::sin(theta), yH, 2);
        report::DrawArrow(w, R, ys, R, ys + 3, 1, 0);
        const double step = (theta + std::numbers::pi / 2) / 6.2;
        report::SetPen(w, 1, 0, 14);
        for (int i = 1; i <= 6; ++i) {
            const double phi = i * step;
            const double px = R * std::cos(phi);
            const double py = ys + R * std::sin(phi);
            const double tx = 1.5 * std::sin(phi);
            const double ty = -1.5 * std::cos(phi);
            report::DrawArrow(w, px + tx, py + ty, px - tx, py - ty, 11, 0);
        }
        wall();
        report::SetPen(w, 1, 0, 0);
        report::DrawTextAt(w, R / 2, yH / 2 - 5, Utf("Ｗ"), 30, false, 0);
        report::SetBrush(w, 1, true, 0, 8);
        report::DrawStrutMark(w, R / 2, yH / 2, 0.8, 90, 81, 3);
        report::DrawTextAt(w, -R * std::sin(theta) / 2, ys + (H - ds) * s / 2, Utf("ｒ"), 40, false, -1);
        report::SetPen(w, 1, 3, 14);
        report::PenPlot(w, 0, ys, 1);
        report::PenPlot(w, R, ys, 2);
    }

    report::SetPen(w, 1, 0, 0);
    report::SetBrush(w, 0, true, 0, -1);
    report::PenPlot(w, stripUndimensioned ? -15 : -7, 0, 1);
    report::PenPlot(w, xL - 2, 0, 2);
    for (std::size_t i = 0; i < in.StrutLevels.size(); ++i) {
        report::SetPen(w, 1, i + 1 == in.StrutLevels.size() ? 0 : 3, 0);
        report::DrawStrutMark(w, -0.3, in.StrutLevels[i].Depth * s, 1, 0, 12, 3);
    }
    report::SetPen(w, 1, 0, 0);
    report::PenPlot(w, -7, ys, 1);
    report::PenPlot(w, xD - 1, ys, 2);
    report::DrawTextAt(w, -7, ys - 0.1, Utf("最下段切梁"), 40, false, -1);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, xL - 10, yH, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xD + 7, yH, 5, 0.6);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xD, 0, ys, ds, ys / 2, 31);
    DrawDepthDimension(w, xD, yH, ys, H - ds, yH - (H - ds) * s / 2, 31);
    DrawDepthDimension(w, xL, yH, 0, H, yH / 2, 31);

    // Retained side: the layers above the lowest strut, then the split rows below it.
    // The captions stand right of the soil block's dashed edge at r, which would otherwise run through them.
    const double captionX = std::max(30 + kFigureOffset / 3, r > 0.0001 ? r * s - 1 : 0.0);
    Staggered labels{1.8 - 3.4, 3.4};
    Staggered captions{1.7 - 3.4, 3.4};
    double previous = 0;
    const auto boundary = [&](double z, double xEnd) {
        report::SetPen(w, 1, 6, 0);
        report::PenPlot(w, 0, z * s, 1);
        report::PenPlot(w, xEnd - 5, z * s, 2);
        report::SetPen(w, 1, 0, 0);
        report::PenPlot(w, xEnd - 4, z * s, 2);
        const double y = labels.Next(z * s);
        report::PenPlot(w, xEnd, y, 2);
        report::DrawNumberAt(w, xEnd + 1, y, -z, QStringLiteral("GL+#0.000;GL-#0.000"), 10, false);
    };
    const auto caption = [&](double z, double x, const QString& text) {
        const double mid = (previous * s + std::min(z * s, yb)) / 2;
        report::DrawTextAt(w, x, captions.Next(mid), text, 10, false, -1);
    };
    for (const SoilLayer& l : in.SoilLayers) {
        const double z = l.BottomDepth;
        if (z > ds || z > Dt)
            break;
        if (z * s <= yb)
            boundary(z, xT);
        caption(z, captionX, QStringLiteral("\\Z09") + Fmt(l.SGamma, "   γ=#0.0") + QStringLiteral("%Z"));
        previous = z;
    }
    for (const PressureRow& row : c.r.PressureTable) {
        const double z = row.BottomDepth;
        if (z <= ds + 0.0001)
            continue;
        if (previous > Dt)
            break;
        if (!RealBoundary(c, row) || previous * s > yb)
            continue;
        const SoilLayer* l = LayerOf(c, row);
        if (z * s <= yb)
            boundary(z, xT);
        const QString cText = Fmt(l ? l->SAdhesive : 0, cFormat);
        caption(z, captionX,
                QStringLiteral("\\Z09") +
                    (z <= H + 0.0001 ? Fmt(l ? l->SGamma : 0, "   γ=#0.0") + QStringLiteral("  ") + cText : cText) +
                    QStringLiteral("%Z"));
        previous = z;
    }
    // Excavation side, below the excavation level.
    previous = H;
    captions = Staggered{yH + 0.3 + 1.7 - 3.4, 3.4};
    for (const PressureRow& row : c.r.PressureTable) {
        const double z = row.BottomDepth;
        if (previous > Dt)
            break;
        if (z * s < previous * s + 0.01 || previous * s > yb + 0.01 || !RealBoundary(c, row))
            continue;
        if (z * s <= yb) {
            report::SetPen(w, 1, 6, 0);
            report::PenPlot(w, 0, z * s, 1);
            report::PenPlot(w, xL - 10, z * s, 2);
            report::SetPen(w, 1, 0, 0);
        }
        const SoilLayer* l = LayerOf(c, row);
        caption(z, xL - 5, QStringLiteral("\\Z09") + Fmt(l ? l->JAdhesive : 0, cFormat) + QStringLiteral("%Z"));
        previous = z;
    }

    report::SetBrush(w, 0, false, -1, -1);
    report::SetPen(w, 1, 3, 18);
    report::PenPlot(w, fsReq * kFsScale, yH, 1);
    report::PenPlot(w, fsReq * kFsScale, yb, 2);
    report::PenPlot(w, 0, (ds + r) * s, 1);
    report::PenPlot(w, 2 * fsReq * kFsScale, (ds + r) * s, 2);
    report::SetPen(w, 1, 0, 18);
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, 2 * fsReq * kFsScale, yH, 2);
    for (int i = 1; i <= 12; ++i) {
        report::PenPlot(w, i * h.CurveStep * kFsScale, yH, 1);
        report::PenPlot(w, i * h.CurveStep * kFsScale, yH + 1.1, 2);
    }
    report::DrawTextAt(w, fsReq * kFsScale + 0.5, yH - 0.3, RequiredFactor(fsReq), 130, false, 18);

    report::SetPen(w, 1, 0, 0);
    double rho = std::floor(H - ds) + 1;
    if (std::abs(rho - H) <= 0.0001)
        rho += 1;
    double labelled = -1e9;
    const double labelGap = 160 / platform::kTwipsPerMm;
    for (; rho <= std::floor(yb / s - ds); rho += 1) {
        const double y = (rho + ds) * s;
        report::PenPlot(w, -1.5, y, 1);
        report::PenPlot(w, 0, y, 2);
        if (y - labelled > labelGap) {
            report::DrawNumberAt(w, -2, y, rho, QStringLiteral("###0.0"), 170, true);
            labelled = y;
        }
    }
    report::DrawTextAt(w, 1, yb + 4, Utf("安全率→"), 0, false, -1);
    report::DrawTextAt(w, -12, yb - 8, Utf("↓"), 0, false, -1);
    report::DrawTextAt(w, -12, yb - 3.5, Utf("半"), 0, false, -1);
    report::DrawTextAt(w, -12, yb, Utf("径"), 0, false, -1);
    report::EndFigure(w, 0, yb + 10);
}

void PrintSlipCircleResults(ChapterContext& c)
{
    const CalcInput& in = c.in;
    const HeavingResult& h = c.r.Heaving;
    const SurchargeInput& sur = in.Surcharge;
    const bool wheel = sur.SurchargeKind == 2 && sur.SurchargeLoad > 0.001;
    const bool strip = sur.SurchargeKind == 3 && sur.SurchargeLoad > 0.001;
    c.Line(Utf("作用モーメント          Ｍd\\:＝ Ｗ・ｒ/2 ") +
               (wheel   ? Utf("＋ Ｍq ")
                : strip ? Utf("＋ Ｍf ")
                        : QString()) +
               Fmt(h.DrivingMoment, "＝ 0.0 kN･m") + c.Old(h.DrivingMoment, "0.00", " tf･m", 1),
           10);
    c.Line(Utf("抵抗モーメント          Ｍr\\;＝ ") + Fmt(h.ResistingMoment, " 0.0 kN･m") +
               c.Old(h.ResistingMoment, "0.00", " tf･m", 1),
           10);
    c.Line((UniformSurcharge(in) ? Utf("土の湿潤重量と上載荷重  Ｗ ＝(Σγｈ＋ｑ)･ｒ ＝")
                                 : Utf("土の湿潤重量            Ｗ ＝ Σγｈ・ｒ ＝")) +
               Fmt(h.Weight, " 0.0 kN") + c.Old(h.Weight, "0.00", " tf", 1),
           10);
    if (wheel) {
        c.Line(Utf("建設重機最大輪荷重ﾓｰﾒﾝﾄ Ｍq\\;＝ Ｔ・1/2ｒ  ＝") + Fmt(h.WheelMoment, " 0.0 kN･m") +
                   c.Old(h.WheelMoment, "0.00", " tf･m", 1),
               10);
    }
    if (strip) {
        c.Line(Utf("付加土圧作用モーメント   Ｍf\\;＝") + Fmt(h.StripMoment, " 0.0 kN･m") +
                   c.Old(h.StripMoment, "0.00", " tf･m", 1),
               10);
    }
    const double fsReq = in.Heaving.HvFs;
    if (h.SafetyFactor >= fsReq) {
        c.Line(Utf("安全率                  Ｆs\\;＝ Ｍr／Ｍd   ＝") + Fmt(h.SafetyFactor, "#0.00"), 10);
        c.Line(Utf("安全率") + RequiredFactor(fsReq) + Utf("となる半径     ｒ\\;＝") + Fmt(h.Radius, "###0.000 m"), 10);
        c.Line(Ell("必要根入長              ℓ ＝") + Fmt(h.RequiredTipDepth - in.Structure.Depth, "###0.000 m"), 10);
        const QString word = in.WallKind == kWallSoldierPile ? Utf("土留杭長")
                             : in.WallKind == kWallSmw       ? Utf("柱列壁長")
                                                             : Utf("矢板長　");
        c.Line(Utf("必要") + word + Utf("            Ｌ ＝") + Fmt(h.RequiredTipDepth, "###0.000 m"), 10);
    } else {
        c.Line(Utf("最大安全率              Ｆs\\;＝Ｍr／Ｍd＝") + Check(c, 13, h.SafetyFactor, fsReq, " 0.00"), 10);
        c.Line(Utf("最大安全率となる半径    ｒ\\;＝") + Fmt(h.Radius, "###0.000 m"), 10);
    }
}

// The figure's scale, mm per m.
double SlipCircleScale(const ChapterContext& c)
{
    const HeavingResult& h = c.r.Heaving;
    const double H = c.in.Structure.Depth;
    const double ds = LowestStrutDepth(c.in);
    const double Dt = h.SearchDepth + H;
    double s = Dt > 0 ? std::floor(140 / Dt * 10) / 10 : 1;
    if (s * (H - ds) > 30)
        s = std::floor(30 / (H - ds));
    if ((H - ds + h.Radius) * s > 60)
        s = std::floor(60 / (H - ds + h.Radius) * 10) / 10;
    return s;
}

void PrintMethod2(ChapterContext& c, const QString& title)
{
    const CalcInput& in = c.in;
    const HeavingInput& hv = in.Heaving;
    const HeavingResult& h = c.r.Heaving;
    const double H = in.Structure.Depth;
    const bool uniform = UniformSurcharge(in);
    c.Reserve(18 + (h.SupportMoved ? 2 : 0) + (uniform ? 1 : 0));
    c.Blank();
    report::PrintHeading(c.w, title, 1, 3, 0);
    c.Line(Utf("掘削深さ                 ｈ \\:＝") + Fmt(H, "###0.000 m"), 8);
    c.Line(Utf("土の平均湿潤単位体積重量 \\Eγ%E \\;＝") + Fmt(h.Overburden, "###0.00") + Utf(" kN/m\\U3%U") +
               c.Old(h.Overburden, "0.000", " tf/m\\U3%U", 1) + Utf("･･･ \\Z08床付け位置までの平均%Z"),
           8);
    if (uniform) {
        c.Line(Utf("上載荷重                 ｑ \\;＝") + Fmt(in.Surcharge.JousaiW, "####0.0") + Utf(" kN/m\\U2%U") +
                   c.Old(in.Surcharge.JousaiW, "0.00", " tf/m\\U2%U", 1),
               8);
    }
    // The whole expression in old units, scaled as every old-unit value of the report.
    auto toOld = [&](double si) { return common::ToOldUnits(si, c.opt.SICnvrt, 1); };
    c.Line(Utf("深さの関数で表した粘着力 Ｃ \\;＝ ａＺ＋ｂ ＝ ") + Fmt(hv.HvA, "0.0Ｚ＋") + Fmt(hv.HvB, "0.0") +
               Utf(" kN/m\\U2%U") +
               report::FormatOldUnitValue(
                   c.w, -9999, QString(),
                   Fmt(toOld(hv.HvA), "0.00Ｚ＋") + Fmt(toOld(hv.HvB), "0.00") + Utf(" tf/m\\U2%U"), 1, true, true),
           8);
    c.Blank();
    c.Line(Utf("可能すべり深さ\\n"), 8);
    const bool braced = c.Braced();
    const double support = c.r.Stages.empty() ? 0 : c.r.Stages.back().VirtualSupportDepth;
    QString xo = Fmt(h.Radius, "###0.000 m");
    if (braced) {
        xo = Check(c, 3, h.Radius, support, " 0.000 m");
        xo.replace(QStringLiteral("out"), QStringLiteral("\\Z08NG%Z"));
    }
    c.Line(Utf("Ｘo\\:＝\\^-20\\R2\\^20    \\/ａｈ\\U2%U＋２ｂｈ~４a%/ %R＝") + xo, 15);
    c.Blank();
    c.Line(Utf("安全率"), 8);
    report::AdvanceLines(c.w, 0.5);
    c.Line(Utf("Ｆs\\;＝\\/２~\\Eγ%Eｈ") + (uniform ? Utf("＋ｑ") : QString()) +
               Utf("%/{(ａｈ＋ｂ)・π＋２・\\R1   ａ\\U2%Uｈ\\U2%U＋２ａｂｈ%R｝"),
           15);
    report::AdvanceLines(c.w, 0.5);
    c.Line(report::FormatCheckLine(c.w, 13, Utf("\\;＝"), QString(), h.SafetyFactor, hv.HvFs, QStringLiteral(" 0.00"),
                                   QString(), false, 1, true),
           18);
    c.Blank();
    const bool safe = h.SafetyFactor >= hv.HvFs;
    if (!braced) {
        c.Line(safe ? Utf("Ｆs≧であるから､ヒービングに対しては安全となる。")
                    : Utf("Ｆs＜であるから、ヒービングに対しては安全とはいえない。"),
               8);
    } else if (h.SupportMoved) {
        report::AdvanceLines(c.w, 0.2);
        c.Line(Utf("\\U注）%UＸoが仮想支持点より深くかつＦs<") + RequiredFactor(hv.HvFs) +
                   Utf("となるため、以降断面計算及び変位量計算は"),
               8);
        c.Line(Utf("掘削完了時仮想支持点＝Ｘo、根入長＝Ｘo＋5.0") + Utf("として計算を行う。"), 10);
        if (h.Radius > 5.0)
            c.Line(Utf("但し、Ｘo＞ 5.0 m  ∴ Ｘo＝ 5.0 m とする。"), 10);
    } else {
        report::AdvanceLines(c.w, 0.2);
        const bool deep = support >= h.Radius;
        c.Line((deep ? Utf("仮想支持点≧Ｘo") : QString()) + (deep && safe ? Utf("、") : QString()) +
                   (safe ? Utf("Ｆs≧") + RequiredFactor(hv.HvFs) : QString()) +
                   Utf(" であるから、ヒービングに対しては安全となる。"),
               8);
    }
    c.Blank();
}

}  // namespace

void PrintHeavingCheck(ChapterContext& c, int number)
{
    const CalcInput& in = c.in;
    const HeavingResult& h = c.r.Heaving;
    const QString title = Utf("３-") + QString::number(number) + Utf(". ヒービングの検討");
    if (in.Heaving.HeavMethod == 2) {
        PrintMethod2(c, title);
        return;
    }
    if (in.Heaving.HeavMethod != 1)
        return;
    double base = 3;
    if (in.Heaving.HvAntiF) {
        PrintStabilityNumberCheck(c, title);
        if (StabilityNumberExempts(in.Heaving, h))
            return;
        base = 2;
    }
    if (!c.Braced())
        return;
    const double s = SlipCircleScale(c);
    const double top = in.Surcharge.SurchargeKind == 3 && in.Surcharge.SurchargeLoad > 0.0001 ? 25 : 7;
    const double yb = (h.SearchDepth + in.Structure.Depth) * s;
    c.Reserve(base + platform::Round((yb + top) / c.w.LinePitchMm) + 9 + (h.SafetyFactor > in.Heaving.HvFs ? 2 : 0));
    // The sub-heading after the reservation, so that it goes to the next page with its figure.
    if (in.Heaving.HvAntiF) {
        c.Line(Utf("\\n  \\F1\\C19(2) ヒービングの照査%C%F\\n"), 0);
    } else {
        c.Blank();
        report::PrintHeading(c.w, title, 1, 3, 0);
    }
    DrawSlipCircleFigure(c, s, top);
    PrintSlipCircleResults(c);
    c.Blank();
}

}  // namespace dovrane
