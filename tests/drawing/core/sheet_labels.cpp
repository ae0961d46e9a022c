/*
 * Reads labels, level marks and dimension values back out of a sheet's bare lines and texts, and
 * puts into words where they stand wrongly. SheetLabels starts from arrowed lines, follows each
 * oblique one to its foot, finds a level shelf there and gathers the texts standing on it;
 * LevelMarks finds triangles by their three sides. The three fault functions build on these lists,
 * read the plot without changing it, and return one sentence per fault, so an empty list means
 * none was found. Heights grow upward here, so top() of a QRectF is the lower edge of a box and
 * bottom() the upper one.
 */
#include "sheet_labels.h"

#include "drawing/core/text_placement.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>

namespace drawing::testing {

namespace {

// Ends closer than this in both x and y count as one point. It also bounds how far a shelf or a
// mark's base may be from level, so widening it loosens all of these tests together.
constexpr double kTouch = 1e-4;

bool Same(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) < kTouch && std::fabs(a.y() - b.y()) < kTouch;
}

// Coordinates are taken as the segment stores them, without adding its shift. The results are
// compared directly with the local boxes of texts, so both must stay in the same frame.
std::vector<QLineF> PartLines(const PlotSegment& s)
{
    std::vector<QLineF> lines;
    for (const PlotPrimitive& p : s.Prims)
        if (p.Kind == kPrimLine)
            lines.emplace_back(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
    return lines;
}

// The line from `from` along l to its other end.
QLineF From(const QLineF& l, const QPointF& from)
{
    // The caller must know that `from` is an end of l: for a point that is neither end this still
    // returns the line reversed. ArrowedLines tests the ends of a stroke first for that reason.
    return Same(l.p1(), from) ? l : QLineF(l.p2(), l.p1());
}

// One of the label's own leader and shelf lines.
bool OwnLine(const SheetLabel& l, const QLineF& line)
{
    // Ends are compared both ways round, because ArrowedLines may have turned a leader to start at
    // its tip while the part's own line runs the other way.
    return std::any_of(l.lines.begin(), l.lines.end(), [&](const QLineF& own) {
        return (Same(own.p1(), line.p1()) && Same(own.p2(), line.p2())) ||
               (Same(own.p1(), line.p2()) && Same(own.p2(), line.p1()));
    });
}

// The direction from p1 to p2, in -180 to 180, so turning a line round changes the result by 180.
// Callers that don't care about direction fold it with a remainder of 180.
double Degrees(const QLineF& l)
{
    return std::atan2(l.dy(), l.dx()) * 180 / std::numbers::pi;
}

// The remainder brings the difference into -180 to 180 before the sign is dropped: directions of
// 179 and -179 differ by 358, which becomes -2 and so 2 degrees.
double AngleBetween(const QLineF& a, const QLineF& b)
{
    return std::fabs(std::remainder(Degrees(a) - Degrees(b), 360.0));
}

// The arrowed lines of a part: a line from a tip with two strokes of an arrow's length beside it.
std::vector<QLineF> ArrowedLines(const std::vector<QLineF>& lines)
{
    std::vector<QLineF> arrowed;
    std::vector<QLineF> heads;
    // Strokes are known by length alone, 2.45 to 2.55. Other lines of that length get in too, and
    // are sorted out below by having to start at the tip and run close to the shaft.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(heads),
                 [](const QLineF& l) { return std::fabs(l.length() - 2.5) <= 0.05; });
    for (const QLineF& shaft : lines) {
        // The limit lies above the longest stroke, so a stroke is not taken for a shaft with the
        // strokes beside it as its head.
        if (shaft.length() < 3)
            continue;
        // Both ends are tried, so a line with a head at each end is returned twice, once from each
        // tip. In every line returned p1 is the tip and p2 the far end; SheetLabels relies on this
        // to find the foot and the tips.
        for (const QPointF& tip : {shaft.p1(), shaft.p2()}) {
            const QLineF out = From(shaft, tip);
            int strokes = 0;
            for (const QLineF& l : heads) {
                if (!(Same(l.p1(), tip) || Same(l.p2(), tip)))
                    continue;
                // Both lines are turned to start at the tip, so a stroke must lie back along the
                // shaft. One pointing onward past the tip would be near 180 degrees off and not
                // count.
                if (AngleBetween(From(l, tip), out) < 10)
                    ++strokes;
            }
            if (strokes >= 2)
                arrowed.push_back(out);
        }
    }
    return arrowed;
}

// Neither flat nor upright as a dimension line stands: a leader may rise as steeply as 89.9 degrees.
bool Oblique(const QLineF& l)
{
    // Folding by 180 makes the direction along the line irrelevant: 170 degrees becomes -10, so
    // 10, and counts as flat. A line at 89.9 passes as a leader, one at 90 does not.
    const double a = std::fabs(std::remainder(Degrees(l), 180.0));
    return a > 15 && a < 89.95;
}

bool LevelText(const SheetText& t)
{
    // Exactly three decimals are required, with an optional minus: "12.500" and "-0.300" match,
    // "12.5" and "+1.000" do not. The pattern is static so that it is built once.
    static const QRegularExpression kLevel(QStringLiteral(R"(^(-?\d+\.\d{3}|GL)$)"));
    return !Upright(t.angle) && kLevel.match(t.text).hasMatch();
}

bool HasDigit(const QString& text)
{
    // isDigit goes by Unicode class, so full-width digits count as well as ASCII ones. This
    // decides whether a text goes to a label's name or to its word.
    return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
}

std::string LabelName(const SheetLabel& l, const char* (*partName)(int))
{
    std::ostringstream o;
    // The position given is the lower left corner of the label's box, in the part's own
    // coordinates.
    o << partName(l.part) << " \"" << l.word.toStdString() << " " << l.name.toStdString() << "\" at (" << l.box.left()
      << ", " << l.box.top() << ")";
    return o.str();
}

}  // namespace

