#include "halvren/drawings/make_drawing.h"

#include "platform/vb/vb_error.h"

#include <algorithm>

namespace halvren {

namespace {

// The names of the parts from part 2, as the drawing window's boxes show them.
constexpr const char* kPartNames[] = {"タイトル", "平面図", "断面①", "断面②", "ｾｸｼｮﾝ図", "覆工平面", "部材表"};

}  // namespace

DrawingCatalogue LoadDrawingCatalogue(const TableDatabase& tables)
{
    DrawingCatalogue c;
    DeckPlateTable deckPlates;
    tables.LoadDeckPlateTable(deckPlates);
    for (int id = 1; id <= deckPlates.Count(); ++id) {
        const DeckPlateSpec& row = deckPlates[id];
        if (row.RowNumber != 0)
            c.deckPlates.Add(id, row.Length, row.Breadth, row.Thickness);
    }
    tables.ReadPlateTable(c.plates);
    return c;
}

QString DrawingRefusal(const PlotPositions& positions)
{
    return drawing::PartPlacementRefusal({positions.begin(), positions.end()}, kPartNames);
}

void MakeDrawing(const ShaftInputData& shaft, const OptionSettings& options, const PlotPositions& positions,
                 const DrawingCatalogue& catalogue, drawing::PlotSub& plot, const DrawingDisplay& display)
{
    const QString refusal = DrawingRefusal(positions);
    if (!refusal.isEmpty())
        throw platform::VbError(platform::kErrInvalidCall, refusal);
    const Sheet sheet{plot, shaft, options, positions, catalogue, ComputeSheetValues(shaft, options), {}};
    drawing::OpenSheet(plot, display, options, sheet.v);
    QString title = shaft.TITL;
    while (title.endsWith(QLatin1Char(' ')))
        title.chop(1);
    DrawTitle(sheet, title);
    DrawPlan(sheet);
    const drawing::PlotSub beforeSectionA = plot;
    const bool movedA = DrawSectionA(sheet);
    const int partA = plot.GpCurrentSegment();
    DrawSectionB(sheet);
    DrawSectionDiagram(sheet);
    DrawDeckPlan(sheet);
    DrawMemberTable(sheet);
    // Moved right for its labels, section A keeps clear of the parts drawn before it; where it meets one drawn
    // after it, it is drawn again keeping clear of those too.
    if (movedA) {
        std::vector<QRectF> later;
        for (int i = partA + 1; i <= plot.SegmentCount(); ++i)
            if (plot.Segment(i).IsVisible() && !plot.Segment(i).Prims.empty())
                later.push_back(PartBox(plot.Segment(i)));
        const QRectF a = PartBox(plot.Segment(partA));
        if (std::any_of(later.begin(), later.end(), [&](const QRectF& box) { return a.intersects(box); })) {
            drawing::PlotSub again = beforeSectionA;
            DrawSectionA(Sheet{again, shaft, options, positions, catalogue, sheet.v, later});
            plot.ReplaceSegment(partA, again);
        }
    }
    plot.GpClose();
}

void MakeDrawing(const Project& project, drawing::PlotSub& plot, const DrawingDisplay& display)
{
    const DrawingCatalogue catalogue = LoadDrawingCatalogue(project.Tables());
    MakeDrawing(project.shaft, project.options, project.plotPositions, catalogue, plot, display);
}

}  // namespace halvren
