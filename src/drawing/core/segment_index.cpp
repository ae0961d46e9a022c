#include "drawing/core/segment_index.h"

#include "drawing/core/text_placement.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

// A power of two, so that a cell's edges and a coordinate's cell are exact.
constexpr double kCell = 4;
// Coordinates beyond this (mm) and areas of more cells than this are no sheet's: every search meets them.
constexpr double kFar = 1e6;
constexpr std::int64_t kMostCells = 1 << 14;
// Rounding in a line's height across a cell stays far below this (mm).
constexpr double kSlack = 1e-6;

bool OnSheet(double v)
{
    return std::fabs(v) < kFar;
}

std::int64_t CellOf(double v)
{
    return static_cast<std::int64_t>(std::floor(v / kCell));
}

std::uint64_t Key(std::int64_t column, std::int64_t row)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
}

bool Small(std::int64_t column0, std::int64_t column1, std::int64_t row0, std::int64_t row1)
{
    return (column1 - column0 + 1) * (row1 - row0 + 1) <= kMostCells;
}

}  // namespace

void SegmentIndex::Clear()
{
    *this = SegmentIndex();
}

void SegmentIndex::Update(const PlotSegment& segment)
{
    if (segment.Prims.size() < count_)
        Clear();
    for (std::size_t i = count_; i < segment.Prims.size(); ++i) {
        const PlotPrimitive& p = segment.Prims[i];
        kinds_.push_back(p.Kind);
        boxes_.push_back(p.Kind == kPrimText ? TextBox(segment, p) : QRectF());
        if (p.Kind == kPrimLine)
            AddLine(p, i);
        else if (p.Kind == kPrimText && p.Coords[0] > 0 && OnSheet(p.Coords[0]))
            AddBox(texts_, boxes_.back(), i);
        else if (p.Kind == kPrimText)
            texts_.everywhere.push_back(i);
    }
    count_ = segment.Prims.size();
    seen_.resize(count_, 0);
}

void SegmentIndex::Add(Grid& grid, std::int64_t column, std::int64_t row, std::size_t i)
{
    std::vector<std::size_t>& cell = grid.cells[Key(column, row)];
    if (cell.empty() || cell.back() != i)
        cell.push_back(i);
    if (grid.firstColumn > grid.lastColumn) {
        grid.firstColumn = grid.lastColumn = column;
    } else {
        grid.firstColumn = std::min(grid.firstColumn, column);
        grid.lastColumn = std::max(grid.lastColumn, column);
    }
}

void SegmentIndex::AddBox(Grid& grid, const QRectF& box, std::size_t i)
{
    const double x0 = std::min(box.left(), box.right());
    const double x1 = std::max(box.left(), box.right());
    const double y0 = std::min(box.top(), box.bottom());
    const double y1 = std::max(box.top(), box.bottom());
    if (!(OnSheet(x0) && OnSheet(x1) && OnSheet(y0) && OnSheet(y1)) ||
        !Small(CellOf(x0), CellOf(x1), CellOf(y0), CellOf(y1))) {
        grid.everywhere.push_back(i);
        return;
    }
    for (std::int64_t column = CellOf(x0); column <= CellOf(x1); ++column)
        for (std::int64_t row = CellOf(y0); row <= CellOf(y1); ++row)
            Add(grid, column, row, i);
}

void SegmentIndex::AddLine(const PlotPrimitive& line, std::size_t i)
{
    const double x0 = line.Coords[0];
    const double y0 = line.Coords[1];
    const double x1 = line.Coords[2];
    const double y1 = line.Coords[3];
    if (!(OnSheet(x0) && OnSheet(y0) && OnSheet(x1) && OnSheet(y1))) {
        lines_.everywhere.push_back(i);
        return;
    }
    // Cell by cell along its longer extent, over the stretch of the shorter one that the line takes there.
    const bool alongX = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const double a0 = alongX ? x0 : y0;
    const double a1 = alongX ? x1 : y1;
    const double b0 = alongX ? y0 : x0;
    const double b1 = alongX ? y1 : x1;
    const double low = std::min(a0, a1);
    const double high = std::max(a0, a1);
    const auto across = [&](double a) {
        if (a == a0)
            return b0;
        if (a == a1)
            return b1;
        return b0 + (a - a0) * ((b1 - b0) / (a1 - a0));
    };
    for (std::int64_t step = CellOf(low); step <= CellOf(high); ++step) {
        const double from = std::max(low, static_cast<double>(step) * kCell);
        const double to = std::min(high, static_cast<double>(step + 1) * kCell);
        const double c0 = across(from);
        const double c1 = across(to);
        for (std::int64_t other = CellOf(std::min(c0, c1) - kSlack); other <= CellOf(std::max(c0, c1) + kSlack);
             ++other)
            Add(lines_, alongX ? step : other, alongX ? other : step, i);
    }
}

void SegmentIndex::Collect(const Grid& grid, std::int64_t column0, std::int64_t column1, std::int64_t row0,
                           std::int64_t row1, std::vector<std::size_t>& found) const
{
    const auto meet = [&](std::size_t i) {
        if (seen_[i] != search_) {
            seen_[i] = search_;
            found.push_back(i);
        }
    };
    for (std::int64_t column = column0; column <= column1; ++column)
        for (std::int64_t row = row0; row <= row1; ++row)
            if (const auto cell = grid.cells.find(Key(column, row)); cell != grid.cells.end())
                for (const std::size_t i : cell->second)
                    meet(i);
    for (const std::size_t i : grid.everywhere)
        meet(i);
}

void SegmentIndex::NextSearch() const
{
    if (++search_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        search_ = 1;
    }
}

std::vector<std::size_t> SegmentIndex::Every(std::uint8_t kind) const
{
    std::vector<std::size_t> every;
    for (std::size_t i = 0; i < count_; ++i)
        if (kinds_[i] == kind)
            every.push_back(i);
    return every;
}

std::vector<std::size_t> SegmentIndex::Near(std::uint8_t kind, const QRectF& area, double reach) const
{
    const double x0 = area.left() - reach;
    const double x1 = area.right() + reach;
    const double y0 = area.top() - reach;
    const double y1 = area.bottom() + reach;
    if (!(area.width() >= 0 && area.height() >= 0) || !(OnSheet(x0) && OnSheet(x1) && OnSheet(y0) && OnSheet(y1)) ||
        !Small(CellOf(x0), CellOf(x1), CellOf(y0), CellOf(y1)))
        return Every(kind);
    NextSearch();
    std::vector<std::size_t> found;
    Collect(GridOf(kind), CellOf(x0), CellOf(x1), CellOf(y0), CellOf(y1), found);
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::size_t> SegmentIndex::InBand(double y0, double y1) const
{
    const double low = std::min(y0, y1);
    const double high = std::max(y0, y1);
    if (!(OnSheet(low) && OnSheet(high)) ||
        !Small(std::min(lines_.firstColumn, texts_.firstColumn), std::max(lines_.lastColumn, texts_.lastColumn),
               CellOf(low), CellOf(high))) {
        std::vector<std::size_t> every = Every(kPrimLine);
        const std::vector<std::size_t> texts = Every(kPrimText);
        every.insert(every.end(), texts.begin(), texts.end());
        std::sort(every.begin(), every.end());
        return every;
    }
    NextSearch();
    std::vector<std::size_t> found;
    for (const Grid* grid : {&lines_, &texts_})
        Collect(*grid, grid->firstColumn, grid->lastColumn, CellOf(low), CellOf(high), found);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace drawing