std::vector<SheetLabel> SheetLabels(const PlotSub& plot, const std::vector<int>& parts)
{
    const std::vector<SheetText> texts = SheetTexts(plot);
    std::vector<SheetLabel> labels;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible() || std::find(parts.begin(), parts.end(), s.Id) == parts.end())
            continue;
        const std::vector<QLineF> lines = PartLines(s);
        const std::vector<QLineF> arrowed = ArrowedLines(lines);
        for (const QLineF& leader : arrowed) {
            if (!Oblique(leader))
                continue;
            // Several leaders may share one foot. The first makes the label and gathers the others
            // as further tips, so later ones with that foot in the same part are passed over.
            const QPointF foot = leader.p2();
            if (std::any_of(labels.begin(), labels.end(),
                            [&](const SheetLabel& l) { return l.part == s.Id && Same(l.foot, foot); }))
                continue;
            for (const QLineF& shelf : lines) {
                if (std::fabs(shelf.dy()) > kTouch || shelf.length() < 1 ||
                    !(Same(shelf.p1(), foot) || Same(shelf.p2(), foot)))
                    continue;
                SheetLabel label;
                label.part = s.Id;
                label.foot = foot;
                // The shelf must go in first: the fault functions take lines.front() as the shelf,
                // and the leaders follow it.
                label.lines.push_back(shelf);
                const double x1 = std::min(shelf.x1(), shelf.x2());
                const double x2 = std::max(shelf.x1(), shelf.x2());
                for (const SheetText& t : texts) {
                    // A text stands on the shelf when its lower edge is 0.2 to 1.2 above the foot
                    // and it shares at least 0.1 of the shelf's width. With the foot at y 10, a
                    // text starting at 10.8 belongs and one starting at 11.5 does not.
                    if (t.part != s.Id || Upright(t.angle) || t.local.top() < foot.y() + 0.2 ||
                        t.local.top() > foot.y() + 1.2 ||
                        std::min(t.local.right(), x2) - std::max(t.local.left(), x1) < 0.1)
                        continue;
                    (HasDigit(t.text) ? label.name : label.word) += t.text;
                    // The first text sets the box and later ones widen it. A box still null after
                    // the loop therefore means that no text stood on this line.
                    label.box = label.box.isNull() ? t.local : label.box | t.local;
                    label.texts.push_back(t.local);
                }
                // A level line at the foot without texts may be something else that ends there, so
                // the search goes on to the next line.
                if (label.box.isNull())
                    continue;
                // This takes in the leader that led here and any other arrowed line ending at the
                // foot, even a flat or upright one that could not have started a label.
                for (const QLineF& other : arrowed)
                    if (Same(other.p2(), foot)) {
                        label.tips.push_back(other.p1());
                        label.lines.push_back(other);
                    }
                labels.push_back(label);
                // The first line with texts on it is the shelf; going on could make a second label
                // for the same foot.
                break;
            }
        }
    }
    return labels;
}

