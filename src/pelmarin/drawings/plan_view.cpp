/*
 * Draws the plan of the excavation on the sheet's plot: outlines, wales, struts, corner struts,
 * wall piles, dimensions and title. DrawPlan sets the order, and the members are those of stage 1.
 * FrameOf gathers the paper sizes that the wale and strut functions share, while strut and pile
 * places come from the sheet's plan layout, which has to be computed beforehand. DrawPlanWall
 * branches to sheet piles or soldier piles. Pen, layer and clipping are state of the shared plot,
 * so a step can be affected by what an earlier one left set.
 */
#include "pelmarin/drawings/plan_view.h"

#include "pelmarin/drawings/symbols.h"
#include "platform/vb/numbers.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace pelmarin {

namespace {

constexpr int kNextWindow = -999;

// The frame of the plan on paper, with the wale depth and the strut width of stage 1.
struct PlanFrame {
    double L = 0;
    double W = 0;
    double WH = 0;  // wale depth
    double VH = 0;  // vertical strut width
};

PlanFrame FrameOf(const Sheet& sheet)
{
    const double f = sheet.p.ScaleFactor;
    PlanFrame fr{sheet.plan.L, sheet.plan.W, 0, 0};
    if (sheet.p.StageCount > 0) {
        fr.WH = MemberDepth(sheet.Wale(1), f);
        fr.VH = MemberWidth(sheet.VStrut(1), f);
    }
    return fr;
}

void DrawWales(const Sheet& sheet, const PlanFrame& fr)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const MemberSpec& wale = sheet.Wale(1);
    plot.SetPenNmb(2);
    if (p.IsShaft()) {
        // The end wales fit between the long ones, which run the full length: for W = 40 and WH =
        // 3 they start at -37 and are 34 long.
        DrawMemberOutline(plot, fr.WH / 2, -fr.W + fr.WH, fr.W - 2 * fr.WH, 2, 300, wale, 90, p.ScaleFactor, true);
        DrawMemberOutline(plot, fr.L - fr.WH / 2, -fr.W + fr.WH, fr.W - 2 * fr.WH, 2, 300, wale, 90, p.ScaleFactor,
                          true);
    }
    const int code = p.IsShaft() ? 0 : 300;
    DrawMemberOutline(plot, 0, -fr.WH / 2, fr.L, 2, code, wale, 0, p.ScaleFactor, true);
    DrawMemberOutline(plot, 0, -fr.W + fr.WH / 2, fr.L, 2, code, wale, 0, p.ScaleFactor, true);
    plot.SetPenNmb(1);
}

// The struts of stage 1 between the inner wale faces; a horizontal strut passing under a vertical one is
// drawn hidden there.
void DrawPlanStruts(const Sheet& sheet, const PlanFrame& fr, double yTop, double yBottom)
{
    const ShaftPlotParams& p = sheet.p;
    const PlanLayout& plan = sheet.plan;
    drawing::PlotSub& plot = sheet.plot;
    if (!p.IsShaft()) {
        if (p.StrutSpacing <= 0)
            return;
        plot.SetPenNmb(2);
        for (int k = 0; k <= p.VStrutCount; ++k) {
            // X[0] is the end bay here, so the struts begin at index 1. In a closed shaft X[0] is
            // the left wall and strut k, counted from 1, is at index k.
            const double x = plan.X[std::size_t(k) + 1];
            DrawMemberOutline(plot, x, yBottom, yTop - yBottom, 3, 300, sheet.VStrut(1), 90, p.ScaleFactor, true);
        }
        return;
    }
    if (p.VStrutCount > 0) {
        plot.SetPenNmb(2);
        plot.ClipSet(13, 0);
        for (int k = 1; k <= p.VStrutCount; ++k) {
            const double x = plan.X[std::size_t(k)];
            DrawMemberOutline(plot, x, yBottom, yTop - yBottom, 3, 300, sheet.VStrut(1), 90, p.ScaleFactor, true);
            // Each vertical strut's rectangle goes to the clipping before a horizontal strut is
            // drawn. With the two loops swapped, the horizontal struts would have nothing to be
            // hidden under.
            plot.ClipSet(11, kNextWindow, x - fr.VH / 2, yBottom, x + fr.VH / 2, yTop);
        }
        plot.SetPenNmb(1);
    }
    if (p.HStrutCount > 0) {
        plot.ClipStat(1);
        plot.SetPenNmb(2);
        for (int k = 1; k <= p.HStrutCount; ++k) {
            DrawMemberOutline(plot, fr.WH, plan.Y[std::size_t(k)], fr.L - 2 * fr.WH, 3, 300, sheet.HStrut(1), 0,
                              p.ScaleFactor, true);
        }
        plot.SetPenNmb(1);
        plot.ClipStat(0);
    }
}

