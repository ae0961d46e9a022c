/*
 * Draws the plate layout of two rings, round or oval, with marks at the plate joints and labels
 * counting the pitches. AddSectionDiagram makes the segment and returns its number;
 * DrawSectionDiagram then fills it. That second call first gathers the texts and lines of the
 * other visible segments, so whatever the labels are to avoid must be drawn before it. Both rings
 * go through the same routine for their shape, which walks the plate rows clockwise, sums their
 * lengths unscaled and turns them into drawing mm where a point is placed. Label does the
 * avoiding, along the plate's own stretch.
 */
#include "halvren/drawings/lining_helpers.h"
#include "halvren/drawings/sheet.h"

#include "drawing/core/text_placement.h"
#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace halvren {

namespace {

using drawing::PlotSub;

// The texts (each with its height and angle) and the lines of the sheet's other visible parts, where the
// diagram draws (before its shift).
struct OtherParts {
    // OtherPartsOf fills this by position, with the text primitive's first two coordinates as size
    // and angle, so the order of the fields matters.
    struct Text {
        QRectF box;
        double size = 0;
        double angle = 0;
    };
    std::vector<Text> texts;
    std::vector<QLineF> lines;

    // Those that reach into the area, or within a margin of it.
    OtherParts Near(const QRectF& area, double margin) const
    {
        // The margin widens the area on all four sides. Label passes its text height, the same
        // distance its own text check reaches, so no text that check could meet is dropped here.
        const QRectF reach = area.adjusted(-margin, -margin, margin, margin);
        OtherParts near;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(near.texts),
                     [&](const Text& t) { return t.box.intersects(reach); });
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(near.lines),
                     [&](const QLineF& line) { return drawing::LineCrossesBox(line, reach); });
        return near;
    }
};

// Takes the current segment as the diagram's own, so the diagram's segment has to be selected
// before the call. The boxes and lines come back in that segment's coordinates and can be compared
// with label places directly.
OtherParts OtherPartsOf(const PlotSub& plot)
{
    const drawing::PlotSegment& own = plot.Segment(plot.GpCurrentSegment());
    OtherParts parts;
    for (const drawing::PlotSegment& other : plot.Segments()) {
        // The segment is recognised by its address. Its own texts stay out, so the labels of ring
        // B do not give way to those of ring A.
        if (&other == &own || !other.IsVisible())
            continue;
        // With the own origin at x 100 and shift 5, and the other origin at 140, this is 35: a
        // point at 10 in the other segment is taken as 45 here.
        const QPointF by(other.OriginX - own.OriginX - own.ShiftX, other.OriginY - own.OriginY - own.ShiftY);
        for (const drawing::PlotPrimitive& p : other.Prims)
            if (p.Kind == drawing::kPrimText && !other.TextOf(p).trimmed().isEmpty())
                parts.texts.push_back({drawing::TextBox(other, p).translated(by), p.Coords[0], p.Coords[1]});
            else if (p.Kind == drawing::kPrimLine)
                parts.lines.push_back(QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]).translated(by));
    }
    return parts;
}

// One ring of the diagram: where it stands and how its marks and labels sit.
struct RingPlacement {
    int arrangement;  // 0 for ring A, SectionArrange for ring B
    double x, y;      // x: centre of the (left) half circle; y: top
    // Drawing mm: the two plate lines run at r + hp and r - hp, the circle outside them at r + go.
    // With arrangement 3 the plate lines are not drawn, and hp then serves the joint marks and
    // labels alone.
    double r, hp, go;
    double labelSize;
    // The parts the diagram is drawn over, whose texts its "P-" labels keep clear of.
    const OtherParts* others = nullptr;
};

// Where a plate's label stands: the point of the ring line beside the plate's middle and the ring's outward
// direction there; for a "P-" label also the plate's length along the ring (mm), beside any stretch of which
// its label may stand, and the ring's radius there (0 on a straight side).
struct PlateSpot {
    // The angle is in degrees, counterclockwise from the right: 90 on the top side, 270 on the
    // bottom. Callers also pass values above 360, since they write 450 - t for a point t degrees
    // clockwise from the top.
    double x, y, angle;
    // Left at 0, it gives the label no room to move, and it stays where it was put.
    double span = 0;
    double radius = 0;
};

