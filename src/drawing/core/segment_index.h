#pragma once

// A uniform grid over the lines and texts of one segment (stored coordinates), so that the search for a
// clear place tests a candidate only against what lies near it. It answers with every primitive that may
// meet an area and with some that do not; the caller's own test decides.

#include "drawing/core/plot_model.h"

#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace drawing {

namespace segment_index_detail {

// One beyond this (mm) is no sheet's.
constexpr double kFar = 1e6;
// A primitive the grids hold that the segment no longer has.
constexpr std::uint32_t kGone = ~std::uint32_t{0};

inline bool OnSheet(double v)
{
    return std::fabs(v) < kFar;
}

inline std::int64_t CellOf(double v, double cell)
{
    return static_cast<std::int64_t>(std::floor(v / cell));
}

// The cells (mm) of the primitives added since the last build; a primitive over more of them, and a search over
// more, goes through the list of them all.
constexpr double kRecentCell = 8;
constexpr std::int64_t kRecentCells = 16;
constexpr std::int64_t kRecentQueryCells = 64;

// Whether two closed intervals share a point.
inline bool Meets(double lo, double hi, double otherLo, double otherHi)
{
    return lo <= otherHi && otherLo <= hi;
}

}  // namespace segment_index_detail

class SegmentIndex {
public:
    // Whether Update has work to do: asked before every search, most find nothing appended.
    bool Behind(const PlotSegment& segment) const;
    // Takes in the primitives appended to the segment since the last call (all of them where it holds fewer).
    void Update(const PlotSegment& segment);
    // A primitive of the segment replaced in its place by its pieces (a line broken round a place): where it stood,
    // and how many pieces stand there now.
    struct Replaced {
        std::size_t at = 0;
        std::size_t pieces = 0;
    };
    // Follows the segment, every primitive of which it had taken in, whose primitives `replaced` (in the segment's
    // order) were replaced: those it keeps as they were keep their cells.
    void Rewritten(const std::vector<Replaced>& replaced, const PlotSegment& segment);
    // Whether it holds none of the primitives from `count` on.
    bool Holds(std::size_t count) const { return count_ <= count; }
    // Forgets the primitives from `count` on, the segment cut back to them with nothing rewritten since they went
    // in: where the grids hold some, it starts again.
    void TakeBack(std::size_t count);

    // The box of text primitive i as TextBox(segment, text) gives it, kept from when it was added.
    const QRectF& TextBoxOf(std::size_t i) const { return boxes_[i]; }

    // The lines (kind kPrimLine) or texts (kPrimText) that may come within reach of the area, in the segment's
    // order; every one of that kind where the area is not finite or turned inside out (of negative width or
    // height).
    std::vector<std::size_t> Near(std::uint8_t kind, const QRectF& area, double reach) const;
    // Whether test(i) holds for any of those (each asked once, in no set order), stopping at the first that does:
    // the searches of a clear place ask this thousands of times and need neither the list nor its order.
    template <typename Test>
    bool AnyNear(std::uint8_t kind, const QRectF& area, double reach, const Test& test) const;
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
    // The primitives added since the grids were built, by the coarse cells their extents reach into, chained
    // per bucket: a search meets those near it without a build, and a copy of the sheet copies a few flat lists.
    struct RecentCells {
        struct Entry {
            std::int64_t column;
            std::int64_t row;
            std::uint32_t primitive;  // kGone once lines broken round a place replaced it
            std::uint32_t next;
        };
        static constexpr std::size_t kBuckets = 256;
        std::array<std::uint32_t, kBuckets> heads;
        std::vector<Entry> entries;
        std::vector<std::uint32_t> wide;  // over too many cells
        RecentCells() { heads.fill(segment_index_detail::kGone); }
        static std::size_t Bucket(std::int64_t column, std::int64_t row)
        {
            return static_cast<std::size_t>((static_cast<std::uint64_t>(column) * 0x9E3779B1u) ^
                                            (static_cast<std::uint64_t>(row) * 0x85EBCA77u)) &
                   (kBuckets - 1);
        }
        void Add(std::int64_t column, std::int64_t row, std::uint32_t primitive)
        {
            std::uint32_t& head = heads[Bucket(column, row)];
            entries.push_back({column, row, primitive, head});
            head = static_cast<std::uint32_t>(entries.size() - 1);
        }
    };
    void AddRecent(std::uint32_t i);
    // Calls meet(i) for the recent primitives of the kind whose extents meet the area, until one returns true.
    template <typename Meet>
    bool CollectRecent(std::uint8_t kind, double x0, double x1, double y0, double y1, const Meet& meet) const;
    void Take(const PlotSegment& segment, const PlotPrimitive& p, std::size_t i);
    // Whether the grids are to be built again.
    bool Due() const;
    void Build(const PlotSegment& segment);
    Grid BuildGrid(const PlotSegment& segment, std::uint8_t kind) const;
    // Calls meet(i) for each primitive of the cells' that the grid holds and the segment still has, and for its
    // loose ones, until one returns true; whether one did.
    template <typename Meet>
    bool Collect(const Grid& grid, const Cells& cells, const Meet& meet) const;
    std::vector<std::size_t> Every(std::uint8_t kind) const;
    // Whether the search has not yet met primitive i, which it now has.
    bool First(std::size_t i) const;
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
    // Primitives added since the grids were built, met by their extents alone, and how many of them (or of their
    // cells' chains) the searches since have looked at: where that work outgrows a build's, the grids are built again.
    std::vector<std::uint32_t> recent_;
    // How many of those, from the first, the recent cells hold: Update puts the ones it takes in there only where it
    // does not build the grids.
    std::size_t celled_ = 0;
    RecentCells recentCells_;
    mutable std::size_t scanned_ = 0;
    // Primitives no cell can hold (not finite, far off the sheet, a text of no height): every search meets
    // them.
    std::vector<std::uint32_t> everywhere_;
    // The last search that met each primitive: a primitive in several cells is answered once.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t search_ = 0;
};

