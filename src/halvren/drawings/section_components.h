#pragma once

#include "drawing/core/label_stack.h"
#include "halvren/drawings/sheet.h"

#include <vector>

namespace halvren {

// How far a label of a section moves on along its leader to stand clear of the texts written before it.
constexpr double kLabelReach = 15;
// How far a label crowded out of that reach goes on, stacked in its member's order below (or above) the
// labels placed before it.
constexpr double kStackReach = 100;

// The y of the ground line (first reference point) and of the excavation bottom (third and fourth).
struct SectionFrame {
    double groundY = 0;
    double bottomY = 0;
};

// Positions (m) of count vertical beams along a straight side of sideLength (m); flangeWidth in mm;
// mode 2 sets the outer faces on the ends.
std::vector<double> GetVerticalBeamPositions(double sideLength, double flangeWidth, int count, int mode);

// The shaft's width over the ground line from leftX to rightX (drawing mm), labelled valueMm.
void DrawTopWidthDimension(const Sheet& sheet, double leftX, double rightX, const SectionFrame& frame, double valueMm);
// The depth, lining-top and removal dimensions left of the wall whose outer face is at outerFaceX; the
// ground line runs to deckEndX, the deck's end on that side (the wall where there is no deck); the chains stand
// stepOut further out than their own places.
void DrawDepthDimensions(const Sheet& sheet, double outerFaceX, double deckEndX, const SectionFrame& frame,
                         double stepOut = 0);
// How far the chains left of the wall step out for a column of labels this wide beside its outer face, with the
// foundation's thicknesses among them or not.
double SideChainsStepOut(const Sheet& sheet, double column, bool thicknesses);
// How wide a column beside the wall's outer face is before the chains step out for it.
double SideChainsRoom(const Sheet& sheet, bool thicknesses);
// The foundation's level marks beside the wall at wallX, each with its value where it stands, beside the
// mark: the top's above the level, the bottom's (when a layer is there) below it. None without a ground
// level or with symbols for dimensions.
struct FoundationLevel {
    double x = 0;       // the mark's point
    double y = 0;       // the level
    double height = 0;  // the mark's, negative hanging below the level
    QString text;
    double textY = 0;  // the value's base line
};
std::vector<FoundationLevel> FoundationLevels(const Sheet& sheet, double wallX, double halfPlateDepth,
                                              const SectionFrame& frame, double concrete, double stone,
                                              double foundationTop);
// The places the foundation's level marks and their values take: the labels of the levels, placed before
// them, keep off.
std::vector<QRectF> FoundationLevelPlaces(const Sheet& sheet, const std::vector<FoundationLevel>& levels);

// The foundation's thickness dimensions beside the wall at wallX (drawing mm): concrete and stone the
// thicknesses of the base concrete and the stone, foundationTop the top of the foundation; halfPlateDepth
// half the lining plate's depth; the chain stands stepOut further out than its own place. Drawn before the
// levels' labels, so that those keep clear of the values.
void DrawFoundationThicknesses(const Sheet& sheet, double wallX, double halfPlateDepth, const SectionFrame& frame,
                               double concrete, double stone, double foundationTop, double stepOut = 0);
// The foundation's levels and labels: concrete and stone as above, concreteLabelX and stoneLabelX the x of
// the leaders of their labels, whose shelves run to `side` (-1 left, 1 right); levels those of
// FoundationLevels; the labels stand in the view's stack.
void DrawFoundationDimensions(const Sheet& sheet, const SectionFrame& frame, double concrete, double stone,
                              double concreteLabelX, double stoneLabelX, const std::vector<FoundationLevel>& levels,
                              drawing::LabelStack& labels, int side = -1);
// The lining-plate thickness runs right of the wall whose outer face is at outerFaceX; deckEndX as above.
// Drawn before the levels' labels too.
void DrawPlateDimensions(const Sheet& sheet, double outerFaceX, double deckEndX, const SectionFrame& frame);

// Stone label text of a stone kind.
QString StoneName(int kind);

}  // namespace halvren
