/*
 * Draws the planned cross-section of the excavation as one scaled figure and writes the soil
 * values beside it. PrintPlanSection fixes a single scale from the figure height and the bottom of
 * the last soil layer, then turns depths into positions by multiplying by it, with the wall at x =
 * 0, ground level at y = 0 and y growing downwards. The retained side lies to the right and the
 * excavation to the left. Both layer loops build their texts through SoilTypeCaption and LayerText
 * and rely on the layers being ordered by depth.
 */
#include "dovrane/report/chapter_context.h"

#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace dovrane {

namespace {

constexpr double kHatchScale = 0.6;
constexpr double kBottomHatchDepth = 3 * kHatchScale;  // the ground hatch's strokes reach 3 units down

// Kind 1 is sand and any other value is clay. Standard 2 adds the N value to sand, and then just
// for a braced soldier pile wall, while standard 4 adds it to clay. Other standards give an empty
// string, which PrintPlanSection tests to choose the text anchor.
QString SoilTypeCaption(const ChapterContext& c, std::int16_t kind, std::int16_t n)
{
    const std::int16_t st = c.in.DesignStandard;
    if (st == 2) {
        if (kind != 1)
            return Utf("  \\Z08粘性土%Z");
        QString t = Utf("  \\Z08砂質土%Z");
        if (c.Braced() && c.in.WallKind == kWallSoldierPile)
            t += QStringLiteral("N=") + Fmt(n, "0");
        return t;
    }
    if (st == 4)
        return kind == 1 ? Utf("  \\Z08砂質土%Z") : Utf("  \\Z08粘性土%ZN=") + Fmt(n, "0");
    return QString();
}

QString LayerText(const ChapterContext& c, double phi, double coh, double gamma, const QString& caption)
{
    // NnckRnd decides whether the cohesion keeps one decimal or is rounded to a whole number.
    return QStringLiteral("\\Z09") + Fmt(phi, "φ=#0.0  Ｃ=") + Fmt(coh, c.opt.NnckRnd ? "##0.0" : "##0") +
           Fmt(gamma, "  γ=#0.0") + caption + QStringLiteral("%Z");
}

}  // namespace

