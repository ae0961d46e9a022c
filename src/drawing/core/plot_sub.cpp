/*
 * Records drawing calls as primitives in a table of segments. GpOpen empties the table,
 * GpAddSegment appends a segment and makes it current, and GpLine, GpCircle and GPMoji then add to
 * it with the attributes set at that moment. Callers pass coordinates without the segment's shift;
 * the stored ones include it. Beside each segment stands an index, which copies of the sheet may
 * share and which is copied before it is changed. Edits to primitives already recorded raise
 * rewrites_, and TakeBackTo then refuses older marks, because it can only cut off what was
 * appended.
 */
#include "drawing/core/plot_sub.h"

#include "platform/text/cp932.h"
#include "platform/vb/vb_error.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace drawing {

namespace {

// Gives -1, 0 or 1, so GpLine can compare absolute and relative pen codes without their size: 1
// and 2 count as alike.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

QString PlotSegment::TextOf(const PlotPrimitive& prim) const
{
    // TextIndex counts from 1, so 0 or a number past the table gives an empty string instead of a
    // failure.
    const int i = prim.TextIndex;
    return i >= 1 && i <= TextCount() ? Texts[static_cast<std::size_t>(i - 1)] : QString();
}

QString PlotSegment::FontOf(const PlotPrimitive& prim) const
{
    // A text primitive has no line style: GPMoji stores the 1-based number from InternFont in
    // PenStyle, so this is meaningful for texts only.
    const int i = prim.PenStyle;
    return i >= 1 && i <= FontCount() ? Fonts[static_cast<std::size_t>(i - 1)] : QString();
}

PlotSub::PlotSub(PlotVariant variant) : variant_(variant) {}

void PlotSub::GpOpen(bool hankakuF, int /*colorMode*/, int grdShd, bool clipDebug, double /*debugScale*/)
{
    segments_.clear();
    indexes_.clear();
    // No segment is current after this, so recording raises the subscript error until GpAddSegment
    // has run.
    current_ = 0;
    shiftX_ = shiftY_ = 0.0;
    windows_.clear();
    penStyle_ = 0;
    mojiColorNmb_ = 0;
    layer_ = 0;
    // The variant decides whether the pen number carries over from the previous drawing; line
    // style, text colour and layer go back to 0 in either case.
    if (variant_.openResetsPen)
        penNmb_ = 0;
    hankakuF_ = hankakuF;
    clipDebug_ = clipDebug;
    gridColor_ = GridColorForShade(grdShd);
}

// Drops only the window state. The segments stay, so a closed drawing can still be shown, searched
// and exported.
void PlotSub::GpClose()
{
    windows_.clear();
    savedSets_.clear();
}

void PlotSub::GpAddSegment(int id, bool visible, double xSft, double ySft, double xOgn, double yOgn, bool pic)
{
    PlotSegment seg;
    seg.Id = static_cast<std::int16_t>(id);
    seg.Visible = visible ? kVbTrue : kVbFalse;
    seg.Selectable = pic ? kVbTrue : kVbFalse;
    seg.ShiftX = xSft;
    seg.ShiftY = ySft;
    seg.OriginX = xOgn;
    seg.OriginY = yOgn;
    segments_.push_back(std::move(seg));
    // segments_ and indexes_ must stay the same length and order, since both are reached through
    // the same segment number.
    indexes_.push_back(std::make_shared<SegmentIndex>());
    SetGpCurrentSegment(SegmentCount());
}

void PlotSub::SetGpCurrentSegment(int index)
{
    // Segment checks the index before anything is assigned, so a bad one raises the error and
    // leaves the current segment and its shift as they were.
    const PlotSegment& seg = Segment(index);
    current_ = index;
    shiftX_ = seg.ShiftX;
    shiftY_ = seg.ShiftY;
}

const PlotSegment& PlotSub::Segment(int index) const
{
    if (index < 1 || index > SegmentCount())
        platform::RaiseVbError(platform::kErrSubscript);
    return segments_[static_cast<std::size_t>(index - 1)];
}

PlotSegment& PlotSub::CurrentSegment()
{
    // Recording without a current segment is a fault of the drawing module, reported as the
    // runtime would.
    return const_cast<PlotSegment&>(Segment(current_));
}

const SegmentIndex& PlotSub::CurrentIndex() const
{
    const PlotSegment& segment = Segment(current_);
    // An index is copied and updated only when it lags behind its segment, so mere searches leave
    // an up-to-date index shared between copies of the sheet.
    if (indexes_[static_cast<std::size_t>(current_ - 1)]->Behind(segment))
        OwnCurrentIndex().Update(segment);
    return *indexes_[static_cast<std::size_t>(current_ - 1)];
}

SegmentIndex& PlotSub::OwnCurrentIndex() const
{
    std::shared_ptr<SegmentIndex>& index = indexes_[static_cast<std::size_t>(current_ - 1)];
    // Other copies of the sheet still read the shared index, so it is duplicated before the caller
    // changes it.
    if (index.use_count() > 1)
        index = std::make_shared<SegmentIndex>(*index);
    return *index;
}

void PlotSub::UpdateIndex() const
{
    // Without a current segment CurrentIndex would raise an error; here that case is simply
    // nothing to do.
    if (current_ >= 1)
        CurrentIndex();
}

PlotSub::Mark PlotSub::MarkNow()
{
    Mark mark;
    mark.rewrites = rewrites_;
    for (PlotSegment& segment : segments_) {
        mark.counts.push_back({segment.Prims.size(), segment.Texts.size(), segment.Fonts.size()});
        // The three lists are moved out while the segment is copied and then moved back, so the
        // mark gets the remaining fields, such as shift, visibility and box, without copying the
        // primitives.
        std::vector<PlotPrimitive> prims = std::move(segment.Prims);
        std::vector<QString> texts = std::move(segment.Texts);
        std::vector<QString> fonts = std::move(segment.Fonts);
        segment.Prims.clear();
        segment.Texts.clear();
        segment.Fonts.clear();
        mark.segments.push_back(segment);
        segment.Prims = std::move(prims);
        segment.Texts = std::move(texts);
        segment.Fonts = std::move(fonts);
    }
    WithSegmentsAside([&] { mark.state = std::make_shared<const PlotSub>(*this); });
    return mark;
}

bool PlotSub::CanTakeBackTo(const Mark& mark) const
{
    // A rewrite changes primitives below the marked counts, and a different number of segments
    // leaves the counts without a partner. Neither can be undone by shortening lists.
    if (rewrites_ != mark.rewrites || segments_.size() != mark.segments.size())
        return false;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const PlotSegment& segment = segments_[i];
        const auto& [prims, texts, fonts] = mark.counts[i];
        if (segment.Prims.size() < prims || segment.Texts.size() < texts || segment.Fonts.size() < fonts)
            return false;
    }
    return true;
}

