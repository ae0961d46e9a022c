#include "halvren/drawings/lining_helpers.h"
#include "drawing/core/label_stack.h"
#include "drawing/core/text_placement.h"
#include "halvren/drawings/section_common.h"

#include "platform/vb/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace halvren {

namespace {

// A level's wale and strut as their labels name them, their depths, and the heights their leaders start from:
// the strut's above a pair of wales, the wales' below a pair of struts.
struct LevelMembers {
    QString wale, strut;
    double WD = 0, KD = 0;
    double ys = 0, yw = 0;
};

LevelMembers LevelMembersAt(const Sheet& sheet, int i, double level)
{
    const ShaftInputData& d = sheet.d;
    const double m = sheet.v.MemberScale;
    drawing::SectionSizes ws;
    drawing::SectionSizes ks;
    LevelMembers l{drawing::FormatSectionName(d.HR[i], &ws), drawing::FormatSectionName(d.KR[i], &ks),
                   MemberDepth(d.HR[i], m), MemberDepth(d.KR[i], m)};
    l.ys = level + (ws.count >= 2 ? l.WD / 2 : 0);
    l.yw = level - (ks.count > 1 ? l.KD / 2 : 0);
    return l;
}

LabelsDrawn DrawSectionBWith(const Sheet& sheet, int side, bool clearOfLines, const LeftColumn& left,
                             SectionBodies& bodies)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const bool oval = sheet.IsOval();
    const double s = sheet.v.PlotScale;
    const double R = d.Tnki * s / 2;
    const double W2 = 2 * R;
    const SectionGeometry g = SectionBasics(sheet, 2, W2, d.KsIsT > 0 ? d.KsIsT : 0);
    const double E = g.E;
    const double m = g.m;
    const double s3 = sheet.v.TextSize3;
    const double s4 = sheet.v.TextSize4;
    const bool wales = sheet.HasWales();
    const int minZone = sheet.v.MinReinforcedZone;
    const double rz = minZone > 0 ? MemberDepth(d.Hky[minZone], m) / 2 : 0;
    const double a = std::max(rz, E / 2);
    const double TBw = oval ? MemberWidth(d.TB, m) : 0;
    const int levels = oval ? std::clamp<int>(d.LevelCount, 0, kMaxLevels) : 0;
    const auto yl = [&](int i) { return g.yT - d.Depth[i].Value() * s; };
    const auto WB = [&](int i) { return wales ? MemberWidth(d.HR[i], m) : 0.0; };
    const auto Tw = [&](int i) { return wales && d.HR[i].H != -999 ? std::max(d.HR[i].Tw * 0.1 * m, 0.0) : 0.0; };
    const auto KW = [&](int i) { return MemberWidth(d.KR[i], m); };

    // In a column left of the section, the strut's label leads from the mirror of its own tip, above the wale's,
    // which leads from its own; in one right of it, from its own tip and from the right wale's.
    std::vector<LevelMembers> members;
    for (int i = 1; i <= levels; ++i)
        members.push_back(LevelMembersAt(sheet, i, yl(i)));
    std::vector<drawing::LevelLabel> column;
    for (int i = 1; side != 0 && i <= levels; ++i) {
        const LevelMembers& l = members[static_cast<std::size_t>(i - 1)];
        const QString& wn = l.wale;
        const QString& sn = l.strut;
        const double WD = l.WD, KD = l.KD, mx = std::max(WD, KD), ys = l.ys, yw = l.yw;
        const double strutX = W2 - TBw - KD - WD - a;
        const double waleX = a + TBw + WD / 2;
        const double leftWaleX = left.endsByWall ? TBw + rz + WB(i) - kMemberEndInset : waleX;
        const double leftStrutX = left.endsByWall ? TBw + rz + WB(i) + kMemberEndInset : W2 - strutX;
        if (!sn.isEmpty())
            column.push_back({QStringLiteral("切梁"), sn, QPointF(side < 0 ? leftStrutX : strutX, ys), yl(i), mx / 2,
                              ys + 2 + mx / 2});
        if (wales && !wn.isEmpty())
            column.push_back({QStringLiteral("腹起し"), wn, QPointF(side < 0 ? leftWaleX : W2 - waleX, yw), yl(i),
                              mx / 2, yw - 6.5 - mx / 2});
    }
    // A column left of the section stands between the wall and the depth chains, which step out past it.
    const double columnWidth = LevelColumnWidth(sheet, column);
    const double stepOut = side < 0 ? SideChainsStepOut(sheet, columnWidth + left.further, g.F > 0.0001 || g.D > 0) : 0;

