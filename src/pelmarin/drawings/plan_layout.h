#pragma once

// Where the plan puts its struts, corner struts and wall piles. The plan draws from these and the member
// table counts from them, so that the table lists exactly what the plan shows. Paper mm in the plan frame:
// origin at the top-left inner corner of the excavation, x along the length, y up (the shaft lies below).

#include "pelmarin/data/records.h"

#include <array>
#include <vector>

namespace pelmarin {

struct ShaftPlotParams;

// One corner of a sheet-pile wall (corners 1..4 = index 0..3: top left, top right, bottom right, bottom
// left): the side that starts here and the side that ends here.
struct PileCorner {
    double startOffset = 0;    // offset of the first pile of the leaving side
    double startAcross = 0;    // offset of the corner symbol across the side
    int startOrientation = 1;  // +1 / -1
    double endOffset = 0;      // offset of the last pile of the arriving side
    double endAcross = 0;
    int endOrientation = 1;
    double rotation = 0;  // of the corner symbol, degrees; negative = mirrored
};
using PileCorners = std::array<PileCorner, 4>;

// The corner layout for the record's end piles, for a pile w wide and h high and a shaft of width ×
// length (m); w, h and the result in the same unit: unitsPerMm of it make a millimetre (1 for mm, 1 / N on
// paper at 1:N). The offsets come from the project's corner-offset rule.
PileCorners LayoutSheetPileCorners(const ShaftDrawingData& d, double w, double h, double width, double length,
                                   double unitsPerMm);

// Side s (1 top, 2 right, 3 bottom, 4 left) of the sheet-pile wall of a closed shaft l × w, one pile
// height h outside the excavation: from its start corner to its end corner.
struct PileSide {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};
PileSide ClosedShaftSide(int s, const PileCorners& corners, double l, double w, double h);

// One pile of a row: its place and its rotation (degrees; negative = mirrored).
struct PilePlacement {
    double x = 0;
    double y = 0;
    double angle = 0;
};
// The piles of a row from (x1, y1) to (x2, y2), w apart. sideCode: 1..4 a side of the closed shaft,
// 11 / 13 the top / bottom row of the continuous type. A row that is not a whole number of piles, or
// whose piles would not turn the way the next corner needs (cornerKind: the record's CnrTp), closes with
// two piles counted back from its end.
std::vector<PilePlacement> SheetPileRowPiles(double x1, double y1, double x2, double y2, double w,
                                             const PileCorners& corners, int sideCode, int cornerKind);
// Rotation of pile k of a row whose first pile faces `orientation`, along direction (c, s).
double SheetPileAngle(int orientation, int k, double c, double s);

// The soldier piles of the plan: bay counts and end bays along the length and the width (paper mm).
struct SoldierPileBays {
    int nL = 0;
    int nW = 0;
    double qL = 0;
    double qW = 0;
};

// The lagging boards of a soldier-pile wall on paper: the piles' flange, at least 0.4 mm thick, and the
// boards 0.3 mm beyond it, each at its own thickness but never thinner than 0.8 mm, so that a thin board
// still shows as a board.
struct LaggingBoards {
    double flange = 0;
    double thickness = 0;
    // How far the boards' near face stands from the piles' line.
    double Offset() const { return flange + 0.3; }
};
LaggingBoards LaggingBoardsOf(const ShaftDrawingData& d, double scaleFactor);

// Everything the plan fixes for the later views.
struct PlanLayout {
    double L = 0;  // excavation length on paper (L')
    double W = 0;  // excavation width on paper (W')
    // x of the left wall, of each vertical strut and of the right wall (continuous type: the end bay, then
    // every strut, then the far end); y of the top wall, of each horizontal strut and of the bottom wall.
    std::vector<double> X;
    std::vector<double> Y;
    // Continuous type: the width of the end bays before the first and after the last strut.
    double StrutEndBay = 0;
    SoldierPileBays soldier;
    PileCorners corners{};  // paper mm, sheet piles of the closed shaft
};

// Fills the layout and the values of the parameters that the plan fixes: the continuous type's strut
// count and the two cut positions.
PlanLayout ComputePlanLayout(const ShaftDrawingData& d, ShaftPlotParams& p);

// The struts the plan draws per stage: the vertical ones (the continuous type draws one more than its
// strut count: one at each end of every bay) and the horizontal ones.
int DrawnVerticalStruts(const ShaftPlotParams& p);
int DrawnHorizontalStruts(const ShaftPlotParams& p);
// Corner struts of a kind (1 end walls, 2 vertical struts, 3 horizontal struts) the plan draws per stage.
int DrawnCornerStruts(const ShaftDrawingData& d, const ShaftPlotParams& p, int kind);

// The soldier piles the plan draws around the excavation.
int SoldierPileCount(const ShaftPlotParams& p, const SoldierPileBays& bays);
// The U piles of a closed sheet-pile shaft as the plan draws them (the corner piles of C corners not
// counted); 0 when a side is not a whole number of piles. In mm, exact.
int SheetPileCount(const ShaftDrawingData& d, const ShaftPlotParams& p);

}  // namespace pelmarin
