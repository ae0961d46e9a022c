#include "drawing/core/segment_index.h"

#include "drawing/core/text_placement.h"

#include <algorithm>
#include <cmath>

namespace drawing {

using segment_index_detail::CellOf;
using segment_index_detail::kFar;
using segment_index_detail::kGone;
using segment_index_detail::kRecentCell;
using segment_index_detail::kRecentCells;
using segment_index_detail::Meets;
using segment_index_detail::OnSheet;

namespace {

// Cells are a power of two wide, so that a cell's edges and a coordinate's cell are exact; a grid whose cells
// would be more than kMostDense grows them.
constexpr double kCell = 4;
constexpr std::int64_t kMostDense = std::int64_t{1} << 20;
// A primitive over more cells than this lies loose beside the cells.
constexpr std::int64_t kMostCells = std::int64_t{1} << 14;
// Rounding in a line's height across a cell stays far below this (mm).
constexpr double kSlack = 1e-6;
// Primitives taken in at once, beyond half the segment, that searches meet by their extents, at most, before the
// grids are built again; and how many of the recent ones the searches may look at, for each primitive of the segment,
// before a build is cheaper (measured on crowded sheets).
constexpr std::size_t kRecent = 32;
constexpr std::size_t kScannedPerBuild = 32;

QRectF Extent(const PlotPrimitive& line)
{
    return QRectF(QPointF(std::min(line.Coords[0], line.Coords[2]), std::min(line.Coords[1], line.Coords[3])),
                  QPointF(std::max(line.Coords[0], line.Coords[2]), std::max(line.Coords[1], line.Coords[3])));
}

// Calls at(column, row) for each cell of the given size that a line passes through: cell by cell along its
// longer extent, over the stretch of the shorter one that the line takes there.
template <typename At>
void ForEachCellOfLine(const PlotPrimitive& line, double cell, const At& at)
{
    const double x0 = line.Coords[0];
    const double y0 = line.Coords[1];
    const double x1 = line.Coords[2];
    const double y1 = line.Coords[3];
    const bool alongX = std::fabs(x1 - x0) >= std::fabs(y1 - y0);
    const double a0 = alongX ? x0 : y0;
    const double a1 = alongX ? x1 : y1;
    const double b0 = alongX ? y0 : x0;
    const double b1 = alongX ? y1 : x1;
    const double low = std::min(a0, a1);
    const double high = std::max(a0, a1);
    // Most lines of a sheet run level or plumb: all their cells lie in one row or column band.
    if (b0 == b1) {
        const std::int64_t first = CellOf(b0 - kSlack, cell);
        const std::int64_t last = CellOf(b0 + kSlack, cell);
        for (std::int64_t step = CellOf(low, cell); step <= CellOf(high, cell); ++step)
            for (std::int64_t other = first; other <= last; ++other)
                at(alongX ? step : other, alongX ? other : step);
        return;
    }
    const auto across = [&](double a) {
        if (a == a0)
            return b0;
        if (a == a1)
            return b1;
        return b0 + (a - a0) * ((b1 - b0) / (a1 - a0));
    };
    for (std::int64_t step = CellOf(low, cell); step <= CellOf(high, cell); ++step) {
        const double from = std::max(low, static_cast<double>(step) * cell);
        const double to = std::min(high, static_cast<double>(step + 1) * cell);
        const double c0 = across(from);
        const double c1 = across(to);
        for (std::int64_t other = CellOf(std::min(c0, c1) - kSlack, cell);
             other <= CellOf(std::max(c0, c1) + kSlack, cell); ++other)
            at(alongX ? step : other, alongX ? other : step);
    }
}

}  // namespace

void SegmentIndex::Take(const PlotSegment& segment, const PlotPrimitive& p, std::size_t i)
{
    kinds_[i] = p.Kind;
    boxes_[i] = p.Kind == kPrimText ? TextBox(segment, p) : p.Kind == kPrimLine ? Extent(p) : QRectF();
    const QRectF& box = boxes_[i];
    const bool onSheet = OnSheet(box.left()) && OnSheet(box.right()) && OnSheet(box.top()) && OnSheet(box.bottom()) &&
                         (p.Kind != kPrimText || (p.Coords[0] > 0 && OnSheet(p.Coords[0])));
    if (p.Kind != kPrimLine && p.Kind != kPrimText)
        return;
    if (!onSheet) {
        everywhere_.push_back(static_cast<std::uint32_t>(i));
        return;
    }
    recent_.push_back(static_cast<std::uint32_t>(i));
}

void SegmentIndex::AddRecent(std::uint32_t i)
{
    const QRectF& box = boxes_[i];
    const std::int64_t column0 = CellOf(box.left(), kRecentCell);
    const std::int64_t column1 = CellOf(box.right(), kRecentCell);
    const std::int64_t row0 = CellOf(box.top(), kRecentCell);
    const std::int64_t row1 = CellOf(box.bottom(), kRecentCell);
    if ((column1 - column0 + 1) * (row1 - row0 + 1) > kRecentCells) {
        recentCells_.wide.push_back(i);
        return;
    }
    for (std::int64_t column = column0; column <= column1; ++column)
        for (std::int64_t row = row0; row <= row1; ++row)
            recentCells_.Add(column, row, i);
}

bool SegmentIndex::Behind(const PlotSegment& segment) const
{
    return segment.Prims.size() != count_ || Due() || celled_ < recent_.size();
}

bool SegmentIndex::Due() const
{
    // Only what was taken in at once counts against the segment's size (a view's body appended whole): a copy tried
    // out that grows a little at a time builds no grids it soon throws away, and its searches' scanning still
    // builds them where it needs them, unless so few primitives are recent that a build would spare it little.
    return recent_.size() - celled_ > kRecent + count_ / 2 || gone_ > kRecent + count_ / 4 ||
           (recent_.size() > kRecent + count_ / 8 && scanned_ > kScannedPerBuild * count_);
}

void SegmentIndex::Update(const PlotSegment& segment)
{
    if (segment.Prims.size() != count_) {
        if (segment.Prims.size() < count_)
            *this = SegmentIndex();
        kinds_.resize(segment.Prims.size());
        boxes_.resize(segment.Prims.size());
        for (std::size_t i = count_; i < segment.Prims.size(); ++i)
            Take(segment, segment.Prims[i], i);
        count_ = segment.Prims.size();
        seen_.resize(count_, 0);
    }
    if (Due())
        Build(segment);
    // The recent cells take the primitives in only where no build has put them in the grids: a section's body
    // appends thousands at once, and its first search builds.
    for (; celled_ < recent_.size(); ++celled_)
        AddRecent(recent_[celled_]);
}

void SegmentIndex::Rewritten(const std::vector<Replaced>& replaced, const PlotSegment& segment)
{
    if (replaced.empty())
        return;
    // Only the primitives from the first replaced on move: each kept one by the pieces before it, less the
    // primitives they replaced. The pieces are taken in after.
    const std::size_t first = replaced.front().at;
    const std::vector<PlotPrimitive>& after = segment.Prims;
    std::vector<std::uint32_t> moved(count_ - first, kGone);
    std::vector<std::uint8_t> kinds;
    std::vector<QRectF> boxes;
    std::vector<std::uint32_t> pieces;
    std::size_t from = first;
    const auto keep = [&](std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            moved[i - first] = static_cast<std::uint32_t>(first + kinds.size() + (i - from));
        const auto begin = static_cast<std::ptrdiff_t>(from);
        const auto end = static_cast<std::ptrdiff_t>(to);
        kinds.insert(kinds.end(), kinds_.begin() + begin, kinds_.begin() + end);
        boxes.insert(boxes.end(), boxes_.begin() + begin, boxes_.begin() + end);
    };
    for (const Replaced& r : replaced) {
        keep(r.at);
        for (std::size_t k = 0; k < r.pieces; ++k) {
            pieces.push_back(static_cast<std::uint32_t>(first + kinds.size()));
            kinds.push_back(0);
            boxes.emplace_back();
        }
        from = r.at + 1;
    }
    keep(count_);
    const auto movedTo = [&](std::uint32_t at) { return at < first ? at : moved[at - first]; };
    // The grids' primitives keep their order: those past the first replaced stand at the end.
    for (auto at = positions_.rbegin(); at != positions_.rend(); ++at) {
        if (*at == kGone)
            continue;
        if (*at < first)
            break;
        *at = moved[*at - first];
        gone_ += *at == kGone;
    }
    const auto follow = [&](std::vector<std::uint32_t>& list) {
        std::vector<std::uint32_t> kept;
        for (const std::uint32_t at : list)
            if (movedTo(at) != kGone)
                kept.push_back(movedTo(at));
        list = std::move(kept);
    };
    follow(recent_);
    celled_ = recent_.size();
    follow(everywhere_);
    follow(recentCells_.wide);
    // The recent cells keep their chains; a primitive gone from the segment stays there as gone.
    for (RecentCells::Entry& entry : recentCells_.entries)
        if (entry.primitive != kGone)
            entry.primitive = movedTo(entry.primitive);
    kinds_.resize(first);
    kinds_.insert(kinds_.end(), kinds.begin(), kinds.end());
    boxes_.resize(first);
    boxes_.insert(boxes_.end(), boxes.begin(), boxes.end());
    for (const std::uint32_t k : pieces)
        Take(segment, after[k], k);
    count_ = after.size();
    seen_.assign(count_, 0);
    Update(segment);
}

void SegmentIndex::TakeBack(std::size_t count)
{
    if (count_ <= count)
        return;
    if (positions_.size() > count) {
        *this = SegmentIndex();
        return;
    }
    // Each list is in the order the primitives went in: those taken back stand at their ends.
    const auto cut = [&](std::vector<std::uint32_t>& list) {
        while (!list.empty() && list.back() != kGone && list.back() >= count)
            list.pop_back();
    };
    cut(recent_);
    cut(everywhere_);
    cut(recentCells_.wide);
    std::vector<RecentCells::Entry>& entries = recentCells_.entries;
    while (!entries.empty() && entries.back().primitive != kGone && entries.back().primitive >= count) {
        recentCells_.heads[RecentCells::Bucket(entries.back().column, entries.back().row)] = entries.back().next;
        entries.pop_back();
    }
    celled_ = std::min(celled_, recent_.size());
    count_ = count;
    kinds_.resize(count);
    boxes_.resize(count);
    seen_.resize(count);
}

void SegmentIndex::Build(const PlotSegment& segment)
{
    lines_ = std::make_shared<const Grid>(BuildGrid(segment, kPrimLine));
    texts_ = std::make_shared<const Grid>(BuildGrid(segment, kPrimText));
    positions_.resize(count_);
    for (std::size_t i = 0; i < count_; ++i)
        positions_[i] = static_cast<std::uint32_t>(i);
    gone_ = 0;
    recent_.clear();
    celled_ = 0;
    recentCells_ = RecentCells();
    scanned_ = 0;
}

SegmentIndex::Grid SegmentIndex::BuildGrid(const PlotSegment& segment, std::uint8_t kind) const
{
    std::vector<bool> everywhere(count_, false);
    for (const std::uint32_t i : everywhere_)
        everywhere[i] = true;
    std::vector<std::uint32_t> held;
    double left = kFar;
    double right = -kFar;
    double top = kFar;
    double bottom = -kFar;
    for (std::size_t i = 0; i < count_; ++i)
        if (kinds_[i] == kind && !everywhere[i]) {
            held.push_back(static_cast<std::uint32_t>(i));
            left = std::min(left, boxes_[i].left());
            right = std::max(right, boxes_[i].right());
            top = std::min(top, boxes_[i].top());
            bottom = std::max(bottom, boxes_[i].bottom());
        }
    Grid grid;
    if (held.empty())
        return grid;
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    grid.cell = kCell;
    const auto cellsOf = [&](const QRectF& box) {
        return Cells{CellOf(box.left(), grid.cell), CellOf(box.right(), grid.cell), CellOf(box.top(), grid.cell),
                     CellOf(box.bottom(), grid.cell)};
    };
    const auto count = [](const Cells& c) { return (c.column1 - c.column0 + 1) * (c.row1 - c.row0 + 1); };
    while (count(cellsOf(bounds)) > kMostDense)
        grid.cell *= 2;
    const Cells all = cellsOf(bounds);
    grid.column0 = all.column0;
    grid.row0 = all.row0;
    grid.columns = all.column1 - all.column0 + 1;
    grid.rows = all.row1 - all.row0 + 1;
    // Each held primitive's cells, walked once and kept: counted, then filled in from that list, in the segment's order
    // within each cell.
    const auto forEachCell = [&](std::uint32_t i, const auto& at) {
        // A line's cells reach past the bounds by its slack only, where none of it lies.
        const auto slot = [&](std::int64_t column, std::int64_t row) {
            if (column >= grid.column0 && column < grid.column0 + grid.columns && row >= grid.row0 &&
                row < grid.row0 + grid.rows)
                at((column - grid.column0) * grid.rows + (row - grid.row0));
        };
        if (kind == kPrimLine) {
            ForEachCellOfLine(segment.Prims[i], grid.cell, slot);
            return;
        }
        const Cells c = cellsOf(boxes_[i]);
        for (std::int64_t column = c.column0; column <= c.column1; ++column)
            for (std::int64_t row = c.row0; row <= c.row1; ++row)
                slot(column, row);
    };
    std::vector<std::uint32_t> cellHeld;
    for (const std::uint32_t i : held)
        if (count(cellsOf(boxes_[i])) > kMostCells)
            grid.loose.push_back(i);
        else
            cellHeld.push_back(i);
    struct Taken {
        std::uint32_t slot;
        std::uint32_t primitive;
    };
    std::vector<Taken> taken;
    grid.starts.assign(static_cast<std::size_t>(grid.columns * grid.rows) + 1, 0);
    for (const std::uint32_t i : cellHeld)
        forEachCell(i, [&](std::int64_t slot) {
            taken.push_back({static_cast<std::uint32_t>(slot), i});
            ++grid.starts[static_cast<std::size_t>(slot) + 1];
        });
    for (std::size_t k = 1; k < grid.starts.size(); ++k)
        grid.starts[k] += grid.starts[k - 1];
    grid.entries.resize(grid.starts.back());
    std::vector<std::uint32_t> next(grid.starts.begin(), grid.starts.end() - 1);
    for (const Taken& t : taken)
        grid.entries[next[t.slot]++] = t.primitive;
    return grid;
}

void SegmentIndex::NextSearch() const
{
    if (++search_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        search_ = 1;
    }
}

bool SegmentIndex::First(std::size_t i) const
{
    if (seen_[i] == search_)
        return false;
    seen_[i] = search_;
    return true;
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
    std::vector<std::size_t> found;
    AnyNear(kind, area, reach, [&](std::size_t i) {
        found.push_back(i);
        return false;
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::size_t> SegmentIndex::InBand(double y0, double y1) const
{
    const double low = std::min(y0, y1);
    const double high = std::max(y0, y1);
    if (!(OnSheet(low) && OnSheet(high))) {
        std::vector<std::size_t> every = Every(kPrimLine);
        const std::vector<std::size_t> texts = Every(kPrimText);
        every.insert(every.end(), texts.begin(), texts.end());
        std::sort(every.begin(), every.end());
        return every;
    }
    NextSearch();
    std::vector<std::size_t> found;
    const auto meet = [&](std::size_t i) {
        if (First(i))
            found.push_back(i);
        return false;
    };
    for (const Grid* grid : {lines_.get(), texts_.get()})
        if (grid && grid->columns > 0)
            Collect(
                *grid,
                {grid->column0, grid->column0 + grid->columns - 1, CellOf(low, grid->cell), CellOf(high, grid->cell)},
                meet);
    for (const std::uint32_t i : everywhere_)
        meet(i);
    scanned_ += recent_.size();
    for (const std::uint32_t i : recent_)
        if (Meets(boxes_[i].top(), boxes_[i].bottom(), low, high))
            meet(i);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace drawing
