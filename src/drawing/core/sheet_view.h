#pragma once

// What every view of a drawing sheet does alike: its attributes, its title, its place on the sheet and
// its chains of dimensions. Lengths are drawing mm.

#include "drawing/core/plot_sub.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace drawing {

// The view conventions: text colour 11, pen 1, layer 1 and solid lines, at the start and the end of
// every view.
void ResetViewAttributes(PlotSub& plot);

// The double-underlined view title centred on x, its upper line at y, in text height textSize; then back
// to the view conventions. upperFirst strokes the upper line first.
void ViewTitle(PlotSub& plot, double x, double y, double halfLength, const QString& title, double textSize,
               double pitch, bool upperFirst = false);

// The sheet's title block text: half the width of the title in text height `size` (its pitch shrinks as
// the title grows), and the title drawn on its underline centred on x = 0 with "S=1:N" below it in
// pen 7, layer 3, text colour 9. The scale text is right-aligned under the title's end, or centred when
// centreUnderShortTitle and the title is no wider than it.
double TitlePitch(int characters, double size);
double TitleHalfWidth(const QString& title, double size);
void DrawSheetTitle(PlotSub& plot, const QString& title, double size, int scaleN, double scaleSize,
                    bool centreUnderShortTitle);

// Adds the segment of a part (its id) at its stored place: shown, and its origin on the sheet.
void AddPartSegment(PlotSub& plot, int part, bool shown, double xOrigin, double yOrigin, double shiftX, double shiftY);

// A chain of sizes (m, at k drawing mm per m) from `from` along one direction (+1 or -1), stopping at
// `stop`: draw(start, end, size in m) for each piece, the last one cut at stop, and mark(position)
// between the pieces.
template <class Draw, class Mark>
void Chain(const std::vector<double>& sizes, double from, double direction, double stop, double k, Draw draw, Mark mark)
{
    double at = from;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        double next = at + direction * sizes[i] * k;
        const bool last = direction > 0 ? next >= stop - 1e-9 : next <= stop + 1e-9;
        if (last)
            next = stop;
        draw(at, next, (next - at) * direction / k);
        if (last)
            return;
        if (i + 1 < sizes.size())
            mark(next);
        at = next;
    }
}

}  // namespace drawing
