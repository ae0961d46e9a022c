/*
 * Rebuilds, from a project's input and its computed sheet values, the rectangles in which the
 * members of a Halvren sheet stand, so that a label can be judged by the member it points at.
 * Lengths in metres are multiplied by PlotScale and section sizes in millimetres by MemberScale; y
 * grows upwards from the ground line, so depths are negative. Of the plot only the shifts of
 * segments 4 and 5 are read, so it has to be drawn before the members are collected.
 */
#include "sheet_members.h"

#include "drawing/core/annotation_format.h"
#include "halvren/drawings/section_components.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <set>

namespace halvren::testing {

// The part number indexes the table directly, so slot 0 is a filler and the order has to follow
// the segment ids; a number outside 1 to 8 gives "?" instead of reading past the table.
const char* PartName(int part)
{
    static const char* const kNames[] = {
        "", "枠", "タイトル", "平面図", "断面A", "断面B", "セクション構成図", "覆工平面図", "部材表"};
    return part >= 1 && part <= 8 ? kNames[part] : "?";
}

std::vector<drawing::testing::SheetMember> SectionMembers(const ShaftInputData& d, const SheetValues& v,
                                                          const drawing::PlotSub& plot)
{
    std::vector<drawing::testing::SheetMember> members;
    const double s = v.PlotScale;
    const double m = v.MemberScale;
    const double R = d.Tnki * s / 2;
    const double yT = -d.TpSpc * s;
    const double yB = -d.Dpth * s;
    // KsCnT counts by its size; up to 0.0001 m it is taken as no concrete, so that no flat band is
    // entered.
    const double F = std::fabs(d.KsCnT) > 0.0001 ? std::fabs(d.KsCnT) * s : 0;
    // Section A spans the shaft's length; section B spans its width.
    const double shiftA = plot.SegShiftX(4);
    const double shiftB = plot.SegShiftX(5);
    // A negative KsIsT still gives section A a stone layer of its size, while section B takes a
    // positive one only.
    const struct {
        int part;
        double left, right, stone;
    } sections[] = {{4, shiftA, shiftA + 2 * R + v.StraightLength * s, std::fabs(d.KsIsT) * s},
                    {5, shiftB, shiftB + 2 * R, d.KsIsT > 0 ? d.KsIsT * s : 0}};
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    for (const auto& c : sections) {
        // Wales and struts are collected for Type 1 only, and the clamp keeps i from passing
        // kMaxLevels whatever LevelCount holds.
        const int levels = d.Type == 1 ? std::clamp<int>(d.LevelCount, 0, kMaxLevels) : 0;
        for (int i = 1; i <= levels; ++i) {
            drawing::SectionSizes ws;
            drawing::SectionSizes ks;
            const QString wale = named(drawing::FormatSectionName(d.HR[i], &ws));
            const QString strut = named(drawing::FormatSectionName(d.KR[i], &ks));
            const double y = yT - d.Depth[i].Value() * s;
            // Both members of a level share the larger reach. A pair 300 mm deep at 1:50 (m =
            // 0.02) reaches 300 × 0.02 × 2 = 12 mm up and down from y; a count of 0 is raised to 1
            // so that a single depth remains.
            const double reach = std::max(ws.H * m * std::max(1, int(ws.count)), ks.H * m * std::max(1, int(ks.count)));
            const QRectF area(QPointF(c.left, y - reach), QPointF(c.right, y + reach));
            if (!wale.isEmpty())
                members.push_back({c.part, QStringLiteral("腹起し"), wale, area});
            if (!strut.isEmpty())
                members.push_back({c.part, QStringLiteral("切梁"), strut, area});
        }
        // The stone lies on the shaft's bottom yB and the concrete on the stone, so the concrete's
        // band starts higher by the stone's thickness.
        if (F > 0)
            members.push_back({c.part, QStringLiteral("コンクリート基礎"), QString(),
                               QRectF(QPointF(c.left, yB + c.stone), QPointF(c.right, yB + c.stone + F))});
        if (c.stone > 0)
            members.push_back(
                {c.part, StoneName(d.KsIsKd), QString(), QRectF(QPointF(c.left, yB), QPointF(c.right, yB + c.stone))});
    }
    return members;
}

std::vector<drawing::testing::SheetMember> PlanAndDeckMembers(const ShaftInputData& d, const SheetValues& v,
                                                              const drawing::DeckPlateSizes& plates,
                                                              const drawing::PlotSub& plot)
{
    std::vector<drawing::testing::SheetMember> members;
    const double s = v.PlotScale;
    const double m = v.MemberScale;
    const double E = v.PlateDepth;
    const double R = d.Tnki * s / 2;
    const double Ls = v.StraightLength * s;
    const double W = d.Type == 1 ? d.Chki : d.Tnki;
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };

