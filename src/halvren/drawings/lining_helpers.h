#pragma once

#include "drawing/core/plot_sub.h"
#include "halvren/data/records.h"

#include <vector>

namespace halvren {

struct DrawingCatalogue;
struct ShaftInputData;
struct OptionSettings;

// The lining plate in section from the top y down over the height (m): a wave of arcs when corrugated,
// else a band of the given width. k is drawing mm per m.
void DrawPlateProfile(drawing::PlotSub& plot, double x, double top, double heightM, bool corrugated, double width,
                      double k);
// A plate count label: its text and where it is written, its base point and angle (left aligned).
struct PlateCountLabel {
    QString text;
    double x = 0;
    double y = 0;
    double angle = 0;
};
// "P-n" (style 1), "(n)" (style 2) or a blank.
QString PlateCountText(int number, int style);
// The label with this text (PlateCountText of its style) across a line at the given offset.
PlateCountLabel PlaceCountLabel(const QString& text, int kind, double x, double y, double angle, int style,
                                double width, double offset, double size);
// A joint mark along a radial direction: a stroke and a cross at the outer offset.
void DrawJointMark(drawing::PlotSub& plot, double x, double y, double angle, double innerWidth, double outerOffset);
// "Ａリング" / "Ｂリング" underlined on layer 3; ring 0 draws nothing.
void DrawRingLabel(drawing::PlotSub& plot, double x, double y, int ring, double size);

// The allocation rows of one ring (0 = A, 1 = B) as the record holds them.
std::vector<PlatePitches> RingRows(const ShaftInputData& d, int ring);
// Joint positions (m) of one ring along half a circular ring, across the diameter from its start.
std::vector<double> GetCircleJointPositions(double diameter, const std::vector<PlatePitches>& rows, double start);
// Joint positions (m) of one ring of an oval shaft, from its left extreme.
std::vector<double> GetOvalJointPositions(double shortDiameter, double straightLength,
                                          const std::vector<PlatePitches>& rows, double start);
// Strut length of a bracing level (1-based) in m, 3 decimals.
double GetStrutLength(const ShaftInputData& d, const OptionSettings& o, const DrawingCatalogue& catalogue, int level,
                      double offset, double allowance);

}  // namespace halvren
