#pragma once

#include "drawing/core/plot_sub.h"
#include "halvren/data/project.h"
#include "halvren/data/records.h"
#include "halvren/drawings/sheet.h"

#include <QString>

namespace halvren {

using drawing::DrawingDisplay;

DrawingCatalogue LoadDrawingCatalogue(const TableDatabase& tables);

// Why the sheet cannot be drawn (a shown part placed too far from the paper), "|" breaking lines; empty
// when it can.
QString DrawingRefusal(const PlotPositions& positions);

// Builds the whole sheet of the project into plot: up to eight segments whose ids are the part kinds.
// The caller redraws the window afterwards. Catalogue failures and a refusal throw platform::VbError.
void MakeDrawing(const ShaftInputData& shaft, const OptionSettings& options, const PlotPositions& positions,
                 const DrawingCatalogue& catalogue, drawing::PlotSub& plot, const DrawingDisplay& display = {});
// The same for the open project, reading the catalogue from its table database.
void MakeDrawing(const Project& project, drawing::PlotSub& plot, const DrawingDisplay& display = {});

}  // namespace halvren
