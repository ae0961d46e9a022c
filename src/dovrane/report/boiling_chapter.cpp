/*
 * Prints the boiling check chapter from results that were calculated beforehand. The check method
 * and design standard select one of three layouts: a figure with the shape coefficients, a figure
 * with two soil layers, or a short formula without a figure. PrintBoilingCheck reserves the space,
 * prints the heading and then follows one layout to its end. The figures are schematic: they are
 * drawn at fixed positions, and no calculated value changes their shape. Only the water head
 * difference, the embedment and the ratio of permeabilities are worked out here.
 */
#include "dovrane/report/chapter_context.h"

#include "platform/vb/numbers.h"
#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <cmath>

namespace dovrane {
namespace {

// Keeps the column 13 and the unused texts in one place, so the safety factors of the different
// layouts are formatted alike. The format must be UTF-8.
QString Check13(const ChapterContext& c, double value, double limit, const char* format)
{
    return report::FormatCheckLine(c.w, 13, QString(), QString(), value, limit, QString::fromUtf8(format), QString(),
                                   false, -1);
}

// The wall-length word, the sheet pile's padded to the others' width where columns line up.
QString PaddedWallLengthWord(std::int16_t wallKind, bool padded)
{
    // Only the wall kinds other than soldier pile and SMW get the extra full-width space, and only
    // when the caller asks for it. The concluding sentences pass false because nothing has to line
    // up there.
    const bool pad = padded && wallKind != kWallSoldierPile && wallKind != kWallSmw;
    return WallLengthWord(wallKind) + (pad ? Utf("　") : QString());
}

// The label has its own position, apart from the arrow's ends; an empty label leaves just the
// arrow.
void Arrow(report::ReportWriter& w, double x1, double y1, double x2, double y2, const QString& label, double lx,
           double ly, int code)
{
    report::DrawArrow(w, x1, y1, x2, y2, 0, 0);
    if (!label.isEmpty())
        report::DrawTextAt(w, lx, ly, label, code, false, -1);
}

// Two calls make one line: the start point with code 1, then the end point with code 2.
void Line(report::ReportWriter& w, double x1, double y1, double x2, double y2)
{
    report::PenPlot(w, x1, y1, 1);
    report::PenPlot(w, x2, y2, 2);
}

// The wall stands at x = 0 and y grows with depth. The retained ground is at y = 0 on the right
// and the excavation on the left, with its bottom at y0, the wall tip at yT and the lower edge of
// the pressure figure at yU. yE is the height given to EndFigure.
void DrawLambdaFigure(ChapterContext& c, double y0, double hW, double yT, double yU, double yE)
{
    report::ReportWriter& w = c.w;
    const double xL = -27;
    const double xR = 15;
    // Subtracting xL puts the origin at the wall instead of the figure's left edge: with xL = -27
    // it moves 27 to the right.
    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, platform::Round(7 + kFigureOffset)) - xL, 1, 1);
    // With yT = 45 and yU = 52, h is 8. The curve is a parabola that is deepest at the wall, y =
    // 45 + 4 + 4 = 53 at x = 0, and flattens to about 49.05 at x = -24.
    const double h = yU - yT + 1;
    std::vector<double> xs{0};
    std::vector<double> ys{yT};
    for (int i = 1; i <= 9; ++i) {
        const double x = 3 - 3.0 * i;
        xs.push_back(x);
        ys.push_back(yT + h / 2 + h / 2 * std::pow((xL - x) / xL, 2));
    }
    report::SetPen(w, 1, 0, 8);
    // The count 10 must match the points: the start at the wall tip and nine from the loop.
    // Changing the loop means changing it too.
    report::DrawPolyline(w, xs, ys, 10, 11, 8);
    report::SetPen(w, 1, 0, 0);
    report::DrawTextAt(w, -6, y0 + hW / 2, Utf("Ｗ"), 30, false, -1);
    report::DrawArrow(w, -6, y0 + hW / 2, -6, y0 + hW / 2 + 6, 2, 30);
    report::SetPen(w, 5, 0, 12);
    Line(w, 0, 0, 0, yT);
    report::SetPen(w, 3, 0, 81);
    Line(w, 0, 0, 28, 0);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, 23, 0, 3, 0.6);
    Line(w, 0, y0, xL - 1, y0);
    report::DrawGroundHatch(w, xL + 1, y0, 2, 0.6);
    report::SetPen(w, 1, 0, 1);
    report::DrawWaterLevelMark(w, -18, y0, 1);
    Line(w, xR + 3, 6, 0, 6);
    report::DrawWaterLevelMark(w, xR / 2, 6, 1);
    report::SetPen(w, 1, 0, 0);
    Line(w, 1, 6, xR + 1, 6);
    Arrow(w, xR, 6, xR, y0, Utf("ｈw"), xR, (y0 + 6) / 2, 31);
    Line(w, 1, y0, xR + 1, y0);
    Arrow(w, xR, y0, xR, yT, Ell("ℓ\\Ld%L"), xR, (y0 + yT) / 2, 31);
    report::SetPen(w, 3, 1, 0);
    Line(w, xL + 3, yT, xR + 5, yT);
    Line(w, -12, y0, -12, yT);
    report::SetPen(w, 1, 0, 0);
    Line(w, 0, yU, 13, yU);
    Line(w, -12, y0 - 1, -12, y0 - 11);
    Arrow(w, -12, y0 - 10, 0, y0 - 10, Ell("ℓ\\Ld%L/2"), -6, y0 - 10, 30);
    // Six arrows stand 2.4 apart from x = -12 to the wall. The 12.0 matters, as integer division
    // would give steps of 2.
    for (int i = 0; i <= 5; ++i)
        report::DrawArrow(w, 12.0 / 5 * i - 12, yT, 12.0 / 5 * i - 12, yU, 1, 0);
    Line(w, 0, yU, -12, yU);
    Line(w, 0, yT, 0, yU);
    Line(w, 1, yU, xR / 2 + 1, yU);
    Arrow(w, xR / 2, yT, xR / 2, yU, Utf("ｕ"), xR / 2, (yT + yU) / 2, 31);
    report::DrawArrow(w, -11, yU, -7, yU + 6, 1, 0);
    Line(w, -7, yU + 6, 25, yU + 6);
    report::DrawTextAt(w, -6, yU + 6, Utf("平均過剰間隙水圧分布"), 100, false, -1);
    report::DrawArrow(w, 0, 3, -18, 3, 1, 0);
    report::DrawTextAt(w, -2, 3, Utf("Ｂ(掘削幅)"), 140, false, -1);
    report::EndFigure(w, 0, yE);
}