bool PlotSub::TakeBackTo(const Mark& mark)
{
    if (!CanTakeBackTo(mark))
        return false;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        PlotSegment& segment = segments_[i];
        const auto& [prims, texts, fonts] = mark.counts[i];
        // Starts from the marked fields and takes over the present lists, cut to their marked
        // lengths. With 100 primitives at the mark and 130 now, the last 30 go, and the box
        // returns to its marked extent with them.
        PlotSegment restored = mark.segments[i];
        restored.Prims = std::move(segment.Prims);
        restored.Texts = std::move(segment.Texts);
        restored.Fonts = std::move(segment.Fonts);
        restored.Prims.resize(prims);
        restored.Texts.resize(texts);
        restored.Fonts.resize(fonts);
        segment = std::move(restored);
        if (indexes_[i]->Holds(prims))
            continue;
        if (indexes_[i].use_count() > 1)
            indexes_[i] = std::make_shared<SegmentIndex>(*indexes_[i]);
        indexes_[i]->TakeBack(prims);
    }
    // Brings back the rest of the state, such as pen position, attributes and clip windows. The
    // marked state holds no segments, so the restored ones must be set aside during the assignment
    // or they would be lost.
    WithSegmentsAside([&] { *this = *mark.state; });
    return true;
}

void PlotSub::WithSegmentsAside(const std::function<void()>& f)
{
    // Moving leaves both members empty, so f copies or assigns a sheet without segments. Whatever
    // f puts in these two members is overwritten afterwards.
    std::vector<PlotSegment> segments = std::move(segments_);
    std::vector<std::shared_ptr<SegmentIndex>> indexes = std::move(indexes_);
    f();
    segments_ = std::move(segments);
    indexes_ = std::move(indexes);
}