template <typename Meet>
bool SegmentIndex::Collect(const Grid& grid, const Cells& cells, const Meet& meet) const
{
    const std::int64_t column0 = std::max(cells.column0, grid.column0);
    const std::int64_t column1 = std::min(cells.column1, grid.column0 + grid.columns - 1);
    const std::int64_t row0 = std::max(cells.row0, grid.row0);
    const std::int64_t row1 = std::min(cells.row1, grid.row0 + grid.rows - 1);
    for (std::int64_t column = column0; row0 <= row1 && column <= column1; ++column) {
        const auto first = static_cast<std::size_t>((column - grid.column0) * grid.rows + (row0 - grid.row0));
        const auto last = static_cast<std::size_t>((column - grid.column0) * grid.rows + (row1 - grid.row0));
        for (std::uint32_t k = grid.starts[first]; k < grid.starts[last + 1]; ++k)
            if (const std::uint32_t at = positions_[grid.entries[k]]; at != segment_index_detail::kGone && meet(at))
                return true;
    }
    for (const std::uint32_t i : grid.loose)
        if (const std::uint32_t at = positions_[i]; at != segment_index_detail::kGone && meet(at))
            return true;
    return false;
}

template <typename Test>
bool SegmentIndex::AnyNear(std::uint8_t kind, const QRectF& area, double reach, const Test& test) const
{
    using segment_index_detail::CellOf;
    using segment_index_detail::Meets;
    using segment_index_detail::OnSheet;
    const double x0 = area.left() - reach;
    const double x1 = area.right() + reach;
    const double y0 = area.top() - reach;
    const double y1 = area.bottom() + reach;
    if (!(area.width() >= 0 && area.height() >= 0) || !(OnSheet(x0) && OnSheet(x1) && OnSheet(y0) && OnSheet(y1))) {
        for (std::size_t i = 0; i < count_; ++i)
            if (kinds_[i] == kind && test(i))
                return true;
        return false;
    }
    NextSearch();
    const auto meet = [&](std::size_t i) { return First(i) && test(i); };
    if (const Grid* grid = (kind == kPrimLine ? lines_ : texts_).get(); grid && grid->columns > 0) {
        const double cell = grid->cell;
        if (Collect(*grid, {CellOf(x0, cell), CellOf(x1, cell), CellOf(y0, cell), CellOf(y1, cell)}, meet))
            return true;
    }
    for (const std::uint32_t i : everywhere_)
        if (kinds_[i] == kind && meet(i))
            return true;
    return CollectRecent(kind, x0, x1, y0, y1, meet);
}

template <typename Meet>
bool SegmentIndex::CollectRecent(std::uint8_t kind, double x0, double x1, double y0, double y1, const Meet& meet) const
{
    using segment_index_detail::CellOf;
    using segment_index_detail::kGone;
    using segment_index_detail::kRecentCell;
    using segment_index_detail::kRecentQueryCells;
    using segment_index_detail::Meets;
    const auto meets = [&](std::uint32_t i) {
        return kinds_[i] == kind && Meets(boxes_[i].left(), boxes_[i].right(), x0, x1) &&
               Meets(boxes_[i].top(), boxes_[i].bottom(), y0, y1) && meet(i);
    };
    const std::int64_t column0 = CellOf(x0, kRecentCell);
    const std::int64_t column1 = CellOf(x1, kRecentCell);
    const std::int64_t row0 = CellOf(y0, kRecentCell);
    const std::int64_t row1 = CellOf(y1, kRecentCell);
    // Chains walked for many cells, or long ones, may cost more than the list.
    const std::int64_t cells = (column1 - column0 + 1) * (row1 - row0 + 1);
    const auto perCell = static_cast<std::int64_t>(recentCells_.entries.size() / RecentCells::kBuckets) + 1;
    if (cells > kRecentQueryCells || static_cast<std::size_t>(cells * perCell) > recent_.size()) {
        scanned_ += recent_.size();
        return std::any_of(recent_.begin(), recent_.end(), meets);
    }
    // Every entry of a chain walked counts as scanned: long chains make the grids due as a long list does.
    std::size_t walked = recentCells_.wide.size();
    for (std::int64_t column = column0; column <= column1; ++column)
        for (std::int64_t row = row0; row <= row1; ++row)
            for (std::uint32_t e = recentCells_.heads[recentCells_.Bucket(column, row)]; e != kGone;
                 e = recentCells_.entries[e].next) {
                ++walked;
                const RecentCells::Entry& entry = recentCells_.entries[e];
                if (entry.column == column && entry.row == row && entry.primitive != kGone && meets(entry.primitive)) {
                    scanned_ += walked;
                    return true;
                }
            }
    scanned_ += walked;
    return std::any_of(recentCells_.wide.begin(), recentCells_.wide.end(), meets);
}

}  // namespace drawing