// The four placements of corner struts on the two long wales at x; `which` lists the ones drawn.
void CornerStrutsAt(const Sheet& sheet, const PlanFrame& fr, double x, std::initializer_list<int> which, bool endWall,
                    const MemberSpec& second, const MemberSpec& strut, const CornerStrutKind& size)
{
    const double a = fr.WH / 2;
    const double k = sheet.p.MmPerMetre;
    const int mode = platform::CInt(sheet.p.CornerRefPoint);
    // Placements 1 and 2 stand on the top wale's axis, 3 and 4 on the bottom one's. The left end
    // wall uses 1 and 4, the right one 2 and 3. The values index the angles, so they must lie in 1
    // to 4. On either wale the two angles are the same direction and differ by sign.
    for (int j : which) {
        const double y = j <= 2 ? -a : -fr.W + a;
        static const double kAngles[4] = {0, -360, 180, -180};
        DrawCornerStrut(sheet.plot, x, y, kAngles[j - 1], endWall, mode, sheet.Wale(1), second, strut, size.Szh * k,
                        size.SzV * k, sheet.p.ScaleFactor);
    }
}

void DrawPlanCornerStruts(const Sheet& sheet, const PlanFrame& fr)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    const PlanLayout& plan = sheet.plan;
    const double a = fr.WH / 2;
    // These conditions and those in DrawnCornerStruts have to change together, or the member table
    // stops matching the plan. For the continuous type both ignore the per-strut flags and take
    // four corner struts at each strut.
    if (!p.IsShaft()) {
        if (!p.CornerKinds[2] || p.StrutSpacing <= 0)
            return;
        for (int k = 0; k <= p.VStrutCount; ++k)
            CornerStrutsAt(sheet, fr, plan.X[std::size_t(k) + 1], {1, 2, 3, 4}, false, sheet.VStrut(1),
                           sheet.VCornerStrut(1), d.Hiuchi[2]);
        return;
    }
    // End-wall corner struts only with kind 1: the end walls' flags would otherwise draw struts with
    // the sizes and member of a kind the input does not use.
    if (p.CornerKinds[1] && d.TateUmu[0])
        CornerStrutsAt(sheet, fr, a, {1, 4}, true, sheet.Wale(1), sheet.EndCornerStrut(1), d.Hiuchi[1]);
    // Flag i belongs to the strut at X[i]; indices 0 and 9 are the left and right end walls.
    if (p.CornerKinds[2]) {
        for (int i = 1; i <= p.VStrutCount; ++i)
            if (d.TateUmu[i])
                CornerStrutsAt(sheet, fr, plan.X[std::size_t(i)], {1, 2, 3, 4}, false, sheet.VStrut(1),
                               sheet.VCornerStrut(1), d.Hiuchi[2]);
    }
    if (p.CornerKinds[1] && d.TateUmu[9])
        CornerStrutsAt(sheet, fr, fr.L - a, {2, 3}, true, sheet.Wale(1), sheet.EndCornerStrut(1), d.Hiuchi[1]);
    if (p.CornerKinds[3]) {
        const double k = p.MmPerMetre;
        const int mode = platform::CInt(p.CornerRefPoint);
        const CornerStrutKind& size = d.Hiuchi[3];
        for (int i = 1; i <= p.HStrutCount; ++i) {
            if (!d.YokoUmu[i - 1])
                continue;
            const double y = plan.Y[std::size_t(i)];
            // These struts meet the end wales, so the places lie on the left and right wale axes
            // at quarter turns. The two sizes are passed in the opposite order to CornerStrutsAt,
            // SzV before Szh.
            const struct {
                double x;
                double angle;
            } places[4] = {{a, 90}, {a, -90}, {fr.L - a, 270}, {fr.L - a, -270}};
            for (const auto& place : places)
                DrawCornerStrut(sheet.plot, place.x, y, place.angle, false, mode, sheet.Wale(1), sheet.HStrut(1),
                                sheet.HCornerStrut(1), size.SzV * k, size.Szh * k, p.ScaleFactor);
        }
    }
}