long PlotSub::TotalPrimitiveCount() const
{
    long total = 0;
    for (const PlotSegment& seg : segments_)
        total += seg.PrimCount();
    return total;
}

// Takes coordinates that already include the shift. The box only grows: breaking a line or moving
// its end inwards does not shrink it.
void PlotSub::ExtendBox(double x, double y)
{
    PlotSegment& seg = CurrentSegment();
    if (x < seg.MinX)
        seg.MinX = x;
    if (y < seg.MinY)
        seg.MinY = y;
    if (x > seg.MaxX)
        seg.MaxX = x;
    if (y > seg.MaxY)
        seg.MaxY = y;
}

// Returns the 1-based number of the font in the current segment's own table, adding it at first
// use. The number means nothing in another segment.
int PlotSub::InternFont(const QString& fontName)
{
    PlotSegment& seg = CurrentSegment();
    for (int i = 0; i < seg.FontCount(); ++i) {
        if (seg.Fonts[static_cast<std::size_t>(i)] == fontName)
            return i + 1;
    }
    seg.Fonts.push_back(fontName);
    return seg.FontCount();
}

void PlotSub::AppendPrimitive(const PlotPrimitive& prim)
{
    CurrentSegment().Prims.push_back(prim);
}

void PlotSub::InterruptLines(const QRectF& box, int layer)
{
    PlotSegment& segment = CurrentSegment();
    // Stored lines include the shift, so the box has to be moved by it before the two can be
    // compared.
    const QRectF inside = box.translated(segment.ShiftX, segment.ShiftY);
    // The lines broken, in order, and their pieces. Only lines the index finds near the box may run through it.
    std::vector<SegmentIndex::Replaced> broken;
    std::vector<PlotPrimitive> pieces;
    for (const std::size_t i : CurrentIndex().Near(kPrimLine, inside, 0.01)) {
        const PlotPrimitive& p = segment.Prims[i];
        if (p.Kind != kPrimLine || p.Layer != layer)
            continue;
        // The stretch t0..t1 of the line (0 at its start, 1 at its end) inside the box.
        const double x = p.Coords[0];
        const double y = p.Coords[1];
        const double dx = p.Coords[2] - x;
        const double dy = p.Coords[3] - y;
        double t0 = 0;
        double t1 = 1;
        bool through = true;
        for (const auto& [d, lo, hi, at] :
             {std::tuple{dx, inside.left(), inside.right(), x}, std::tuple{dy, inside.top(), inside.bottom(), y}}) {
            // A line parallel to these two sides has no crossing with them, and dividing by d
            // would fail. It must lie strictly between them, so a line running along an edge of
            // the box stays whole.
            if (std::fabs(d) < 1e-12) {
                through = through && at > lo && at < hi;
                continue;
            }
            const double a = (lo - at) / d;
            const double b = (hi - at) / d;
            // Keeps the overlap of the horizontal and vertical stretches. For a line from (0, 0)
            // to (10, 0) and a box from x 4 to 6 around it, a = 0.4 and b = 0.6, which leaves
            // pieces from 0 to 4 and from 6 to 10.
            t0 = std::max(t0, std::min(a, b));
            t1 = std::min(t1, std::max(a, b));
        }
        // An empty or vanishing stretch means that the line misses the box or just touches a
        // corner.
        if (!through || t1 - t0 <= 1e-9)
            continue;
        SegmentIndex::Replaced line{i, 0};
        // The part before the box and the part after it, each with the line's own attributes. An
        // end inside the box gives no piece on that side, and a line wholly inside gives none, so
        // it disappears.
        for (const auto& [from, to] : {std::pair{0.0, t0}, std::pair{t1, 1.0}})
            if (to - from > 1e-9) {
                PlotPrimitive piece = p;
                piece.Coords[0] = x + from * dx;
                piece.Coords[1] = y + from * dy;
                piece.Coords[2] = x + to * dx;
                piece.Coords[3] = y + to * dy;
                pieces.push_back(piece);
                ++line.pieces;
            }
        broken.push_back(line);
    }
    if (broken.empty())
        return;
    // The segment from the first line broken on, written again.
    std::vector<PlotPrimitive>& prims = segment.Prims;
    const auto first = static_cast<std::ptrdiff_t>(broken.front().at);
    const std::vector<PlotPrimitive> tail(prims.cbegin() + first, prims.cend());
    prims.resize(broken.front().at);
    std::size_t from = broken.front().at;
    auto piece = pieces.cbegin();
    const auto fromTail = [&](std::size_t i) { return tail.cbegin() + (static_cast<std::ptrdiff_t>(i) - first); };
    for (const SegmentIndex::Replaced& line : broken) {
        prims.insert(prims.end(), fromTail(from), fromTail(line.at));
        for (std::size_t k = 0; k < line.pieces; ++k)
            prims.push_back(*piece++);
        from = line.at + 1;
    }
    prims.insert(prims.end(), fromTail(from), tail.cend());
    ++rewrites_;
    OwnCurrentIndex().Rewritten(broken, segment);
}