    // The levels' labels at their own places, measured once. They read only inside the shaft: asked clear, where one
    // is longer than the room between the vertical beams by more than rounding, they surely do not read, and the
    // section is not drawn for them.
    const double inside = W2 - 2 * (a + TBw);
    // Whether a label's word and name fit that room, with `slack` to spare where asked before the label stands.
    const auto fitsInside = [&](const QRectF& word, const QRectF& name, double slack = 0) {
        return (word | name).width() <= inside + slack;
    };
    struct OwnTexts {
        std::optional<LevelLabelTexts> strut, wale;
    };
    std::vector<OwnTexts> ownTexts;
    const QString waleWord = QStringLiteral("腹起し");
    for (std::size_t i = 0; side == 0 && i < members.size(); ++i) {
        ownTexts.emplace_back();
        if (!members[i].strut.isEmpty())
            ownTexts.back().strut.emplace(sheet, QStringLiteral("切梁"), members[i].strut);
        if (wales && !members[i].wale.isEmpty())
            ownTexts.back().wale.emplace(sheet, waleWord, members[i].wale);
    }
    // The wale's name keeps 1 clear of the word, which is longer than 10.5 from text height 3 on.
    const double nameAt = side == 0 && wales
                              ? std::max(11.0, 0.5 + drawing::TextBox(plot, 0, 0, waleWord, s3, 0, 0.2, 0).width() + 1)
                              : 0;
    if (clearOfLines) {
        const auto tooLong = [&](const std::optional<LevelLabelTexts>& texts, double wordX, double nameX) {
            return texts && !fitsInside(texts->word.At(wordX, 0), texts->name.At(nameX, 0), 1e-6);
        };
        if (std::any_of(ownTexts.begin(), ownTexts.end(), [&](const OwnTexts& t) {
                return tooLong(t.strut, -2 * s3 - 1, 0) || tooLong(t.wale, 0.5, nameAt);
            }))
            return {LabelsRead::Neither};
    }

