#include "halvren/drawings/chain_clearance.h"

#include "drawing/core/text_placement.h"

#include <algorithm>
#include <cmath>

namespace halvren {

namespace {

// Stepped out, a chain's line or value stands this far clear of a label's text or shelf.
constexpr double kClear = 1;
// Less than this is a hairline.
constexpr double kHair = 0.05;

// Whether two stretches share more than a hairline; a point (a line seen end on) lies inside the other.
bool Share(double a0, double a1, double b0, double b1)
{
    if (a1 - a0 < kHair)
        return a0 > b0 + kHair && a0 < b1 - kHair;
    if (b1 - b0 < kHair)
        return b0 > a0 + kHair && b0 < a1 - kHair;
    return std::min(a1, b1) - std::max(a0, b0) > kHair;
}

// Whether a chain's part, stepped out, comes within `clear` of a label's part at a height they share.
bool Meet(const QRectF& chain, const QRectF& label, double step, double clear)
{
    return chain.right() - step > label.left() - clear && chain.left() - step < label.right() + clear &&
           Share(chain.top(), chain.bottom(), label.top(), label.bottom());
}

QRectF LineBox(const drawing::PlotPrimitive& p)
{
    return QRectF(QPointF(std::min(p.Coords[0], p.Coords[2]), std::min(p.Coords[1], p.Coords[3])),
                  QPointF(std::max(p.Coords[0], p.Coords[2]), std::max(p.Coords[1], p.Coords[3])));
}

// The texts and the lines of one direction (upright, else level) the segment holds from `from` on.
void Take(const drawing::PlotSub& plot, std::size_t from, bool upright, std::vector<QRectF>& parts)
{
    const drawing::PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    for (std::size_t i = from; i < segment.Prims.size(); ++i) {
        const drawing::PlotPrimitive& p = segment.Prims[i];
        if (p.Kind == drawing::kPrimText) {
            parts.push_back(drawing::TextBox(segment, p));
        } else if (p.Kind == drawing::kPrimLine) {
            const QRectF box = LineBox(p);
            if ((upright ? box.width() : box.height()) < 1e-9 && (upright ? box.height() : box.width()) >= kHair)
                parts.push_back(box);
        }
    }
}

}  // namespace

std::size_t PrimitivesDrawn(const drawing::PlotSub& plot)
{
    return plot.Segment(plot.GpCurrentSegment()).Prims.size();
}

void ChainClearance::AddChains(const drawing::PlotSub& plot, std::size_t from)
{
    Take(plot, from, true, chains_);
}

void ChainClearance::AddLabels(const drawing::PlotSub& plot, std::size_t from)
{
    Take(plot, from, false, labels_);
}

int ChainClearance::Meetings(double step) const
{
    int meetings = 0;
    for (const QRectF& chain : chains_)
        for (const QRectF& label : labels_)
            meetings += Meet(chain, label, step, 0) ? 1 : 0;
    return meetings;
}

double ChainClearance::ClearingStep() const
{
    // Each round steps past every meeting it finds, so no pair meets again: the rounds end.
    double step = 0;
    for (;;) {
        double past = step;
        for (const QRectF& chain : chains_)
            for (const QRectF& label : labels_)
                if (Meet(chain, label, step, kClear))
                    past = std::max(past, chain.right() + kClear - label.left() + 1e-6);
        if (past <= step)
            return step;
        step = past;
    }
}

}  // namespace halvren