// The height is signed: positive when the base lies above the point, negative when below. A point
// at (10, 5) with height -2.5 gives x 8.75 to 11.25 and y 2.5 to 5; min and max keep the
// rectangle's height positive either way.
QRectF LevelMark::Box() const
{
    const double h = std::fabs(height);
    return QRectF(QPointF(point.x() - h / 2, std::min(point.y(), point.y() + height)),
                  QPointF(point.x() + h / 2, std::max(point.y(), point.y() + height)));
}

std::vector<LevelMark> LevelMarks(const PlotSub& plot, const std::vector<int>& parts)
{
    std::vector<LevelMark> marks;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible() || std::find(parts.begin(), parts.end(), s.Id) == parts.end())
            continue;
        const std::vector<QLineF> lines = PartLines(s);
        // The sides may have been drawn from either end, so both orders are tried.
        const auto has = [&](const QPointF& a, const QPointF& b) {
            return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
                return (Same(l.p1(), a) && Same(l.p2(), b)) || (Same(l.p1(), b) && Same(l.p2(), a));
            });
        };
        for (const QLineF& base : lines) {
            if (std::fabs(base.dy()) > kTouch || std::fabs(base.length() - 2.5) > 0.01)
                continue;
            const double x = (base.x1() + base.x2()) / 2;
            // The point lies under or over the middle of the base by the base's own length. For a
            // base from (0, 10) to (2.5, 10) that is (1.25, 7.5) with height 2.5, or (1.25, 12.5)
            // with height -2.5, and both sides must reach it.
            for (const double height : {2.5, -2.5}) {
                const QPointF point(x, base.y1() - height);
                if (has(point, base.p1()) && has(point, base.p2()))
                    marks.push_back({s.Id, point, height});
            }
        }
    }
    return marks;
}

