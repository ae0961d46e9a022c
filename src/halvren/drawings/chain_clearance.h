#pragma once

#include "drawing/core/plot_sub.h"

#include <QRectF>

#include <cstddef>
#include <vector>

namespace halvren {

// How the labels of a view meet the dimension chains left of it, which step out further left where the view
// moves right: each label's texts and shelves against each chain's dimension lines and values, in the current
// segment's stored coordinates. The chains and the labels are taken from the segment as they are drawn.
class ChainClearance {
public:
    // Takes the dimension lines (the upright lines) and values the segment holds from primitive `from` on.
    void AddChains(const drawing::PlotSub& plot, std::size_t from);
    // Takes the texts and shelves (the level lines) the segment holds from primitive `from` on.
    void AddLabels(const drawing::PlotSub& plot, std::size_t from);

    // How many of the labels' texts and shelves meet a chain's line or value, the chains stepped `step` further
    // out.
    int Meetings(double step) const;
    // The least step at which each chain part stands clear of the labels' parts at its height, stepped out past
    // those it meets or comes close to.
    double ClearingStep() const;

private:
    // A line is a box without width or height.
    std::vector<QRectF> chains_;
    std::vector<QRectF> labels_;
};

// The primitives the current segment holds.
std::size_t PrimitivesDrawn(const drawing::PlotSub& plot);

}  // namespace halvren