// Draws one filled block hanging from y, with depth h at the wall and h2 at x = 25. The lower edge
// is a parabola: for h = 8 and h2 = 4, k is 4 / 625 = 0.0064, so the depth is 8 at x = 0 and about
// 4.10 at x = 21.
void DrawPressureBlock(ChapterContext& c, double y, double h, double h2, const QString& point, const QString& weight,
                       const QString& pressure)
{
    report::ReportWriter& w = c.w;
    const double xP = 25;
    const double k = (h - h2) / (xP * xP);
    std::vector<double> xs{0};
    std::vector<double> ys{y};
    for (int j = 1; j <= 8; ++j) {
        const double x = 3.0 * j - 3;
        xs.push_back(x);
        ys.push_back(y + h2 + k * (xP - x) * (xP - x));
    }
    // The loop stops at x = 21, so the right edge is added here: first its lower corner, which
    // ends the curve at depth h2, then its top corner.
    xs.insert(xs.end(), {xP, xP});
    ys.insert(ys.end(), {y + h2, y});
    report::SetPen(w, 1, 0, 8);
    if (c.opt.page.NoHatch)
        report::SetBrush(w, 1, true, 8, 15);
    else
        report::SetBrush(w, -4, true, 8, -1);
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, 8);
    // Resets the brush so that the fill does not carry over into what is drawn next.
    report::SetBrush(w, 0, false, -1, -1);
    report::SetPen(w, 1, 0, 0);
    // Any point other than the full-width ｂ is labelled as ａ. The right-hand side uses the same
    // text with a prime.
    const QString head = Utf("ｈ") + (point == Utf("ｂ") ? QStringLiteral("b") : QStringLiteral("a"));
    Line(w, 0, y + h, -8, y + h);
    Arrow(w, -7, y, -7, y + h, head, -8, y + h / 2, 70);
    Line(w, xP + 1, y + h2, xP + 8, y + h2);
    Arrow(w, xP + 7, y, xP + 7, y + h2, head + u'\'', xP + 8, y + h2 / 2, 10);
    report::DrawTextAt(w, 1, y - 0.5, point, 0, false, -1);
    report::DrawTextAt(w, xP, y - 0.5, point + u'\'', 30, false, -1);
    report::DrawTextAt(w, xP / 2 + 0.5, y - 5, weight, 0, false, -1);
    report::DrawTextAt(w, xP / 2 + 0.5, y + h2 / 2 + 5, pressure, 0, true, -1);
    report::DrawArrow(w, xP / 2, y, xP / 2, y - 5, 1, 30);
    report::DrawArrow(w, xP / 2, y + h2 / 2, xP / 2, y + h2 / 2 + 5, 1, 30);
}

