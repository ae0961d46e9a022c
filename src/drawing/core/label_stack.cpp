#include "drawing/core/label_stack.h"

#include "drawing/core/text_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <unordered_map>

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
    // An end further off than this along either axis is surely beyond the tolerance: its length need not be taken.
    constexpr double kFarOff = 1e-3;
    const auto near = [&](const QPointF& end) {
        return std::fabs(end.x() - p.x()) <= kFarOff && std::fabs(end.y() - p.y()) <= kFarOff &&
               QLineF(p, end).length() < 1e-4;
    };
    return near(l.p1()) || near(l.p2());
}

// LeaderPath written over `path`, keeping its room.
void WriteLeaderPath(const QPointF& tip, const QPointF& foot, double end, std::vector<QLineF>& path)
{
    path.clear();
    // Room for both lines at once: a new path would otherwise grow twice.
    path.reserve(2);
    path.emplace_back(tip, foot);
    path.emplace_back(foot, QPointF(end, foot.y()));
}

// Extents apart by more than this are apart beyond rounding.
constexpr double kGap = 0.01;

// Whether two lines surely do not meet, answered without QLineF::intersects only where its answer is certain:
// both level or both plumb (it finds them parallel), or their extents apart by far more than its rounding
// where they are not near parallel.
bool SurelyApart(const QLineF& a, const QLineF& b)
{
    if ((a.dy() == 0 && b.dy() == 0) || (a.dx() == 0 && b.dx() == 0))
        return true;
    const bool apart = std::max(a.x1(), a.x2()) + kGap < std::min(b.x1(), b.x2()) ||
                       std::max(b.x1(), b.x2()) + kGap < std::min(a.x1(), a.x2()) ||
                       std::max(a.y1(), a.y2()) + kGap < std::min(b.y1(), b.y2()) ||
                       std::max(b.y1(), b.y2()) + kGap < std::min(a.y1(), a.y2());
    if (!apart)
        return false;
    const double across = a.dy() * b.dx() - a.dx() * b.dy();
    const double size = (std::fabs(a.dx()) + std::fabs(a.dy())) * (std::fabs(b.dx()) + std::fabs(b.dy()));
    return std::fabs(across) > 1e-6 * size;
}

// Two leaders cross where their lines meet anywhere but at an end of both (a shared tip).
bool LeadersCross(const std::vector<QLineF>& a, const std::vector<QLineF>& b)
{
    for (const QLineF& la : a)
        for (const QLineF& lb : b) {
            if (SurelyApart(la, lb))
                continue;
            QPointF at;
            if (la.intersects(lb, &at) == QLineF::BoundedIntersection && !(Ends(at, la) && Ends(at, lb)))
                return true;
        }
    return false;
}

// A line whose extent lies wholly to one side of the area crosses nothing inside it.
bool Apart(const QLineF& line, const QRectF& area)
{
    return std::max(line.x1(), line.x2()) < area.left() || std::min(line.x1(), line.x2()) > area.right() ||
           std::max(line.y1(), line.y2()) < area.top() || std::min(line.y1(), line.y2()) > area.bottom();
}

// Whether a line surely misses a box without the test of its crossing: the box is upright (of no negative width or
// height) and the line's extent lies wholly to one side of it.
bool Beside(const QLineF& line, const QRectF& box)
{
    return box.width() >= 0 && box.height() >= 0 && Apart(line, box);
}

// Whether the lines of a leader, whose extent is `leader`'s, strike the texts: where that extent lies wholly to one
// side of the texts, none of its lines can.
bool Strikes(const std::vector<QLineF>& lines, const LabelStack::Outline& leader, const LabelStack::Outline& texts)
{
    const QRectF& area = texts.struckBounds;
    if (leader.leaderRight < area.left() || leader.leaderLeft > area.right() || leader.leaderBottom < area.top() ||
        leader.leaderTop > area.bottom())
        return false;
    return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
        return !Apart(l, texts.struckBounds) && std::any_of(texts.struck.begin(), texts.struck.end(),
                                                            [&](const QRectF& b) { return LineCrossesBox(l, b); });
    });
}