bool PlotSub::MoveLineEnd(std::size_t at, double x, double y)
{
    // The index takes the line in as it stood before it follows it.
    CurrentIndex();
    PlotSegment& segment = CurrentSegment();
    if (at >= segment.Prims.size() || segment.Prims[at].Kind != kPrimLine)
        return false;
    PlotPrimitive& line = segment.Prims[at];
    line.Coords[2] = x + shiftX_;
    line.Coords[3] = y + shiftY_;
    ExtendBox(line.Coords[2], line.Coords[3]);
    ++rewrites_;
    // One line replaced by one line: the positions of the other primitives do not change.
    OwnCurrentIndex().Rewritten({{at, 1}}, segment);
    return true;
}

// Needs a segment with this id in the table; where several share it, the first one moves. The
// origin is not touched.
void PlotSub::MoveSegment(int id, double dx, double dy)
{
    PlotSegment& segment = *FindSegment(id);
    const int index = static_cast<int>(&segment - segments_.data()) + 1;
    ++rewrites_;
    for (PlotPrimitive& p : segment.Prims) {
        if (p.Kind == kPrimLine) {
            p.Coords[0] += dx;
            p.Coords[1] += dy;
            p.Coords[2] += dx;
            p.Coords[3] += dy;
        } else if (p.Kind == kPrimText) {
            // Texts keep their position in Coords[3] and Coords[4], after size, angle and pitch;
            // circles keep their centre in the first two.
            p.Coords[3] += dx;
            p.Coords[4] += dy;
        } else {
            p.Coords[0] += dx;
            p.Coords[1] += dy;
        }
    }
    segment.ShiftX += dx;
    segment.ShiftY += dy;
    // MinX above MaxX means that the box holds nothing yet, so there is no extent to move.
    if (segment.MinX <= segment.MaxX) {
        segment.MinX += dx;
        segment.MaxX += dx;
        segment.MinY += dy;
        segment.MaxY += dy;
    }
    // The recording shift is a copy of the current segment's, so it must follow, or later
    // primitives would land at the old place.
    if (index == current_) {
        shiftX_ = segment.ShiftX;
        shiftY_ = segment.ShiftY;
    }
    // Every position has changed, so a new index takes the old one's place. Copies of the sheet
    // that share the old one keep it.
    indexes_[static_cast<std::size_t>(index - 1)] = std::make_shared<SegmentIndex>();
}