std::vector<std::string> LabelFaults(const PlotSub& plot, const std::vector<int>& parts,
                                     const std::vector<SheetMember>& members, const char* (*partName)(int))
{
    const std::vector<SheetLabel> labels = SheetLabels(plot, parts);
    const std::vector<LevelMark> marks = LevelMarks(plot, parts);
    std::vector<SheetText> texts = SheetTexts(plot);
    // Texts of parts that were not asked for are dropped first, so they are neither struck by a
    // leader nor missed beside a mark.
    std::erase_if(texts,
                  [&](const SheetText& t) { return std::find(parts.begin(), parts.end(), t.part) == parts.end(); });
    const auto name = [&](const SheetLabel& l) { return LabelName(l, partName); };
    std::vector<std::string> faults;

    // Each leader ends on a member of its label's word and designation; the label reads at that member.
    std::vector<std::optional<QRectF>> memberAreas;
    for (const SheetLabel& l : labels) {
        const auto of = [&](const SheetMember& m) { return m.part == l.part && m.word == l.word && m.name == l.name; };
        std::optional<QRectF> area;
        // A label is held to the member list only if its part has some member with the same word.
        // Otherwise its tips raise no fault, since there is nothing to compare them with.
        const bool judged = std::any_of(members.begin(), members.end(),
                                        [&](const SheetMember& m) { return m.part == l.part && m.word == l.word; });
        for (const QPointF& tip : l.tips) {
            // Word, designation and part must agree, and the tip may miss the member's area by up
            // to 0.3 on any side.
            const auto on = std::find_if(members.begin(), members.end(), [&](const SheetMember& m) {
                return of(m) && m.area.adjusted(-0.3, -0.3, 0.3, 0.3).contains(tip);
            });
            // With several leaders, the first tip that finds its member decides which area stands
            // for the label in the checks below.
            if (on != members.end() && !area)
                area = on->area;
            if (judged && on == members.end()) {
                std::ostringstream o;
                o << name(l) << ": its leader ends at (" << tip.x() << ", " << tip.y() << "), on no member of its name";
                faults.push_back(o.str());
            }
        }
        // An entry is added even when no member was found, so that memberAreas[i] belongs to
        // labels[i].
        memberAreas.push_back(area);
    }

    // Both orders of a pair are visited because the reading order test is one-sided: it looks only
    // at the case where the first label's member is the higher one. The leaders are compared once
    // per pair, further down.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = 0; j < labels.size(); ++j) {
            const SheetLabel& a = labels[i];
            const SheetLabel& b = labels[j];
            if (i == j || a.part != b.part)
                continue;
            // Of one column, the label of the higher member reads first; a member lying on another (a plate on
            // its girder) is the higher one.
            const bool column = std::min(a.box.right(), b.box.right()) - std::max(a.box.left(), b.box.left()) > 0.5;
            // The member of a must lie wholly at or above that of b. Areas from 10 to 12 and 5 to
            // 10 qualify, as touching edges are allowed; areas that overlap in height have no
            // order, and nothing is reported.
            if (column && memberAreas[i] && memberAreas[j] &&
                memberAreas[i]->top() > memberAreas[j]->bottom() - kTouch && a.box.center().y() < b.box.center().y())
                faults.push_back(name(a) + " reads below " + name(b) + ", whose member lies lower");
            // Leaders of labels that point at no member judged here (a deck's, say) are not judged among
            // themselves.
            if (j < i || !(memberAreas[i] || memberAreas[j]))
                continue;
            for (const QLineF& la : a.lines)
                for (const QLineF& lb : b.lines) {
                    QPointF at;
                    // Parallel lines have no bounded intersection in Qt, so shelves lying on one
                    // another are not caught here but by the shelf test below.
                    if (la.intersects(lb, &at) != QLineF::BoundedIntersection)
                        continue;
                    // Meeting is allowed only where both lines end, as when two leaders share a
                    // tip. An end of one landing inside the other is still a crossing.
                    const bool ends =
                        (Same(at, la.p1()) || Same(at, la.p2())) && (Same(at, lb.p1()) || Same(at, lb.p2()));
                    if (!ends)
                        faults.push_back("the leaders of " + name(a) + " and " + name(b) + " cross");
                }
        }

    // A shelf along another line of its part (not of its own member) reads as that line's: as another
    // member's edge or a dimension line.
    std::map<int, std::vector<QLineF>> partLines;
    for (const PlotSegment& s : plot.Segments())
        if (s.IsVisible() && std::find(parts.begin(), parts.end(), s.Id) != parts.end())
            partLines[s.Id] = PartLines(s);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const SheetLabel& l = labels[i];
        const QLineF& shelf = l.lines.front();
        const double x1 = std::min(shelf.x1(), shelf.x2());
        const double x2 = std::max(shelf.x1(), shelf.x2());
        for (const QLineF& line : partLines[l.part]) {
            // The length shared in x, negative when the two lie apart. A shelf from 10 to 18 and a
            // line from 15 to 40 share 3, which is past the limit of 1.
            const double along =
                std::min(x2, std::max(line.x1(), line.x2())) - std::max(x1, std::min(line.x1(), line.x2()));
            // Both ends of the line must lie in the member's area, grown by 0.3, for it to pass as
            // the member's own edge. Without a member area no line gets this exemption.
            const bool ownMember = memberAreas[i] &&
                                   memberAreas[i]->adjusted(-0.3, -0.3, 0.3, 0.3).contains(line.p1()) &&
                                   memberAreas[i]->adjusted(-0.3, -0.3, 0.3, 0.3).contains(line.p2());
            if (std::fabs(line.dy()) > kTouch || std::fabs(line.y1() - shelf.y1()) > 0.05 || along < 1 || ownMember ||
                OwnLine(l, line))
                continue;
            std::ostringstream o;
            o << "the shelf of " << name(l) << " stands on the line (" << line.x1() << ", " << line.y1() << ") – ("
              << line.x2() << ", " << line.y2() << ")";
            faults.push_back(o.str());
            // One line is enough to fault the shelf, so a shelf on several pieces of a broken line
            // is reported once.
            break;
        }
    }

    for (const SheetLabel& l : labels) {
        for (const QLineF& line : l.lines) {
            // The mark is tested as its whole box, not as a triangle, so a line through a corner
            // beside the slanted side counts too.
            for (const LevelMark& m : marks)
                if (m.part == l.part && LineCrossesBox(line, m.Box())) {
                    std::ostringstream o;
                    o << "the leader of " << name(l) << " runs through the level mark at (" << m.point.x() << ", "
                      << m.point.y() << ")";
                    faults.push_back(o.str());
                }
        }
    }

    // A leader or shelf through another text strikes it out: the value under it cannot be read. A line that
    // ends at or touches a text's box does not strike it.
    for (const SheetLabel& l : labels)
        for (const SheetText& t : texts) {
            // The label's own texts are known by their boxes, which match because both lists come
            // from SheetTexts on the same plot.
            if (t.part != l.part ||
                std::any_of(l.texts.begin(), l.texts.end(), [&](const QRectF& own) { return own == t.local; }))
                continue;
            if (std::none_of(l.lines.begin(), l.lines.end(),
                             [&](const QLineF& line) { return LineCrossesBox(line, StruckPart(t.local)); }))
                continue;
            std::ostringstream o;
            o << "the leader of " << name(l) << " crosses \"" << t.text.toStdString() << "\" at (" << t.local.left()
              << ", " << t.local.top() << ")";
            faults.push_back(o.str());
        }

    // A level value stands on its ▽'s row, beside the mark on either side; each ▽ has its value.
    const auto beside = [](const SheetText& t, const LevelMark& m) {
        // A value may start up to 0.1 inside the mark's edge and less than 3 beyond it. For a box
        // from 8.75 to 11.25, a value on the right must start between 11.15 and 14.25; on the left
        // the same holds for its right edge.
        const QRectF box = m.Box();
        const bool row = std::min(t.local.bottom(), box.bottom()) - std::max(t.local.top(), box.top()) > 0.05;
        const bool right = t.local.left() > box.right() - 0.1 && t.local.left() < box.right() + 3;
        const bool left = t.local.right() < box.left() + 0.1 && t.local.right() > box.left() - 3;
        return t.part == m.part && row && (right || left);
    };
    // In a part without any marks, a number with three decimals or a GL is not held to stand
    // beside one.
    const auto marked = [&](int part) {
        return std::any_of(marks.begin(), marks.end(), [&](const LevelMark& m) { return m.part == part; });
    };
    for (const SheetText& t : texts) {
        if (!LevelText(t) || !marked(t.part))
            continue;
        if (std::none_of(marks.begin(), marks.end(), [&](const LevelMark& m) { return beside(t, m); })) {
            std::ostringstream o;
            o << partName(t.part) << " level \"" << t.text.toStdString() << "\" at (" << t.local.left() << ", "
              << t.local.top() << ") stands beside no level mark";
            faults.push_back(o.str());
        }
    }
    // The reverse check: a mark is faulted when no level text of its part is beside it. One value
    // may serve two marks, since values are not used up.
    for (const LevelMark& m : marks)
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const SheetText& t) { return LevelText(t) && beside(t, m); })) {
            std::ostringstream o;
            o << partName(m.part) << " level mark at (" << m.point.x() << ", " << m.point.y()
              << ") has no value beside it";
            faults.push_back(o.str());
        }
    return faults;
}

