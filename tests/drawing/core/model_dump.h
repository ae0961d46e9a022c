#pragma once

#include "drawing/core/plot_sub.h"

#include <QByteArray>

#include <set>
#include <string>
#include <vector>

namespace drawing::testing {

// One line per primitive, e.g. "line pen 1 style 7 layer 2 (0,5)-(10,5)"; numbers as %.10g.
std::string Describe(const PlotSegment& segment, const PlotPrimitive& prim);
std::vector<std::string> DescribeSegment(const PlotSub& plot, int index = 1);

// Every segment (or those whose ids are in parts) with its place and flags, then one line per primitive.
QByteArray DumpSheet(const PlotSub& plot, const std::set<int>& parts = {});

// A plot with one visible, selectable segment of id 1, no shift, pen 1, layer 1, solid.
PlotSub OneSegmentPlot(PlotVariant variant = {});

}  // namespace drawing::testing