    // The plan's ring, its view shifted by R: the straight sides and the arcs, point by point.
    const QString plate = QStringLiteral("ライナープレート");
    // The point is given on the ring's line before the view's shift; the square of side E around
    // it is moved by R here.
    const auto ringAt = [&](double x, double y) {
        members.push_back({3, plate, QString(), QRectF(x + R - E / 2, y - E / 2, E, E)});
    };
    members.push_back(
        {3, plate, QString(), QRectF(QPointF(2 * R, -2 * R - E / 2), QPointF(2 * R + Ls, -2 * R + E / 2))});
    members.push_back({3, plate, QString(), QRectF(QPointF(2 * R, -E / 2), QPointF(2 * R + Ls, E / 2))});
    // The angle runs from 90 to 270 degrees: the first call traces the left half from (R, 0) over
    // (0, -R) to (R, -2R), the second its mirror image beyond the straight length. With Ls = 0 the
    // two halves close to a circle.
    for (int a = 0; a <= 180; a += 2) {
        const double t = qDegreesToRadians(90.0 + a);
        ringAt(R + R * std::cos(t), -R + R * std::sin(t));
        ringAt(R + Ls - R * std::cos(t), -R + R * std::sin(t));
    }
    if (!d.FkUmu)
        return members;

    drawing::SectionSizes girder;
    drawing::SectionSizes support;
    const QString girderName = named(drawing::FormatSectionName(d.FkSG, &girder));
    const QString supportName = named(drawing::FormatSectionName(d.FkUG, &support));
    const bool supported = support.count > 0;
    // Without a support the width is 0, which also narrows the reach below. Bu is in sheet units;
    // dividing it by m and 1000 gives metres again, to compare with FkKsW.
    const double Bu = supported ? support.B * m : 0;
    const bool foundation = d.FkKsCnT != 0 || d.FkKsIsT != 0;
    const QString concrete = QStringLiteral("コンクリート基礎");
    const QString stone = StoneName(d.FkKsIsKd);