// The sides are the reverse of the other figure: the retained ground is on the left and the
// excavation on the right. yB is the boundary between the two layers, between the excavation
// bottom y0 and the wall tip yT.
void DrawTwoLayerFigure(ChapterContext& c, double y0, double yB, double yT, double yE)
{
    report::ReportWriter& w = c.w;
    const double xL = -52;
    const double x2 = -47;
    const double xP = 25;
    const double xH = 45;
    const double xR = 65;
    const double yW = 8;
    report::BeginFigure(w, report::FigureLeftOffset(w, xL, xR, platform::Round(7 + kFigureOffset)) - xL, 1, 1);
    // The filled blocks are drawn before the wall, ground and dimension lines, so those lines come
    // out on top. The deeper block reaches 65 + 11 = 76, which stays inside the figure height of
    // 80.
    DrawPressureBlock(c, yB, 8, 4, Utf("ｂ"), Utf("Ｗ\\L1%L"), Utf("Ｕb"));
    DrawPressureBlock(c, yT, 11, 6, Utf("ａ"), Utf("Ｗ\\L1%L＋Ｗ\\L2%L"), Utf("Ｕa"));
    report::SetBrush(w, 0, false, -1, -1);
    report::SetPen(w, 5, 0, 12);
    Line(w, 0, 0, 0, yT);
    report::SetPen(w, 3, 0, 81);
    Line(w, 0, 0, xL - 1, 0);
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, xL + 11, 0, 3, 0.6);
    Line(w, 0, y0, xR, y0);
    report::DrawGroundHatch(w, xP, y0, 4, 0.6);
    report::SetPen(w, 1, 0, 1);
    report::DrawWaterLevelMark(w, xP + 10, y0, 1);
    Line(w, x2 - 1, yW, 0, yW);
    report::DrawWaterLevelMark(w, -10, yW, 1);
    report::SetPen(w, 1, 0, 0);
    Line(w, -1, y0, xL - 1, y0);
    Arrow(w, xL, 0, xL, y0, Utf("α･Ｌd"), xL, y0 / 2, 31);
    Line(w, -1, yT, xL - 1, yT);
    Arrow(w, xL, y0, xL, yT, Utf("Ｌd"), xL, yB, 31);
    Arrow(w, x2, yW, x2, y0, Utf("ｈw"), x2, (yW + y0) / 2, 31);
    report::SetPen(w, 3, 1, 0);
    Line(w, x2 - 1, yB, xH + 13, yB);
    report::SetPen(w, 1, 1, 0);
    Line(w, 0, yT, xH + 13, yT);
    report::SetPen(w, 1, 0, 0);
    Arrow(w, x2, y0, x2, yB, Utf("β･Ｌd"), x2, (y0 + yB) / 2, 31);
    Arrow(w, x2, yB, x2, yT, Utf("(1-β)･Ｌd"), x2, (yB + yT) / 2, 31);
    Line(w, xP, y0 - 1, xP, y0 - 11);
    Arrow(w, 0, y0 - 10, xP, y0 - 10, Utf("Ｌd/2"), xP / 2, y0 - 10, 30);
    report::DrawTextAt(w, x2 / 2, (y0 + yB) / 2, Utf("γ\\L1%L,ｋ\\L1%L"), 50, false, -1);
    report::DrawTextAt(w, x2 / 2, (yB + yT) / 2, Utf("γ\\L2%L,ｋ\\L2%L"), 50, false, -1);
    report::SetPen(w, 3, 0, 9);
    Line(w, xH, y0, xH, yT);
    report::SetPen(w, 1, 0, 9);
    if (c.opt.page.NoHatch)
        report::SetBrush(w, 1, true, 9, 25);
    else
        report::SetBrush(w, -2, true, 9, -1);
    // The head diagram has no width at the excavation bottom, 8 at the layer boundary and 12 at
    // the wall tip. With xH = 45 its corners are (57, 65), (53, 45), (45, 25) and (45, 65).
    report::DrawPolyline(w, {xH + 12, xH + 8, xH, xH}, {yT, yB, y0, yT}, 4, 12, 9);
    report::SetPen(w, 1, 0, 0);
    report::SetBrush(w, 0, true, -1, -1);
    report::DrawTextAt(w, xH + 4, yB, Utf("ｈb"), 30, true, -1);
    report::DrawTextAt(w, xH + 6, yT, Utf("ｈa"), 30, true, -1);
    const QString caption = Utf("過剰間隙水頭の分布");
    // The caption runs downwards, one character at a time, so the step is the height of a
    // character converted from twips to millimetres. With a height of 3, the nine characters start
    // at y = 30, 33 and so on to 54. Taking one QChar each time works because none of these
    // characters is a surrogate pair.
    const double t = w.Printer().TextHeight(caption.left(1)) / platform::kTwipsPerMm;
    for (qsizetype j = 0; j < caption.size(); ++j) {
        report::DrawTextAt(w, xH + 15, y0 + 5 + static_cast<double>(j) * t, caption.mid(j, 1), 0, true, -1);
    }
    report::EndFigure(w, 0, yE);
}

}  // namespace