void DrawPlanSheetPiles(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    const PlanLayout& plan = sheet.plan;
    drawing::PlotSub& plot = sheet.plot;
    const double pw = p.PileWidthPaper;
    const double ph = p.PileHeightPaper;
    const int kind = sheet.d.CnrTp;
    plot.SetLayer(4);
    plot.SetPenNmb(2);
    if (p.IsShaft()) {
        const PileCorners& c = plan.corners;
        const double half = pw / 2;
        // The symbol sits half a pile width back from where the row starts, so a start offset of 6
        // and a width of 4 put it at 4. Corner 2 is placed by the side arriving there instead.
        // Across offsets count outward from the excavation.
        const struct {
            double x;
            double y;
        } symbols[4] = {{c[0].startOffset - half, c[0].startAcross},
                        {plan.L - c[1].endOffset + half, c[1].endAcross},
                        {plan.L - c[2].startOffset + half, -plan.W - c[2].startAcross},
                        {-c[3].startAcross, -plan.W + c[3].startOffset - half}};
        for (int s = 1; s <= 4; ++s) {
            if (kind == kCornerT) {
                DrawSheetPileCornerSymbol(plot, symbols[s - 1].x, symbols[s - 1].y, pw, ph,
                                          c[std::size_t(s - 1)].rotation);
            }
            const PileSide side = ClosedShaftSide(s, c, plan.L, plan.W, ph);
            DrawSheetPileRow(plot, side.x1, side.y1, side.x2, side.y2, pw, ph, c, s, kind);
        }
    } else {
        // Both rows run left to right, whereas sides 1 and 3 of a closed shaft run in opposite
        // directions. Codes 11 and 13 pick the start orientations +1 and -1, which turn the rows
        // against each other.
        DrawSheetPileRow(plot, 0, ph, plan.L, ph, pw, ph, plan.corners, 11, kind);
        DrawSheetPileRow(plot, 0, -plan.W - ph, plan.L, -plan.W - ph, pw, ph, plan.corners, 13, kind);
    }
    plot.SetPenNmb(1);
    plot.SetLayer(1);
}

// Soldier piles with the lagging boards between them.
class SoldierPilePlan {
public:
    explicit SoldierPilePlan(const Sheet& sheet) : sheet_(sheet), plot_(sheet.plot)
    {
        const ShaftPlotParams& p = sheet.p;
        const ShaftDrawingData& d = sheet.d;
        b_ = d.OY.B * p.ScaleFactor;
        const LaggingBoards boards = LaggingBoardsOf(d, p.ScaleFactor);
        t_ = boards.flange;
        boardLength_ = d.YkYtL * p.ScaleFactor;
        boardThickness_ = boards.thickness;
        e_ = d.OySpn * p.MmPerMetre;
        // Gap from a pile's centre line to the nearer end of a board: a spacing of 1,500 mm and
        // boards of 1,460 leave 20 mm, or 0.2 at a scale factor of 0.01.
        g_ = (d.OySpn * 1000 - d.YkYtL) * 0.5 * p.ScaleFactor;
    }

    void Draw()
    {
        plot_.SetLayer(4);
        if (sheet_.p.IsShaft())
            DrawClosed();
        else
            DrawContinuous();
        plot_.SetPenNmb(1);
        plot_.SetLayer(1);
    }

private:
    void Pile(double x, double y, double angle)
    {
        plot_.SetPenNmb(2);
        DrawMemberOutline(plot_, x, y, 0, 1, 0, sheet_.d.OY, angle, sheet_.p.ScaleFactor);
    }
    void Board(double x, double y, double length, int code, double angle)
    {
        plot_.SetPenNmb(1);
        drawing::DrawRectSymbol(plot_, x, y, length, boardThickness_, code, angle);
    }

    // A side along the length at y: piles turned by pileAngle, boards at boardY with boardCode.
    void LengthSide(double y, double pileAngle, double boardY, int boardCode)
    {
        const SoldierPileBays& bays = sheet_.plan.soldier;
        double x = b_ / 2;
        // nL regular bays and two end bays need nL + 3 piles, with a board after each but the
        // last. For nL = 3, qL = 9, e_ = 15 and b_ = 3 the piles stand at 1.5, 10.5, 25.5, 40.5,
        // 55.5 and 64.5 on a length of 66.
        for (int i = 0; i <= bays.nL + 2; ++i) {
            Pile(x, y, pileAngle);
            const bool endBay = i == 0 || i == bays.nL + 1;
            if (i <= bays.nL + 1)
                Board(x + g_, boardY, endBay ? bays.qL - 2 * g_ : boardLength_, boardCode, 0);
            x += endBay ? bays.qL : e_;
        }
    }

