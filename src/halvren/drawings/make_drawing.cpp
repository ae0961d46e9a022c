#include "halvren/drawings/make_drawing.h"

#include "drawing/core/part_moves.h"
#include "platform/vb/vb_error.h"

#include <cmath>
#include <utility>

namespace halvren {

namespace {

// The names of the parts from part 2, as the drawing window's boxes show them.
constexpr const char* kPartNames[] = {"タイトル", "平面図", "断面①", "断面②", "ｾｸｼｮﾝ図", "覆工平面", "部材表"};

// The columns of two sections drawn side by side stand this far apart where the sheet has the room, else just clear of
// each other, which still reads where columns over each other do not.
constexpr double kSectionsApart = 3;

// Where the columns of section A and section B facing each other would print over each other, section B steps
// away from A, where it then stays inside the frame and clear of every other part.
void HoldSectionsApart(const Sheet& sheet)
{
    if (!sheet.PartVisible(4) || !sheet.PartVisible(5))
        return;
    drawing::PlotSub& plot = sheet.plot;
    const drawing::PlotSegment& moving = *std::as_const(plot).FindSegment(5);
    const double apart = drawing::StepApart(*std::as_const(plot).FindSegment(4), moving, kSectionsApart);
    // A gap less, B's texts and upright lines still stand clear of A's, at most touching them.
    const double clear = apart - std::copysign(kSectionsApart, apart);
    for (const double step : {apart, clear}) {
        if (step == 0 || (step > 0) != (apart > 0))
            return;
        const QRectF moved = drawing::SheetBox(moving).translated(step, 0);
        if (moved.left() >= 0 && moved.right() <= sheet.v.PlotAreaW &&
            !drawing::MeetsOtherPart(plot.Segments(), moved, {4, 5})) {
            plot.MoveSegment(5, step, 0);
            return;
        }
    }
}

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
    const int diagram = AddSectionDiagram(sheet);
    DrawDeckPlan(sheet);
    DrawMemberTable(sheet);
    DrawSectionDiagram(sheet, diagram);
    HoldSectionsApart(sheet);
    plot.GpClose();
}

void MakeDrawing(const Project& project, drawing::PlotSub& plot, const DrawingDisplay& display)
{
    const DrawingCatalogue catalogue = LoadDrawingCatalogue(project.Tables());
    MakeDrawing(project.shaft, project.options, project.plotPositions, catalogue, plot, display);
}

}  // namespace halvren