double Deg(double radians)
{
    return qRadiansToDegrees(radians);
}

// The spot moved this far (mm) along the ring.
PlateSpot Along(const PlateSpot& spot, double shift)
{
    // On a straight side a positive shift goes right at angle 90 and left at 270; on an arc it
    // turns counterclockwise. Label searches equally far both ways, so the differing sense does
    // not narrow its choice.
    const double a = qDegreesToRadians(spot.angle);
    if (spot.radius == 0)
        return {spot.x + shift * std::sin(a), spot.y - shift * std::cos(a), spot.angle, spot.span, spot.radius};
    // Steps back from the spot to the centre of the arc, then turns by shift / radius. The angle
    // turns with it, so the label keeps facing outward: 5 mm on a radius of 50 is 0.1 rad, about
    // 5.7 degrees.
    const double cx = spot.x - spot.radius * std::cos(a);
    const double cy = spot.y - spot.radius * std::sin(a);
    const double turned = a + shift / spot.radius;
    return {cx + spot.radius * std::cos(turned), cy + spot.radius * std::sin(turned), Deg(turned), spot.span,
            spot.radius};
}

void Joint(PlotSub& plot, const RingPlacement& p, double x, double y, double angle)
{
    DrawJointMark(plot, x, y, angle, p.hp, p.go);
}

// A "P-" label that would print over a text of another part moves along its plate to the nearest place where it
// prints over none, still beside its plate: where it can, also where no line of them runs through it. It keeps the
// plate's middle where no place is free of their texts.
void Label(PlotSub& plot, const RingPlacement& p, const PlateSpot& spot, int number, int style)
{
    const QString text = PlateCountText(number, style);
    const auto at = [&](double shift) {
        const PlateSpot s = shift == 0 ? spot : Along(spot, shift);
        return PlaceCountLabel(text, p.arrangement, s.x, s.y, s.angle, style, p.hp, p.go, p.labelSize);
    };
    const auto boxOf = [&](const PlateCountLabel& t) {
        // Size, angle and the two zeros are those of the WriteText call at the end; if they
        // differed, the box tested would not be the one printed.
        return drawing::TextBox(plot, t.x, t.y, t.text, p.labelSize, t.angle, 0, 0);
    };
    const auto freeOf = [&](const OtherParts& parts, const PlateCountLabel& t, const QRectF& box) {
        // Texts farther off than a text height cannot run together with it.
        const QRectF reach = box.adjusted(-p.labelSize, -p.labelSize, p.labelSize, p.labelSize);
        // The plain box comparison comes first, so that TextsRunTogether runs only for texts
        // within a text height of the label.
        return std::none_of(parts.texts.begin(), parts.texts.end(), [&](const OtherParts::Text& o) {
            return o.box.left() < reach.right() && o.box.right() > reach.left() && o.box.top() < reach.bottom() &&
                   o.box.bottom() > reach.top() &&
                   drawing::TextsRunTogether(box, p.labelSize, t.angle, o.box, o.size, o.angle);
        });
    };
    PlateCountLabel label = at(0);
    // Only a clash with a text starts the search. A label that merely has a line through it at the
    // plate's middle stays there; lines count once it has to move anyway.
    if (style == 1 && p.others && !freeOf(*p.others, label, boxOf(label))) {
        constexpr double kStep = 0.5;
        // The text is reckoned at (characters - 0.2) heights wide, and half of what the plate
        // leaves over is the room each way. With span 30, three characters and size 3 that is (30
        // - 8.4) / 2 = 10.8, so n is 21 and 43 places run from -10.5 to 10.5. A plate shorter than
        // its text gets room 0 and the middle alone.
        const double room = std::max(0.0, (spot.span - (label.text.size() - 0.2) * p.labelSize) / 2);
        const int n = static_cast<int>(std::floor(room / kStep));
        // The places along the plate a step apart, and what they can meet, gathered once for the searches.
        struct Place {
            PlateCountLabel label;
            QRectF box;
        };
        std::vector<Place> places;
        QRectF reach;
        for (int i = -n; i <= n; ++i) {
            const PlateCountLabel t = at(i * kStep);
            places.push_back({t, boxOf(t)});
            reach |= places.back().box;
        }
        const OtherParts near = p.others->Near(reach, p.labelSize);
        const auto placeAt = [&](double shift) -> const Place& {
            // Turns a shift back into its index: with n = 21, -10.5 gives 0 and 0 gives 21. This
            // holds for multiples of kStep up to n steps either way, which is why both searches
            // get -n * kStep and n * kStep as limits, not the room itself.
            return places[static_cast<std::size_t>(std::lround(shift / kStep) + n)];
        };
        const auto free = [&](double shift) {
            const Place& place = placeAt(shift);
            return freeOf(near, place.label, place.box);
        };
        const auto clear = [&](double shift) {
            const QRectF struck = drawing::StruckPart(placeAt(shift).box);
            return std::none_of(near.lines.begin(), near.lines.end(),
                                [&](const QLineF& line) { return drawing::LineCrossesBox(line, struck); }) &&
                   free(shift);
        };
        // Two passes: first a place free of texts and lines, then one free of texts alone. If both
        // fail, the label computed for the middle is still in place and is written.
        std::optional<double> shift = drawing::NearestShift(-n * kStep, n * kStep, kStep, clear);
        if (!shift)
            shift = drawing::NearestShift(-n * kStep, n * kStep, kStep, free);
        if (shift)
            label = placeAt(*shift).label;
    }
    drawing::WriteText(plot, label.x, label.y, label.text, p.labelSize, label.angle, 0, 0);
}

