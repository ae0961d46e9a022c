#pragma once

#include "drawing/core/label_stack.h"

// The routines the two sections share, in the section frame (paper mm, y up, ground level 0, the first
// wall's inner face at x = 0).

#include "pelmarin/drawings/deck.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace pelmarin {

// The frame of a section `span` wide on paper: a wall reaching more than 35 mm below the bottom is cut
// 15 mm below it and drawn 20 mm further, unless the options keep it whole.
SectionFrame SectionFrameOf(const Sheet& sheet, double span);

// What a text of a section may not cover: the two walls, the ground line with its symbols outside them
// and 1 mm above it, and the wall's label (under `wallLabelBelow` where given), which the section writes after the
// others.
std::vector<QRectF> SectionTextBarriers(const Sheet& sheet, const SectionFrame& frame,
                                        std::optional<double> wallLabelBelow = std::nullopt);
// Of them, the place of the depth dimensions left of the first wall, which the section draws after its labels.
QRectF SectionDepthDimensionsPlace(const Sheet& sheet, const SectionFrame& frame);

// Where the values of the depth dimensions left of the outer face a stand above the ground, too long for their
// spans: the top clearance's and the first level's.
std::vector<QRectF> SectionDepthValuesAboveGround(const Sheet& sheet, double a);

// The length of the wall's piles below the wall top (m).
double SectionPileLength(const Sheet& sheet);

// The clear gap (mm) a label that slides along a row keeps from the texts already on that row, so that two
// labels never read as one.
constexpr double kSectionLabelGap = 3;

// The extension lines of the overall width above the ground, which the section draws after its labels.
std::vector<QRectF> OverallDimensionBarriers(const SectionFrame& frame);
// An upright line at x from y1 to y2 that is drawn after the texts: as thin as a text may come to the line
// without its box being struck.
QRectF UprightLineBarrier(double x, double y1, double y2);

// Lagging boards of boardWidth mm stacked from the wall top down over the excavation (m).
int LaggingBoardCount(double depth, double topSpace, int boardWidth);

// The overall width between the wall lines x1 and x2, above the ground.
void DrawSectionOverallDimension(const Sheet& sheet, double x1, double x2, double valueMm);
// Depth, top clearance and the stage chain left of the outer face a; deckStart where the top-clearance
// line begins; top the wall-top depth T'.
void DrawSectionDepthDimensions(const Sheet& sheet, double a, double deckStart, const SectionFrame& frame, double top);
// The levels of the base layers: the top's mark above its level, the bottom's (when
// a layer is there) below it, each with its value. None without a ground level or with symbols.
struct BaseLevel {
    double y = 0;
    double height = 0;  // the mark's, negative hanging below the level
    QString text;
    double textY = 0;  // the value's base line
};
std::vector<BaseLevel> BaseLevels(const Sheet& sheet, const SectionFrame& frame, double tc, double ts, double yc);
// The base concrete (tc thick, top at yc) and stone (ts) left of a, their levels and labels; the labels keep
// their layers' order in the view's stack of labels where one is given. Beside a fanned column of the levels'
// labels (`fanned`), a layer's label whose leader would cross one of theirs starts further along its layer; where
// the labels still read wrongly, they join the column below its rows if they read better there.
// The labels keep clear of the wall's label; where it moved down under `wallLabelBelow`, they go down as far.
void DrawSectionBaseLevels(const Sheet& sheet, double a, const SectionFrame& frame, double tc, double ts, double yc,
                           double concreteLabelX, double stoneLabelX, drawing::LabelStack* labels = nullptr,
                           bool fanned = false, std::optional<double> wallLabelBelow = std::nullopt);
// The wall's designation beside the second wall (ph the pile height on paper) with its length below it:
// where they stand and the area that they and their arrow line take; with `below`, moved down the wall until the
// area stays under it.
struct SectionWallLabel {
    QString name;
    QString length;
    double x = 0;  // the arrow's point on the wall's outer face
    double y = 0;
    double nameWidth = 0;
    QRectF area;
};
SectionWallLabel SectionWallLabelPlace(const Sheet& sheet, double ph, double pileLength, const SectionFrame& frame,
                                       std::optional<double> below = std::nullopt);
// The wall's designation and length beside the second wall.
void DrawSectionWallLabel(const Sheet& sheet, double ph, double pileLength, const SectionFrame& frame,
                          std::optional<double> below = std::nullopt);

// "砕石基礎" for kind 1, else "栗石基礎".
QString StoneName(int kind);

}  // namespace pelmarin