void PrintPlanSection(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const double H = in.Structure.Depth;
    double F = w.ReportMode == report::kPaged ? 210 : 180;
    // Without soil layers the section ends at the excavation bottom, so the scale still has a
    // depth to work from.
    const double D = in.SoilLayers.empty() ? H : in.SoilLayers.back().BottomDepth;
    double offsetY = 15;
    // In this case the figure height drops to 80 %, for example from 210 to 168, and the
    // reservation is worked out from that height.
    if (w.ReservedLineCount / w.LinesPerPage < 0.16) {
        F *= 0.8;
        report::ReserveLines(w, std::floor(F / w.LinePitchMm + 2), true);
        offsetY = 10;
    } else {
        report::ReserveLines(w, 999, true);
    }
    // The strip load is drawn above the ground line and needs 12 more units of room there.
    if (in.Surcharge.SurchargeKind == 3 && in.Surcharge.SurchargeLoad > 0.0001)
        offsetY += 12;
    // The scale is rounded down to a multiple of 0.2, so the section cannot grow taller than F.
    // With F = 210 and D = 16, 65.625 is cut to 65, which gives s = 13 and h = 208.
    const double s = std::floor(5 * F / D) / 5;
    const double h = D * s;
    const double xL = -40 - kFigureOffset / 2;
    const double xR = 70 + kFigureOffset;
    const double xM = 65 + kFigureOffset;
    const double xD = xL + 7;

    c.Blank();
    report::PrintHeading(w, Utf("２. 計画断面図"), 0, 2, 0);
    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, 18) - xL, offsetY, 1);

    report::SetPen(w, 7, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, h, 2);
    DrawGroundSurface(w, xR + 5, xM - 12, 4, false);

    const SurchargeInput& sur = in.Surcharge;
    const bool table = !c.r.Surcharge.Rows.empty();
    if (sur.SurchargeKind == 1 && sur.JousaiW > 0.0001) {
        report::DrawTextAt(w, 3, -3, Fmt(sur.JousaiW, "ｑ=#0.0") + Utf(" kN/m\\U2%U"), 0, true, -1);
        report::DrawLoadArrows(w, 0, 0, 21, 0);
    } else if (sur.SurchargeKind == 2 && sur.SurchargeLoad > 0.0001 && table) {
        report::DrawTextAt(w, 3, -3,
                           Fmt(sur.SurchargeLoad, "Ｔ=#0.0 kN   ａ=") + Fmt(sur.SurchargeDist[0], "#0.00 m   ｂ=") +
                               Fmt(sur.SurchargeDist[1], "#0.00 m"),
                           0, false, -1);
        report::DrawLoadArrows(w, 0, 0, 0, 15);
    } else if (sur.SurchargeKind == 3 && sur.SurchargeLoad > 0.0001) {
        const auto& l = c.in.Surcharge.SurchargeDist;
        const double sum = l[0] + l[1] + l[2] + l[3];
        // The scale makes the four distances span 60 units together: 1, 2, 2 and 1 m give 10 units
        // per metre. A zero sum would divide by zero, so nothing is drawn then.
        if (sum > 0)
            DrawStripLoad(c, 60 / sum, std::clamp(2 * H, 7.0, 10.0), 1e9, 1e9);
    }

    const bool water = in.Structure.SuiiFlag;
    const double yw = in.Structure.SuiiH * s;
    // Water less than 2 units below ground level gets its mark on the left of the wall. The
    // excavation side's ground line further down then starts at -15 instead of -7, which keeps it
    // clear of that mark.
    const bool waterLeft = water && yw < 2;
    if (water) {
        // Left of the wall this figure's mark stands further out than the diagrams' marks.
        if (waterLeft) {
            report::SetPen(w, 1, 0, 1);
            report::PenPlot(w, -1.5, yw, 1);
            report::PenPlot(w, -10.5, yw, 2);
            report::DrawWaterLevelMark(w, -9, yw, 1);
            report::SetPen(w, 1, 0, 0);
        } else {
            DrawWaterLevelLine(w, yw, 0, 30, 3);
        }
    }

    if (c.Braced() && !in.StrutLevels.empty()) {
        // DrawStrutLevels hands back the depth that the last dimension starts from, in metres. It
        // is scaled here for the positions but used unscaled for the printed distance to the
        // excavation bottom.
        const double previous = DrawStrutLevels(w, in, static_cast<int>(in.StrutLevels.size()), s, xD, xD - 1, 6.5, 4.5,
                                                [&w](int) { report::SetBrush(w, 0, true, -1, -1); });
        DrawDepthDimension(w, xD, previous * s, H * s, H - previous, (previous + H) / 2 * s, 31);
    }

    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, waterLeft ? -15 : -7, 0, 1);
    report::PenPlot(w, xL - 2, 0, 2);
    const double yH = H * s;
    report::PenPlot(w, 0, yH, 1);
    report::PenPlot(w, xL - 10, yH, 2);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xD + 7, yH, 5, kHatchScale);
    report::SetPen(w, 1, 0, 0);
    DrawDepthDimension(w, xL, yH, 0, H, yH / 2, 31);
    report::DrawTextAt(w, -10, yH, Fmt(-H, "GL+0.000;GL-0.000"), 40, false, -1);

    // Retained side.
    report::SetPen(w, 1, 5, 0);
    double previousBottom = 0;
    // Starting one spacing of 3.4 too high lets the first label settle as high as 1.7, while later
    // ones stay at least 3.4 below the one before.
    double levelLabel = 1.7 - 3.4;
    double layerLabel = 1.7 - 3.4;
    for (const SoilLayer& l : in.SoilLayers) {
        if (previousBottom * s > h + 0.01)
            break;
        const double b = l.BottomDepth * s;
        if (b <= 0)
            continue;
        // The boundary runs level to xM - 4 and then slants to its label, which may have been
        // pushed down. Boundaries at y = 20 and 21 get labels at 20 and 23.4.
        if (b - h < 0.01) {
            report::PenPlot(w, 0, b, 1);
            report::PenPlot(w, xM - 4, b, 2);
            levelLabel = std::max(b, levelLabel + 3.4);
            report::PenPlot(w, xM, levelLabel, 2);
            report::DrawTextAt(w, xM + 1, levelLabel, Fmt(-l.BottomDepth, "GL+#0.000;GL-#0.000"), 10, false, -1);
        }
        // The text sits in the middle of the layer's part inside the figure, unless the text above
        // forces it lower.
        layerLabel = std::max((previousBottom * s + std::min(b, h)) / 2, layerLabel + 3.4);
        const QString caption = SoilTypeCaption(c, l.SKindNumb, l.SNValue);
        report::DrawTextAt(w, 6 + kFigureOffset / 2, layerLabel,
                           LayerText(c, l.SfrictAng, l.SAdhesive, l.SGammaEff, caption), caption.isEmpty() ? 10 : 110,
                           false, -1);
        previousBottom = l.BottomDepth;
    }

    // Excavation side below the bottom.
    double level = yH;
    double text = yH + 2.7 - 3.4;
    bool first = true;
    for (const SoilLayer& l : in.SoilLayers) {
        if (level > h + 0.01)
            break;
        const double b = l.BottomDepth * s;
        // Layers that end at or above the current level are passed over, so the first one drawn is
        // the layer that contains the excavation bottom, and its text is centred on the part below
        // that bottom.
        if (b <= level + 0.0005)
            continue;
        if (b - h < 0.01) {
            report::PenPlot(w, 0, b, 1);
            report::PenPlot(w, xL - 10, b, 2);
        }
        text = std::max((level + std::min(b, h)) / 2, text + 3.4);
        const QString caption = SoilTypeCaption(c, l.JKindNumb, l.JNValue);
        const QString layer = LayerText(c, l.JfrictAng, l.JAdhesive, l.JGammaEff, caption);
        const int anchor = caption.isEmpty() ? 70 : 170;
        // The first text clears the ground hatch under the excavation bottom as well.
        if (first)
            text = std::max(text, yH + kBottomHatchDepth + report::MeasureTextAt(w, layer, anchor).above);
        first = false;
        report::DrawTextAt(w, -3 - kFigureOffset / 3, text, layer, anchor, false, -1);
        level = b;
    }

    report::SetPen(w, 1, 1, 0);
    report::EndFigure(w, 0, 0);
    report::ReserveLines(w, -999);
}

}  // namespace dovrane
