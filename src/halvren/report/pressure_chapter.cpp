/*
 * Prints the report section on side pressure: the formulas with their legend, then a scaled figure
 * of pressure against depth. The section function chooses between one worked calculation and the
 * general formula with separate earth and water parts, then hands the same context to the figure
 * routine. The figure collects the depths where the load or the structure changes, asks PressureAt
 * for both pressures there, and draws blocks, labels and dimensions from these lists. Text and
 * drawing go through one report writer, so the order of calls is the order on paper.
 */
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "report/core/report_figures.h"
#include "report/core/report_writer.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

// Lays the figure out from x = 0: the earth block starts there, the water block at xu, and xw
// marks the right end. Depth dimensions go to the negative side, out to xd.
void PrintPressureDiagram(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const ShaftInputData& d = c.data;
    const PlateCalcResults& r = c.results;
    // The lower bound of 1 keeps the index zones - 1 valid even for a zone count of 0.
    const int zones = std::clamp<int>(d.PlateZoneCount, 1, kRingSlots);
    const RingResult& lowest = r.Rings[static_cast<size_t>(zones - 1)];
    const double H = d.Dpth;
    const double h = d.TpSpc;
    const double hw = d.SuiiH;
    // Ring depths are counted from h, hence the sum here and in the depth list below, while level
    // depths are used as they are.
    const double bottom = h + lowest.Depth;
    // The full depth takes 100 drawing units, so H = 20 gives 5 units per metre. H must not be
    // zero.
    const double l = 100 / H;
    // The larger pressure of the lowest zone becomes 30 units wide. Earth 60 and water 40 give
    // min(0.5, 0.75) = 0.5, so xu = 45 and xw = 80. The tiny addend prevents a division by zero
    // when there is no water pressure.
    const double o = std::min(30 / (lowest.EarthPressure + 1e-20), 30 / (lowest.WaterPressure + 1e-20));
    const double xd = c.IsOval() ? -35 : -25;
    const double xu = lowest.EarthPressure * o + 15;
    const double xw = xu + lowest.WaterPressure * o + 15;

    report::BeginFigure(w, FigureLeft(w, xw + 25 - xd) - xd, 20, 1);
    report::DrawTextAt(w, 0, -12, Utf("\\F1\\B側 圧 図%B%F"), 30, false, -1);

    std::int16_t count = 0;
    std::vector<double> list;
    AppendValue(count, list, 0);
    if (h > 0)
        AppendValue(count, list, h);
    if (c.water)
        AppendValue(count, list, hw);
    for (int i = 0; i < zones; ++i)
        AppendValue(count, list, h + r.Rings[static_cast<size_t>(i)].Depth);
    for (int k = 1; k <= r.LevelSlotCount && k < kLevelSlots; ++k)
        AppendValue(count, list, r.Levels[static_cast<size_t>(k)].Depth);
    if (c.water)
        AppendValue(count, list, hw);
    // The pressure formula is constant below 15 m, so a deeper shaft needs a point there or the
    // bend in the outline would be lost.
    if (H > 15)
        AppendValue(count, list, 15);
    AppendValue(count, list, H);
    const std::vector<double> depths = SortedUniqueDepths(list);
    std::vector<double> earth(depths.size());
    std::vector<double> water(depths.size());
    // The three vectors run in parallel: index i means the same depth in each of them, here and in
    // the label loops.
    for (size_t i = 0; i < depths.size(); ++i)
        PressureAt(c, depths[i], earth[i], water[i]);

    report::SetPen(w, 1, 0, 22);
    DrawPressureBlock(c, depths, earth, o, l, 0, 0, 22, 24);
    report::DrawTextAt(w, 1, H * l + 1, Utf("《土  圧》"), 20, false, 22);

    if (c.water) {
        report::SetPen(w, -999, -999, 9);
        std::vector<double> below;
        std::vector<double> pressures;
        for (size_t i = 0; i < depths.size(); ++i) {
            // The tolerance keeps the water level itself in the list, so the block begins at that
            // depth and not at the next one down.
            if (depths[i] > hw - 0.0001) {
                below.push_back(depths[i]);
                pressures.push_back(water[i]);
            }
        }
        if (!below.empty())
            DrawPressureBlock(c, below, pressures, o, l, xu, below.front() * l, 9, 29);
        report::DrawTextAt(w, xu + 1, H * l + 1, Utf("《水  圧》"), 20, false, 9);
    }
    report::SetBrush(w, 0, true, 0, -1);
    report::SetPen(w, 1, 0, 0);
    DrawDepthLines(c, depths, l, xw);

    report::SetPen(w, 1, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, h * l, 2);
    // The pen changes without a new start point, so this stretch continues from h down to the
    // bottom of the lowest zone.
    report::SetPen(w, 7, 0, 19);
    report::PenPlot(w, 0, bottom * l, 2);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, xw + 10, 0, 2);
    report::SetPen(w, 1, -999, -999);
    const double hatchX = (d.JosiW <= 0 || (c.IsOval() && c.water)) ? xw - 11 : xw - 3;
    report::DrawGroundHatch(w, hatchX, 0, 3, 0.6);
    report::DrawTextAt(w, hatchX + 2, 0, Utf(" GL"), 0, false, 0);

    // Stays 0 without a surcharge. The value goes to the load arrows and later to the label code
    // of the strut levels.
    int marker = 0;
    if (d.JosiW > 0.0001) {
        report::DrawTextAt(w, 3, -3, Utf("ω＝ ") + Fmt(d.JosiW, "0.0") + Utf(" kN/m\\U2%U"), 0, false, 0);
        marker = c.water ? 20 : 16;
        report::DrawLoadArrows(w, 0, 0, marker, 0);
    }
    // True when the water level is drawn less than 5 units below ground, as for hw = 0.4 at 10
    // units per metre. The ground extension line then starts at -15 and not at -2.
    const bool waterNearTop = c.water && hw * l < 5;
    if (c.water)
        DrawWaterLevel(c, hw * l, 55, 50);

    double previous = depths.front() * l + 0.3;
    for (size_t i = 0; i < depths.size(); ++i) {
        // Labels stay at least 1.27 units apart. With depths drawn at 0, 1 and 15, they land at
        // 1.57, 2.84 and 15.
        const double y = std::max(depths[i] * l, previous + 1.27);
        report::DrawNumberAt(w, earth[i] * o + 1.5, y, earth[i], QStringLiteral("###0.00"), 110, true);
        previous = y;
    }
    if (c.water) {
        bool first = true;
        for (size_t i = 0; i < depths.size(); ++i) {
            if (depths[i] <= hw + 0.0001)
                continue;
            // The water column restarts the spacing from its own first depth, otherwise the last
            // earth label would push it to the bottom.
            if (first)
                previous = depths[i] * l + 0.3;
            first = false;
            const double y = std::max(depths[i] * l, previous + 1.27);
            report::DrawNumberAt(w, xu + water[i] * o + 1.5, y, water[i], QStringLiteral("###0.00"), 110, true);
            previous = y;
        }
    }

    report::PenPlot(w, waterNearTop ? -15 : -2, 0, 1);
    report::PenPlot(w, xd - 1, 0, 2);
    if (h > 0) {
        report::PenPlot(w, -2, h * l, 1);
        report::PenPlot(w, xd - 1, h * l, 2);
    }
    if (c.IsOval()) {
        // Each gap is measured from the level above, the first from h or from ground if h is
        // negative. With h = 0, levels at 1.5 and 4.0 print 1500 and 2500 mm.
        double above = std::max(h, 0.0);
        for (int k = 1; k <= r.LevelSlotCount && k < kLevelSlots; ++k) {
            const double dk = r.Levels[static_cast<size_t>(k)].Depth;
            report::SetPen(w, 1, 0, 0);
            report::PenPlot(w, -7.3, dk * l, 1);
            report::PenPlot(w, xd + 6, dk * l, 2);
            report::DrawStrutMark(w, -0.3, dk * l, 1, 0, 12, 3);
            report::SetPen(w, 1, 0, 0);
            report::DrawArrow(w, xd + 7, dk * l, xd + 7, above * l, 0, 0);
            const int code = LevelLabelCode(dk - above, std::abs(dk - above) * l, marker);
            report::DrawNumberAt(w, xd + 7, (dk + above) / 2 * l, (dk - above) * 1000, QStringLiteral("####0"), code,
                                 false);
            above = dk;
        }
    }
    DrawDepthDimensions(c, xd, l, xd - 5, xd + 9);
    report::EndFigure(w, 0, H * l + 10);
}

}  // namespace