    // A side along the width at x: piles turned by pileAngle, boards at boardX; the corner boards tilt
    // from the corner to the first and from the last pile's flange.
    void WidthSide(double x, double cornerX, double pileAngle, double boardX, int boardCode, double sign)
    {
        const SoldierPileBays& bays = sheet_.plan.soldier;
        // The corner board starts 0.3 off the wall line and has to move out by the flange t_ over
        // the length qW. With t_ = 0.4 and qW = 12.5 the tilt is about 1.8 degrees; sign makes it
        // lean outward on either wall.
        const double tilt = qRadiansToDegrees(std::atan(t_ / bays.qW));
        Board(cornerX, g_, bays.qW, boardCode, 270 + sign * tilt);
        double y = 0;
        for (int i = 1; i <= bays.nW; ++i) {
            y = -bays.qW - (i - 1) * e_;
            Pile(x, y, pileAngle);
            if (i < bays.nW)
                Board(boardX, y - g_, boardLength_, boardCode, 270);
        }
        // y still holds the last pile's place here. With no piles there is nothing to start from,
        // so the board is left out.
        if (bays.nW >= 1)
            Board(boardX, y - g_, bays.qW, boardCode, 270 - sign * tilt);
    }

    void DrawClosed()
    {
        const double L = sheet_.plan.L;
        const double W = sheet_.plan.W;
        // Boards stand outside the piles, so the offset is added on the top and right sides and
        // subtracted on the other two. The 0.3 repeats the distance in LaggingBoards::Offset, and
        // the two have to change together.
        LengthSide(0, 90, t_ + 0.3, 2);
        WidthSide(L, L + 0.3, 0, L + t_ + 0.3, 2, 1);
        LengthSide(-W, 270, -W - t_ - 0.3, 0);
        WidthSide(0, -0.3, 180, -t_ - 0.3, 0, -1);
    }

    void ContinuousSide(double y, double pileAngle, double boardY, int codeBase)
    {
        const SoldierPileBays& bays = sheet_.plan.soldier;
        // The end boards run to the ends of the drawn length: the first stops g_ before pile 0 and
        // the last starts g_ after pile nL. Since 2 * qL + nL * e_ makes L, that one ends at L.
        Board(0, boardY, bays.qL - g_, 10 + codeBase, 0);
        for (int k = 0; k <= bays.nL; ++k) {
            const double x = bays.qL + k * e_;
            Pile(x, y, pileAngle);
            if (k < bays.nL)
                Board(x + g_, boardY, boardLength_, codeBase, 0);
            else
                Board(x + g_, boardY, bays.qL - g_, 20 + codeBase, 0);
        }
    }

    void DrawContinuous()
    {
        const double W = sheet_.plan.W;
        ContinuousSide(0, 90, t_ + 0.3, 2);
        ContinuousSide(-W, 270, -W - t_ - 0.3, 0);
    }

    const Sheet& sheet_;
    drawing::PlotSub& plot_;
    double b_ = 0;
    double t_ = 0;
    double boardLength_ = 0;
    double boardThickness_ = 0;
    double e_ = 0;
    double g_ = 0;
};

}  // namespace

void DrawPlanWall(const Sheet& sheet)
{
    if (sheet.p.IsSheetPile())
        DrawPlanSheetPiles(sheet);
    else
        SoldierPilePlan(sheet).Draw();
}

void DrawPlan(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    drawing::PlotSub& plot = sheet.plot;
    const PlanFrame fr = FrameOf(sheet);
    const bool stages = p.StageCount > 0;
    sheet.AddPartSegment(3, 0, 0);
    sheet.ResetAttributes();
    plot.SetPenStyle(3);
    const int outlineCode = p.IsShaft() ? 0 : 30;
    if (stages)
        drawing::DrawRectSymbol(plot, fr.WH / 2, -fr.WH / 2, fr.L - fr.WH, fr.W - fr.WH, outlineCode, 0);
    const double ph = p.PileHeightPaper;
    // Follows the line one pile height outside the excavation, where the pile rows stand. The
    // continuous type is not widened in x, because its rows end at the break lines.
    if (p.IsSheetPile()) {
        if (p.IsShaft())
            drawing::DrawRectSymbol(plot, -ph, ph, fr.L + 2 * ph, fr.W + 2 * ph, outlineCode, 0);
        else
            drawing::DrawRectSymbol(plot, 0, ph, fr.L, fr.W + 2 * ph, outlineCode, 0);
    }
    // The style has to go back before the members, which would otherwise take on the outline's.
    plot.SetPenStyle(0);
    if (!p.IsShaft()) {
        plot.SetPenNmb(1);
        for (double x : {0.0, fr.L})
            DrawBreakLine(plot, x, -fr.W / 2, fr.W + 2 * ph + 14, 10, 3, 90, 0);
    }
    if (stages) {
        DrawWales(sheet, fr);
        DrawPlanStruts(sheet, fr, -fr.WH, -fr.W + fr.WH);
        DrawPlanCornerStruts(sheet, fr);
    }
    DrawPlanWall(sheet);
    DrawPlanDimensions(sheet);
    sheet.ViewTitle(fr.L / 2, 65, 25, -16, QStringLiteral("平面図"), p.TextSize2, 6, false, false);
}

}  // namespace pelmarin