std::vector<std::string> LabelLineFaults(const PlotSub& plot, const std::vector<int>& parts,
                                         const std::vector<SheetMember>& members, const char* (*partName)(int))
{
    const std::vector<SheetLabel> labels = SheetLabels(plot, parts);
    const auto name = [&](const SheetLabel& l) { return LabelName(l, partName); };
    std::vector<std::string> faults;
    // A label of a member is printed on no line running along its texts (a member's outline, another label's
    // shelf); lines across it, such as a beam's seen edge, are crossed as drawings do.
    std::map<int, std::vector<QLineF>> levelLines;
    // Only lines within 10 degrees of level are kept, whichever way they were drawn: 172 degrees
    // folds to -8 and stays. Steeper lines cross a label rather than run along it.
    for (const PlotSegment& s : plot.Segments())
        if (std::find(parts.begin(), parts.end(), s.Id) != parts.end())
            for (const QLineF& line : PartLines(s))
                if (std::fabs(std::remainder(Degrees(line), 180.0)) < 10)
                    levelLines[s.Id].push_back(line);
    for (const SheetLabel& l : labels) {
        // Labels whose word names no member of their part are not judged here.
        if (std::none_of(members.begin(), members.end(),
                         [&](const SheetMember& m) { return m.part == l.part && m.word == l.word; }))
            continue;
        for (const QLineF& line : levelLines[l.part]) {
            // A flat line gives a rectangle of no height, which QRectF counts as meeting nothing.
            // Growing it by 0.01 lets a line at y 30 reach from 29.99 to 30.01 and be found. This
            // is only a coarse filter before the exact test on each text.
            const QRectF reach = QRectF(line.p1(), line.p2()).normalized();
            if (!reach.adjusted(-0.01, -0.01, 0.01, 0.01).intersects(l.box) || OwnLine(l, line))
                continue;
            std::ostringstream o;
            o << "(" << line.x1() << ", " << line.y1() << ") – (" << line.x2() << ", " << line.y2() << ")";
            if (std::any_of(l.texts.begin(), l.texts.end(),
                            [&](const QRectF& t) { return LineCrossesBox(line, StruckPart(t)); }))
                faults.push_back(name(l) + " is printed on the line " + o.str());
        }
    }

    return faults;
}

