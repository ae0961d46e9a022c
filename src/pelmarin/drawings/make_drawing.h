#pragma once

#include "drawing/core/plot_sub.h"
#include "pelmarin/data/project.h"
#include "pelmarin/data/records.h"
#include "pelmarin/drawings/sheet.h"

#include <QString>

namespace pelmarin {

using drawing::DrawingDisplay;

// Reads the sheet piles and deck plates; failures throw platform::VbError.
DrawingCatalogue LoadDrawingCatalogue(const TableDatabase& tables);

// The parameters and the plan layout of one drawing, without drawing anything.
ShaftPlotParams ComputePlotParams(const ShaftDrawingData& d, const OptionSettings& o, const PublishedValues& values,
                                  const DrawingCatalogue& catalogue);

// Why the record cannot be drawn (a zero scale, pile width or pile spacing that the checks would have
// refused, a member kind that is no kind, a part placed far off the sheet), or empty when it can.
QString DrawingRefusal(const ShaftDrawingData& d, const OptionSettings& o, const PlotPositions& positions,
                       const PublishedValues& values, const DrawingCatalogue& catalogue);

// Builds the whole sheet into plot: segments whose ids are the part kinds. Nothing of the project
// changes. A record that cannot be drawn, or a catalogue failure, throws platform::VbError with the
// message to show; the plot is then left empty.
void MakeDrawing(const ShaftDrawingData& d, const OptionSettings& o, const PlotPositions& positions,
                 const PublishedValues& values, const DrawingCatalogue& catalogue, drawing::PlotSub& plot,
                 const DrawingDisplay& display = {});
// The same for the open project, reading the catalogue from its table database.
void MakeDrawing(const Project& project, drawing::PlotSub& plot, const DrawingDisplay& display = {});

}  // namespace pelmarin