bool CoversKept(const LabelStack::Label& label, const LabelStack::Outline& outline, const std::vector<QRectF>& kept)
{
    return std::any_of(kept.begin(), kept.end(), [&](const QRectF& k) {
        // Only a line or text near the area can cross it.
        const QRectF area = k.normalized();
        const QRectF texts = outline.texts.normalized();
        const bool textsApart = texts.right() < area.left() || texts.left() > area.right() ||
                                texts.bottom() < area.top() || texts.top() > area.bottom();
        return std::any_of(label.leader.begin(), label.leader.end(),
                           [&](const QLineF& l) { return !Beside(l, k) && LineCrossesBox(l, k); }) ||
               (!textsApart && std::any_of(label.texts.begin(), label.texts.end(),
                                           [&](const QRectF& t) { return BoxesOverlap(t, k); }));
    });
}

// Whether two labels' texts stand in one column, read top to bottom: they overlap across by more than margin + 0.5.
bool InOneColumn(const QRectF& texts, const QRectF& otherTexts, double margin = 0)
{
    return std::min(texts.right(), otherTexts.right()) - std::max(texts.left(), otherTexts.left()) > 0.5 + margin;
}

// Whether a's member lies wholly above b's, so that a's label reads above b's. Members whose heights overlap stand at
// one level: their labels may read in either order.
bool MemberAbove(const LabelStack::Label& a, const LabelStack::Label& b)
{
    return a.member - a.reach > b.member + b.reach;
}

