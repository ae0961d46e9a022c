#pragma once

// The values of dimension chains on a sheet, by one fit rule for every chain of both drawing programs. A
// value that fits its bay and is clear stands where the view puts it (centred on its bay, or slid along
// it to the nearest clear place). Where values would overprint, a run of equal bays reads as one
// "n@value=total"; never are unequal bays merged. A value that still finds no clear place inside its bay
// moves away from the structure to the next free row of values, centred on its bay, or, for an end bay,
// outside the chain's end; where no such place is clear either (a 2 m bay at 1:1000 is 2 mm long), it
// stands where the view puts it. Only texts move: the callers draw every bay's lines as they are.

#include "drawing/core/plot_sub.h"

#include <QString>

#include <vector>

namespace drawing {

// One bay of a dimension chain: from a to b along the chain (paper mm) and its value in mm.
struct ChainBay {
    double a = 0;
    double b = 0;
    double valueMm = 0;
};

// How a chain writes its values: text height and pitch, on a row (along x, the base line at y = at) or up a
// column (along y, angle 90, the base line at x = at), and the step across the chain from one row of
// values to the next further from the structure (signed: +size + 1 above a row, -size - 1 left of a column).
struct ChainText {
    double size = 0;
    double pitch = 0;
    bool column = false;
    double at = 0;
    double away = 0;
};

// The length of a value along its base line.
double ValueLength(const PlotSub& plot, const QString& text, const ChainText& style);
// Whether a value fits a bay of this length with 0.5 mm to spare at each end.
bool ValueFits(const PlotSub& plot, const QString& text, const ChainText& style, double length);

// The value of one bay from a to b: first and last mark the chain's end bays, whose values may stand
// outside the chain's end (before a, after b) when they do not fit.
void WriteSpanValue(PlotSub& plot, double a, double b, const QString& text, const ChainText& style, bool first,
                    bool last);

// A value that the view places itself at (x, y) with its alignment: there while it covers no text
// already written, else by the fit rule over its span from a to b, outside either end allowed.
void WritePlacedValue(PlotSub& plot, double x, double y, int alignment, double a, double b, const QString& text,
                      const ChainText& style);

// The values of a chain of bays, each formatted in whole mm where whole (FormatNumber with -1 decimals),
// runs of equal crowded bays as "n@value=total"; endsOutside lets the end bays' values stand outside.
void WriteChainValues(PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside);

// "n@value=total" for n equal bays of value mm.
QString RunText(int n, double valueMm);

}  // namespace drawing
