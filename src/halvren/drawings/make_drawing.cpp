#include "halvren/drawings/make_drawing.h"

namespace halvren {

DrawingCatalogue LoadDrawingCatalogue(const TableDatabase& tables)
{
    DrawingCatalogue c;
    c.maxDeckPlateId = tables.LoadDeckPlateTable(c.deckPlates);
    tables.ReadPlateTable(c.plates);
    return c;
}

void MakeDrawing(const ShaftInputData& shaft, const OptionSettings& options, const PlotPositions& positions,
                 const DrawingCatalogue& catalogue, drawing::PlotSub& plot, const DrawingDisplay& display)
{
    const Sheet sheet{plot, shaft, options, positions, catalogue, ComputeSheetValues(shaft, options)};
    const int gridShade = display.gridShade.value_or(display.lowColour ? 3 : 1);
    plot.GpOpen(false, display.lowColour ? 1 : 0, gridShade, false, 1.0);
    QString title = shaft.TITL;
    while (title.endsWith(QLatin1Char(' '))) title.chop(1);
    DrawFrame(sheet, options.FrameLine, sheet.v.PlotAreaW, sheet.v.PlotAreaH, options.StampW, options.StampH);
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