// a0 (radians) turns the start of the first row counterclockwise from the top. Lengths along the
// ring are in the unit of diameter; p.r is the same ring's radius in drawing mm.
void DrawCircleRingDiagram(const Sheet& sheet, const RingPlacement& p, double a0, const std::vector<PlatePitches>& rows,
                           double diameter)
{
    PlotSub& plot = sheet.plot;
    const double yc = p.y - p.r;
    // Laid over ring A, ring B shares its axes and plate lines, so only its outer circle, joints
    // and labels are added.
    if (p.arrangement != 3) {
        plot.SetPenStyle(drawing::kStyleCentre);
        sheet.Line(p.x - p.r - 10, yc, p.x + p.r + 10, yc);
        sheet.Line(p.x, p.y + 10, p.x, p.y - 2 * p.r - 10);
        plot.SetPenStyle(drawing::kStyleSolid);
        plot.SetPenNmb(2);
        plot.GpCircle(p.x, yc, p.r + p.hp, 0, 360);
        plot.GpCircle(p.x, yc, p.r - p.hp, 0, 360);
        plot.SetPenNmb(1);
    }
    plot.GpCircle(p.x, yc, p.r + p.go, 0, 360);
    double s0 = 0;
    for (const PlatePitches& row : rows) {
        // A row without curved pitches has no length on a round ring; its joint would fall on the
        // one before.
        if (row.Curve == 0)
            continue;
        s0 += row.Curve * kCurvePitch;
        // Rounding to three decimals lets the last joint close the ring in spite of rounding
        // errors: an overrun of 0.0002 still counts as zero, one of 0.001 ends the walk.
        if (platform::Round(platform::kPi * diameter - s0, 3) < 0)
            break;
        // Arc length over radius gives the angle clockwise from the top, hence sine for x and
        // cosine for y. A quarter turn lands on the right at 450 - 90 = 360 degrees.
        const double t = 2 * s0 / diameter - a0;
        Joint(plot, p, p.x + std::sin(t) * p.r, yc + std::cos(t) * p.r, 450 - Deg(t));
        const double tm = 2 * (s0 - row.Curve * kCurvePitch / 2) / diameter - a0;
        Label(plot, p,
              {p.x + std::sin(tm) * p.r, yc + std::cos(tm) * p.r, 450 - Deg(tm),
               row.Curve * kCurvePitch * 2 * p.r / diameter, p.r},
              row.Curve, 1);
    }
}

