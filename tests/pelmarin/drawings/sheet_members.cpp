/*
 * Works out from the sheet's parameters and project data, not from the drawn lines, which members
 * the labels should point at and the rectangle each one covers. SectionMembers gives the walls,
 * stages and base layers of parts 4 and 5, and PlanAndDeckMembers the plan's bottom wall, the deck
 * plan's strips and the deck's layers in the sections. Both work in each part's own paper
 * coordinates, where the ground in a section is y = 0 and depths are negative. DrawnMembers joins
 * the two lists and then shifts each area by its part's drawn shift, so areas must pass through it
 * before they are compared with stored coordinates.
 */
#include "sheet_members.h"

#include "drawing/core/annotation_format.h"
#include "pelmarin/drawings/deck.h"
#include "pelmarin/drawings/designations.h"
#include "pelmarin/drawings/section_views.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace pelmarin::testing {

const char* PartName(int part)
{
    // The empty entry at index 0 lets part numbers 1 to 7 index the table directly; other numbers
    // give "?".
    static const char* const kNames[] = {"", "枠", "タイトル", "平面図", "断面A", "断面B", "覆工平面図", "部材表"};
    return part >= 1 && part <= 7 ? kNames[part] : "?";
}

namespace {

// A label's text as the judge splits it: the designation is the text with digits, the word the one without.
drawing::testing::SheetMember LabelledMember(int part, const QString& text, const QRectF& area)
{
    // A roman numeral such as Ⅳ is not a decimal digit to QChar::isDigit, so "鋼矢板 Ⅳ 型" becomes a
    // word with no designation, while a text with 300 in it becomes a designation with no word.
    const bool digits = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
    return {part, digits ? QString() : text, digits ? text : QString(), area};
}

}  // namespace

std::vector<drawing::testing::SheetMember> SectionMembers(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    std::vector<drawing::testing::SheetMember> members;
    // Works on a copy because QString::replace changes its object. Each * becomes ×, so that the
    // names compare equal to labels written with ×.
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    const double bottom = -p.Depth * p.MmPerMetre;
    const double ts = std::fabs(p.BaseStoneT) * p.MmPerMetre;
    // Concrete of 0.0001 m or less counts as absent and adds no member; the sign of both layer
    // thicknesses is dropped.
    const double tc = std::fabs(p.BaseConcreteT) > 0.0001 ? std::fabs(p.BaseConcreteT) * p.MmPerMetre : 0;
    for (const int part : {4, 5}) {
        // Section A is skipped for the continuous type. It runs along the shaft's length, section
        // B across its width.
        if (part == 4 && !p.IsShaft())
            continue;
        const double span = (part == 4 ? p.Length : p.Width) * p.MmPerMetre;
        // The excavation runs from 0 to span and each wall is two pile heights thick outside it,
        // so these are the walls' outer faces.
        const double left = -2 * p.PileHeightPaper;
        const double right = span + 2 * p.PileHeightPaper;
        // The walls, named as their label names them, from the ground down to their toes.
        const SectionFrame frame = SectionFrameOf(sheet, span);
        const QString wall = SectionWallLabelPlace(sheet, p.PileHeightPaper, SectionPileLength(sheet), frame).name;
        for (const double x : {left, span})
            members.push_back(
                LabelledMember(part, wall, QRectF(QPointF(x, frame.toe), QPointF(x + 2 * p.PileHeightPaper, 0))));
        // Stages count from 1 but StageDepths from 0: stage 1 reads StageDepths[0]. The second
        // bound stops the loop if fewer depths than stages are stored.
        for (int i = 1; i <= p.StageCount && i <= static_cast<int>(p.StageDepths.size()); ++i) {
            // Section B of a shaft shows the horizontal struts; section A, and section B of the
            // continuous type, show the vertical ones.
            const MemberSpec& strut = part == 5 && p.IsShaft() ? sheet.HStrut(i) : sheet.VStrut(i);
            double reach = 0;
            for (const MemberSpec* m : {&sheet.Wale(i), &strut}) {
                drawing::SectionSizes z;
                FormatSectionName(*m, true, &z);
                // A count of 0 is taken as one member. With a scale factor of 0.01 a single
                // 300×300 reaches 300 * 0.01 * 2 = 6 mm up and down, a pair 9 mm; the larger of
                // wale and strut sets the reach for both.
                reach = std::max(reach, std::max(z.H, z.B) * p.ScaleFactor * (std::max(1, int(z.count)) + 1));
            }
            const double y = -p.StageDepths[static_cast<std::size_t>(i - 1)] * p.MmPerMetre;
            const QRectF area(QPointF(left, y - reach), QPointF(right, y + reach));
            const QString wale = named(FormatSectionName(sheet.Wale(i), true));
            const QString crossing = named(FormatSectionName(strut, true));
            if (!wale.isEmpty())
                members.push_back({part, QStringLiteral("腹起し"), wale, area});
            if (!crossing.isEmpty())
                members.push_back({part, QStringLiteral("切梁"), crossing, area});
        }
        // The layers stack upwards from the excavation bottom, stone first. With bottom -60, ts 2
        // and tc 1 the stone covers -60 to -58 and the concrete -58 to -57.
        if (tc > 0)
            members.push_back({part, QStringLiteral("コンクリート基礎"), QString(),
                               QRectF(QPointF(0, bottom + ts), QPointF(span, bottom + ts + tc))});
        if (ts > 0)
            members.push_back(
                {part, StoneName(sheet.d.KsIsKd), QString(), QRectF(QPointF(0, bottom), QPointF(span, bottom + ts))});
    }
    return members;
}

