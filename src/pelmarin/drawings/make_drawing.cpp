/*
 * Turns the record of a shaft into a finished drawing sheet. MakeDrawing asks DrawingRefusal first
 * and throws its text, so the divisions and lookups that follow can count on a usable scale, wall
 * type and pile. It then derives the plot parameters and the plan layout, bundles them into one
 * Sheet that the part functions share, and draws the parts in turn. HoldSectionsApart runs last,
 * because it compares the boxes of parts already drawn.
 */
#include "pelmarin/drawings/make_drawing.h"

#include "drawing/core/part_moves.h"
#include "pelmarin/data/corner_strut_groups.h"
#include "pelmarin/data/member_names.h"
#include "pelmarin/data/validators.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelmarin {

namespace {

// The counts serve as indices into 1-based arrays of fixed size, so a negative count becomes 0 and
// a large one stops at the bound.
int Clamped(int count, int upper)
{
    return std::clamp(count, 0, upper);
}

double SpanValue(const BlankOrValue& v)
{
    return v.IsBlank() ? 0.0 : v.Value();
}

// The span lists completed by the span up to the far wall.
std::vector<double> CompletedSpans(const BoundedArray<BlankOrValue, 1, kMaxStruts>& spans, int count, double total)
{
    // The last entry is what the entered spans leave over: a total of 10 with spans 3 and 4 gives
    // 3, 4, 3. With a count of 0 the list is the total alone.
    std::vector<double> list;
    double sum = 0;
    for (int k = 1; k <= count; ++k) {
        list.push_back(SpanValue(spans[k]));
        sum += list.back();
    }
    list.push_back(total - sum);
    return list;
}

// The continuous type's length cut to whole piles along it (m), worked in whole millimetres: sheet
// piles to an odd count of piles, soldier piles to whole spacings. The soldier-pile rule works on the spacing
// in mm too: the length in mm over the spacing in m would cut to thousandths of a spacing.
double CutContinuousLength(double length, int wall, double pileWidthMm, double spacing)
{
    // Integer division drops the part pile. For 10 m, a width of 400 gives 25 piles and keeps 10
    // m; a width of 500 gives 20, lowered to the odd 19, so 9.5 m. A length below one pile still
    // gives one.
    const std::int32_t lengthMm = platform::CLng(length * 1000);
    if (wall == kWallSheetPile) {
        const std::int32_t w = platform::CLng(pileWidthMm);
        std::int32_t n = lengthMm / w;
        if (n % 2 == 0)
            --n;
        return std::max<std::int32_t>(n, 1) * w / 1000.0;
    }
    // For 10 m at a spacing of 1.5 m, 10000 / 1500 cuts to 6 spacings, so 9 m.
    const std::int32_t s = platform::CLng(spacing * 1000);
    return std::max<std::int32_t>(lengthMm / s, 1) * s / 1000.0;
}

// The names of the parts from part 2, as the drawing window's boxes show them.
constexpr const char* kPartNames[] = {"タイトル", "平面図", "断面①", "断面②", "覆工平面", "部材表"};

// Section B stands this far clear of section A, and the member table this far above section B where it rises out of
// B's way.
constexpr double kPartsApart = 3;

// Where section A runs long past section B's place, so that A's labels beside its second wall print over B, section B
// steps right of A as far as they need. It must then stay inside the frame, off the title box and clear of every
// other part, except the member table where that can rise clear above it and stay inside the frame.
void HoldSectionsApart(const Sheet& sheet)
{
    drawing::PlotSub& plot = sheet.plot;
    // Segment ids are the part kinds: 4 and 5 are sections A and B, 7 is the member table.
    const drawing::PlotSegment* fixed = std::as_const(plot).FindSegment(4);
    const drawing::PlotSegment* moving = std::as_const(plot).FindSegment(5);
    if (fixed == nullptr || moving == nullptr || !fixed->IsVisible() || !moving->IsVisible())
        return;
    const double step = drawing::StepApart(*fixed, *moving, kPartsApart);
    if (step == 0)
        return;
    const ShaftPlotParams& p = sheet.p;
    // Nothing moves until the target places have been tested, so giving up at a later test leaves
    // the sheet as it was drawn.
    const QRectF moved = drawing::SheetBox(*moving).translated(step, 0);
    const QRectF stamp(p.PlotAreaW - sheet.o.drawing.StampW, 0, sheet.o.drawing.StampW, sheet.o.drawing.StampH);
    // Part 5 is B itself, part 4 is already cleared by the step, and part 7 gets its own test
    // below.
    if (moved.left() < 0 || moved.right() > p.PlotAreaW || moved.intersects(stamp) ||
        drawing::MeetsOtherPart(plot.Segments(), moved, {4, 5, 7}))
        return;
    double rise = 0;
    const drawing::PlotSegment* table = std::as_const(plot).FindSegment(7);
    if (table != nullptr && table->IsVisible() && !table->Prims.empty() &&
        moved.intersects(drawing::SheetBox(*table))) {
        const QRectF box = drawing::SheetBox(*table);
        // Sheet y grows upwards, so QRectF's bottom() is the upper edge on paper. With B reaching
        // 120.4 and the table starting at 100, the rise is 23.4 rounded up to 24. It is above zero
        // whenever the boxes overlap.
        rise = std::ceil(moved.bottom() + kPartsApart - box.top());
        const QRectF raised = box.translated(0, rise);
        // B is left out because its segment still stands at the old place; the rise already clears
        // the new one.
        if (raised.bottom() > p.PlotAreaH || drawing::MeetsOtherPart(plot.Segments(), raised, {5, 7}))
            return;
    }
    plot.MoveSegment(5, step, 0);
    if (rise > 0)
        plot.MoveSegment(7, 0, rise);
}

}  // namespace