void PlotSub::GpLine(double x, double y, int z)
{
    if (z <= 0) {
        x += penX_;
        y += penY_;
    }
    // A repeated step to the same point with a code of the same sign is dropped whole, and the pen
    // code stays as it was.
    if (Sign(z) == Sign(penCode_) && x == penX_ && y == penY_)
        return;
    // With the pen at (10, 5), a call with (3, 0) and z = -2 draws to (13, 5). A code of 1 or -1
    // only moves the pen.
    if (std::abs(z) == 2) {
        PlotPrimitive prim;
        prim.Kind = kPrimLine;
        prim.PointCount = 2;
        prim.PenNmb = static_cast<std::int16_t>(penNmb_);
        prim.Layer = static_cast<std::int16_t>(layer_);
        prim.PenStyle = static_cast<std::int16_t>(penStyle_);
        prim.Coords = {penX_ + shiftX_, penY_ + shiftY_, x + shiftX_, y + shiftY_, 0.0};
        AppendPrimitive(prim);
        ExtendBox(prim.Coords[0], prim.Coords[1]);
        ExtendBox(prim.Coords[2], prim.Coords[3]);
    }
    // Kept without the shift, so the pen position stays in caller coordinates when another segment
    // becomes current.
    penX_ = x;
    penY_ = y;
    penCode_ = z;
}

void PlotSub::GpCircle(double x, double y, double r, double s, double e)
{
    PlotPrimitive prim;
    prim.Kind = kPrimCircle;
    prim.PointCount = 1;
    prim.PenNmb = static_cast<std::int16_t>(penNmb_);
    prim.Layer = static_cast<std::int16_t>(layer_);
    prim.PenStyle = static_cast<std::int16_t>(penStyle_);
    const double cx = x + shiftX_;
    const double cy = y + shiftY_;
    // Both ways of asking for a full circle are stored as 0 to 360, so readers of the primitive
    // meet one form.
    const bool full = s == 0.0 && (e == 0.0 || e == 360.0);
    prim.Coords = {cx, cy, full ? 0.0 : s, full ? 360.0 : e, r};
    AppendPrimitive(prim);
    if (full) {
        // Two opposite corners are enough, because ExtendBox tracks minimum and maximum
        // separately.
        ExtendBox(cx + r, cy + r);
        ExtendBox(cx - r, cy - r);
    } else {
        ExtendBox(cx, cy);
    }
}

double PlotSub::GpStrLen(const QString& text) const
{
    if (!hankakuF_)
        return static_cast<double>(text.size());
    // Single-byte characters count as half a cell and double-byte ones as a whole: two Latin
    // letters and one kanji are 4 bytes, so 2 cells, against 3 with the flag off.
    return static_cast<double>(platform::Cp932ByteLength(text)) / 2.0;
}