// Walks the rows clockwise from the top-left tangent point: top side, right half circle, bottom
// side, left half circle. On each stretch a running length starts anew at its tangent point (s0 to
// s3). The row that overruns a stretch ends its loop with `row` still set and is drawn as the
// corner row, its remainder starting the next length; `row` null after a loop means the rows ran
// out.
void DrawOvalRingDiagram(const Sheet& sheet, const RingPlacement& p, double L, const std::vector<PlatePitches>& rows,
                         double diameter, double ks)
{
    PlotSub& plot = sheet.plot;
    const double R = diameter / 2;
    const double r = p.r;
    const double x = p.x;
    const double y = p.y;
    const double xr = x + L * ks;
    const double yb = y - 2 * r;
    const double yc = y - r;
    const double Sa = platform::kPi * diameter / 2;
    if (p.arrangement != 3) {
        plot.SetLayer(1);
        plot.SetPenStyle(drawing::kStyleCentre);
        sheet.Line(x - r - 10, yc, xr + r + 10, yc);
        sheet.Line((x + xr) / 2, y + 10, (x + xr) / 2, yb - 10);
        plot.SetPenStyle(drawing::kStyleSolid);
        plot.SetPenNmb(2);
        // The same offset serves all four pieces: +hp lies outside the ring line on sides and arcs
        // alike, -hp inside, so the pieces meet at the tangent points.
        for (const double o : {p.hp, -p.hp}) {
            plot.GpCircle(x, yc, r + o, 90, 270);
            sheet.Line(x, yb - o, xr, yb - o);
            // The right half runs through 0 degrees, so its end is written as 450 rather than 90
            // to keep it above the start.
            plot.GpCircle(xr, yc, r + o, 270, 450);
            sheet.Line(xr, y + o, x, y + o);
        }
    }
    plot.SetPenNmb(1);
    plot.SetLayer(2);
    plot.GpCircle(x, yc, r + p.go, 90, 270);
    sheet.Line(x, yb - p.go, xr, yb - p.go);
    plot.GpCircle(xr, yc, r + p.go, 270, 450);
    sheet.Line(xr, y + p.go, x, y + p.go);

    std::size_t j = 0;
    // The outline is already drawn by now; without rows there is no first row to read below.
    if (rows.empty())
        return;
    const auto straightOf = [](const PlatePitches& row) { return row.Straight * kStraightPitch; };
    const auto curveOf = [](const PlatePitches& row) { return row.Curve * kCurvePitch; };
    const auto count = [](const PlatePitches& row) { return row.Straight + row.Curve; };
    // The "P-" label of a row that runs round a tangent point stands on the straight side.
    const auto sideShift = [&](const PlatePitches& row) {
        return (straightOf(row) * ks - std::sin(count(row) * kCurvePitch / R) * r) / 2;
    };

    // First row, round the top-left tangent point.
    const PlatePitches& first = rows[j++];
    const double Ls1 = straightOf(first) * ks;
    // Marks only the row's end on the top side. Its beginning, on the left arc, gets its joint
    // from the last row of the left half circle.
    Joint(plot, p, x + Ls1, y, 90);
    if (first.Curve > 0) {
        Label(plot, p, {x + Ls1 / 2, y, 90}, first.Straight, 2);
        const double phi = curveOf(first) / 2 / R;
        Label(plot, p, {x - std::sin(phi) * r, yc + std::cos(phi) * r, 90 + Deg(phi)}, first.Curve, 2);
        // The corner rows' "P-" labels carry no span, so unlike those of plates lying wholly on a
        // side or an arc they do not move.
        Label(plot, p, {x + sideShift(first), y, 90}, count(first), 1);
    } else {
        Label(plot, p, {x + Ls1 / 2, y, 90, Ls1}, count(first), 1);
    }

    // Top side.
    double s0 = straightOf(first);
    const PlatePitches* row = nullptr;
    while (j < rows.size()) {
        row = &rows[j++];
        s0 += straightOf(*row) + curveOf(*row);
        // A row ending exactly at L does not overrun. The next one then has its whole length on
        // the arc and comes out of the loop as a corner row without straight pitches.
        if (platform::Round(L - s0, 3) < 0)
            break;
        Joint(plot, p, x + s0 * ks, y, 90);
        Label(plot, p, {x + (s0 - straightOf(*row) / 2) * ks, y, 90, straightOf(*row) * ks}, count(*row), 1);
        row = nullptr;
    }
    if (!row)
        return;

    // The row round the top-right tangent point.
    double s1 = curveOf(*row);
    {
        const double a = s1 / R;
        Joint(plot, p, xr + std::sin(a) * r, yc + std::cos(a) * r, 450 - Deg(a));
        const double am = s1 / 2 / R;
        // A row with pitches on both stretches gets a count for each part and one for the whole; a
        // row wholly on the arc gets just the whole, free to move along it.
        if (row->Straight > 0) {
            Label(plot, p, {xr - straightOf(*row) * ks / 2, y, 90}, row->Straight, 2);
            Label(plot, p, {xr + std::sin(am) * r, yc + std::cos(am) * r, 450 - Deg(am)}, row->Curve, 2);
            Label(plot, p, {xr - sideShift(*row), y, 90}, count(*row), 1);
        } else {
            Label(plot, p, {xr + std::sin(am) * r, yc + std::cos(am) * r, 450 - Deg(am), s1 * ks, r}, count(*row), 1);
        }
    }

    // Right half circle.
    row = nullptr;
    while (j < rows.size()) {
        row = &rows[j++];
        s1 += straightOf(*row) + curveOf(*row);
        if (platform::Round(Sa - s1, 3) < 0)
            break;
        const double a = s1 / R;
        Joint(plot, p, xr + std::sin(a) * r, yc + std::cos(a) * r, 450 - Deg(a));
        const double am = (s1 - curveOf(*row) / 2) / R;
        Label(plot, p, {xr + std::sin(am) * r, yc + std::cos(am) * r, 450 - Deg(am), curveOf(*row) * ks, r},
              count(*row), 1);
        row = nullptr;
    }
    if (!row)
        return;

    // The row round the bottom-right tangent point.
    double s2 = straightOf(*row);
    Joint(plot, p, xr - s2 * ks, yb, 270);
    // No curved pitches means the arc ended on a joint, so this plate lies wholly on the bottom
    // side.
    if (row->Curve == 0) {
        Label(plot, p, {xr - straightOf(*row) * ks / 2, yb, 270, s2 * ks}, count(*row), 1);
    } else {
        const double a = curveOf(*row) / 2 / R;
        Label(plot, p, {xr + std::sin(a) * r, yc - std::cos(a) * r, 270 + Deg(a)}, row->Curve, 2);
        Label(plot, p, {xr - straightOf(*row) * ks / 2, yb, 270}, row->Straight, 2);
        Label(plot, p, {xr - sideShift(*row), yb, 270}, count(*row), 1);
    }

    // Bottom side.
    row = nullptr;
    while (j < rows.size()) {
        row = &rows[j++];
        s2 += straightOf(*row) + curveOf(*row);
        // The bottom side is walked from right to left, so s2 is taken off xr; 270 degrees points
        // the labels down.
        if (platform::Round(L - s2, 3) < 0)
            break;
        Joint(plot, p, xr - s2 * ks, yb, 270);
        Label(plot, p, {xr - s2 * ks + straightOf(*row) * ks / 2, yb, 270, straightOf(*row) * ks}, count(*row), 1);
        row = nullptr;
    }
    if (!row)
        return;

    // The row round the bottom-left tangent point.
    double s3 = curveOf(*row);
    {
        const double a = s3 / R;
        Joint(plot, p, x - std::sin(a) * r, yc - std::cos(a) * r, 270 - Deg(a));
        if (row->Straight > 0) {
            Label(plot, p, {x + straightOf(*row) * ks / 2, yb, 270}, row->Straight, 2);
            Label(plot, p, {x - std::sin(a / 2) * r, yc - std::cos(a / 2) * r, 270 - Deg(a / 2)}, row->Curve, 2);
            Label(plot, p, {x + sideShift(*row), yb, 270}, count(*row), 1);
        } else {
            const double am = s3 / (2 * R);
            Label(plot, p, {x - std::sin(am) * r, yc - std::cos(am) * r, 270 - Deg(am), s3 * ks, r}, count(*row), 1);
        }
    }

    // Left half circle.
    while (j < rows.size()) {
        const PlatePitches& next = rows[j++];
        s3 += straightOf(next) + curveOf(next);
        // No corner row follows here: the stretch left over belongs to the first row, which was
        // labelled at the start.
        if (platform::Round(Sa - s3, 3) < 0)
            break;
        const double a = s3 / R;
        Joint(plot, p, x - std::sin(a) * r, yc - std::cos(a) * r, 270 - Deg(a));
        const double am = (s3 - curveOf(next) / 2) / R;
        Label(plot, p, {x - std::sin(am) * r, yc - std::cos(am) * r, 270 - Deg(am), curveOf(next) * ks, r}, count(next),
              1);
    }
}

}  // namespace

