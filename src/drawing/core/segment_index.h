#pragma once

// A uniform grid over the lines and texts of one segment (stored coordinates), so that the search for a
// clear place tests a candidate only against what lies near it. It answers with every primitive that may
// meet an area and with some that do not; the caller's own test decides.

#include "drawing/core/plot_model.h"

#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace drawing {

class SegmentIndex {
public:
    // Adds the primitives appended to the segment since the last call (all after Clear).
    void Update(const PlotSegment& segment);
    // Forgets every primitive: for a segment whose primitives were replaced.
    void Clear();

    // The box of text primitive i as TextBox(segment, text) gives it, kept from when it was added.
    const QRectF& TextBoxOf(std::size_t i) const { return boxes_[i]; }

    // The lines (kind kPrimLine) or texts (kPrimText) that may come within reach of the area, in the segment's
    // order; every one of that kind where the area is not finite or turned inside out (of negative width or
    // height).
    std::vector<std::size_t> Near(std::uint8_t kind, const QRectF& area, double reach) const;
    // The lines and texts that may reach into the band between heights y0 and y1, in the segment's order.
    std::vector<std::size_t> InBand(double y0, double y1) const;

private:
    struct Grid {
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
        // Primitives too large or too far out for cells: every search meets them.
        std::vector<std::size_t> everywhere;
        std::int64_t firstColumn = 0;
        std::int64_t lastColumn = -1;
    };

    void Add(Grid& grid, std::int64_t column, std::int64_t row, std::size_t i);
    void AddBox(Grid& grid, const QRectF& box, std::size_t i);
    void AddLine(const PlotPrimitive& line, std::size_t i);
    void Collect(const Grid& grid, std::int64_t column0, std::int64_t column1, std::int64_t row0, std::int64_t row1,
                 std::vector<std::size_t>& found) const;
    const Grid& GridOf(std::uint8_t kind) const { return kind == kPrimLine ? lines_ : texts_; }
    std::vector<std::size_t> Every(std::uint8_t kind) const;
    void NextSearch() const;

    std::size_t count_ = 0;
    std::vector<QRectF> boxes_;
    std::vector<std::uint8_t> kinds_;
    Grid lines_;
    Grid texts_;
    // The last search that met each primitive: a primitive in several cells is answered once.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t search_ = 0;
};

}  // namespace drawing
