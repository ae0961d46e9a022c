/*
 * Turns the shaft input and the options into one set of values that the views share: scale
 * factors, deck gaps, lengths and the most and least reinforced zones. It keeps no state.
 */
#include "halvren/drawings/sheet.h"

#include "halvren/data/validators.h"
#include "platform/vb/numbers.h"

namespace halvren {

SheetValues ComputeSheetValues(const ShaftInputData& d, const OptionSettings& o)
{
    SheetValues v;
    static_cast<drawing::SheetMetrics&>(v) = drawing::SheetMetricsOf(o);
    v.PlotScale = platform::CheckedDivide(1000, o.ScaleMain);
    v.MemberScale = platform::CheckedDivide(1, o.ScaleMain);
    v.SubPlotScale = platform::CheckedDivide(1000, o.ScaleSub);

    v.VerticalBeamLength = RoundUpHalf(CurrentValues{}, d.Dpth, d.TpSpc);
    const double width = d.Type == 1 ? d.Chki : d.Tnki;
    if (d.FkCenter) {
        v.DeckGapH = (d.FkSizeH - width) / 2;
        v.DeckGapV = (d.FkSizeV - d.Tnki) / 2;
    } else {
        v.DeckGapH = platform::Round(d.FkShiftH, 3);
        v.DeckGapV = platform::Round(d.FkShiftV, 3);
    }
    double maxH = 0;
    double minH = 0;
    const int zones = std::min<int>(d.PlateZoneCount, kMaxPlateZones);
    for (int i = 1; i <= zones; ++i) {
        const double h = d.Hky[i].H;
        if (h <= 0)
            continue;
        // Zero means no zone chosen yet, so the first reinforced zone becomes both maximum and
        // minimum. The strict comparisons keep the lower zone number on a tie: heights 150, 200,
        // 200 give maximum zone 2 and minimum zone 1.
        if (v.MaxReinforcedZone == 0 || h > maxH) {
            v.MaxReinforcedZone = i;
            maxH = h;
        }
        if (v.MinReinforcedZone == 0 || h < minH) {
            v.MinReinforcedZone = i;
            minH = h;
        }
    }
    v.PlateDepth = 0.0525 * v.PlotScale;
    v.StraightLength = d.Type == 1 ? d.Chki - d.Tnki : 0;
    return v;
}

}  // namespace halvren