void PrintBoilingCheck(ChapterContext& c, int number)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const BoilingInput& bi = in.Boiling;
    const BoilingResult& b = c.r.Boiling;
    const std::int16_t method = bi.BoilMethod;
    // Method 1 has two layouts: the one with shape coefficients needs design standard 2 or KijoOn,
    // and otherwise the short formula at the end is printed.
    const bool lambda = method == 1 && (in.DesignStandard == 2 || bi.KijoOn);
    const double H = in.Structure.Depth;
    const double gw = in.Structure.WaterPressureGamma;
    // Both levels are depths from the ground surface. An excavation of 8 m with water at 2 m gives
    // hw = 6 m, and a required tip depth of 12 m gives Ld = 4 m.
    const double hw = H - in.Structure.SuiiH;
    const double Ld = b.RequiredTipDepth - H;
    const QString title = Utf("３-") + QString::number(number) + Utf(" ボイリングの検討") +
                          (method == 1   ? Utf("（テルツァーギの方法）")
                           : method == 2 ? Utf("（限界動水勾配の方法）")
                                         : Utf("（２層系・建設省土木研究所の方法）"));
    // A missing or negative line pitch falls back to 5, which also keeps the divisions below from
    // dividing by zero.
    const double pitch = w.LinePitchMm > 0 ? w.LinePitchMm : 5;
    // Reserves the figure height, converted to lines, plus the text lines. At a pitch of 5 the
    // first layout needs 12 + 29 = 41 lines and the two-layer one 16 + 35 = 51. The 60 and 80 are
    // the heights passed to the figures, and the conditional extras repeat the tests that print
    // optional lines further down, so these must change together.
    if (lambda)
        c.Reserve(std::ceil(60 / pitch) + 29 + (b.U > b.WaterHeadPressure ? 1 : 0));
    else if (method == 3)
        c.Reserve(platform::Round(80 / pitch) + 35 + (b.FsTip >= bi.BiFs && bi.BiFs <= b.FsBoundary ? 2 : 0));
    else
        c.Reserve(14);
    c.Blank();
    report::PrintHeading(w, title, 0, 3, 0);
    // Without a head difference there is nothing to check, so a message follows the heading and
    // the chapter ends. The small tolerance also catches a difference that is not exactly zero
    // through rounding.
    if (hw < 0.00001) {
        c.Line(Utf("\\C04計算できませんでした。!!") + title + Utf("%C\\n"), 8);
        return;
    }
    report::AdvanceLines(w, 0.5);
    if (lambda) {
        DrawLambdaFigure(c, 25, 20, 45, 52, 60);
        c.Blank();
        c.Line(Utf("ボイリングに対する安全率\\n"), 4);
        c.Line(Utf("Ｆs\\:＝ \\/Ｗ~ｕ%/ ＝ ") + Check13(c, b.FsTip, bi.BiFs, " 0.000;0.0"), 6);
        c.Blank();
        c.Line(Utf("ここに、　Ｗ  \\:：土の有効重量"), 4);
        c.Line(Ell("\\;　Ｗ ＝ γ'・ℓ\\Ld%L ＝ ") + Fmt(b.W, "0.00") + Utf(" kN/m\\U2%U") +
                   c.Old(b.W, "0.000", " tf/m\\U2%U", 1),
               14);
        report::AdvanceLines(w, 0.3);
        c.Line(Utf("ｕ  \\;：土留め壁先端位置に作用する平均過剰間隙水圧"), 14);
        report::AdvanceLines(w, 0.5);
        c.Line(Utf(" \\;　ｕ ＝ λ\\/1.57･γ\\Lw%l･ｈ\\Lw%L~4%/ ＝") + Fmt(b.U, "##0.00") + Utf(" kN/m\\U2%U") +
                   c.Old(b.U, "0.000", " tf/m\\U2%U", 1),
               14);
        report::AdvanceLines(w, 0.3);
        // The calculated pressure is printed first, and this extra line appears only when it
        // exceeds the full water head. With 55 against 50, the line states that 50 is used.
        // Nothing is recalculated here, since the safety factor comes ready from the results.
        if (b.U > b.WaterHeadPressure) {
            c.Line(Utf("\\;  ｕ ＞ γ\\Lw%l･ｈ\\Lw%L ＝ ") + Fmt(b.WaterHeadPressure, "0.00") + Utf(" kN/m\\U2%U") +
                       Utf("    ∴ ｕ＝") + Fmt(b.WaterHeadPressure, "0.00") + Utf(" kN/m\\U2%U") +
                       c.Old(b.WaterHeadPressure, "0.000", " tf/m\\U2%U", 1),
                   14);
            report::AdvanceLines(w, 0.3);
        }
        c.Line(Utf("λ  \\;：土留めの形状に関する補正係数"), 14);
        c.Line(Utf("\\;　λ ＝ λ\\L1%L･λ\\L2%L ＝ ") + Fmt(b.Lambda12, "0.000"), 14);
        report::AdvanceLines(w, 0.3);
        c.Line(Utf("λ\\L1%L \\;：掘削幅に関する補正係数"), 14);
        // The value before the lower limit is shown, and the limit is added only when it applies.
        // B = 10 and ℓd = 4 give about 1.764 and no addition, while B = 50 and ℓd = 2 give about
        // 1.464 and the note that 1.5 is used.
        c.Line(Ell("\\;　λ\\L1%L ＝ 1.30 ＋ 0.7(Ｂ/ℓ\\Ld%l)\\U-0.45%U ＝ ") + Fmt(b.Lambda1Unlimited, "0.000") +
                   (b.Lambda1Unlimited < 1.5 ? Utf(" < 1.5  ∴ λ\\L1%L ＝ 1.5") : QString()),
               14);
        report::AdvanceLines(w, 0.3);
        c.Line(Utf("λ\\L2%L \\;：土留めの平面形状に関する補正係数"), 14);
        // For a square plan, L/B = 1, the printed formula gives 0.95 + 0.09 / 1.37² = about 0.998.
        c.Line(Utf("\\;　λ\\L2%L ＝ 0.95 ＋ 0.09{(Ｌ/Ｂ)＋0.37}\\U-2%L ＝ ") + Fmt(b.Lambda2, "0.000"), 14);
        report::AdvanceLines(w, 0.3);
        c.Line(Utf("γ'  \\;：土の水中単位体積重量　＝") + Fmt(b.GammaSub, "###0.00") + Utf(" kN/m\\U3%U") +
                   c.Old(b.GammaSub, "0.000", " tf/m\\U3%U", 1),
               14);
        c.Line(Utf("γ\\Lw%L \\;：水の単位体積重量　　　＝") + Fmt(gw, "###0.00") + Utf(" kN/m\\U3%U") +
                   c.Old(gw, "0.000", " tf/m\\U3%U", 1),
               14);
        c.Line(Utf("ｈ\\Lw%L \\;：水　位　差　　　　　　＝") + Fmt(hw, "###0.000 m"), 14);
        c.Line(Utf("Ｂ \\;：土留め平面形状の短辺　＝") + Fmt(bi.BiBreadth, "###0.000 m"), 14);
        c.Line(Utf("Ｌ \\;：  　　　〃　　　長辺  ＝") + Fmt(bi.BiLength, "###0.000 m"), 14);
        c.Line(Ell("ℓ\\Ld%L \\;：根　入　長　　　　　  ＝") + Fmt(Ld, "###0.000 m"), 14);
        // The required length is stated only if the safety factor reaches its limit. The closing
        // \P999 code is sent on both paths, either inside the sentence or alone.
        if (b.FsTip >= bi.BiFs) {
            c.Blank();
            c.Line(Utf("したがって、必要") + PaddedWallLengthWord(in.WallKind, false) + Utf("は  Ｌ ＝ ") +
                       Fmt(b.RequiredTipDepth, "###0.000 m") + QStringLiteral("\\P999"),
                   4);
        } else {
            report::PrintRichText(w, QStringLiteral("\\P999"), 0, 1);
        }
        return;
    }
    if (method == 3) {
        DrawTwoLayerFigure(c, 25, 45, 65, 80);
        c.Blank();
        // Each fraction is built from three text lines: numerator, bar and denominator. The \P060
        // code is set before them and \P999 follows the second fraction, while indents and spaces
        // hold the parts in place, so changed wording means realigning all three.
        c.Line(Utf("土留め壁下端付近の安全率\\n\\P060"), 4);
        c.Line(Utf("Ｗ\\L1%L＋Ｗ\\L2%L   γ\\L1%L･β･Ｌd＋γ\\L2%L･(1-β)･Ｌd"), 11);
        c.Line(Utf("Ｆs\\:＝────＝──────────────＝") + Check13(c, b.FsTip, bi.BiFs, " 0.000;0.0"), 6);
        c.Line(Utf("Ｕa        （ｈa＋ｈa'）･γw/2\\n\\n"), 14);
        c.Line(Utf("地層境界での安全率\\n\\n"), 4);
        c.Line(Utf("Ｗ\\L1%L       γ\\L1%L･β･Ｌd"), 12);
        c.Line(Utf("Ｆs\\;＝───＝──────────＝") + Check13(c, b.FsBoundary, bi.BiFs, " 0.000;0.0"), 6);
        c.Line(Utf("Ｕa   （ｈb＋ｈb'）･γw/2\\P999\\n"), 12);
        c.Line(Utf("ここに、　Ｕa \\:： ａ－ａ'間の過剰間隙水圧 kN/m\\U2%U"), 4);
        for (const char* legend :
             {"Ｕb \\;： ｂ－ｂ'間の過剰間隙水圧 kN/m\\U2%U", "Ｗ\\L1%l \\;： 上層の土の有効重量  kN/m\\U2%U",
              "Ｗ\\L2%l \\;： 下層の土の有効重量  kN/m\\U2%U"}) {
            c.Line(Utf(legend), 14);
        }
        // Prints a label and a value with three decimals; any unit has to be part of the label.
        const auto value = [&](const char* label, double v, int indent) {
            c.Line(Utf(label) + Fmt(v, "###0.000"), indent);
        };
        value("α  \\;： 掘削付加さと根入との比   ＝", b.Alpha, 14);
        value("β  \\;： 上層、下層の層厚比       ＝", b.Beta, 14);
        value("ｈa \\;： ａ点の過剰間隙水頭（α'から図より求める）＝", b.Ha, 14);
        // The three printed formulas share the divisor 1 + β(k - 1). With k = 2 and β = 0.5 it is
        // 1.5, so α = 1.2 gives α' = 0.8, β' is about 0.667 and ξ about 0.333.
        c.Line(Utf("α'＝α／｛1+β(ｋ-1)｝＝") + Fmt(b.AlphaPrime, "###0.000") + Utf("  ･････ α･Ｌd≧ｈw"), 23);
        value("ｈa'\\;： ａ'点の過剰間隙水頭＝0.57ｈa＝", b.HaPrime, 14);
        value("ｈb \\;： ｂ点の過剰間隙水頭（β'から図より求める）＝", b.Hb, 14);
        value("β'＝ｋ･β／｛1+β(ｋ-1)｝＝", b.BetaPrime, 23);
        value("ｈb'\\;： ｂ'点の過剰間隙水頭（ξから図より求める）＝", b.HbPrime, 14);
        value("ξ＝1／〔2･｛1+β(ｋ-1)｝〕＝", b.Xi, 23);
        c.Line(Utf("ｈw \\;： 水　　 位　　 差 ＝") + Fmt(hw, "###0.000 m"), 14);
        c.Line(Utf("γw \\;： 水の単位体積重量 ＝") + Fmt(gw, "###0.0") + Utf("  kN/m\\U3%U") +
                   c.Old(gw, "0.00", " tf/m\\U3%U", 1),
               14);
        // A first permeability of zero prints the ratio as 0 instead of dividing by it.
        c.Line(Utf("ｋ  \\;： 上層と下層の透水係数比 ＝ｋ\\L2%L／ｋ\\L1%L＝") +
                   Fmt(bi.BiK1 != 0 ? bi.BiK2 / bi.BiK1 : 0, "###0.00"),
               14);
        // The comma between the two values is part of the first number format, so no separator is
        // added here.
        c.Line(Utf("ｋ\\L1%l，ｋ\\L2%l \\;： 土の透水係数         ＝") + Fmt(bi.BiK1, "###0.00000，") +
                   Fmt(bi.BiK2, "#0.00000"),
               9);
        // The first old-unit value gets an empty unit because the unit printed after the second
        // one serves for both.
        c.Line(Utf("γ\\L1%l，γ\\L2%l \\;： 土の水中単位体積重量 ＝") + Fmt(bi.BiG1, "##0.00") +
                   c.Old(bi.BiG1, "0.00", "", 1) + Utf(" ，") + Fmt(bi.BiG2, "##0.00") + Utf(" kN/m\\U3%U") +
                   c.Old(bi.BiG2, "0.00", " tf/m\\U3%U", 1),
               9);
        c.Line(Utf("Ｌd \\;： 根 入 長  ＝") + Fmt(Ld, "###0.000 m"), 14);
        // Both the wall tip and the layer boundary must reach the required factor before a length
        // is stated. The same test adds two lines to the reserved space above.
        if (b.FsTip >= bi.BiFs && bi.BiFs <= b.FsBoundary) {
            c.Blank();
            c.Line(Utf("したがって、必要") + PaddedWallLengthWord(in.WallKind, false) + Utf("は  Ｌ ＝ ") +
                       Fmt(b.RequiredTipDepth, "###0.000 m"),
                   4);
        }
        // Sent whether or not the conclusion was printed, as that sentence does not carry the code
        // in this layout.
        report::PrintRichText(w, QStringLiteral("\\P999"), 0, 1);
        return;
    }
    const bool terzaghi = method == 1;
    c.Line(Utf("砂の水中単位体積重量 γb\\_05\\:＝ ") + Fmt(b.GammaSub, terzaghi ? "##0.00" : "#0.00") +
               Utf(" kN/m\\U3%U") + c.Old(b.GammaSub, "0.000", " tf/m\\U3%U", 1),
           8);
    c.Line(Utf("水の単位体積重量     γw\\;＝ ") +
               (terzaghi ? Fmt(gw, "##0.0") + Utf("  kN/m\\U3%U") + c.Old(gw, "0.00", " tf/m\\U3%U", 1)
                         : Fmt(gw, "#0.00") + Utf(" kN/m\\U3%U") + c.Old(gw, "0.000", " tf/m\\U3%U", 1)),
           8);
    c.Line(Utf("水  位  差           ｈw\\;＝") + Fmt(hw, "###0.000 m"), 8);
    c.Line(Utf("安全率               Ｆs\\;＝   ") + Fmt(bi.BiFs, "0.00"), 8);
    c.Line(Utf("\\P060\\n掘削底面からの根入\\n\\n"), 8);
    // Here the safety factor is an input and the embedment the result. With Fs = 1.2, hw = 6, γw =
    // 10 and γb = 9, the first formula gives 72 / 18 = 4 m; the second gives 6 / 2 × (1.333 - 1) =
    // 1 m.
    if (terzaghi) {
        c.Line(Utf("Ｆs・ｈw・γw"), 21);
        c.Line(Utf("Ｌd＝────────＝") + Fmt(Ld, "###0.000 m"), 15);
        c.Line(Utf("２・γb\\n\\n\\P120"), 24);
    } else {
        c.Line(Utf("１          　 γw"), 21);
        c.Line(Utf("Ｌd＝──・ｈw・（Ｆs── －１）＝") + Fmt(Ld, "###0.000 m"), 15);
        c.Line(Utf("２          　 γb\\n\\n\\P120"), 21);
    }
    // Printed without a comparison, since the length already follows from the required factor. The
    // word is padded so that the equals sign lines up with the rows above.
    c.Line(Utf("必要") + PaddedWallLengthWord(in.WallKind, true) + Utf("         Ｌ \\;＝") +
               Fmt(b.RequiredTipDepth, "###0.000 m"),
           8);
    c.Blank();
}

}  // namespace dovrane