std::vector<drawing::testing::SheetMember> PlanAndDeckMembers(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    std::vector<drawing::testing::SheetMember> members;
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    const double L = sheet.plan.L;
    const double W = sheet.plan.W;
    const double ph = p.PileHeightPaper;
    const double sf = p.ScaleFactor;
    const double k = p.MmPerMetre;
    constexpr int kPlan = 3;
    constexpr int kDeckPlan = 6;

    // The plan: sheet piles stand outside the excavation line; the boards of a soldier-pile wall hang
    // outside the piles' flanges.
    if (p.IsSheetPile()) {
        // The excavation covers x from 0 to L and y from 0 down to -W, so the bottom wall lies
        // below -W.
        members.push_back(LabelledMember(kPlan, QStringLiteral("鋼矢板 ") + d.YtNm + QStringLiteral(" 型"),
                                         QRectF(QPointF(-2 * ph, -W - 2 * ph), QPointF(L + 2 * ph, -W))));
    } else {
        const LaggingBoards boards = LaggingBoardsOf(d, sf);
        members.push_back(
            {kPlan, QStringLiteral("横矢板"),
             named(drawing::JoinNumbers({double(d.YkYtL), double(d.YkYtB), double(d.YkYtT)})),
             QRectF(QPointF(0, -W - boards.Offset() - boards.thickness), QPointF(L, -W - boards.Offset()))});
    }
    // The deck values below are worked out just for sheets that have a deck; the wall added above
    // is still returned.
    if (!p.DeckOn)
        return members;

    const drawing::DeckBays deck = DeckOf(sheet);
    // The deck's outline in plan: its top left corner lies DeckShiftH left of and DeckShiftV above
    // the excavation's. With k = 10, a shift of 1 m and a size of 8 m, yt is 10 and yb is -70.
    const double yt = p.DeckShiftV * k;
    const double yb = yt - p.DeckSizeV * k;
    const double xd1 = -p.DeckShiftH * k;
    const double xd2 = xd1 + p.DeckSizeH * k;
    // Kind 1 has no foundation whatever thicknesses are stored; other kinds need at least one
    // layer that is not zero.
    const bool foundation = d.FkKsKind != 1 && (d.FkKsCnT != 0 || d.FkKsIsT != 0);
    const QString concrete = QStringLiteral("コンクリート基礎");
    const QString stone = StoneName(d.FkKsIsKd);
    const bool channel = p.DeckSupportType == 1;

    // The deck plan: strips FkKsW wide under the end girders, whose half width they are inset by.
    if (p.IsShaft() && foundation && d.FkKsW != 0 && d.FkKsCnT != 0) {
        const double w = d.FkKsW * k;
        // The end girder is FkTUK with channel supports, else FkSG. A strip is centred on that
        // girder's axis: with b = 3, w = 10 and total = 80 the centres are 1.5 and 78.5, and the
        // first strip runs from -3.5 to 6.5.
        const double b = MemberWidth(channel ? d.FkTUK : d.FkSG, sf);
        const double total = deck.SpanSum(deck.Count()) * k;
        for (const double at : {b / 2, total - b / 2}) {
            // With girder direction 1 the strips stand upright and are measured from the deck's
            // left edge; otherwise they lie flat and are measured down from its top edge.
            const QRectF strip = p.GirderDirection == 1
                                     ? QRectF(QPointF(xd1 + at - w / 2, yb), QPointF(xd1 + at + w / 2, yt))
                                     : QRectF(QPointF(xd1, yt - at - w / 2), QPointF(xd2, yt - at + w / 2));
            members.push_back({kDeckPlan, concrete, QString(), strip});
        }
    }

    // The deck in the sections, from the ground down: plates, girders, supports (or end members and top
    // connectors), foundation.
    std::set<QString> plates;
    // The last two digits of a position's code choose the plate kind, and 0 there means no plate:
    // 102 gives kind 2, 200 gives nothing. The set keeps one entry for each designation however
    // many plates of it are laid.
    for (int i = 1; i <= deck.Count(); ++i)
        for (int j = 1; j <= deck.plates.Positions(); ++j)
            if (const int code = deck.plates(i, j); code % 100 != 0) {
                const drawing::DeckPlateSize size = sheet.catalogue.deckPlates.Get(code % 100);
                plates.insert(named(drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, 200})));
            }
    // Kind 1's thickness sets the level of everything under the plates, whichever kinds are laid.
    const double tp = sheet.catalogue.deckPlates.Get(1).thickness * k;
    const double girderH = MemberDepth(d.FkSG, sf);
    // Shared by the format calls below, each of which may overwrite it. Every height must be read
    // straight after its own call, before the next name is formatted.
    drawing::SectionSizes sizes;
    const QString girder = named(FormatSectionName(d.FkSG, true));
    const QString end = HasMember(d.FkTUK) ? named(FormatSectionName(d.FkTUK, false, &sizes)) : QString();
    const double endH = end.isEmpty() ? 0 : sizes.H * sf;
    const QString channelName = named(FormatChannelName(d.FkKUC, &sizes));
    const double channelH = channelName.isEmpty() ? 0 : sizes.H * sf;
    const QString connector = named(FormatChannelName(d.FkTTZ, &sizes));
    const double connectorH = connector.isEmpty() ? 0 : sizes.H * sf;
    const QString support = named(FormatSectionName(d.FkKUH, true, &sizes));
    const double supportH = support.isEmpty() ? 0 : sizes.H * sf;
    // The foundation's top: under the end member with channel supports, else under girder and
    // support. With tp = 2, girderH = 6 and supportH = 3 the latter gives -11.
    const double top = channel ? -tp - endH : -(tp + girderH) - supportH;
    const double tc = d.FkKsCnT > 0 ? d.FkKsCnT * k : 0;
    const double ts = std::fabs(d.FkKsIsT) * k;
    const double block = std::max(d.FkKsW * k, 0.0);
    for (const int part : {4, 5}) {
        if (part == 4 && !p.IsShaft())
            continue;
        const double span = (part == 4 ? p.Length : p.Width) * k;
        const double x1 = -(part == 4 ? p.DeckShiftH : p.DeckShiftV) * k;
        const double x2 = x1 + (part == 4 ? p.DeckSizeH : p.DeckSizeV) * k;
        // Supports, angles and foundations reach out past the deck's ends and the walls.
        const double outerLeft = std::min(x1, -2 * ph) - block - 2 * ph;
        const double outerRight = std::max(x2, span + 2 * ph) + block + 2 * ph;
        // Takes the lower level first. By default the band spans everything up to the outer
        // limits; deckOnly keeps it between the deck's own ends, for plates and girders.
        const auto band = [&](double y1, double y2, bool deckOnly = false) {
            return QRectF(QPointF(deckOnly ? x1 : outerLeft, y1), QPointF(deckOnly ? x2 : outerRight, y2));
        };
        for (const QString& plate : plates)
            members.push_back({part, QStringLiteral("覆工板"), plate, band(-0.2 * k, 0, true)});
        if (!girder.isEmpty())
            members.push_back({part, QStringLiteral("主桁"), girder, band(-tp - girderH, -tp, true)});
        if (channel) {
            // The end member's label is expected to carry the word alone, so its formatted name
            // just decides whether it exists.
            if (!end.isEmpty())
                members.push_back({part, QStringLiteral("端部受桁"), QString(), band(-tp - endH, -tp)});
            if (!channelName.isEmpty())
                members.push_back(
                    {part, QStringLiteral("桁受"), channelName, band(-(tp + girderH) - channelH, -(tp + girderH))});
            // The top connector hangs from the underside of the plates, so its band shares the
            // girders' levels instead of lying below them.
            if (!connector.isEmpty())
                members.push_back({part, QStringLiteral("天端継材"), connector, band(-tp - connectorH, -tp)});
            // The angle at the walls' outer faces: with the top connector under the plates where the girders
            // cross the section, else at the support.
            const bool cross = (part == 4) == (p.GirderDirection == 1);
            // With girder direction 1, section A takes FkAG2 at -tp and section B takes FkAG1 at
            // -(tp + girderH); with another direction the sections swap. The word stays empty
            // because the angle is named by its designation alone.
            const AngleSpec& angle = cross ? d.FkAG2 : d.FkAG1;
            if (const QString name = named(FormatAngleName(angle)); !name.isEmpty()) {
                const double ya = cross ? -tp : -(tp + girderH);
                members.push_back({part, QString(), name, band(ya - angle.H * sf, ya)});
            }
        } else if (!support.isEmpty()) {
            members.push_back(
                {part, QStringLiteral("桁受"), support, band(-(tp + girderH) - supportH, -(tp + girderH))});
        }
        if (!foundation)
            continue;
        // Here the layers stack downwards from the foundation's top, concrete above stone, the
        // reverse of the building order used for the base in SectionMembers.
        if (tc > 0)
            members.push_back({part, concrete, QString(), band(top - tc, top)});
        if (ts > 0)
            members.push_back({part, stone, QString(), band(top - tc - ts, top - tc)});
    }
    return members;
}

std::vector<drawing::testing::SheetMember> DrawnMembers(const Sheet& sheet, const drawing::PlotSub& drawn)
{
    std::vector<drawing::testing::SheetMember> members = SectionMembers(sheet);
    for (const drawing::testing::SheetMember& m : PlanAndDeckMembers(sheet))
        members.push_back(m);
    // Each area moves by the shift of its own part and keeps its size. This must happen once, on
    // the joined list, since both builders return unshifted coordinates.
    for (drawing::testing::SheetMember& m : members)
        m.area.translate(drawn.SegShiftX(m.part), drawn.SegShiftY(m.part));
    return members;
}

}  // namespace pelmarin::testing
