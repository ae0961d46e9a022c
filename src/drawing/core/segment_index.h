#pragma once

// A uniform grid over the lines and texts of one segment (stored coordinates), so that the search for a
// clear place tests a candidate only against what lies near it. It answers with every primitive that may
// meet an area and with some that do not; the caller's own test decides.

#include "drawing/core/plot_model.h"

#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace drawing {

class SegmentIndex {
public:
    // Takes in the primitives appended to the segment since the last call (all after Clear).
    void Update(const PlotSegment& segment);
    // Forgets every primitive.
    void Clear();
    // Follows the segment whose primitives were rewritten from `before` (lines broken round a place): those
    // it keeps as they were keep their cells.
    void Rewritten(const std::vector<PlotPrimitive>& before, const PlotSegment& segment);

    // The box of text primitive i as TextBox(segment, text) gives it, kept from when it was added.
    const QRectF& TextBoxOf(std::size_t i) const { return boxes_[i]; }

    // The lines (kind kPrimLine) or texts (kPrimText) that may come within reach of the area, in the segment's
    // order; every one of that kind where the area is not finite or turned inside out (of negative width or
    // height).
    std::vector<std::size_t> Near(std::uint8_t kind, const QRectF& area, double reach) const;
    // The lines and texts that may reach into the band between heights y0 and y1, in the segment's order.
    std::vector<std::size_t> InBand(double y0, double y1) const;

private:
    // Cells of one size, each listing the primitives of one kind that reach into it, laid out flat. Built
    // whole and never changed after, so that the copies of a sheet tried out share it.
    struct Grid {
        double cell = 0;
        std::int64_t column0 = 0;
        std::int64_t row0 = 0;
        std::int64_t columns = 0;
        std::int64_t rows = 0;
        std::vector<std::uint32_t> starts;  // of each cell's run in entries, column by column, and the end
        std::vector<std::uint32_t> entries;
        std::vector<std::uint32_t> loose;  // too large for cells
    };
    struct Cells {
        std::int64_t column0;
        std::int64_t column1;
        std::int64_t row0;
        std::int64_t row1;
    };
    void Take(const PlotSegment& segment, const PlotPrimitive& p, std::size_t i);
    void Build(const PlotSegment& segment);
    Grid BuildGrid(const PlotSegment& segment, std::uint8_t kind) const;
    void Collect(const Grid& grid, const Cells& cells, std::vector<std::size_t>& found) const;
    std::vector<std::size_t> Every(std::uint8_t kind) const;
    void Meet(std::size_t i, std::vector<std::size_t>& found) const;
    void NextSearch() const;

    std::size_t count_ = 0;
    std::vector<std::uint8_t> kinds_;
    // A text's box, a line's extent.
    std::vector<QRectF> boxes_;
    std::shared_ptr<const Grid> lines_;
    std::shared_ptr<const Grid> texts_;
    // Where each primitive the grids hold (numbered as when they were built) stands now, or kGone; and how
    // many are gone.
    std::vector<std::uint32_t> positions_;
    std::size_t gone_ = 0;
    // Primitives added since the grids were built, met by their extents alone.
    std::vector<std::uint32_t> recent_;
    // Primitives no cell can hold (not finite, far off the sheet, a text of no height): every search meets
    // them.
    std::vector<std::uint32_t> everywhere_;
    // The last search that met each primitive: a primitive in several cells is answered once.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t search_ = 0;
};

}  // namespace drawing
