#pragma once

#include "drawing/core/annotation_draw.h"
#include "drawing/core/deck_plate_sizes.h"
#include "drawing/core/plot_sub.h"
#include "drawing/core/sheet_view.h"
#include "halvren/data/records.h"
#include "halvren/data/table_database.h"

#include <QString>

#include <vector>

namespace halvren {

// The catalogue rows the drawing reads, loaded once per drawing.
struct DrawingCatalogue {
    drawing::DeckPlateSizes deckPlates;
    PlateList plates;
};

// Sheet values shared by every view of one drawing (drawing mm unless named).
struct SheetValues : drawing::SheetMetrics {
    double PlotScale = 0;     // drawing mm per m
    double MemberScale = 0;   // drawing mm per mm of a member
    double SubPlotScale = 0;  // drawing mm per m of the section diagram
    double PlateDepth = 0;
    double StraightLength = 0;      // m
    double DeckGapH = 0;            // m
    double DeckGapV = 0;            // m
    double VerticalBeamLength = 0;  // m
    int MaxReinforcedZone = 0;
    int MinReinforcedZone = 0;
};

SheetValues ComputeSheetValues(const ShaftInputData& d, const OptionSettings& o);

// Everything a view reads and the model it draws into.
struct Sheet : drawing::SheetPen {
    const ShaftInputData& d;
    const OptionSettings& o;
    const PlotPositions& positions;
    const DrawingCatalogue& catalogue;
    SheetValues v;

    // The stored flag of a part, whatever true value the file held.
    bool PartVisible(int part) const { return positions[part].flg; }
    void AddPartSegment(int part, double shiftX, double shiftY) const
    {
        drawing::AddPartSegment(plot, part, positions[part], shiftX, shiftY);
    }
    bool IsOval() const { return d.Type == 1; }
    // Wales exist for an oval shaft with more than two vertical beams or an overhang.
    bool HasWales() const { return IsOval() && (d.NTBr > 2 || d.HariL > 0); }
    // Shaft width along x of the plan (m).
    double ShaftWidth() const { return IsOval() ? d.Chki : d.Tnki; }
    // The lining length drawn: the vertical-beam length less the left-out half metre.
    double DrawnLining() const { return v.VerticalBeamLength - (d.PtEndOmit ? 0.5 : 0.0); }

    // A dimension value: text height 4, its pitch.
    void Value(double x, double y, const QString& text, double angle, int alignment) const
    {
        Text(x, y, text, v.TextSize4, angle, v.TextPitch4, alignment);
    }
    // The double-underlined view title centred on x, its upper line at y; then back to the view defaults.
    // The sections stroke the upper line first, the other views the lower one.
    void ViewTitle(double x, double y, double halfLength, const QString& title, double pitch,
                   bool upperFirst = false) const
    {
        drawing::ViewTitle(plot, x, y, halfLength, title, v.TextSize2, pitch, upperFirst);
    }
};

using drawing::HasMember;
using drawing::MemberDepth;
using drawing::MemberWidth;

// Views, in the order the sheet adds them. The section diagram's part takes its place among them, returning its
// segment, but is drawn into it after the others, so that its labels can keep clear of their texts.
void DrawTitle(const Sheet& sheet, const QString& title);
void DrawPlan(const Sheet& sheet);
void DrawSectionA(const Sheet& sheet);
void DrawSectionB(const Sheet& sheet);
int AddSectionDiagram(const Sheet& sheet);
void DrawDeckPlan(const Sheet& sheet);
void DrawMemberTable(const Sheet& sheet);
void DrawSectionDiagram(const Sheet& sheet, int segment);

}  // namespace halvren

namespace halvren {

// The grid of the member table in drawing mm: row height, heading text size, column lines, total height.
struct TableGeometry {
    double a = 0;
    double ft = 0;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0;
    double G = 0;
};
TableGeometry MemberTableGeometry(const SheetValues& v, int levels, bool wales);

}  // namespace halvren
