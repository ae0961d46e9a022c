#include "drawing/core/part_moves.h"

#include "drawing/core/text_placement.h"
#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace drawing {

double SnapOrigin(double origin, double shift, double step)
{
    if (!(step > 0.0))
        return origin;
    return step * platform::Round((origin + shift) / step) - shift;
}

QPointF ConstrainOffset(QPointF offset)
{
    if (std::abs(offset.x()) <= std::abs(offset.y()))
        return {0.0, offset.y()};
    return {offset.x(), 0.0};
}

QPointF ConstrainToAxis(QPointF grab, QPointF point)
{
    const QPointF d = point - grab;
    if (std::abs(d.x()) > std::abs(d.y()))
        return {point.x(), grab.y()};
    return {grab.x(), point.y()};
}

QRectF SheetBox(const PlotSegment& segment)
{
    return QRectF(QPointF(segment.MinX, segment.MinY), QPointF(segment.MaxX, segment.MaxY))
        .translated(segment.OriginX, segment.OriginY);
}

namespace {

// Less than this is a hairline.
constexpr double kHair = 0.05;

// A text's box, or an upright line as a box without width, on the sheet.
struct PartItem {
    QRectF box;
    bool text = false;
};

// The texts and upright lines of a segment that reach into the stretch x0..x1 of the sheet.
std::vector<PartItem> SheetItems(const PlotSegment& segment, double x0, double x1)
{
    std::vector<PartItem> items;
    const QPointF origin(segment.OriginX, segment.OriginY);
    for (const PlotPrimitive& p : segment.Prims) {
        PartItem item;
        if (p.Kind == kPrimText) {
            item = {TextBox(segment, p).translated(origin), true};
        } else if (p.Kind == kPrimLine && std::fabs(p.Coords[0] - p.Coords[2]) < 1e-9 &&
                   std::fabs(p.Coords[1] - p.Coords[3]) >= kHair) {
            item = {QRectF(QPointF(p.Coords[0], std::min(p.Coords[1], p.Coords[3])),
                           QPointF(p.Coords[0], std::max(p.Coords[1], p.Coords[3])))
                        .translated(origin),
                    false};
        } else {
            continue;
        }
        if (item.box.right() > x0 && item.box.left() < x1)
            items.push_back(item);
    }
    return items;
}

bool ShareHeight(const QRectF& a, const QRectF& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kHair;
}

// A text over a text, or an upright line through one.
bool Meet(const PartItem& a, const PartItem& b)
{
    if (a.text && b.text)
        return BoxesOverlap(a.box, b.box);
    if (a.text == b.text)
        return false;
    const QRectF& line = a.text ? b.box : a.box;
    return LineCrossesBox(QLineF(line.topLeft(), line.bottomLeft()), StruckPart(a.text ? a.box : b.box));
}

}  // namespace

double StepApart(const PlotSegment& fixed, const PlotSegment& moving, double clearance)
{
    // Only what stands where the two parts reach over each other, and as far again as they keep apart, can meet
    // or keep them apart.
    const QRectF still = SheetBox(fixed);
    const QRectF away = SheetBox(moving);
    const double x0 = std::max(still.left(), away.left()) - clearance;
    const double x1 = std::min(still.right(), away.right()) + clearance;
    if (x1 - x0 <= 2 * clearance)
        return 0;
    const int side = away.center().x() >= still.center().x() ? 1 : -1;
    bool meet = false;
    double step = 0;
    auto weigh = [&](const PartItem& a, const PartItem& b) {
        if (!ShareHeight(a.box, b.box))
            return;
        meet = meet || Meet(a, b);
        step = std::max(step,
                        side > 0 ? a.box.right() + clearance - b.box.left() : b.box.right() + clearance - a.box.left());
    };
    // One sweep through the heights, by each item's least y: an item is weighed only against the other part's
    // items still open at its least y, not against every one of them.
    const std::vector<PartItem> items[2] = {SheetItems(fixed, x0, x1), SheetItems(moving, x0, x1)};
    std::vector<std::pair<const PartItem*, int>> byTop;
    for (int part = 0; part < 2; ++part)
        for (const PartItem& item : items[part])
            byTop.emplace_back(&item, part);
    std::sort(byTop.begin(), byTop.end(),
              [](const auto& a, const auto& b) { return a.first->box.top() < b.first->box.top(); });
    std::vector<const PartItem*> open[2];
    for (const auto& [item, part] : byTop) {
        // An item whose greatest y is past this one's least y by no more than a hair shares no height with this
        // one nor with any later one.
        std::erase_if(open[1 - part], [&](const PartItem* o) { return o->box.bottom() - item->box.top() <= kHair; });
        for (const PartItem* o : open[1 - part])
            part == 0 ? weigh(*item, *o) : weigh(*o, *item);
        open[part].push_back(item);
    }
    if (!meet)
        return 0;
    // A whole millimetre, as a drafter spaces views.
    return side * std::ceil(step);
}

bool MeetsOtherPart(const std::vector<PlotSegment>& segments, const QRectF& box, std::initializer_list<int> besides)
{
    return std::any_of(segments.begin(), segments.end(), [&](const PlotSegment& other) {
        return other.Id != 1 && std::find(besides.begin(), besides.end(), other.Id) == besides.end() &&
               other.IsVisible() && !other.Prims.empty() && box.intersects(SheetBox(other));
    });
}

}  // namespace drawing
