#include "halvren/drawings/make_drawing.h"

#include "platform/vb/vb_error.h"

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
    const Sheet sheet{plot, shaft, options, positions, catalogue, ComputeSheetValues(shaft, options)};
    drawing::OpenSheet(plot, display, options, sheet.v);
    QString title = shaft.TITL;
    while (title.endsWith(QLatin1Char(' ')))
        title.chop(1);
    DrawTitle(sheet, title);
    DrawPlan(sheet);
    DrawSectionA(sheet);
    DrawSectionB(sheet);
    DrawSectionDiagram(sheet);
    DrawDeckPlan(sheet);
    DrawMemberTable(sheet);
    plot.GpClose();
}

void MakeDrawing(const Project& project, drawing::PlotSub& plot, const DrawingDisplay& display)
{
    const DrawingCatalogue catalogue = LoadDrawingCatalogue(project.Tables());
    MakeDrawing(project.shaft, project.options, project.plotPositions, catalogue, plot, display);
}

}  // namespace halvren
