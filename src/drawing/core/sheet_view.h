#pragma once

// What every view of a drawing sheet does alike: its attributes, its title, its place on the sheet and
// its chains of dimensions. Lengths are drawing mm.

#include "drawing/core/annotation_draw.h"
#include "drawing/core/drawing_options.h"
#include "drawing/core/plot_position.h"
#include "drawing/core/plot_sub.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace drawing {

// The paper area inside the margins and the text heights of a sheet (drawing mm), as its drawing options
// give them; TextPitch4 is the character pitch of dimension texts.
struct SheetMetrics {
    double PlotAreaW = 0;
    double PlotAreaH = 0;
    double TextSize1 = 0;
    double TextSize2 = 0;
    double TextSize3 = 0;
    double TextSize4 = 0;
    double TextPitch4 = 0;
};
SheetMetrics SheetMetricsOf(const DrawingOptionValues& o);

// The screen the drawing is made for: the low-colour flag of start-up and the stored setting "GridShade"
// (absent: 3 on a low-colour display, else 1).
struct DrawingDisplay {
    bool lowColour = false;
    std::optional<int> gridShade;
};

// Opens the drawing for the display and adds the sheet's frame (part 1) around the paper area.
void OpenSheet(PlotSub& plot, const DrawingDisplay& display, const DrawingOptionValues& o, const SheetMetrics& m);

// The title part (part 2) at its stored place: the title with the scale under it (DrawSheetTitle), starting
// at the part's origin however long it is (the user moves a long title); nothing, not even the segment, for
// an empty title.
void DrawTitlePart(PlotSub& plot, const PlotPosition& position, const QString& title, double size, int scaleN,
                   double scaleSize, bool centreUnderShortTitle);

// The view conventions: text colour 11, pen 1, layer 1 and solid lines, at the start and the end of
// every view.
void ResetViewAttributes(PlotSub& plot);

// What every view of a sheet draws with: the model and its plain strokes and texts.
struct SheetPen {
    PlotSub& plot;

    // The view conventions at the start and the end of every view.
    void ResetAttributes() const { ResetViewAttributes(plot); }
    void Text(double x, double y, const QString& text, double size, double angle, double pitch, int alignment) const
    {
        WriteText(plot, x, y, text, size, angle, pitch, alignment);
    }
    void Line(double x1, double y1, double x2, double y2) const { DrawStroke(plot, x1, y1, x2, y2); }
};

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

// Adds the selectable segment of a part (its id) at its stored place: shown when its flag is set.
void AddPartSegment(PlotSub& plot, int part, const PlotPosition& position, double shiftX, double shiftY);

// Why a sheet cannot be drawn: a part shown on it lies too far from the paper (PartOriginInRange), named by
// names (from part 2, the title; "|" breaks lines); empty when every shown part is in range. positions
// start at part 1, the frame, which stays at the paper's corner whatever its row holds; a hidden part is
// not drawn. Neither is judged.
QString PartPlacementRefusal(std::span<const PlotPosition> positions, std::span<const char* const> names);

// A chain of sizes (m, at k drawing mm per m) from `from` along one direction (+1 or -1), stopping at
// `stop`: draw(start, end, size in m) for each piece, the last one cut at stop, and mark(position)
// between the pieces. A piece keeps its own size unless stop cuts it short (then what is left, to the
// micrometre), so that the sums on paper never show in a value.
template <class Draw, class Mark>
void Chain(const std::vector<double>& sizes, double from, double direction, double stop, double k, Draw draw, Mark mark)
{
    double at = from;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        double next = at + direction * sizes[i] * k;
        const bool last = direction > 0 ? next >= stop - 1e-9 : next <= stop + 1e-9;
        const bool cut = last && std::fabs(next - stop) > 1e-6;
        if (last)
            next = stop;
        draw(at, next, cut ? std::round((next - at) * direction / k * 1e6) / 1e6 : sizes[i]);
        if (last)
            return;
        if (i + 1 < sizes.size())
            mark(next);
        at = next;
    }
}

}  // namespace drawing
