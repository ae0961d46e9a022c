#pragma once

#include "drawing/core/plot_sub.h"

#include <QStringList>

namespace drawing::testing {

// The layer names the export commands pass.
QStringList DxfLayerNames();
QStringList ZepLayerNames();

// A small sheet with every primitive kind, pen, line style and layer, half-width and double-byte
// texts, spaced and fitted texts, a full circle and arcs, a hidden part and a shifted, placed part.
PlotSub SampleModel();

// A sheet of about `primitives` primitives in a few parts: mostly lines, some circles, arcs and texts.
PlotSub LargeModel(int primitives);

// Expected DXF entity count: one per line and circle, one per text or one per character of a spaced
// text, visible segments only.
int ExpectedDxfEntityCount(const PlotSub& plot);

}  // namespace drawing::testing
