#pragma once

// The example projects on a private copy of the catalogue, drawn whole or one view at a time.

#include "../data/pelmarin_fixture.h"
#include "drawing/core/plot_sub.h"
#include "pelmarin/drawings/make_drawing.h"

#include <QRectF>

#include <memory>
#include <vector>

namespace pelmarin::testing {

class DrawingFixture : public PelmarinFixture {
protected:
    // Opens an example ("closed_sheet_pile", "closed_soldier_pile", "continuous_sheet_pile").
    void LoadExample(const char* name) { project->OpenDataFile(Example(name), false); }
    ShaftDrawingData& Data() { return project->records.data; }
    OptionSettings& Options() { return project->records.options; }
    // Publishes the record's key values after a test changed them.
    void Publish() { project->PublishValues(); }

    const DrawingCatalogue& Catalogue()
    {
        if (!drawingCatalogue)
            drawingCatalogue = std::make_unique<DrawingCatalogue>(LoadDrawingCatalogue(env->tables));
        return *drawingCatalogue;
    }
    drawing::PlotSub Draw()
    {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        MakeDrawing(project->records.data, project->records.options, project->records.plotPositions, project->values,
                    Catalogue(), plot);
        return plot;
    }

    // The sheet of the project for drawing one view into plot: parameters and plan layout computed as the
    // driver does, the drawing opened.
    std::unique_ptr<Sheet> SheetFor(drawing::PlotSub& plot)
    {
        ShaftPlotParams p = ComputePlotParams(Data(), Options(), project->values, Catalogue());
        PlanLayout plan = ComputePlanLayout(Data(), p);
        plot.GpOpen(false, 0, 1, false, 1.0);
        return std::unique_ptr<Sheet>(new Sheet{plot, Data(), Options(), project->records.plotPositions, Catalogue(),
                                                std::move(p), std::move(plan)});
    }

    std::unique_ptr<DrawingCatalogue> drawingCatalogue;
};

// One text of a segment: its string, size, angle, pitch and its stored place (after alignment).
struct TextPrim {
    QString text;
    double size = 0;
    double angle = 0;
    double pitch = 0;
    double x = 0;
    double y = 0;
};

// The texts of the segment with this part id, in drawing order.
inline std::vector<TextPrim> TextsOf(const drawing::PlotSub& plot, int id)
{
    std::vector<TextPrim> texts;
    for (const drawing::PlotSegment& s : plot.Segments()) {
        if (s.Id != id)
            continue;
        for (const drawing::PlotPrimitive& p : s.Prims) {
            if (p.Kind == drawing::kPrimText)
                texts.push_back({s.TextOf(p), p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3], p.Coords[4]});
        }
    }
    return texts;
}

inline std::vector<QString> TextStrings(const drawing::PlotSub& plot, int id)
{
    std::vector<QString> strings;
    for (const TextPrim& t : TextsOf(plot, id))
        strings.push_back(t.text);
    return strings;
}

// The segment with this part id, or nullptr.
inline const drawing::PlotSegment* FindPart(const drawing::PlotSub& plot, int id)
{
    for (const drawing::PlotSegment& s : plot.Segments())
        if (s.Id == id)
            return &s;
    return nullptr;
}

}  // namespace pelmarin::testing