DrawingCatalogue LoadDrawingCatalogue(const TableDatabase& tables)
{
    DrawingCatalogue c;
    tables.LoadSheetPileList(c.sheetPiles);
    common::DeckPlateTable deckPlates;
    tables.LoadDeckPlateTable(deckPlates);
    // Rows with number 0 are skipped but the others keep their table id, so ids may have gaps.
    for (int id = 1; id <= deckPlates.Count(); ++id) {
        const common::DeckPlateSpec& row = deckPlates(id);
        if (row.RowNumber != 0)
            c.deckPlates.Add(id, row.Length, row.Breadth, row.Thickness);
    }
    return c;
}

// The first failing test decides the message. A new divisor taken from the record in the code
// below needs its test here.
QString DrawingRefusal(const ShaftDrawingData& d, const OptionSettings& o, const PlotPositions& positions,
                       const PublishedValues& values, const DrawingCatalogue& catalogue)
{
    if (o.drawing.ScaleMain <= 0)
        return QStringLiteral("縮尺が 0 のため作図できません。|オプションの縮尺を確認して下さい。");
    if (values.ShaftWidth <= 0 || values.ShaftLength <= 0)
        return QStringLiteral("立坑の幅または長さが 0 のため作図できません。|初期データを確認して下さい。");
    if (values.WallType == kWallSheetPile) {
        const int index = FindSheetPileIndex(d.YtNm, catalogue.sheetPiles);
        if (index < 1 || catalogue.sheetPiles(index).w <= 0)
            return QStringLiteral("鋼矢板の幅が求められないため作図できません。|矢板種別を確認して下さい。");
    } else if (values.WallType == kWallSoldierPile) {
        // The second test catches a spacing that is positive but rounds to 0 mm, such as 0.0003 m,
        // since CutContinuousLength divides by the rounded value.
        if (d.OySpn <= 0 || platform::CLng(d.OySpn * 1000) <= 0)
            return QStringLiteral("親杭間隔が 0 のため作図できません。|部材データを確認して下さい。");
        if (d.YkYtB <= 0)
            return QStringLiteral("横矢板の幅が 0 のため作図できません。|部材データを確認して下さい。");
    } else {
        return QStringLiteral("矢板種別が選択されていません。");
    }
    if (values.ShapeType == kShapeContinuous && d.KiriSpn < 0)
        return QStringLiteral("切梁間隔が負のため作図できません。|平面切梁データを確認して下さい。");
    return drawing::PartPlacementRefusal({positions.begin(), positions.end()}, kPartNames);
}