    // The labels of the deck and of the levels, read top to bottom in the order of their members, clear of
    // the foundation's levels drawn after them.
    drawing::LabelStack stack;
    const std::vector<FoundationLevel> foundationLevels = FoundationLevels(sheet, 0, E / 2, g.frame, g.F, g.D, g.yc);
    // The section up to its levels' labels.
    const double foundationLabelsEnd =
        DeckFoundationLabelsEnd(sheet, bodies.Start(), g, side, columnWidth, left.further,
                                levels > 0 ? yl(1) : -std::numeric_limits<double>::infinity());
    // What the step-out moves besides the ground line left of the wall, drawn last; then the deck's labels, which keep
    // clear of their values.
    std::function<void()> deckLabels = [] {};
    const auto chains = [&] {
        DrawSideChains(sheet, g, stepOut);
        deckLabels();
    };
    bodies.Draw(sheet, {stepOut, foundationLabelsEnd}, stack, chains, [&] {
        sheet.AddPartSegment(5, 0, 0);
        sheet.ResetAttributes();
        DrawLiningWalls(sheet, g);

        const double g1 = GroundRight(sheet, g);
        plot.SetPenNmb(2);
        plot.GpClipLine(W2 + g1, 0, 1);
        plot.GpClipLine(W2, 0, 2);
        plot.GpClipLine(0, 0, sheet.o.PlateDrawType == 1 ? 2 : 1);
        plot.GpClipLine(GroundLeftEnd(sheet, stepOut), 0, 2);
        // A deck's labels, drawn with the chains, come of its body: one with a deck is drawn whole.
        if (!g.deck)
            bodies.ReachesOut(sheet);
        plot.SetPenNmb(1);
        drawing::DrawGroundSymbol(plot, g.deck && -15 > g.xd1 ? g.xd1 - 18 : -27, 0);
        const bool rightBeyond = (g.deck && g.xd2 > W2 + g1 / 2) || (d.TpSpc < 0 && !g.deck);
        drawing::DrawGroundSymbol(plot, rightBeyond ? g.xd2 + 5 : W2 + g1 / 2, 0);
        DrawLevelMark(sheet, g);

        plot.SetPenNmb(2);
        sheet.Line(E / 2, g.yB, W2 - E / 2, g.yB);
        plot.SetPenNmb(1);
        drawing::DrawGroundSymbol(plot, 0.2 * R, g.yB);
        const int k = g.D > 0 ? std::clamp(static_cast<int>(std::floor(W2 / g.D / 2)), 1, 4) : 0;
        DrawFoundation(sheet, g, g.D, k, false, R);

        SetSectionBaseWindows(sheet, g);
        const double u = g.u;
        if (oval) {
            for (int i = 1; i <= levels; ++i) {
                plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, a + WB(i) + TBw, yl(i) - KW(i) / 2,
                             W2 - WB(i) - TBw - a, yl(i) + KW(i) / 2);
                if (wales) {
                    plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, a + TBw, yl(i) - Tw(i) / 2,
                                 a + TBw + WB(i), yl(i) + Tw(i) / 2);
                    plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, W2 - WB(i) - TBw - a, yl(i) - Tw(i) / 2,
                                 W2 - TBw - a, yl(i) + Tw(i) / 2);
                }
            }
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, rz, g.yT - u * s, rz + TBw, g.yT);
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, W2 - TBw - rz, g.yT - u * s, W2 - rz, g.yT);
        }

        plot.SetLayer(4);
        plot.ClipStat(1);
        {
            const SectionRings rings = SectionRingRows(sheet);
            const std::vector<double> ringA = GetCircleJointPositions(d.Tnki, rings.a, 0);
            const std::vector<double> ringB = GetCircleJointPositions(d.Tnki, rings.b, rings.startB);
            const int levelsOfSeams = static_cast<int>(platform::Round(u / 0.5)) + 1;
            const double e = sheet.o.PlateDrawType == 1 ? E / 2 : 0;
            for (int i = 1; i <= levelsOfSeams; ++i) {
                const double y = g.yT - (i - 1) * 0.5 * s;
                if (i > 1)
                    sheet.Line(-e, y, W2 + e, y);
                if (i < levelsOfSeams)
                    DrawRowJoints(sheet, i % 2 == 1 ? ringA : ringB, y, W2 - E / 2, true);
            }
        }
        plot.SetLayer(1);
        plot.ClipSet(drawing::kClipSave, 2);
        plot.ClipSet(drawing::kClipRestore, 1);

        if (oval) {
            plot.SetPenNmb(2);
            drawing::DrawSteelSection(plot, rz, g.yT, u * s, 2, 2, d.TB, 270, m);
            drawing::DrawSteelSection(plot, W2 - rz, g.yT, u * s, 2, 1, d.TB, 270, m);
            plot.SetPenNmb(1);
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, rz, -g.tD - u * s, rz + TBw, -g.tD);
            plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, W2 - TBw - rz, -g.tD - u * s, W2 - rz, -g.tD);
            const double c = TBw + rz;
            plot.SetPenNmb(2);
            for (int i = 1; i <= levels; ++i) {
                if (wales)
                    drawing::DrawSteelSection(plot, c, yl(i), 0, 1, 0, d.HR[i], 0, m);
                drawing::DrawSteelSection(plot, c + WB(i), yl(i), W2 - 2 * (c + WB(i)), 2, 0, d.KR[i], 0, m);
                if (wales)
                    drawing::DrawSteelSection(plot, W2 - c, yl(i), 0, 1, 0, d.HR[i], 180, m);
            }
            plot.SetPenNmb(1);
        }
        plot.ClipSet(drawing::kClipRestore, 2);
        plot.ClipStat(0);
        DrawReinforcement(sheet, g, rz, 180, W2 - rz, 0, 0);

        for (const QRectF& place : FoundationLevelPlaces(sheet, foundationLevels))
            stack.Keep(place);
        if (g.deck)
            deckLabels =
                DrawDeckSection(sheet, 2, 0, W2, g.xd1, g.xd2, g.tD, E / 2, g.frame, stack, foundationLabelsEnd);
        plot.SetLayer(2);
        DrawTopWidthDimension(sheet, 0, W2, g.frame, d.Tnki * 1000);
    });

    // Level labels. Each stands, where asked, where no line of the section lies along it, and inside the shaft: a
    // label longer than the room between the vertical beams could only stand across a wall and the plates.
    const auto offLines = [&](const drawing::LabelStack::Label& label) {
        return !clearOfLines || !drawing::LabelOnLine(plot, label);
    };
    bool clear = true;
    int onLines = 0;
    bool waleMoved = false;
    const double TBwOval = TBw;
    for (int i = 1; i <= levels; ++i) {
        const LevelMembers& l = members[static_cast<std::size_t>(i - 1)];
        const QString& wn = l.wale;
        const QString& sn = l.strut;
        const double WD = l.WD, KD = l.KD, mx = std::max(WD, KD), ys = l.ys, yw = l.yw;
        double rw = 6.5 + mx / 2;
        double rs = 2 + mx / 2;
        if (side != 0)
            continue;
        // Asked clear of lines, a label that found no such place decides: the labels go to a column instead.
        if (clearOfLines && !clear)
            return {LabelsRead::Neither};
        if (!sn.isEmpty()) {
            const double x0 = W2 - TBwOval - KD - WD - a;
            const double SGd = g.deck ? g.SGd : 0;
            if (-g.tD - SGd - 5 < ys + rs && ys + rs <= 0)
                rs = 2 - ys;
            if (g.yc + 3 > ys + rs)
                rs = g.yc + 3 - ys;
            const double X = sn.size() * s4 * 0.8;
            // Over a text already written (a label of a level close by, a value), or out of its level's order,
            // the label moves along its leader; where it finds no place, its shelf turns to the right, else it
            // hangs below the strut.
            const double tan = std::tan(qDegreesToRadians(75.0));
            const LevelLabelTexts& texts = *ownTexts[static_cast<std::size_t>(i - 1)].strut;
            const auto strutLabel = [&](int side, double rise) {
                const QPointF foot(x0 + side * std::fabs(rise) / tan, ys + rise);
                const double x = side < 0 ? foot.x() - 1 - X : foot.x() + 2 * s3 + 2;
                return drawing::LabelStack::Label{
                    yl(i), drawing::LeaderPath(QPointF(x0, ys), foot, foot.x() + side * (X + 2 * s3 + 3)),
                    texts.Boxes(x - 2 * s3 - 1, x, foot.y() + 0.5), mx / 2};
            };
            const double below = yl(i) - mx / 2 - 1.5 - std::max(s3, s4) - ys;
            const drawing::LabelStack::Place at = stack.PlaceOf(plot, strutLabel, -1, rs, std::min(rs, 1.0),
                                                                rs + kLabelReach, below, kStackReach, offLines);
            const drawing::LabelStack::Label placed = strutLabel(at.side, at.rise);
            onLines += OwnPlaceOnLine(plot, at, clearOfLines, placed);
            clear = clear && at.found && fitsInside(placed.texts.front(), placed.texts.back());
            stack.Add(placed);
            drawing::DrawLeaderLine(plot, x0, ys, std::fabs(at.rise), X + 2 * s3 + 3,
                                    drawing::LeaderTurn(at.side, at.rise), 75);
            const QPointF foot = placed.leader.front().p2();
            const double x = at.side < 0 ? foot.x() - 1 - X : foot.x() + 2 * s3 + 2;
            drawing::DrawLabelText(plot, x, foot.y() + 0.5, sn, 0, s4, 0);
            sheet.Text(x - 2 * s3 - 1, foot.y() + 0.5, QStringLiteral("切梁"), s3, 0, 0.2, 0);
        }
        if (wales && !wn.isEmpty()) {
            const double xw = a + TBwOval + WD / 2;
            const double Z = wn.size() * s4 * 0.8;
            const double lo = std::min(g.yT - 7 - sheet.v.VerticalBeamLength * s, g.yB - 7);
            // The side the leader turns to: -1 right of the wale, 1 left of it.
            int own = -1;
            if (lo <= yw - rw && yw - rw <= g.yc) {
                rw = yw - lo + 7;
                own = 1;
                waleMoved = true;
            }
            // With no place on its side, the label turns to the other, else it stands above the wale.
            const double tan = std::tan(qDegreesToRadians(75.0));
            const LevelLabelTexts& texts = *ownTexts[static_cast<std::size_t>(i - 1)].wale;
            const auto waleLabel = [&](int side, double rise) {
                const QPointF foot(xw + side * std::fabs(rise) / tan, yw + rise);
                const double tx = side < 0 ? foot.x() - 1 - Z - 12 : foot.x() + 1;
                return drawing::LabelStack::Label{
                    yl(i), drawing::LeaderPath(QPointF(xw, yw), foot, foot.x() + side * (Z + 12)),
                    texts.Boxes(tx + 0.5, tx + nameAt, foot.y() + 0.5), mx / 2};
            };
            const double above = yl(i) + mx / 2 + 1 - yw;
            const drawing::LabelStack::Place at = stack.PlaceOf(plot, waleLabel, -own, -rw, -rw - kStackReach,
                                                                std::max(-rw, -1.0), above, kLabelReach, offLines);
            const drawing::LabelStack::Label placed = waleLabel(at.side, at.rise);
            onLines += OwnPlaceOnLine(plot, at, clearOfLines, placed);
            clear = clear && at.found && fitsInside(placed.texts.front(), placed.texts.back());
            stack.Add(placed);
            drawing::DrawLeaderLine(plot, xw, yw, std::fabs(at.rise), Z + 12, drawing::LeaderTurn(at.side, at.rise),
                                    75);
            const QPointF foot = placed.leader.front().p2();
            const double tx = at.side < 0 ? foot.x() - 1 - Z - 12 : foot.x() + 1;
            sheet.Text(tx + 0.5, foot.y() + 0.5, waleWord, s3, 0, 0.2, 0);
            drawing::DrawLabelText(plot, tx + nameAt, foot.y() + 0.5, wn, 0, s4, 0);
        }
    }
    // Where the column left of the depth chain's overall value leads the levels' labels out to the left, the
    // foundation's labels turn to the right, clear of it, as their leaders move for a wale label below the bottom.
    const double leaderX = waleMoved || side < 0 ? W2 - 0.3 * R : 0.3 * R;
    DrawFoundationDimensions(sheet, g.frame, g.F, g.D, g.F > 0.0001 ? leaderX : 0, g.D > 0 ? leaderX : 0,
                             foundationLevels, stack, side < 0 ? 1 : -1);
    // At their own places the labels hold where the whole stack does; a column is judged by its own.
    LabelsDrawn drawn{clear && stack.Holds() ? LabelsRead::Holds : LabelsRead::Neither, 0, onLines};
    // Beside the wall's outer face, or right of the plate chains' thickness texts.
    if (side != 0)
        drawn = DrawLevelColumn(sheet, stack, column, side < 0 ? -E / 2 - left.further : W2 + E / 2 + 60 + 0.9 * s4,
                                side, left.belowBottom, left.whole);
    const QString title = sheet.PartVisible(4) ? QStringLiteral("Ｂ－Ｂ断面図") : QStringLiteral("Ａ－Ａ断面図");
    sheet.ViewTitle(R, 65, 30, title, 2.7, true);
    return {drawn.read, stack.Faults(), drawn.onLines};
}

}  // namespace

void DrawSectionB(const Sheet& sheet)
{
    DrawSectionFanned(sheet, DrawSectionBWith, {-1, 1});
}

}  // namespace halvren