// Two labels read wrongly together: of one column, out of their members' order, or a leader across the
// other's leader or texts.
bool Clash(const LabelStack::Label& label, const LabelStack::Outline& outline, const LabelStack::Label& other,
           const LabelStack::Outline& otherOutline)
{
    const QRectF& box = outline.texts;
    const QRectF& otherBox = otherOutline.texts;
    const bool higher = MemberAbove(other, label);
    const bool lower = MemberAbove(label, other);
    if (InOneColumn(box, otherBox) &&
        ((higher && box.center().y() > otherBox.center().y()) || (lower && box.center().y() < otherBox.center().y())))
        return true;
    // Leaders whose heights lie apart by more than rounding cross nowhere (of labels asked together, most reach one
    // plumb line: their widths overlap).
    const bool leadersApart =
        outline.leaderBottom + kGap < otherOutline.leaderTop || otherOutline.leaderBottom + kGap < outline.leaderTop;
    return (!leadersApart && LeadersCross(label.leader, other.leader)) ||
           Strikes(label.leader, outline, otherOutline) || Strikes(other.leader, otherOutline, outline);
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

LabelStack::Outline LabelStack::OutlineOf(const Label& label)
{
    Outline outline{Bounds(label.texts), {}, {}};
    for (const QRectF& t : label.texts) {
        const QRectF part = StruckPart(t);
        outline.struck.push_back(part);
        outline.struckBounds |= part.normalized();
    }
    if (!label.leader.empty()) {
        outline.leaderLeft = outline.leaderTop = std::numeric_limits<double>::infinity();
        outline.leaderRight = outline.leaderBottom = -std::numeric_limits<double>::infinity();
    }
    for (const QLineF& l : label.leader) {
        outline.leaderLeft = std::min({outline.leaderLeft, l.x1(), l.x2()});
        outline.leaderRight = std::max({outline.leaderRight, l.x1(), l.x2()});
        outline.leaderTop = std::min({outline.leaderTop, l.y1(), l.y2()});
        outline.leaderBottom = std::max({outline.leaderBottom, l.y1(), l.y2()});
    }
    return outline;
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
    return FitsAmongFirst(label, OutlineOf(label), labels_.size());
}

bool LabelStack::FitsAmongFirst(const Label& label, const Outline& outline, std::size_t count) const
{
    if (CoversKept(label, outline, kept_))
        return false;
    // The labels placed last, nearest to it, first: they are the likeliest to clash.
    for (std::size_t i = std::min(count, labels_.size()); i-- > 0;)
        if (Clash(label, outline, labels_[i], outlines_[i]))
            return false;
    return true;
}

bool LabelStack::FitsAmongAfter(const Label& label, const Outline& outline, std::size_t count) const
{
    for (std::size_t i = labels_.size(); i-- > count;)
        if (Clash(label, outline, labels_[i], outlines_[i]))
            return false;
    return true;
}

std::pair<double, double> LabelStack::FootsUncrossed(const QPointF& tip, double x, std::size_t from,
                                                     std::size_t to) const
{
    // Far enough from the ends of both lines that LeadersCross finds them crossing whatever its rounding.
    constexpr double kSure = 0.01;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    // A foot beyond `at` on the other side from the tip than the line at the tip's plumb line.
    const auto beyond = [&](double gap, double at) {
        if (gap > kSure)
            low = std::max(low, at - kSure);
        else if (gap < -kSure)
            high = std::min(high, at + kSure);
    };
    const double left = std::min(tip.x(), x);
    const double right = std::max(tip.x(), x);
    if (right - left <= kSure)
        return {low, high};
    for (std::size_t i = from; i < std::min(to, labels_.size()); ++i) {
        // Either kind of line reaches x.
        if (outlines_[i].leaderLeft > x || outlines_[i].leaderRight < x)
            continue;
        for (const QLineF& l : labels_[i].leader) {
            if (l.x1() == x || l.x2() == x) {
                const QPointF& end = l.x1() == x ? l.p1() : l.p2();
                const QPointF& start = l.x1() == x ? l.p2() : l.p1();
                if ((x - start.x()) * (x - tip.x()) > 0 && std::fabs(x - start.x()) >= right - left)
                    beyond(tip.y() - (start.y() + (end.y() - start.y()) * (tip.x() - start.x()) / (x - start.x())),
                           end.y());
            } else if (l.y1() == l.y2() && std::min(l.x1(), l.x2()) + kSure < left &&
                       std::max(l.x1(), l.x2()) - kSure > right) {
                beyond(tip.y() - l.y1(), l.y1());
            }
        }
    }
    return {low, high};
}

std::pair<double, double> LabelStack::ShiftsInOrder(const Label& label, std::size_t from, std::size_t to) const
{
    // Far enough that the centres' rounding cannot turn the order.
    constexpr double kSure = 0.01;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    if (label.texts.empty())
        return {low, high};
    const QRectF box = Bounds(label.texts);
    for (std::size_t i = from; i < std::min(to, labels_.size()); ++i) {
        const QRectF& other = outlines_[i].texts;
        // As Clash finds them in one column, whatever the height: their widths do not move.
        if (!InOneColumn(box, other, kSure))
            continue;
        const Label& placed = labels_[i];
        const double gap = other.center().y() - box.center().y();
        if (MemberAbove(placed, label))
            high = std::min(high, gap + kSure);
        else if (MemberAbove(label, placed))
            low = std::max(low, gap - kSure);
    }
    return {low, high};
}

int LabelStack::Faults(std::size_t from) const
{
    int faults = 0;
    for (std::size_t j = from; j < labels_.size(); ++j) {
        faults += CoversKept(labels_[j], outlines_[j], kept_);
        for (std::size_t i = 0; i < j; ++i)
            faults += Clash(labels_[i], outlines_[i], labels_[j], outlines_[j]);
    }
    return faults;
}

void LabelStack::Add(Label label)
{
    outlines_.push_back(OutlineOf(label));
    labels_.push_back(std::move(label));
}

void LabelStack::TakeBack(std::size_t count)
{
    if (count < labels_.size()) {
        labels_.resize(count);
        outlines_.resize(count);
    }
}

LabelStack::Place LabelStack::PlaceOf(const PlotSub& plot, const std::function<Label(int side, double rise)>& labelAt,
                                      int side, double rise, double lowest, double highest, double across, double reach,
                                      const std::function<bool(const Label&)>& clear) const
{
    // Where no place keeps the order, the label at least covers no text, nor the places kept for those the view
    // writes later.
    const auto coversKept = [&](const QRectF& b) {
        return std::any_of(kept_.begin(), kept_.end(), [&](const QRectF& k) { return BoxesOverlap(b, k); });
    };
    for (const bool ordered : {true, false}) {
        const auto holds = [&](int s, double r) {
            const Label label = labelAt(s, r);
            // The stack's own checks first: they ask nothing of the sheet's lines and texts.
            return (ordered ? Fits(label) : std::none_of(label.texts.begin(), label.texts.end(), coversKept)) &&
                   std::all_of(label.texts.begin(), label.texts.end(),
                               [&](const QRectF& b) { return TextPlaceFree(plot, b, 0); }) &&
                   (!clear || clear(label));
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

std::optional<double> LabelStack::ClearShift(const PlotSub& plot, const std::function<Label(double shift)>& labelAt,
                                             double lowest, double highest, double step) const
{
    const auto holds = [&](double shift) {
        const Label label = labelAt(shift);
        return std::all_of(label.texts.begin(), label.texts.end(),
                           [&](const QRectF& b) { return TextPlaceFree(plot, b, 0); }) &&
               !StrikesText(plot, label) && Fits(label);
    };
    const std::optional<double> shift = NearestShift(lowest, highest, step, holds);
    // Just clear, the leader would still read as touching the text: it moves on by a gap where that holds.
    constexpr double kClearGap = 0.5;
    if (!shift || *shift == 0)
        return shift;
    const double further = std::clamp(*shift + (*shift > 0 ? kClearGap : -kClearGap), lowest, highest);
    return holds(further) ? further : shift;
}

namespace {

// Every foot a leader may take, where nothing rules one out.
constexpr std::pair<double, double> kEveryFoot{-std::numeric_limits<double>::infinity(),
                                               std::numeric_limits<double>::infinity()};

// The shift from base nearest to 0 that keeps base + shift within [lowest, highest], in steps, at which
// holds(base + shift). Places outside `asked` are known not to hold: they are left unasked.
std::optional<double> NearestShiftWithin(double base, double lowest, double highest, double step,
                                         const std::function<bool(double)>& holds, std::pair<double, double> asked)
{
    if (lowest > highest)
        return std::nullopt;
    const double from = std::clamp(base, lowest, highest);
    const std::optional<double> shift =
        NearestShift(std::max(lowest, asked.first) - from, std::min(highest, asked.second) - from, step,
                     [&](double d) { return holds(from + d); });
    if (!shift)
        return std::nullopt;
    return from + *shift - base;
}

// Whether the label keeps off the areas: none of its texts lies over one kept off by texts, none of its leader's lines
// crosses one kept off by leaders.
bool KeepsOff(const LabelStack::Label& label, const KeptOff& off)
{
    return std::none_of(label.texts.begin(), label.texts.end(),
                        [&](const QRectF& t) {
                            return std::any_of(off.texts.begin(), off.texts.end(),
                                               [&](const QRectF& a) { return BoxesOverlap(t, a); });
                        }) &&
           std::none_of(label.leader.begin(), label.leader.end(), [&](const QLineF& line) {
               return std::any_of(off.leaders.begin(), off.leaders.end(),
                                  [&](const QRectF& a) { return LineCrossesBox(line, a); });
           });
}

// The rows from `rows.first` to `rows.second` less those at either end at which a text of the label, its leader's
// foot at (x, row) and its shelf running to `end`, lies over an area kept off, or its shelf crosses one: no label
// holds there (KeepsOff), so a search that leaves them unasked finds the row it would have found.
std::pair<double, double> RowsKeepingOff(std::pair<double, double> rows, const ColumnLabel& label, double x, double end,
                                         const KeptOff& off)
{
    // As BoxesOverlap and LineCrossesBox have it: more than this in common.
    constexpr double kCommon = 0.05;
    // Rows near an end of those covered, and extents near the common part's least, still ask the tests themselves:
    // their sums may round either way.
    constexpr double kRounding = 1e-6;
    const auto common = [](double a1, double a2, double b1, double b2) {
        return std::min(std::max(a1, a2), std::max(b1, b2)) - std::max(std::min(a1, a2), std::min(b1, b2));
    };
    std::vector<std::pair<double, double>> covered;
    for (const QRectF& text : label.texts) {
        const QRectF t = text.translated(x, 0);
        for (const QRectF& a : off.texts)
            if (common(t.left(), t.right(), a.left(), a.right()) > kCommon && std::fabs(t.height()) > kCommon &&
                std::fabs(a.height()) > kCommon)
                covered.emplace_back(
                    std::min(a.top(), a.bottom()) + kCommon - std::max(t.top(), t.bottom()) + kRounding,
                    std::max(a.top(), a.bottom()) - kCommon - std::min(t.top(), t.bottom()) - kRounding);
    }
    // A shelf is level: it crosses an area between its top and bottom, where it runs along it far enough.
    for (const QRectF& a : off.leaders)
        if (std::min(std::max(x, end), a.right()) - std::max(std::min(x, end), a.left()) > kCommon + kRounding)
            covered.emplace_back(a.top() + kRounding, a.bottom() - kRounding);
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const auto& [from, to] : covered) {
            if (from < rows.second && rows.second < to) {
                rows.second = from;
                trimmed = true;
            }
            if (from < rows.first && rows.first < to) {
                rows.first = to;
                trimmed = true;
            }
        }
    }
    return rows;
}

// The column with its edge at x; with `whole` false only whether it is found: the search ends at the first label
// that finds no row.
ColumnPlaces PlaceColumnAt(LabelStack& stack, const std::vector<ColumnLabel>& labels, double x, int side, double pitch,
                           double highest, double steepest, double reach, double lowest,
                           const std::function<bool(const LabelStack::Label&)>& free,
                           const std::function<bool(const LabelStack::Label&)>& clear, const ColumnUse& use,
                           const KeptOff& keptOff, bool whole = true)
{
    std::vector<std::size_t> order(labels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return labels[a].member > labels[b].member; });
    const double tangent = std::tan(steepest * std::numbers::pi / 180);
    ColumnPlaces places;
    places.labels.resize(labels.size());
    double above = highest + pitch;
    // The k-th label at a row, written over `label`: the search tries thousands of rows, each in one label.
    const auto writeLabel = [&](std::size_t k, double row, LabelStack::Label& label) {
        const ColumnLabel& c = labels[order[k]];
        label.member = c.member;
        label.reach = c.reach;
        WriteLeaderPath(c.tip, QPointF(x, row), x + side * c.shelf, label.leader);
        for (const QPointF& arrow : c.arrows)
            label.leader.emplace_back(QPointF(x, row), arrow);
        label.texts.clear();
        for (const QRectF& t : c.texts)
            label.texts.push_back(t.translated(x, row));
    };
    const auto labelAt = [&](std::size_t k, double row) {
        LabelStack::Label label;
        writeLabel(k, row, label);
        return label;
    };
    LabelStack::Label tried;
    // What the searches learn of a label (by its place in `labels`) at a row, the same for each of them: whether it
    // stands free, and whether it fits among the labels the stack held before the column. A label lifting those
    // before it has them search their rows again.
    const std::size_t held = stack.Count();
    struct Known {
        std::optional<bool> free;
        std::optional<bool> fitsHeld;
    };
    struct LabelRow {
        std::size_t label;
        double row;
        bool operator==(const LabelRow&) const = default;
    };
    struct LabelRowHash {
        std::size_t operator()(const LabelRow& at) const
        {
            // Rows equal as numbers hash alike, 0 and -0 too.
            return std::hash<double>{}(at.row + 0.0) * 31 + at.label;
        }
    };
    std::unordered_map<LabelRow, Known, LabelRowHash> known;
    // Most columns keep off no area: they ask nothing of it row by row.
    const bool keepingOff = !keptOff.texts.empty() || !keptOff.leaders.empty();
    const auto triedClear = [&] { return (!keepingOff || KeepsOff(tried, keptOff)) && (!clear || clear(tried)); };
    // Whether `tried`, the k-th label at the row, stands free.
    const auto triedFree = [&](Known& at) {
        if (!at.free)
            at.free = !free || free(tried);
        return *at.free;
    };
    // Whether `tried`, the k-th label at the row, fits among the labels the stack held before the column, read from
    // its outline.
    const auto triedFitsHeld = [&](Known& at, const auto& outline) {
        if (!at.fitsHeld)
            at.fitsHeld = stack.FitsAmongFirst(tried, outline(), held);
        return *at.fitsHeld;
    };
    // The same of the k-th label at a row, written there only where it is not known.
    const auto fitsHeld = [&](std::size_t k, double row) {
        Known& at = known[{order[k], row}];
        if (!at.fitsHeld)
            writeLabel(k, row, tried);
        return triedFitsHeld(at, [&] { return LabelStack::OutlineOf(tried); });
    };
    const auto base = [&](std::size_t k) { return std::min(labels[order[k]].row, above - pitch); };
    // A row no lower than this, where a label below has lifted it.
    std::vector<double> floors(order.size(), lowest);
    // The lowest row the k-th label may take: `reach` below its own, no lower than its floor. Its highest is a pitch
    // below the row above.
    const auto lowestRow = [&](std::size_t k) { return std::max(base(k) - reach, floors[k]); };
    const auto rowIn = [&](std::size_t k, const std::function<bool(double)>& holds,
                           std::pair<double, double> asked = kEveryFoot) {
        return NearestShiftWithin(base(k), lowestRow(k), above - pitch, 0.25, holds, asked);
    };
    // Whether each label (by its place in `labels`) has searched its rows before: only then can a row be known.
    std::vector<bool> searched(labels.size());
    // The feet each label's leader may take among the labels the stack held before the column, the same for each search.
    std::vector<std::optional<std::pair<double, double>>> heldFeet(labels.size());
    // The row of the k-th label, as near its own as holds.
    const auto rowShift = [&](std::size_t k) {
        const ColumnLabel& c = labels[order[k]];
        const double flat = std::fabs(x - c.tip.x()) * tangent;
        const bool again = searched[order[k]];
        searched[order[k]] = true;
        // The leader passes above the tips of the labels still to come, which fan out below it.
        const auto leavesRoom = [&](const QLineF& leader) {
            return std::all_of(order.begin() + static_cast<std::ptrdiff_t>(k) + 1, order.end(), [&](std::size_t j) {
                const QPointF& tip = labels[j].tip;
                const double t = (tip.x() - leader.x1()) / leader.dx();
                return !(t > 0 && t < 1) || leader.y1() + t * leader.dy() > tip.y();
            });
        };
        // Rows from which the leader surely passes below a tip to come, or crosses a leader standing, are not asked;
        // nor, in a column that keeps its order or is given up, those out of order among the labels held: elsewhere
        // working out that order costs more than the rows it spares.
        std::optional<std::pair<double, double>>& amongHeld = heldFeet[order[k]];
        if (!amongHeld) {
            amongHeld = stack.FootsUncrossed(c.tip, x, 0, held);
            if (use.orderedOnly || use.orderedRows) {
                writeLabel(k, 0, tried);
                const auto ordered = stack.ShiftsInOrder(tried, 0, held);
                amongHeld = {std::max(amongHeld->first, ordered.first), std::min(amongHeld->second, ordered.second)};
            }
        }
        auto asked = *amongHeld;
        // A column that may lift its labels searches again and again over few rows: there asking the column's labels
        // first costs more than the rows it spares.
        if (!std::isfinite(lowest)) {
            const auto amongColumn = stack.FootsUncrossed(c.tip, x, held, stack.Count());
            asked = {std::max(asked.first, amongColumn.first), std::min(asked.second, amongColumn.second)};
        }
        for (auto j = order.begin() + static_cast<std::ptrdiff_t>(k) + 1; j != order.end(); ++j) {
            const QPointF& tip = labels[*j].tip;
            const double t = (tip.x() - c.tip.x()) / (x - c.tip.x());
            if (t > 0 && t < 1)
                asked.first = std::max(asked.first, c.tip.y() + (tip.y() - c.tip.y() - 0.01) / t);
        }
        // It passes below the tips of the column's labels above it that stand between its tip and the column: from
        // above such a tip it would cross that label's leader on its way up to a higher row.
        for (std::size_t j = 0; j < k; ++j) {
            const QPointF& tip = labels[order[j]].tip;
            const double t = (tip.x() - c.tip.x()) / (x - c.tip.x());
            if (t > 0 && t < 1)
                asked.second = std::min(asked.second, c.tip.y() + (tip.y() - c.tip.y() + 0.01) / t);
        }
        const auto holds = [&](double row) {
            if (std::fabs(row - c.tip.y()) < flat)
                return false;
            // Asked of the leader's lines before the label is written: most rows the search tries fail here.
            const QPointF foot(x, row);
            if (!leavesRoom(QLineF(c.tip, foot)) ||
                !std::all_of(c.arrows.begin(), c.arrows.end(),
                             [&](const QPointF& a) { return leavesRoom(QLineF(foot, a)); }))
                return false;
            writeLabel(k, row, tried);
            // A row an earlier search found not to hold is left before the column's own labels are asked again.
            const LabelRow labelRow{order[k], row};
            const auto seen = again ? known.find(labelRow) : known.end();
            if (seen != known.end() && (seen->second.fitsHeld == false || seen->second.free == false))
                return false;
            if (!triedClear())
                return false;
            // Both parts of the stack's test read one outline.
            std::optional<LabelStack::Outline> outline;
            const auto triedOutline = [&]() -> const LabelStack::Outline& {
                if (!outline)
                    outline = LabelStack::OutlineOf(tried);
                return *outline;
            };
            if (stack.Count() > held && !stack.FitsAmongAfter(tried, triedOutline(), held))
                return false;
            Known& at = seen != known.end() ? seen->second : known[labelRow];
            return triedFitsHeld(at, triedOutline) && triedFree(at);
        };
        if (keepingOff)
            asked = RowsKeepingOff({std::max(lowestRow(k), asked.first), std::min(above - pitch, asked.second)}, c, x,
                                   x + side * c.shelf, keptOff);
        // Where every row the search may ask gives too flat a leader, none holds: the search is left at once.
        constexpr double kSure = 1e-6;
        const double low = std::max(lowestRow(k), asked.first);
        const double high = std::min(above - pitch, asked.second);
        if (low - kSure > c.tip.y() - flat && high + kSure < c.tip.y() + flat)
            return std::optional<double>();
        return rowIn(k, holds, asked);
    };
    // How many labels the stack held and the row above as each label found them, so that a label with no row left
    // above the lowest can lift those before it, nearest first.
    std::vector<std::pair<std::size_t, double>> before;
    std::vector<double> rows(order.size());
    constexpr int kLifts = 200;
    int lifts = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (before.size() > k) {
            stack.TakeBack(before[k].first);
            above = before[k].second;
            before.resize(k + 1);
        } else {
            before.emplace_back(stack.Count(), above);
        }
        std::optional<double> shift = rowShift(k);
        // Of two labels of one level, the one whose leader would pass below the other's tip takes the lower row:
        // where neither finds its row, the one whose leader then crosses the other's nowhere (of leaders falling
        // to their rows, the nearer the column).
        if (!shift && k + 1 < order.size() && labels[order[k + 1]].member == labels[order[k]].member) {
            std::swap(order[k], order[k + 1]);
            shift = rowShift(k);
            const QPointF& tip = labels[order[k]].tip;
            const bool nearer = std::fabs(x - tip.x()) < std::fabs(x - labels[order[k + 1]].tip.x());
            if (!shift && nearer != (base(k) < tip.y()))
                std::swap(order[k], order[k + 1]);
        }
        // Once a label found no row the column is not found: lifting the labels before it then only moves where
        // the rest fall back, over and over.
        if (!shift && k > 0 && std::isfinite(lowest) && lifts < kLifts && places.found) {
            ++lifts;
            floors[k - 1] = rows[k - 1] + 0.25;
            for (std::size_t j = k; j < floors.size(); ++j)
                floors[j] = lowest;
            k -= 2;
            continue;
        }
        // The labels placed before the first that finds no row move no more: from there on each is judged as it stands.
        const std::size_t standing = places.found ? 0 : k;
        places.found = places.found && shift.has_value();
        if (!places.found && !whole)
            return places;
        const auto givenUp = [&] {
            stack.TakeBack(held);
            return ColumnPlaces{{}, false};
        };
        // A label that can fit among the labels held at none of the rows it may fall back to leaves a column that
        // keeps no order: those rows are not searched.
        if (!shift && use.orderedOnly &&
            !rowIn(
                k, [&](double row) { return fitsHeld(k, row); }, *heldFeet[order[k]]))
            return givenUp();
        // Where no row holds, the label at least keeps clear of what the view has written.
        if (!shift)
            shift = rowIn(k, [&](double row) {
                writeLabel(k, row, tried);
                return triedClear() && triedFree(known[{order[k], row}]);
            });
        const double row = base(k) + shift.value_or(0);
        if (use.orderedOnly && !fitsHeld(k, row))
            return givenUp();
        rows[k] = row;
        places.labels[order[k]] = labelAt(k, row);
        if (!places.found && use.needed)
            for (std::size_t j = standing; j <= k; ++j)
                if (!use.needed(places.labels[order[j]]))
                    return givenUp();
        // Each label to come stands at least a pitch lower (each row's search rounds by far less than this).
        constexpr double kRounding = 1e-6;
        if (!places.found && use.aboveLowest &&
            row - static_cast<double>(order.size() - 1 - k) * pitch < lowest - kRounding)
            return givenUp();
        stack.Add(places.labels[order[k]]);
        above = row;
    }
    return places;
}

}  // namespace