std::vector<std::string> LabelDimensionFaults(const PlotSub& plot, const std::vector<int>& parts,
                                              const char* (*partName)(int))
{
    const std::vector<SheetLabel> labels = SheetLabels(plot, parts);
    std::vector<SheetText> values = SheetTexts(plot);
    // Only dimension values are left, so notes and names under a label are not reported by this
    // function.
    std::erase_if(values, [](const SheetText& t) { return !IsDimensionValue(t.text); });
    const auto name = [&](const SheetLabel& l) { return LabelName(l, partName); };
    const auto line = [](const QLineF& l) {
        std::ostringstream o;
        o << "(" << l.x1() << ", " << l.y1() << ") – (" << l.x2() << ", " << l.y2() << ")";
        return o.str();
    };
    // Two lines cross where they meet inside both, away from their ends.
    const auto across = [](const QLineF& a, const QLineF& b) {
        QPointF at;
        if (a.intersects(b, &at) != QLineF::BoundedIntersection)
            return false;
        // A meeting within 0.05 of any of the four ends is not a crossing, so a shelf that just
        // reaches a dimension line passes. LabelFaults is stricter about leaders.
        constexpr double kEnd = 0.05;
        return QLineF(at, a.p1()).length() > kEnd && QLineF(at, a.p2()).length() > kEnd &&
               QLineF(at, b.p1()).length() > kEnd && QLineF(at, b.p2()).length() > kEnd;
    };
    // Covers what the crossing test cannot see, level lines lying on one another: within 0.05 in
    // height and sharing at least 1 of their length.
    const auto along = [](const QLineF& a, const QLineF& b) {
        return std::fabs(a.dy()) < kTouch && std::fabs(b.dy()) < kTouch && std::fabs(a.y1() - b.y1()) < 0.05 &&
               std::min(std::max(a.x1(), a.x2()), std::max(b.x1(), b.x2())) -
                       std::max(std::min(a.x1(), a.x2()), std::min(b.x1(), b.x2())) >=
                   1;
    };
    std::vector<std::string> faults;
    for (const PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible() || std::find(parts.begin(), parts.end(), s.Id) == parts.end())
            continue;
        const std::vector<QLineF> chains = ChainLines(s);
        for (const SheetLabel& l : labels) {
            if (l.part != s.Id)
                continue;
            const QLineF& shelf = l.lines.front();
            for (const SheetText& v : values) {
                if (v.part != s.Id)
                    continue;
                // A value standing just above the shelf was gathered into the label by
                // SheetLabels, so its box is among the label's own. The wording then says that it
                // stands with the label instead of under it.
                const bool own =
                    std::any_of(l.texts.begin(), l.texts.end(), [&](const QRectF& t) { return t == v.local; });
                const bool over = std::any_of(l.texts.begin(), l.texts.end(), [&](const QRectF& t) {
                    return t != v.local && BoxesOverlap(t, v.local);
                });
                // The shelf is tested as well as the texts, since it can strike a value that no
                // text of the label covers. Leaders are left to LabelFaults.
                if (!own && !over && !LineCrossesBox(shelf, StruckPart(v.local)))
                    continue;
                std::ostringstream o;
                o << name(l) << (own ? " stands with" : " is over") << " the value \"" << v.text.toStdString()
                  << "\" at (" << v.local.left() << ", " << v.local.top() << ")";
                faults.push_back(o.str());
            }
            for (const QLineF& c : chains) {
                // A dimension line through the label's texts is reported as that alone; the shelf
                // is compared with it only when the texts are clear, so one dimension line gives
                // at most one fault per label.
                const bool struck = std::any_of(l.texts.begin(), l.texts.end(),
                                                [&](const QRectF& t) { return LineCrossesBox(c, StruckPart(t)); });
                if (struck)
                    faults.push_back(name(l) + " is printed across the dimension line " + line(c));
                else if (across(shelf, c) || along(shelf, c))
                    faults.push_back("the shelf of " + name(l) + " meets the dimension line " + line(c));
            }
        }
    }
    return faults;
}

}  // namespace drawing::testing