int AddSectionDiagram(const Sheet& sheet)
{
    sheet.AddPartSegment(6, sheet.d.Tnki * sheet.v.SubPlotScale / 2, 0);
    return sheet.plot.GpCurrentSegment();
}

void DrawSectionDiagram(const Sheet& sheet, int segment)
{
    const ShaftInputData& d = sheet.d;
    PlotSub& plot = sheet.plot;
    const double ks = sheet.v.SubPlotScale;
    const double r = d.Tnki * ks / 2;
    const double hp = 0.0525 * ks / 2;
    const double s = sheet.v.TextSize3;
    const bool oval = sheet.IsOval();
    const double size = sheet.ShaftWidth();
    const double L = sheet.v.StraightLength;
    const int arrange = sheet.o.SectionArrange;
    const bool overlaid = arrange == 3;
    const double hl = arrange == 1 ? 30 : 25;

    plot.SetGpCurrentSegment(segment);
    sheet.ResetAttributes();
    const double labelSize = oval ? s : s + 1;
    // A hidden diagram needs no avoiding, so nothing is gathered. Both rings point to this local,
    // which has to outlive their drawing.
    const OtherParts others = plot.Segment(segment).IsVisible() ? OtherPartsOf(plot) : OtherParts{};
    // The ring's left edge is at x = 0 and its top at y = 0; the drawing runs down into negative
    // y.
    const RingPlacement ringA{0, r, 0, r, hp, 14, s, &others};
    if (oval)
        DrawOvalRingDiagram(sheet, ringA, L, RingRows(d, 0), d.Tnki, ks);
    else
        DrawCircleRingDiagram(sheet, ringA, 0, RingRows(d, 0), d.Tnki);
    plot.SetLayer(1);
    if (!overlaid)
        DrawRingLabel(plot, r + L * ks / 2, hl, 1, labelSize);

    RingPlacement ringB = ringA;
    ringB.arrangement = arrange;
    // Over ring A the second ring keeps the same centre, and its outer circle moves from 14 to 24
    // mm outside the ring line.
    if (overlaid) {
        ringB.go = 24;
        ringB.hp = -(14 + s + 1.5) * 2;
    } else if (arrange == 2) {
        // Leaves 65 mm below ring A: with r = 30 that ring ends at -60 and this one starts at
        // -125.
        ringB.y = -2 * r - 65;
    } else {
        ringB.x = r + size * ks + 50;
    }
    // RngShift turns the round ring by that many curve pitches, as arc length over radius. The
    // oval gets no such angle; where its joints fall follows from its rows alone.
    if (oval)
        DrawOvalRingDiagram(sheet, ringB, L, RingRows(d, 1), d.Tnki, ks);
    else
        DrawCircleRingDiagram(sheet, ringB, d.RngShift * kCurvePitch * 2 / d.Tnki, RingRows(d, 1), d.Tnki);
    plot.SetLayer(1);
    if (!overlaid)
        DrawRingLabel(plot, ringB.x + L * ks / 2, ringB.y + hl, 2, labelSize);

    const double yt = arrange == 1 ? 60 : 50;
    // Centres the title over both rings when they stand side by side: with size * ks = 60 they
    // span 0 to 170, and xc is 85.
    const double xc = arrange == 1 ? (2 * size * ks + 50) / 2 : size * ks / 2;
    sheet.ViewTitle(xc, yt, 33, QStringLiteral("セクション構成図"), 1.2);
    plot.SetLayer(3);
    sheet.Text(xc + 30, yt - 2, QStringLiteral("S=1:") + drawing::FormatNumber(sheet.o.ScaleSub, 0), 2.8, 0, 0, 22);
    plot.SetLayer(1);
}

}  // namespace halvren
