#pragma once

// The values of dimension chains on a sheet, by one fit rule for every chain of both drawing programs:
// 1. A value that fits its bay stands where the view puts it, centred on its bay, or slid along the bay to
//    the nearest place where no text or line is in its way.
// 2. Where values would overprint, a run of equal bays reads as one "n@value=total"; unequal bays are
//    never merged. Only texts merge: the callers draw every bay's lines as they are.
// 3. A value that fits its bay but finds no clear place there stands on the next free row further from the
//    structure, within its bay's ends; only where no row holds it, for an end bay, just outside the
//    chain's end. A value longer than its bay stands, for an end bay, just outside the chain's end (moved
//    on outwards past what is in the way), else on the next free row further out, still over its bay's
//    middle (or outside the end there). Then over its neighbours on its own row, covering its bay's
//    middle. A column's value longer than any clear stretch of its column then stands level inside its
//    bay, on the side where its rows go, between the extension lines that close the bay; else on the
//    first free row on the chain's other side past the lines that run along the bay there (the chains
//    beside it); then anywhere along its own row within its length of the bay's middle.
// 4. Where no such place is clear (a 2 m bay at 1:1000 is 2 mm long), it stands where the view puts it.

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
// values to the next further from the structure (signed: positive above a row or right of a column).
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

// The value of a span from y a down to b of a column of levels whose dimension line stands just right of
// x: left of the line, up the column at x; right of it where that would cover a text already written (the
// value above, a label); where both are taken, by the fit rule on the columns further left.
void WriteLevelSpanValue(PlotSub& plot, double x, double a, double b, const QString& text, double size, double pitch);

// The values of a chain of bays, each formatted in whole mm where whole (FormatNumber with -1 decimals),
// runs of equal crowded bays as "n@value=total"; endsOutside lets the end bays' values stand outside.
void WriteChainValues(PlotSub& plot, const std::vector<ChainBay>& bays, const ChainText& style, bool endsOutside);

// "n@value=total" for n equal bays of value mm.
QString RunText(int n, double valueMm);

}  // namespace drawing