ColumnPlaces PlaceColumn(LabelStack& stack, const std::vector<ColumnLabel>& labels, double x, double farther, int side,
                         double pitch, double highest, double steepest, double reach,
                         const std::function<bool(const LabelStack::Label&)>& free, double lowest,
                         const std::function<bool(const LabelStack::Label&)>& clear, const ColumnUse& use,
                         const KeptOff& keptOff)
{
    const std::size_t count = stack.Count();
    // The column at x itself, kept as the search tried it first: where no edge holds, it stands there. Each edge
    // beyond is only asked whether it holds.
    std::optional<std::pair<ColumnPlaces, LabelStack>> atX;
    for (double d = 0; d <= farther; d += 1) {
        ColumnPlaces places = PlaceColumnAt(stack, labels, x + side * d, side, pitch, highest, steepest, reach, lowest,
                                            free, clear, use, keptOff, d == 0 && !use.foundOnly);
        if (places.found)
            return places;
        if (d == 0 && !use.foundOnly)
            atX.emplace(std::move(places), stack);
        stack.TakeBack(count);
    }
    if (use.foundOnly)
        return {{}, false};
    if (atX) {
        stack = std::move(atX->second);
        return std::move(atX->first);
    }
    return PlaceColumnAt(stack, labels, x, side, pitch, highest, steepest, reach, lowest, free, clear, use, keptOff);
}

