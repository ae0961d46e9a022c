#pragma once

// What every view of the braced-shaft sheet reads: the drawing parameters the driver derives from the
// project, the layout of the plan that later views take their positions from, and the model they draw
// into. Built once per drawing by MakeSheetContext and passed to the views as a const reference.

#include "drawing/core/annotation_draw.h"
#include "drawing/core/deck_plate_sizes.h"
#include "drawing/core/dimension_chain.h"
#include "drawing/core/plot_sub.h"
#include "drawing/core/sheet_view.h"
#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"
#include "pelmarin/drawings/plan_layout.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace pelmarin {

// The catalogue rows the drawing reads, loaded once per drawing.
struct DrawingCatalogue {
    SheetPileList sheetPiles;
    drawing::DeckPlateSizes deckPlates;
};

// The drawing parameters (paper mm, y up, unless named). Field names follow the drawing's own terms.
struct ShaftPlotParams : drawing::SheetMetrics {
    int DimStyle = 0;
    int ScaleN = 0;          // N of the scale 1:N
    double MmPerMetre = 0;   // paper mm per m
    double ScaleFactor = 0;  // paper mm per mm

    bool DeckOn = false;
    int DeckSupportType = 0;
    int DeckSupportLength = 0;
    // For the continuous type VStrutCount is the count the regular strut spacing leaves (see PlanLayout).
    int VStrutCount = 0;
    int HStrutCount = 0;
    double StrutSpacing = 0;
    int StageCount = 0;
    int GirderDirection = 0;
    double DeckSizeH = 0;
    double DeckSizeV = 0;
    double DeckShiftH = 0;
    double DeckShiftV = 0;
    double GLHeight = kNoGroundLevel;
    double BaseConcreteT = 0;
    double BaseStoneT = 0;
    bool BothDirections = false;
    int GirderSpacingCount = 0;
    int CornerRefPoint = 0;
    double PileWidthMm = 0;
    double PileHeightMm = 0;
    double PileWidthPaper = 0;
    double PileHeightPaper = 0;
    // Where the plan's two section cuts lie (m from the top wall and from the left wall); -1 when none.
    double CutPosA = -1;
    double CutPosB = -1;

    // The key values as drawn. Length is the continuous type's length cut to whole piles; the project
    // keeps its own.
    int Shape = kShapeShaft;
    int Wall = kWallSheetPile;
    double Depth = 0;
    double TopSpace = 0;
    double Width = 0;
    double Length = 0;

    // The span lists completed by the span up to the far wall (m): VStrutCount + 1 and HStrutCount + 1
    // entries (shaft type), and the stage depths with the excavation depth after the last stage.
    std::vector<double> VSpans;
    std::vector<double> HSpans;
    std::vector<double> StageDepths;
    // Corner-strut kinds used and placed: 1 at the end walls, 2 at vertical struts, 3 at horizontal struts.
    BoundedArray<bool, 1, 3> CornerKinds;

    bool IsShaft() const { return Shape == kShapeShaft; }
    bool IsSheetPile() const { return Wall == kWallSheetPile; }
};

using drawing::ChainBay;

// Everything a view reads and the model it draws into.
struct Sheet : drawing::SheetPen {
    const ShaftDrawingData& d;
    const OptionSettings& o;
    const PlotPositions& positions;
    const DrawingCatalogue& catalogue;
    ShaftPlotParams p;
    PlanLayout plan;

    bool PartVisible(int part) const { return positions[part].flg; }
    void AddPartSegment(int part, double shiftX, double shiftY) const
    {
        drawing::AddPartSegment(plot, part, positions[part], shiftX, shiftY);
    }

    // The members of a stage (1-based): wale, vertical strut, horizontal strut, end corner strut, corner
    // strut at a vertical strut, corner strut at a horizontal strut.
    const MemberSpec& Wale(int stage) const { return d.DanHr[stage]; }
    const MemberSpec& VStrut(int stage) const { return d.DanKrT[stage]; }
    const MemberSpec& HStrut(int stage) const { return d.DanKrY[stage]; }
    const MemberSpec& EndCornerStrut(int stage) const { return d.DanHiTn[stage]; }
    const MemberSpec& VCornerStrut(int stage) const { return d.DanHiT[stage]; }
    const MemberSpec& HCornerStrut(int stage) const { return d.DanHiY[stage]; }

    // A view title on layer 3 in text colour 12: two strokes from xc - half to xc + half at y and y - 1
    // (upperFirst: the one at y first), then, in pen 3 when asked, the title left-aligned at
    // (xc + textDx, y + 1); then back to the view conventions.
    void ViewTitle(double xc, double y, double half, double textDx, const QString& title, double size, double pitch,
                   bool upperFirst, bool pen3) const;
    // A dimension value: text height 4 with its pitch.
    void Value(double x, double y, const QString& text, double angle, int alignment = 1) const
    {
        Text(x, y, text, p.TextSize4, angle, p.TextPitch4, alignment);
    }
    // The length of a dimension value along its base line.
    double ValueLength(const QString& text) const;
    // Whether a dimension value fits along a span of this length with 0.5 mm to spare at each end.
    bool ValueFits(const QString& text, double length) const;
    // How a chain of dimension values on a row (at = the texts' base line) or up a column (at = the texts'
    // x) writes them; side is +1 where the rows further from the structure lie above the row or right of
    // the column, -1 below or left; rows, the rows of values its band holds.
    drawing::ChainText ChainStyle(double at, bool column, double side, int rows = 1) const;
    // The value of one span of a dimension chain, the span from x a to b > a on a row or from y a down to b
    // up a column, placed by the drawing's fit rule (drawing::WriteSpanValue); first and last mark the
    // chain's end bays, whose values may stand outside the chain's end; rows, the rows of the chain's band
    // (0 for a value by itself, beside no chain).
    void SpanValue(double a, double b, double at, const QString& text, bool column, bool first, bool last, double side,
                   int rows = 0) const;
    // The values of a chain of bays by the drawing's fit rule (drawing::WriteChainValues).
    void ChainValues(const std::vector<ChainBay>& bays, double at, bool column, bool endsOutside, double side,
                     int rows = 1) const;
    // A dimension chain of bays: every bay's dimension line by dimension(a, b), the extension line between
    // two bays by between(position), then the values in this style by the drawing's fit rule
    // (drawing::WriteChainValues).
    void DimensionChain(const std::vector<ChainBay>& bays, const drawing::ChainText& style, bool endsOutside,
                        const std::function<void(double, double)>& dimension,
                        const std::function<void(double)>& between) const;
};

using drawing::HasMember;
using drawing::MemberDepth;
using drawing::MemberWidth;

// The views, in the order the sheet adds them. Part kinds (segment ids): 2 title, 3 plan, 4 section A,
// 5 section B, 6 deck plan, 7 member table.
void DrawTitle(const Sheet& sheet, const QString& title);
void DrawPlan(const Sheet& sheet);
void DrawSectionA(const Sheet& sheet);
void DrawSectionB(const Sheet& sheet);
void DrawDeckPlan(const Sheet& sheet);
void DrawMemberTable(const Sheet& sheet);

}  // namespace pelmarin