    // The deck in the sections: section A across the shaft's length, B across its width.
    double thickness = 0;
    std::set<QString> plateNames;
    // A code divisible by 100 is passed over as no plate. The first thickness found serves the
    // whole band (0.25 m gives 5 mm at 1:50), and the set enters each plate name once, however
    // many slots carry it.
    for (int i = 1; i <= std::clamp<int>(d.SpanCount, 0, kMaxSpans); ++i)
        for (int j = 1; j <= kDeckSlots; ++j)
            if (const int code = d.DeckPlates[i][j]; code % 100 != 0) {
                const drawing::DeckPlateSize size = plates.Get(code);
                thickness = thickness > 0 ? thickness : size.thickness * s;
                plateNames.insert(
                    named(drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, size.thickness * 1000})));
            }
    const double Hg = girder.H * m;
    const double Hu = supported ? support.H * m : 0;
    const double J = d.FkKsKind != 1 && std::fabs(d.FkKsCnT) > 0.00001 ? d.FkKsCnT * s : 0;
    const double K = d.FkKsKind != 1 ? std::fabs(d.FkKsIsT) * s : 0;
    const double reach = std::max(d.FkKsW * s, 0.0) + Bu + E;
    // The shaft begins at x = 0 in each section, so the deck's left edge is minus its gap. A 6 m
    // deck centred on a 4.57 m shaft has a gap of 0.715 m and runs from -14.3 to 105.7 at 1:50.
    const struct {
        int part;
        double shift, xd1, xd2, width;
    } sections[] = {{4, plot.SegShiftX(4), -v.DeckGapH * s, (d.FkSizeH - v.DeckGapH) * s, W * s},
                    {5, plot.SegShiftX(5), -v.DeckGapV * s, (d.FkSizeV - v.DeckGapV) * s, d.Tnki * s}};
    for (const auto& c : sections) {
        const auto band = [&](double x1, double x2, double y1, double y2) {
            return QRectF(QPointF(c.shift + x1, y1), QPointF(c.shift + x2, y2));
        };
        for (const QString& name : plateNames)
            members.push_back({c.part, QStringLiteral("覆工板"), name, band(c.xd1, c.xd2, -thickness, 0)});
        // From here y walks down: each layer's depth is taken off after its band is made, so the
        // order of the layers must stay. A missing support has depth 0 and moves nothing.
        double y = -thickness;
        if (!girderName.isEmpty())
            members.push_back({c.part, QStringLiteral("主桁"), girderName, band(c.xd1, c.xd2, y - Hg, y)});
        y -= Hg;
        // The supports and their foundations reach out from the deck's edge or the shaft's side,
        // whichever lies further out.
        const double x1 = std::min(c.xd1, 0.0) - reach;
        const double x2 = std::max(c.xd2, c.width) + reach;
        if (supported)
            members.push_back({c.part, QStringLiteral("桁受"), supportName, band(x1, x2, y - Hu, y)});
        y -= Hu;
        if (!foundation)
            continue;
        if (J > 0)
            members.push_back({c.part, concrete, QString(), band(x1, x2, y - J, y)});
        y -= J;
        if (K > 0)
            members.push_back({c.part, stone, QString(), band(x1, x2, y - K, y)});
    }

    // The foundation strips in the plan (with the deck over it) and in the deck plan, each shifted by R.
    if (d.FkKsW == 0 || d.FkKsKind != 2 || d.FkKsW == Bu / m / 1000 || !foundation)
        return members;
    const int n = std::clamp<int>(d.SpanCount, 0, kMaxSpans);
    const double dL = -v.DeckGapH * s;
    const double dR = dL + d.FkSizeH * s;
    const double dT = v.DeckGapV * s;
    const double dB = dT - d.FkSizeV * s;
    const double fw = d.FkKsW * s;
    const double g = MemberWidth(d.FkSG, m) / 2;
    const double h = Bu / 2;
    const bool hoko1 = d.FkSG_Hoko == 1;
    // Moves the strips outwards where the deck is too small to hold the supports clear of the
    // shaft. With E = 1.05, supports 6 wide (h = 3) and a deck as long as the shaft, l = (12 +
    // 1.05) / 2 = 6.525, so the centre lies 3.525 outside the deck's edge; a deck 3 m longer gives
    // a negative sum and l = 0.
    const double l = std::max(0.0, (4 * h + E + s * ((hoko1 ? d.Tnki : W) - (hoko1 ? d.FkSizeV : d.FkSizeH))) / 2);
    std::vector<QRectF> strips;
    const auto across = [&](double y) { strips.push_back(QRectF(QPointF(dL, y - fw / 2), QPointF(dR, y + fw / 2))); };
    const auto along = [&](double x) { strips.push_back(QRectF(QPointF(x - fw / 2, dB), QPointF(x + fw / 2, dT))); };
    // Two bays without supports have their strips under the girders, half a girder width inside
    // the deck's edges. Otherwise the strips follow the supports, which run at right angles to the
    // girders, so FkSG_Hoko picks the opposite direction.
    if (n == 2 && !supported && !hoko1) {
        across(dT - g);
        across(dB + g);
    } else if (n == 2 && !supported) {
        along(dR - g);
        along(dL + g);
    } else if (hoko1) {
        across(dT - h + l);
        across(dB + h - l);
    } else {
        along(dR - h + l);
        along(dL + h - l);
    }
    const int plan = 3;
    const int deckPlan = 7;
    // Each strip is entered for both plans, moved by R as the ring is, and only where the
    // foundation has concrete.
    for (const QRectF& strip : strips)
        for (const int part : {plan, deckPlan}) {
            if (d.FkKsCnT != 0)
                members.push_back({part, concrete, QString(), strip.translated(R, 0)});
        }
    return members;
}

}  // namespace halvren::testing
