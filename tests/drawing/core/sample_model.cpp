/*
 * Builds plots for tests and works out how many DXF entities to expect from one. SampleModel is
 * small and varied, with odd layers, shifted arcs, spaced and turned texts, and hidden and empty
 * parts. LargeModel repeats a fixed pattern up to a requested number of primitives, so equal
 * arguments give equal plots. ExpectedDxfEntityCount walks the segments of a finished plot.
 */
#include "sample_model.h"

#include "drawing/core/export_profile.h"

namespace drawing::testing {

QStringList DxfLayerNames()
{
    return ExportProfile::LiningPlate().dxfLayerNames;
}

QStringList ZepLayerNames()
{
    return ExportProfile::LiningPlate().zepLayerNames;
}

PlotSub SampleModel()
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);

    // Frame: one line per pen, style and layer.
    plot.GpAddSegment(1, true, 0, 0, 0, 0, false);
    const int styles[] = {0, 1, 2, 3, 4, 5, 7};
    for (int i = 0; i < 7; ++i) {
        plot.SetPenNmb(i + 1);
        plot.SetPenStyle(styles[i]);
        plot.SetLayer(i % 4 + 1);
        plot.GpLine(10, 10 + 10 * i, 1);
        plot.GpLine(110, 10 + 10 * i, 2);
    }
    // Layers outside the names fall back to the first.
    plot.SetPenNmb(1);
    plot.SetPenStyle(0);
    plot.SetLayer(0);
    plot.GpLine(10, 90, 1);
    plot.GpLine(110, 90, 2);
    plot.SetLayer(5);
    // A relative draw from where the previous line ended: (110,90) to (105,90), on layer 5.
    plot.GpLine(-5, 0, -2);

    // A shifted part placed away from the corner: circles, arcs and texts.
    plot.GpAddSegment(3, true, 100, 20, 50.5, 30.25, true);
    plot.SetPenNmb(2);
    plot.SetPenStyle(3);
    plot.SetLayer(1);
    plot.GpCircle(0, 0, 25, 0, 360);
    plot.SetPenNmb(7);
    plot.SetPenStyle(0);
    plot.GpCircle(0, 0, 10, 0, 90);
    plot.GpCircle(12.3456789, -4.5, 7.5, 330, 390);
    plot.SetPenNmb(4);
    plot.SetPenStyle(1);
    // Angles 0 and 0 mean a full circle, here a very small one.
    plot.GpCircle(-30, 0, 0.32, 0, 0);
    plot.SetLayer(4);
    plot.SetPenNmb(5);
    plot.SetPenStyle(7);
    plot.GpLine(12.3456789, 0, 1);
    plot.GpLine(40, 0.000004, 2);

    plot.SetLayer(3);
    plot.SetMojiColorNmb(9);
    plot.GPMoji(0, 40, "PLAN 1:50", 5, 0, 0, 1, "ＭＳ ゴシック", false, false);
    plot.SetMojiColorNmb(11);
    plot.GPMoji(0, 50, "平面図", 7.5, 0, 0, 1, "ＭＳ 明朝", true, false);
    plot.SetMojiColorNmb(12);
    // This text and the next have a pitch above 0, so ExpectedDxfEntityCount counts them by
    // character, 3 and 7; the whole sample comes to 29.
    plot.GPMoji(-40, -40, "断面①", 4, 0, 1.5, 0, "ＭＳ 明朝", false, true);
    plot.GPMoji(-40, -50, "H=12.5m", 3.5, 0, 0.5, 2, "ＭＳ ゴシック", false, false);
    plot.SetLayer(2);
    plot.GPMoji(60, -20, "ｾｸｼｮﾝ図", 3, 90, 0, 10, "ＭＳ ゴシック", false, false);
    plot.GPMoji(70, -20, "A", 3, 0, 0, 0, "Arial", false, false);
    plot.GPMoji(80, -20, "寸法 2,500", 2.5, 30, 0, 0, "ＭＳ ゴシック", false, false);

    // A hidden part writes nothing.
    plot.GpAddSegment(7, false, 0, 0, 0, 0, true);
    plot.SetPenNmb(3);
    plot.GpLine(0, 0, 1);
    plot.GpLine(5, 5, 2);
    plot.GPMoji(0, 0, "覆工", 5, 0, 0, 0, "ＭＳ 明朝", false, false);

    // An empty visible part writes nothing either.
    plot.GpAddSegment(8, true, 0, 0, 0, 0, true);
    plot.GpClose();
    return plot;
}

PlotSub LargeModel(int primitives)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    const int parts = 6;
    int made = 0;
    for (int part = 1; part <= parts; ++part) {
        plot.GpAddSegment(part, true, 10.0 * part, 5.0 * part, 1.5 * part, 2.25 * part, true);
        // The target is cumulative, so rounding loses nothing and the last part ends exactly at
        // primitives: 100 gives 16, 33, 50, 66, 83, 100. With 0 the parts stay empty.
        const int target = primitives * part / parts;
        int i = 0;
        while (made < target) {
            plot.SetPenNmb(i % 7 + 1);
            plot.SetLayer(i % 4 + 1);
            plot.SetPenStyle(i % 6);
            // 397 and 283 share no factor, so within a part a position (x, y) comes back only
            // after 397 * 283 = 112351 steps.
            const double x = (i % 397) * 0.7311;
            const double y = (i % 283) * 0.9137;
            if (i % 20 == 7) {
                plot.GpCircle(x, y, 1.25 + (i % 5), i % 40 == 7 ? 0 : 30, i % 40 == 7 ? 360 : 210);
            } else if (i % 20 == 13) {
                plot.SetMojiColorNmb(9 + i % 4);
                plot.GPMoji(x, y, i % 3 == 0 ? QStringLiteral("断面 A-A") : QStringLiteral("H-300*300"), 2.5,
                            i % 2 == 0 ? 0 : 90, 0, 1, "ＭＳ ゴシック", false, false);
            } else {
                plot.GpLine(x, y, 1);
                plot.GpLine(x + 12.345678, y + 3.5, 2);
            }
            // Each branch records exactly one primitive, as the move before a line records
            // nothing; made would otherwise drift from the real count.
            ++made;
            ++i;
        }
    }
    plot.GpClose();
    return plot;
}

int ExpectedDxfEntityCount(const PlotSub& plot)
{
    int count = 0;
    for (const PlotSegment& seg : plot.Segments()) {
        if (!seg.IsVisible())
            continue;
        for (const PlotPrimitive& p : seg.Prims) {
            // A text with pitch counts one entity per character, any other primitive one in all.
            if (p.Kind == kPrimText && p.Coords[2] > 0.0)
                count += static_cast<int>(seg.TextOf(p).size());
            else
                ++count;
        }
    }
    return count;
}

}  // namespace drawing::testing