void PlotSub::GPMoji(double x, double y, const QString& text, double size, double angle, double pitch, int code,
                     const QString& fontName, bool bold, bool italic)
{
    double c = 0.0;
    double s = 0.0;
    // Right angles in common use get exact values, since the cosine of 90 degrees computed from pi
    // is not quite zero and would tilt the text slightly.
    if (angle == 0.0 || angle == 360.0) {
        c = 1.0;
    } else if (angle == 90.0) {
        s = 1.0;
    } else {
        const double a = angle * std::numbers::pi / 180.0;
        c = std::cos(a);
        s = std::sin(a);
    }
    const double n = GpStrLen(text);
    // There is one pitch fewer than there are cells: 4 cells of size 3 with pitch 0.5 are 4 * 3 +
    // 3 * 0.5 = 13.5 long.
    const double len = n * size + (n - 1.0) * pitch;

    double bx = x + shiftX_;
    double by = y + shiftY_;
    // Moves the anchor back along the text direction, so that the stored point is the left end of
    // the baseline whatever the code.
    switch (code % 10) {
    case 1:
        bx -= c * len / 2.0;
        by -= s * len / 2.0;
        break;
    case 2:
        bx -= c * len;
        by -= s * len;
        break;
    default: break;
    }
    // Moves it down across the text direction. At angle 0 without shift, code 11 puts that 13.5
    // long text, placed at (100, 50), at (93.25, 48.5).
    switch (code / 10) {
    case 1:
        bx += s * size / 2.0;
        by += -c * size / 2.0;
        break;
    case 2:
        bx += s * size;
        by += -c * size;
        break;
    default: break;
    }
    // All four corners are needed because a rotated text can have its extremes at any of them.
    ExtendBox(bx, by);
    ExtendBox(bx - s * size, by + c * size);
    ExtendBox(bx + c * len, by + s * len);
    ExtendBox(bx + c * len - s * size, by + s * len + c * size);

    PlotSegment& seg = CurrentSegment();
    seg.Texts.push_back(text);
    PlotPrimitive prim;
    prim.Kind = kPrimText;
    prim.PointCount = 1;
    prim.PenNmb = static_cast<std::int16_t>(mojiColorNmb_);
    prim.Layer = static_cast<std::int16_t>(layer_);
    prim.PenStyle = static_cast<std::int16_t>(InternFont(fontName));
    prim.FillStyle = bold ? 1 : 0;
    prim.FillColorNmb = italic ? 1 : 0;
    // The text was added above, so the count is its 1-based number, as TextOf expects.
    prim.TextIndex = static_cast<std::int16_t>(seg.TextCount());
    prim.Coords = {size, angle, pitch, bx, by};
    AppendPrimitive(prim);
}

const PlotSegment* PlotSub::FindSegment(int id) const
{
    for (const PlotSegment& seg : segments_) {
        if (seg.Id == id)
            return &seg;
    }
    return nullptr;
}

PlotSegment* PlotSub::FindSegment(int id)
{
    // as_const picks the const overload; without it this function would call itself without end.
    return const_cast<PlotSegment*>(std::as_const(*this).FindSegment(id));
}

void PlotSub::SetSegVisible(int id, bool visible)
{
    if (PlotSegment* seg = FindSegment(id))
        seg->Visible = visible ? kVbTrue : kVbFalse;
}

void PlotSub::SetSegOrign(int id, double x, double y)
{
    if (PlotSegment* seg = FindSegment(id)) {
        seg->OriginX = x;
        seg->OriginY = y;
    }
}

double PlotSub::SegShiftX(int id) const
{
    const PlotSegment* seg = FindSegment(id);
    return seg ? seg->ShiftX : 0.0;
}

double PlotSub::SegShiftY(int id) const
{
    const PlotSegment* seg = FindSegment(id);
    return seg ? seg->ShiftY : 0.0;
}

void PlotSub::SetDisplayArea(double leftMargin, double topMargin, double width, double height)
{
    mapping_.leftMargin = leftMargin;
    mapping_.topMargin = topMargin;
    mapping_.areaWidth = width;
    mapping_.areaHeight = height;
}

SegmentHit PlotSub::SearchSegment(std::int32_t x, std::int32_t y, double xMgn, double yMgn) const
{
    // The qualifier reaches the free function, which the member of the same name hides. The result
    // depends on the margins and area last set by SetDisplayArea.
    return drawing::SearchSegment(segments_, mapping_, x, y, xMgn, yMgn);
}

}  // namespace drawing
