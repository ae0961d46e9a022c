#include "drawing/core/label_stack.h"

#include "drawing/core/text_placement.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

QRectF Bounds(const std::vector<QRectF>& boxes)
{
    QRectF all;
    for (const QRectF& b : boxes)
        all = all.isNull() ? b : all | b;
    return all;
}

bool Ends(const QPointF& p, const QLineF& l)
{
    return QLineF(p, l.p1()).length() < 1e-4 || QLineF(p, l.p2()).length() < 1e-4;
}

// Two leaders cross where their lines meet anywhere but at an end of both (a shared tip).
bool LeadersCross(const std::vector<QLineF>& a, const std::vector<QLineF>& b)
{
    for (const QLineF& la : a)
        for (const QLineF& lb : b) {
            QPointF at;
            if (la.intersects(lb, &at) == QLineF::BoundedIntersection && !(Ends(at, la) && Ends(at, lb)))
                return true;
        }
    return false;
}

bool Strikes(const std::vector<QLineF>& lines, const std::vector<QRectF>& boxes)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) { return LineCrossesBox(l, b); });
    });
}

std::vector<QRectF> StruckParts(const std::vector<QRectF>& boxes)
{
    std::vector<QRectF> parts;
    for (const QRectF& b : boxes)
        parts.push_back(StruckPart(b));
    return parts;
}

}  // namespace

void LabelStack::Keep(const QRectF& area)
{
    kept_.push_back(area);
}

void LabelStack::Member(double level, double reach)
{
    members_.emplace_back(level, reach);
}

bool LabelStack::InRoom(const Label& label) const
{
    const QRectF box = Bounds(label.texts);
    if (box.top() < label.member + label.reach && box.bottom() > label.member - label.reach)
        return false;
    return std::all_of(members_.begin(), members_.end(), [&](const std::pair<double, double>& m) {
        const auto [level, reach] = m;
        if (level - reach > label.member + label.reach)
            return box.bottom() <= level - reach;
        if (level + reach < label.member - label.reach)
            return box.top() >= level + reach;
        return true;
    });
}

bool LabelStack::Fits(const Label& label) const
{
    const QRectF box = Bounds(label.texts);
    for (const QRectF& k : kept_)
        if (Strikes(label.leader, {k}) ||
            std::any_of(label.texts.begin(), label.texts.end(), [&](const QRectF& t) { return BoxesOverlap(t, k); }))
            return false;
    for (const Label& other : labels_) {
        const QRectF otherBox = Bounds(other.texts);
        const bool column = std::min(box.right(), otherBox.right()) - std::max(box.left(), otherBox.left()) > 0.5;
        // Members whose heights overlap stand at one level: their labels may read in either order.
        const bool higher = other.member - other.reach > label.member + label.reach;
        const bool lower = other.member + other.reach < label.member - label.reach;
        if (column && ((higher && box.center().y() > otherBox.center().y()) ||
                       (lower && box.center().y() < otherBox.center().y())))
            return false;
        if (LeadersCross(label.leader, other.leader) || Strikes(label.leader, StruckParts(other.texts)) ||
            Strikes(other.leader, StruckParts(label.texts)))
            return false;
    }
    return true;
}

void LabelStack::Add(Label label)
{
    labels_.push_back(std::move(label));
}

LabelStack::Place LabelStack::PlaceOf(const PlotSub& plot, const std::function<Label(int side, double rise)>& labelAt,
                                      int side, double rise, double lowest, double highest, double across,
                                      double reach) const
{
    // Where no place keeps the order, the label at least covers no text.
    for (const bool ordered : {true, false}) {
        const auto holds = [&](int s, double r) {
            const Label label = labelAt(s, r);
            return std::all_of(label.texts.begin(), label.texts.end(),
                               [&](const QRectF& b) { return TextPlaceFree(plot, b, 0); }) &&
                   (!ordered || Fits(label));
        };
        for (const int s : {side, -side})
            if (const auto shift =
                    NearestShift(lowest - rise, highest - rise, 0.5, [&](double d) { return holds(s, rise + d); }))
                return {s, rise + *shift, ordered};
        const double away = across < 0 ? -1 : 1;
        for (const int s : {side, -side})
            if (const auto shift = NearestShift(0, reach, 0.5, [&](double d) { return holds(s, across + away * d); }))
                return {s, across + away * *shift, ordered};
    }
    return {side, rise, false};
}

double LeaderTurn(int side, double rise)
{
    if (rise >= 0)
        return side > 0 ? 0 : -360;
    return side > 0 ? -180 : 180;
}

std::vector<QLineF> LeaderPath(const QPointF& tip, const QPointF& foot, double end)
{
    return {QLineF(tip, foot), QLineF(foot, QPointF(end, foot.y()))};
}

}  // namespace drawing
