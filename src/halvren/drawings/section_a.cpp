#include "halvren/drawings/lining_helpers.h"
#include "drawing/core/label_stack.h"
#include "drawing/core/text_placement.h"
#include "halvren/drawings/section_components.h"
#include "halvren/drawings/section_common.h"

#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace halvren {

namespace {

// A level's members as drawn and named, with the heights their leaders start from: the wale's above a pair of
// wales, the strut's below a pair of struts.
struct LevelSizes {
    double yl, WD, KD, KW, xs1, xs2;
    QString wn, sn;
    double yw, ys;
};

LabelsDrawn DrawSectionAWith(const Sheet& sheet, int side, bool clearOfLines, const LeftColumn& left,
                             SectionBodies& bodies)
{
    const ShaftInputData& d = sheet.d;
    drawing::PlotSub& plot = sheet.plot;
    const bool oval = sheet.IsOval();
    const double s = sheet.v.PlotScale;
    const double Ls = sheet.v.StraightLength * s;
    const double R = d.Tnki * s / 2;
    const double xE = 2 * R + Ls;
    const double xL = R;
    const double xR = R + Ls;
    const double xC = (xL + xR) / 2;
    const SectionGeometry g = SectionBasics(sheet, 1, xE, std::fabs(d.KsIsT));
    const double E = g.E;
    const double m = g.m;
    const double s3 = sheet.v.TextSize3;
    const double s4 = sheet.v.TextSize4;
    const bool wales = sheet.HasWales();
    const double HL = d.HariL > 0 ? d.HariL * s : 0;
    const double TBw = MemberWidth(d.TB, m);
    std::vector<double> p;
    if (oval && d.NTBr > 0)
        p = GetVerticalBeamPositions(sheet.v.StraightLength, d.TB.B, d.NTBr, d.TBIch);
    const int levels = oval ? std::clamp<int>(d.LevelCount, 0, kMaxLevels) : 0;
    std::vector<LevelSizes> lv;
    for (int i = 1; i <= levels; ++i) {
        LevelSizes l{};
        l.yl = g.yT - d.Depth[i].Value() * s;
        l.WD = MemberDepth(d.HR[i], m);
        l.KD = MemberDepth(d.KR[i], m);
        l.KW = MemberWidth(d.KR[i], m);
        if (d.HariL > 0) {
            l.xs1 = xL - HL;
            l.xs2 = xR + HL;
        } else if (d.NTBr == 2 || p.size() < 2) {
            l.xs1 = xL + (p.empty() ? 0 : p.front() * s);
            l.xs2 = xL + (p.empty() ? 0 : p.back() * s);
        } else {
            l.xs1 = xL + p.front() * s - TBw / 2 + l.KW / 2;
            l.xs2 = xL + p.back() * s + TBw / 2 - l.KW / 2;
        }
        drawing::SectionSizes ws;
        l.wn = drawing::FormatSectionName(d.HR[i], &ws);
        drawing::SectionSizes ks;
        l.sn = drawing::FormatSectionName(d.KR[i], &ks);
        l.yw = l.yl + (ws.count >= 2 ? l.WD / 2 : 0);
        l.ys = l.yl - (ks.count > 1 ? l.KD / 2 : 0);
        lv.push_back(l);
    }

    // The levels' labels in a column beside the section: the wale's leads from its own tip (from the mirror of it
    // in a column right of the section, from beside the strut where the leaders start by the wall), above the
    // strut's, which leads from the strut on the column's side.
    std::vector<drawing::LevelLabel> column;
    const double waleX = std::clamp(xL + 0.2 * R, xL, xC);
    for (std::size_t i = 0; side != 0 && i < lv.size(); ++i) {
        const LevelSizes& l = lv[i];
        const double reach = std::max(l.WD, l.KD) / 2;
        const double wx = left.endsByWall ? l.xs1 + l.KW / 2 + kMemberEndInset : waleX;
        if (wales && !l.wn.isEmpty())
            column.push_back({QStringLiteral("腹起し"), l.wn, QPointF(side < 0 ? wx : 2 * xC - wx, l.yw), l.yl, reach,
                              l.yw + l.WD / 2 + 2});
        if (!l.sn.isEmpty())
            column.push_back({QStringLiteral("切梁"), l.sn, QPointF(side < 0 ? l.xs1 : l.xs2, l.ys), l.yl, reach,
                              l.ys - l.KD / 2 - 5});
    }
    // A column left of the section stands between the wall and the depth chains, which step out past it; the
    // section moves right by as much, so that the chains keep their places on the sheet.
    const double columnWidth = LevelColumnWidth(sheet, column);
    const double stepOut = side < 0 ? SideChainsStepOut(sheet, columnWidth + left.further, g.F > 0.0001 || g.D > 0) : 0;

    // The labels of the deck and of the levels, read top to bottom in the order of their members, clear of
    // the foundation's levels drawn after them.
    drawing::LabelStack stack;
    const std::vector<FoundationLevel> foundationLevels = FoundationLevels(sheet, 0, E / 2, g.frame, g.F, g.D, g.yc);
    // The section up to its levels' labels.
    const double foundationLabelsEnd =
        DeckFoundationLabelsEnd(sheet, bodies.Start(), g, side, columnWidth, left.further,
                                lv.empty() ? -std::numeric_limits<double>::infinity() : lv.front().yl);
    // What the step-out moves besides the ground line left of the wall, drawn last; then the deck's labels, which keep
    // clear of their values.
    std::function<void()> deckLabels = [] {};
    const auto chains = [&] {
        DrawSideChains(sheet, g, stepOut);
        deckLabels();
    };
    bodies.Draw(sheet, {stepOut, foundationLabelsEnd}, stack, chains, [&] {
        sheet.AddPartSegment(4, R + stepOut, 0);
        sheet.ResetAttributes();
        DrawLiningWalls(sheet, g);
        plot.SetPenNmb(1);
        plot.SetPenStyle(drawing::kStyleCentre);
        sheet.Line(xC, d.TpSpc < 0 ? std::fabs(d.TpSpc) * s + 5 : 10, xC, -g.u * s - 10);
        plot.SetPenStyle(drawing::kStyleSolid);

        const double g1 = GroundRight(sheet, g);
        plot.SetPenNmb(2);
        sheet.Line(xE + g1, 0, xE, 0);
        sheet.Line(0, 0, GroundLeftEnd(sheet, stepOut), 0);
        plot.SetPenNmb(1);
        drawing::DrawGroundSymbol(plot, g.deck ? g.xd1 - 18 : -30, 0);
        const bool rightBeyond = (g.deck && g.xd2 > xE + g1 + 15) || (d.TpSpc < 0 && !g.deck);
        drawing::DrawGroundSymbol(plot, rightBeyond ? g.xd2 + 5 : xE + g1 / 2, 0);
        DrawLevelMark(sheet, g);

        plot.SetPenNmb(2);
        sheet.Line(E / 2, g.yB, xE - E / 2, g.yB);
        plot.SetPenNmb(1);
        drawing::DrawGroundSymbol(plot, 0.1 * xE, g.yB);
        if (oval)
            drawing::DrawGroundSymbol(plot, 0.85 * xE, g.yB);
        if (d.KsIsT != 0) {
            const int k = std::clamp(static_cast<int>(std::floor(xE / g.D / 2)), 1, 4);
            DrawFoundation(sheet, g, g.D * (d.KsIsT < 0 ? -1 : 1), k, oval, xC);
        } else {
            DrawFoundation(sheet, g, 0, 0, false, xC);
        }

        SetSectionBaseWindows(sheet, g);
        if (oval) {
            if (wales) {
                for (const LevelSizes& l : lv) {
                    const double x1 = d.HariL > 0 ? xL - HL - l.KW / 2 : xL - TBw / 2;
                    const double x2 = d.HariL > 0 ? xR + HL + l.KW / 2 : xR + TBw / 2;
                    plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, x1, l.yl - l.WD / 2, x2,
                                 l.yl + l.WD / 2);
                }
            }
            plot.ClipSet(drawing::kClipSave, 2);
            for (double v : p)
                plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, xL + v * s - TBw / 2, g.yP,
                             xL + v * s + TBw / 2, g.yT);
        }

        // Plate rings on the right half.
        plot.SetLayer(4);
        plot.ClipStat(1);
        {
            const SectionRings rings = SectionRingRows(sheet);
            const std::vector<double> ringA = GetOvalJointPositions(d.Tnki, sheet.v.StraightLength, rings.a, 0);
            const std::vector<double> ringB =
                GetOvalJointPositions(d.Tnki, sheet.v.StraightLength, rings.b, rings.startB);
            const int k = static_cast<int>(platform::Round(g.u / 0.5)) + 1;
            const bool doubleLine = sheet.o.PlateDrawType == 1;
            for (int i = 1; i <= k; ++i) {
                const double y = g.yT - (i - 1) * 0.5 * s;
                if (doubleLine)
                    sheet.Line(-E / 2, y, E / 2, y);
                if (i > 1)
                    sheet.Line(xC, y, doubleLine ? xE - E / 2 : xE + E / 2, y);
                if (i < k)
                    DrawRowJoints(sheet, i % 2 == 1 ? ringA : ringB, y, xE - E / 2, false);
            }
        }
        plot.SetLayer(1);

        plot.ClipSet(drawing::kClipRestore, 1);
        if (oval) {
            plot.ClipStat(1);
            for (int i = 1; i <= levels; ++i) {
                const LevelSizes& l = lv[static_cast<std::size_t>(i - 1)];
                plot.SetPenNmb(2);
                drawing::DrawSteelSection(plot, l.xs1, l.yl, 0, 1, 10, d.KR[i], 90, m);
                if (wales) {
                    const double Z = d.HariL > 0 ? xR - xL + l.KW : (p.back() - p.front()) * s + TBw;
                    drawing::DrawSteelSection(plot, l.xs1 - l.KW / 2, l.yl, Z + 2 * HL, 3, 0, d.HR[i], 0, m);
                }
                drawing::DrawSteelSection(plot, l.xs2, l.yl, 0, 1, 10, d.KR[i], 90, m);
                plot.SetPenNmb(1);
            }
            plot.ClipSet(drawing::kClipRestore, 2);
            plot.SetPenNmb(2);
            for (double v : p)
                drawing::DrawSteelSection(plot, xL + v * s, g.yT, g.u * s, 3, 0, d.TB, 270, m);
            plot.SetPenNmb(1);
            for (double v : p)
                plot.ClipSet(drawing::kClipDefine, drawing::kClipNextFree, xL + v * s - TBw / 2, g.yP,
                             xL + v * s + TBw / 2, g.yT);
        }
        plot.ClipStat(0);
        DrawReinforcement(sheet, g, 0, 0, xE, 0, 10);

        plot.SetLayer(1);
        for (const QRectF& place : FoundationLevelPlaces(sheet, foundationLevels))
            stack.Keep(place);
        if (g.deck)
            deckLabels =
                DrawDeckSection(sheet, 1, 0, xE, g.xd1, g.xd2, g.tD, E / 2, g.frame, stack, foundationLabelsEnd);
        plot.SetLayer(2);
        DrawTopWidthDimension(sheet, 0, xE, g.frame, sheet.ShaftWidth() * 1000);
    });

    // Level labels. Each stands, where asked, where no line of the section lies along it.
    const auto offLines = [&](const drawing::LabelStack::Label& label) {
        return !clearOfLines || !drawing::LabelOnLine(plot, label);
    };
    bool clear = true;
    int onLines = 0;
    bool strutBelow = false;
    const double UBd = HasMember(d.FkUG) ? MemberWidth(d.FkUG, m) : 0;
    const double UHd = HasMember(d.FkUG) ? MemberDepth(d.FkUG, m) : 0;
    const double xs0 = !g.deck ? 0 : d.FkSG_Hoko == 1 ? 0 : g.xd1 + std::max(d.FkKsW * s, UBd);
    for (int i = 1; i <= levels; ++i) {
        const LevelSizes& l = lv[static_cast<std::size_t>(i - 1)];
        const QString& wn = l.wn;
        const QString& sn = l.sn;
        const double yw = l.yw;
        const double ys = l.ys;
        const double reach = std::max(l.WD, l.KD) / 2;
        if (side != 0)
            continue;
        // Asked clear of lines, a label that found no such place decides: the labels go to a column instead.
        if (clearOfLines && !clear)
            return {LabelsRead::Neither};
        if (wales && !wn.isEmpty()) {
            double xw = xL + 0.2 * R;
            double O = TBw + 2 + wn.size() * s4 * 0.8 + 3 * s3;
            double P = l.WD / 2 + 2;
            double slope = 60;
            if (g.deck) {
                if (-g.tD - g.SGd - 8 <= yw + P && yw + P <= 0) {
                    P = -yw;
                    slope = 75;
                    xw = d.NTBr % 2 == 1 ? xC - TBw - 2 : xC - 2;
                }
                if (O > xL - TBw / 2 + 1 - xs0 && -g.tD - g.SGd - UBd - g.F + g.D - 8 <= yw + P && yw + P <= 0) {
                    O = wn.size() * s4 * 0.82 + 1 + 3 * s3;
                    xw = std::max(xs0 + O + P / std::tan(qDegreesToRadians(slope)) + 1, xw);
                }
                if (yw + P <= g.yB + g.F + g.D + 3)
                    P = g.yB + g.F + g.D + 3 - yw;
            }
            // The leader ends on the wale: a start that the texts' length pushes beyond it stays at its end.
            xw = std::min(xw, xR);
            // Over a text already written (a label of a level close by, a value), or out of its level's
            // order, the label moves along its leader; where it finds no place, it turns to the right from
            // the mirrored point, else it hangs below the wale.
            const double tan = std::tan(qDegreesToRadians(slope));
            const LevelLabelTexts texts(sheet, QStringLiteral("腹起し"), wn);
            const auto waleLabel = [&](int side, double rise) {
                const QPointF tip(side < 0 ? xw : 2 * xC - xw, yw);
                const QPointF foot(tip.x() + side * std::fabs(rise) / tan, yw + rise);
                const double x = side < 0 ? foot.x() - 1 - O : foot.x() + 1;
                return drawing::LabelStack::Label{l.yl, drawing::LeaderPath(tip, foot, foot.x() + side * (O + 2)),
                                                  texts.Boxes(x, x + 3 * s3 + 1, foot.y() + 0.5), reach};
            };
            const double below = l.yl - l.WD / 2 - 1.5 - std::max(s3, s4) - yw;
            const drawing::LabelStack::Place at =
                stack.PlaceOf(plot, waleLabel, -1, std::fabs(P) + 2, 2.0, std::fabs(P) + 2 + kLabelReach, below,
                              kStackReach, offLines);
            clear = clear && at.found;
            const drawing::LabelStack::Label placed = waleLabel(at.side, at.rise);
            onLines += OwnPlaceOnLine(plot, at, clearOfLines, placed);
            stack.Add(placed);
            drawing::DrawLeaderLine(plot, placed.leader.front().x1(), yw, std::fabs(at.rise), O + 2,
                                    drawing::LeaderTurn(at.side, at.rise), slope);
            const QPointF foot = placed.leader.front().p2();
            const double x = at.side < 0 ? foot.x() - 1 - O : foot.x() + 1;
            drawing::DrawLabelText(plot, x + 3 * s3 + 1, foot.y() + 0.5, wn, 0, s4, 0);
            sheet.Text(x, foot.y() + 0.5, QStringLiteral("腹起し"), s3, 0, 0.2, 0);
        }
        if (!sn.isEmpty()) {
            const double O = sn.size() * s4 * 0.8 + 1 + 2 * s3 + l.KW / 2;
            double P = l.KD / 2 + 5;
            if (g.yB - 22 <= ys - P && ys - P <= g.yB + g.F + g.D) {
                P = ys - g.yB + 12;
                strutBelow = true;
            } else if (g.deck && O > xs0 - xL) {
                const double q = -g.tD - g.SGd - UHd - (d.FkKsCnT + d.FkKsIsT) * s - s3 - s4 - 3;
                if (ys - P >= q)
                    P = ys - q;
            }
            // Where it finds no place on the left, the label goes down to the right from the other strut, else
            // it stands above the struts.
            const double tan = std::tan(qDegreesToRadians(60.0));
            const LevelLabelTexts texts(sheet, QStringLiteral("切梁"), sn);
            const auto strutLabel = [&](int side, double rise) {
                const QPointF tip(side < 0 ? l.xs1 : l.xs2, ys);
                const QPointF foot(tip.x() + side * std::fabs(rise) / tan, ys + rise);
                const double xq = side < 0 ? foot.x() - 1 - O - E : foot.x() + 1;
                return drawing::LabelStack::Label{l.yl, drawing::LeaderPath(tip, foot, foot.x() + side * (O + E)),
                                                  texts.Boxes(xq + 1, xq + 2 * s3 + 2, foot.y() + 0.5), reach};
            };
            const double above = l.yl + l.KD / 2 + 1 - ys;
            const drawing::LabelStack::Place at = stack.PlaceOf(plot, strutLabel, -1, -P, -P - kStackReach,
                                                                std::max(-P, -1.0), above, kLabelReach, offLines);
            clear = clear && at.found;
            const drawing::LabelStack::Label placed = strutLabel(at.side, at.rise);
            onLines += OwnPlaceOnLine(plot, at, clearOfLines, placed);
            stack.Add(placed);
            drawing::DrawLeaderLine(plot, placed.leader.front().x1(), ys, std::fabs(at.rise), O + E,
                                    drawing::LeaderTurn(at.side, at.rise), 60);
            const QPointF foot = placed.leader.front().p2();
            const double xq = at.side < 0 ? foot.x() - 1 - O - E : foot.x() + 1;
            drawing::DrawLabelText(plot, xq + 2 * s3 + 2, foot.y() + 0.5, sn, 0, s4, 0);
            sheet.Text(xq + 1, foot.y() + 0.5, QStringLiteral("切梁"), s3, 0, 0.2, 0);
        }
    }
    // A column continuing below the bottom left of the wall leaves the foundation's labels its right, as a strut's
    // label below the bottom moves their leaders there.
    const bool columnBelow = side < 0 && left.belowBottom;
    const double leaderX = strutBelow || columnBelow ? xE - 0.3 * R : 0.3 * R;
    DrawFoundationDimensions(sheet, g.frame, g.F, g.D, g.F > 0.0001 ? leaderX : 0, g.D > 0 ? leaderX : 0,
                             foundationLevels, stack, columnBelow ? 1 : -1);
    // At their own places the labels hold where the whole stack does; a column is judged by its own.
    LabelsDrawn drawn{clear && stack.Holds() ? LabelsRead::Holds : LabelsRead::Neither, 0, onLines};
    // Beside the wall's outer face, or right of the plate chains' thickness texts, clear of the foundation's labels.
    if (side != 0)
        drawn = DrawLevelColumn(sheet, stack, column, side < 0 ? -E / 2 - left.further : xE + E / 2 + 60 + 0.9 * s4,
                                side, left.belowBottom, left.whole);
    sheet.ViewTitle(xC, 65, 30, QStringLiteral("Ａ－Ａ断面図"), 2.5, true);
    return {drawn.read, stack.Faults(), drawn.onLines};
}

}  // namespace

void DrawSectionA(const Sheet& sheet)
{
    // Left of the wall first: a column right of the plate chains holds only where its leaders pass all their values.
    DrawSectionFanned(sheet, DrawSectionAWith, {-1, 1});
}

}  // namespace halvren
