#pragma once

namespace drawing {

// The few places where the braced-shaft program's engine behaves differently from the lining-plate
// program's. Everything else of PlotSub is shared.
struct PlotVariant {
    // Margin by which a stroke may overstep a window and still count as touching it in clip mode 2.
    double clipTolerance = 1e-4;
    // A stroke along the border of a window it does not cross is also recognised in clip mode 2
    // (and then only moves the pen).
    bool borderTestInMode2 = false;
    // With the clip-debug flag of GpOpen set, GpClipLine first outlines every window in pen 7.
    bool outlineWindowsWhenDebugging = false;
    // ClipStat 0, 1, 2 answer the mode in force before the call instead of the new one.
    bool clipStatReturnsPrevious = false;
    // GpOpen also resets the pen number.
    bool openResetsPen = false;

    static PlotVariant LiningPlate() { return {}; }
    static PlotVariant BracedShaft()
    {
        PlotVariant v;
        v.clipTolerance = 1e-5;
        v.borderTestInMode2 = true;
        v.outlineWindowsWhenDebugging = true;
        v.clipStatReturnsPrevious = true;
        v.openResetsPen = true;
        return v;
    }
};

}  // namespace drawing