ShaftPlotParams ComputePlotParams(const ShaftDrawingData& d, const OptionSettings& o, const PublishedValues& values,
                                  const DrawingCatalogue& catalogue)
{
    ShaftPlotParams p;
    const drawing::DrawingOptionValues& opt = o.drawing;
    // Assigns just the SheetMetrics base of p; the shaft's own fields are filled one by one below.
    static_cast<drawing::SheetMetrics&>(p) = drawing::SheetMetricsOf(opt);
    p.DimStyle = opt.SunpoType;
    p.ScaleN = opt.ScaleMain;
    // At a scale of 1:100 a metre is 10 mm on paper and the factor is 0.01.
    p.MmPerMetre = platform::CheckedDivide(1000, opt.ScaleMain);
    p.ScaleFactor = platform::CheckedDivide(1, opt.ScaleMain);

    p.Shape = values.ShapeType;
    p.Wall = values.WallType;
    p.Depth = values.ShaftDepth;
    p.TopSpace = values.ShaftTopSpace;
    p.Width = values.ShaftWidth;
    p.Length = values.ShaftLength;

    p.DeckOn = d.FkUmu;
    p.DeckSupportType = d.FkUmu ? d.FkKUType : 0;
    p.DeckSupportLength = d.FkKUNaga;

    p.StageCount = Clamped(d.DanCount, kMaxStages);
    // One below the array size, because n struts make n + 1 spans.
    p.VStrutCount = Clamped(d.TateKiriCount, kMaxStruts - 1);
    p.HStrutCount = Clamped(d.YokoKiriCount, kMaxStruts - 1);
    p.StrutSpacing = d.KiriSpn;
    // No stages means no struts, and a continuous type has none lengthwise. These resets must come
    // before BothDirections and the span lists, which read the counts.
    if (p.StageCount == 0) {
        p.VStrutCount = 0;
        p.HStrutCount = 0;
        p.StrutSpacing = 0;
    } else if (!p.IsShaft()) {
        p.HStrutCount = 0;
    }
    p.GirderDirection = d.FkSG_Hoko;
    p.DeckSizeH = d.FkSizeH;
    p.DeckSizeV = d.FkSizeV;
    p.GLHeight = d.GLHig;
    p.BaseConcreteT = d.KsCnT;
    p.BaseStoneT = d.KsIsT;
    p.BothDirections = p.IsShaft() && p.VStrutCount > 0 && p.HStrutCount > 0;
    if (!p.IsShaft())
        p.DeckOn = false;
    p.GirderSpacingCount = Clamped(d.FkKetaCount, kMaxGirderSpacings);
    p.CornerRefPoint = d.KjnPt;

    p.VSpans = CompletedSpans(d.TateSpan, p.VStrutCount, p.Length);
    p.HSpans = CompletedSpans(d.YokoSpan, p.HStrutCount, p.Width);
    for (int k = 1; k <= p.StageCount; ++k)
        p.StageDepths.push_back(SpanValue(d.DanDepth[k]));
    // The shaft's depth closes the list, so it holds StageCount + 1 entries.
    p.StageDepths.push_back(p.Depth);

    // A centred deck is shifted by half its surplus over the shaft: 12 m over 10 m gives 1 m.
    // Otherwise the entered shifts are taken.
    if (d.FkCenter) {
        const double along = p.IsShaft() ? p.Length : p.Width;
        p.DeckShiftH = (platform::Round(d.FkSizeH, 3) - along) / 2;
        p.DeckShiftV = (platform::Round(d.FkSizeV, 3) - p.Width) / 2;
    } else {
        p.DeckShiftH = platform::Round(d.FkShiftH, 3);
        p.DeckShiftV = platform::Round(d.FkShiftV, 3);
    }

    if (p.IsSheetPile()) {
        const int index = FindSheetPileIndex(d.YtNm, catalogue.sheetPiles);
        if (index >= 1) {
            p.PileWidthMm = catalogue.sheetPiles(index).w;
            p.PileHeightMm = catalogue.sheetPiles(index).h;
        }
    } else {
        p.PileHeightMm = d.OY.H / 2.0;
        p.PileWidthMm = d.OY.B;
    }
    // Has to follow the pile block above, which sets the width that the cut divides by.
    if (!p.IsShaft())
        p.Length = CutContinuousLength(p.Length, p.Wall, p.PileWidthMm, d.OySpn);
    p.PileWidthPaper = p.PileWidthMm * p.ScaleFactor;
    p.PileHeightPaper = p.PileHeightMm * p.ScaleFactor;
    p.CutPosA = -1;
    p.CutPosB = -1;
    p.CornerKinds = GetBeamGroupsPresent(d, values, true);
    return p;
}

void MakeDrawing(const ShaftDrawingData& d, const OptionSettings& o, const PlotPositions& positions,
                 const PublishedValues& values, const DrawingCatalogue& catalogue, drawing::PlotSub& plot,
                 const DrawingDisplay& display)
{
    const QString refusal = DrawingRefusal(d, o, positions, values, catalogue);
    if (!refusal.isEmpty())
        throw platform::VbError(platform::kErrInvalidCall, refusal);
    ShaftPlotParams p = ComputePlotParams(d, o, values, catalogue);
    PlanLayout plan = ComputePlanLayout(d, p);
    // p and plan are moved from here on; read them through sheet.
    const Sheet sheet{plot, d, o, positions, catalogue, std::move(p), std::move(plan)};

    drawing::OpenSheet(plot, display, o.drawing, sheet.p);
    DrawTitle(sheet, values.ProjectTitle);
    DrawPlan(sheet);
    DrawSectionA(sheet);
    DrawSectionB(sheet);
    DrawDeckPlan(sheet);
    DrawMemberTable(sheet);
    HoldSectionsApart(sheet);
    plot.GpClose();
}

void MakeDrawing(const Project& project, drawing::PlotSub& plot, const DrawingDisplay& display)
{
    const DrawingCatalogue catalogue = LoadDrawingCatalogue(project.Environment().tables);
    MakeDrawing(project.records.data, project.records.options, project.records.plotPositions, project.values, catalogue,
                plot, display);
}

}  // namespace pelmarin