bool StrikesText(const PlotSub& plot, const LabelStack::Label& label)
{
    return std::any_of(label.leader.begin(), label.leader.end(),
                       [&](const QLineF& line) { return LineStrikesText(plot, line); });
}

bool LabelOnLine(const PlotSub& plot, const LabelStack::Label& label)
{
    if (plot.GpCurrentSegment() < 1)
        return false;
    const PlotSegment& segment = plot.Segment(plot.GpCurrentSegment());
    QVarLengthArray<QRectF, 2> texts;
    for (const QRectF& t : label.texts)
        texts.push_back(StruckPart(t.translated(segment.ShiftX, segment.ShiftY)));
    const std::optional<QLineF> shelf =
        label.leader.empty() ? std::nullopt
                             : std::optional<QLineF>(label.leader.back().translated(segment.ShiftX, segment.ShiftY));
    constexpr double kLevelDegrees = 10;
    // Only lines near the texts or the shelf can lie along them.
    QRectF area;
    for (const QRectF& t : texts)
        area = area.isNull() ? t.normalized() : area | t.normalized();
    if (shelf)
        area = area.isNull() ? QRectF(shelf->p1(), shelf->p2()).normalized()
                             : area | QRectF(shelf->p1(), shelf->p2()).normalized();
    return plot.CurrentIndex().AnyNear(kPrimLine, area, 0.1, [&](std::size_t i) {
        const PlotPrimitive& p = segment.Prims[i];
        const QLineF line(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
        const auto level = [&] {
            const double degrees = std::atan2(line.dy(), line.dx()) * 180 / std::numbers::pi;
            return std::fabs(std::remainder(degrees, 180.0)) < kLevelDegrees;
        };
        // Most lines the index finds lie near the shelf, wholly beside the texts.
        if (std::any_of(texts.begin(), texts.end(),
                        [&](const QRectF& t) { return !Beside(line, t) && LineCrossesBox(line, t); }) &&
            level())
            return true;
        if (!shelf || std::fabs(line.dy()) > 1e-4 || std::fabs(line.y1() - shelf->y1()) > 0.05)
            return false;
        const double along = std::min(std::max(line.x1(), line.x2()), std::max(shelf->x1(), shelf->x2())) -
                             std::max(std::min(line.x1(), line.x2()), std::min(shelf->x1(), shelf->x2()));
        return along >= 1;
    });
}

double LeaderTurn(int side, double rise)
{
    if (rise >= 0)
        return side > 0 ? 0 : -360;
    return side > 0 ? -180 : 180;
}

std::vector<QLineF> LeaderPath(const QPointF& tip, const QPointF& foot, double end)
{
    std::vector<QLineF> path;
    WriteLeaderPath(tip, foot, end, path);
    return path;
}

}  // namespace drawing
