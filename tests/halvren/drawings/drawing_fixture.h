#pragma once

// Opens the built example projects on a private copy of the catalogue and draws them.

#include "../data/data_fixture.h"
#include "drawing/core/part_moves.h"
#include "drawing/core/plot_sub.h"
#include "halvren/drawings/make_drawing.h"

#include <QRectF>

namespace halvren::testing {

class DrawingFixture : public DataFixture {
protected:
    // Loads an example ("oval.hvd" or "circle.hvd") into the project.
    void LoadExample(const QString& name)
    {
        project->LoadDataFile(Example(name));
        project->CopyCurrentValues();
    }
    const DrawingCatalogue& Catalogue()
    {
        if (!catalogue)
            catalogue = std::make_unique<DrawingCatalogue>(LoadDrawingCatalogue(project->Tables()));
        return *catalogue;
    }
    drawing::PlotSub Draw()
    {
        drawing::PlotSub plot(drawing::PlotVariant::LiningPlate());
        MakeDrawing(project->shaft, project->options, project->plotPositions, Catalogue(), plot);
        return plot;
    }

    std::unique_ptr<DrawingCatalogue> catalogue;
};

// The segment with this part id, or nullptr.
inline const drawing::PlotSegment* FindPart(const drawing::PlotSub& plot, int id)
{
    for (const drawing::PlotSegment& s : plot.Segments())
        if (s.Id == id)
            return &s;
    return nullptr;
}

}  // namespace halvren::testing