void PrintPressureChapter(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const ShaftInputData& d = c.data;
    const RingResult& zone1 = c.results.Rings[0];
    const QString ph = Utf(kPh);
    c.Page();
    c.Adv(0);
    PrintHeading(w, Utf("２. 側圧"), 1, 2, 0);
    c.Line(Utf("側圧は次式により求める。"), 5);
    c.Adv(0);

    // Numbers can be put straight into the formula just for one zone, without water and without
    // the 15 m limit. Other cases get the general formula.
    const bool single = d.PlateZoneCount == 1 && d.Dpth <= 15 && !c.water;
    QString lastLegend;
    int indent = 5;
    // Read again only in the water branch. Water rules out the single case, so the general branch
    // has replaced this first value by then.
    std::int32_t rememberedX = report::GetTabX(w);
    if (single) {
        const double zc = std::min(d.TpSpc + zone1.Depth, 15.0);
        c.Line(Utf("Ｐ\\Lh%L\\:＝Ｋ（γ\\Lt%L・Ｈ＋ω）"), 5);
        c.Adv(0.5);
        c.Line(Utf("\\;＝ ") + Fmt(d.DoatK, "0.0") + Utf(" ×（ ") + Fmt(d.Gamma, "0.00") + Utf(" × ") +
                   Fmt(zc, "0.000") + Utf(" ＋ ") + Fmt(d.JosiW, "0.0") + Utf(" ）"),
               9);
        c.Adv(0.5);
        // The result comes from the calculation results and is not multiplied out from the rounded
        // factors printed above.
        c.Line(Utf("\\;＝ ") + Fmt(zone1.Pressure, "0.00") + Utf(" kN/m\\U2%U") +
                   c.Old(zone1.Pressure, QStringLiteral("0.000"), Utf(" tf/m\\U2%U"), 1),
               9);
        lastLegend = Utf("Ｈ \\;： 深　　　　　度　 (m) ");
    } else {
        if (c.water)
            c.Line(Utf("\\F1\\C19(1) 土    圧%C%F\\n"), 3);
        const QString symbol = c.water ? Utf("Ｐ\\La%L") : ph;
        QString text = symbol + Utf("\\:＝ Ｋ（Σγ\\Lt%L・ｈ ＋ ω）  (kN/m\\U2%U)");
        if (d.Dpth > 15)
            text += Utf("     ただし、") + Fmt(15, "0.000") + Utf("m以深は一定");
        c.Line(text, 7);
        rememberedX = report::GetTabX(w);
        lastLegend = Utf("ｈ \\;： 層　　　　　厚　 (m) ");
        indent = 7;
    }
    c.Adv(0);
    c.Line(Utf("ここに、 Ｋ \\:： 静止土圧係数") + Fmt(d.DoatK, " (=0.00)"), indent);
    c.Line(Utf("γ\\Lt%L\\;： 土の単位体積重量 (kN/m\\U3%U)"), indent + 9);
    c.Line(Utf("ω \\;： 上　載　荷　重　 (kN/m\\U2%U)"), indent + 9);
    c.Line(lastLegend, indent + 9);
    c.Adv(0);
    if (c.water) {
        report::SetTabX(w, rememberedX);
        c.Line(Utf("\\F1\\C19(2) 水    圧%C%F\\n"), 3);
        c.Line(Utf("Ｐ\\Lw%L\\;＝ γ\\Lw%L・ｈ\\Lw%L  (kN/m\\U2%U)"), indent);
        c.Adv(0);
        c.Line(Utf("ここに、 γ\\Lw%L\\:： 水の単位体積重量 (kN/m\\U3%U)"), indent);
        c.Line(Utf("ｈ\\Lw%L \\;： 層　　　　　厚　 (m)"), indent + 9);
        c.Adv(0);
        c.Line(Utf("\\F1\\C19(3) 側    圧%C%F\\n"), 3);
        report::SetTabX(w, rememberedX);
        c.Line(ph + Utf("\\;＝ Ｐ\\La%L ＋ Ｐ\\Lw%L  (kN/m\\U2%U)"), indent);
        c.Adv(0);
    }
    PrintPressureDiagram(c);
    // With water the formulas above carry no numbers, so the sum of earth and water pressure is
    // written out here for a single zone.
    if (d.PlateZoneCount == 1 && c.water) {
        c.Line(Utf("最大側圧  ") + ph + Utf("\\_07\\Lmax%L ＝ ") + Fmt(zone1.EarthPressure, "0.00") + Utf(" ＋ ") +
                   Fmt(zone1.WaterPressure, "0.00") + Utf(" ＝ ") + Fmt(zone1.Pressure, "0.00") + Utf(" kN/m\\U2%U") +
                   c.Old(zone1.Pressure, QStringLiteral("0.000"), Utf(" tf/m\\U2%U"), 1),
               10);
    }
}

}  // namespace halvren
