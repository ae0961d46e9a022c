/*
 * Prints the report chapter that checks the soil cement between the steel cores of a wall, first
 * for shear and then for compression. A plan picture is drawn at the right of the page and the
 * formula lines run beside it. No stress is worked out here: forces, effective thicknesses and
 * stresses come from the soil cement result, and the allowable stresses from the input. The core
 * arrangement selects one or two check planes and steers the picture, the line count, the
 * subscripts and the legend alike, so that the marks in the drawing match those in the text.
 */
#include "dovrane/report/chapter_context.h"

#include "platform/canvas/canvas.h"
#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"

#include <algorithm>
#include <cmath>

namespace dovrane {
namespace {

constexpr double kPictureWidthTw = 3115;
constexpr double kPictureRightInsetTw = 180;

// The cores in plan at the right of the page, its top on the current line: three overlapping holes,
// the cores in every hole (arrangement 1) or every other one, the check planes with their effective
// thicknesses and the clear spans. The text runs on beside it.
void DrawCorePlan(ChapterContext& c, bool everyOther)
{
    report::ReportWriter& w = c.w;
    const platform::CanvasState& s = w.State();
    const double right = w.Printer().PageWidth() - s.marginRight - kPictureRightInsetTw;
    // The right edge is fixed first and the left one follows from the picture width. The sum is in
    // twips from the left margin and is divided down to the millimetres used in the figure.
    const double left = (right - kPictureWidthTw - s.marginLeft) / platform::kTwipsPerMm;
    report::BeginFigure(w, left, 0, 1);
    const double radius = 10;
    const double centreY = 12;
    const double halfB = 4;
    const double halfH = 6;
    // Neighbouring centres are 17 mm apart while two radii make 20 mm, so adjoining holes overlap
    // by 3 mm.
    const double centres[] = {10.5, 27.5, 44.5};
    // The soil cement tinted first, so that no hole's fill covers its neighbour's outline.
    report::SetBrush(w, 1, false, -1, 24);
    for (const double x : centres)
        report::DrawArc(w, x, centreY, radius, 0, 0, true);
    report::SetBrush(w, 0, true, 16, -1);
    report::SetPen(w, 1, 0, 16);
    for (const double x : centres)
        report::DrawArc(w, x, centreY, radius, 0, 0, false);
    report::SetPen(w, 3, 0, 12);
    for (int i = 0; i < 3; ++i) {
        // The middle hole stays empty in the alternate arrangement; the spans measured below rely
        // on the cores in the outer holes.
        if (everyOther && i == 1)
            continue;
        const double x = centres[i];
        // The flanges lie at y = 6 and y = 18, each 8 mm long, and the web joins them at the
        // hole's centre.
        for (const double y : {centreY - halfH, centreY + halfH}) {
            report::PenPlot(w, x - halfB, y, 1);
            report::PenPlot(w, x + halfB, y, 2);
        }
        report::PenPlot(w, x, centreY - halfH, 1);
        report::PenPlot(w, x, centreY + halfH, 2);
    }
    report::SetPen(w, 1, 0, 0);
    // A check plane at x: its effective thickness from the edge of the hole centred at cx down to the far
    // flange, marked at both ends.
    const auto plane = [&](double x, double cx, const QString& mark, const QString& label) {
        // The upper edge of the hole comes from the circle equation, which needs x within one
        // radius of cx. At the flange tip the offset is 4, giving 12 - sqrt(100 - 16) = 2.84; at
        // the constriction it is 8.5, giving 12 - sqrt(100 - 72.25) = 6.73, a shorter arrow.
        const double top = centreY - std::sqrt(radius * radius - (x - cx) * (x - cx));
        report::DrawArrow(w, x, top, x, centreY + halfH, 0, 0);
        report::DrawTextAt(w, x, top - 0.3, mark, 130, false, -1);
        report::DrawTextAt(w, x, centreY + radius + 0.3, mark, 160, false, -1);
        report::DrawTextAt(w, x + 0.6, centreY + 2, label, 110, true, -1);
    };
    const double flangeTip = centres[0] + halfB;
    plane(flangeTip, centres[0], Utf("①"), everyOther ? Utf("ｄ\\Le1%L") : Utf("ｄ\\Le%L"));
    // The span runs between facing flange tips, up to the next hole that holds a core: 14.5 to
    // 23.5 with a core in every hole, 14.5 to 40.5 with the middle one empty.
    const double spanEnd = (everyOther ? centres[2] : centres[1]) - halfB;
    const double y = centreY + radius + 4.6;
    report::DrawArrow(w, flangeTip, y, spanEnd, y, 0, 0);
    report::DrawTextAt(w, (flangeTip + spanEnd) / 2, y - 0.2, Ell("ℓ\\L2%L"), 130, false, -1);
    // The second plane lies at x = 36, midway between the last two holes. Their circles cross
    // there, so either centre would give the same top edge.
    if (everyOther) {
        // The constriction between the empty hole and the next core.
        plane((centres[1] + centres[2]) / 2, centres[1], Utf("②"), Utf("ｄ\\Le2%L"));
        // This spacing is measured from centre to centre, 3.4 mm below the clear span so that the
        // two dimension lines stay apart.
        report::DrawArrow(w, centres[1], y + 3.4, centres[2], y + 3.4, 0, 0);
        report::DrawTextAt(w, centres[1] - 0.8, y + 3.4, Ell("ℓ\\L3%L"), 170, false, -1);
    }
    report::EndFigure(w, report::kLastPen, report::kLastPen);
}

}  // namespace

void PrintSoilCementChapter(ChapterContext& c, int number)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const SoilCementResult& r = c.r.SoilCement;
    const SmwInput& smw = in.Smw;
    // The candidate number counts from 1, so 3 reads index 2; zero or a negative number falls back
    // to the first candidate.
    const size_t chosen = static_cast<size_t>(std::max<int>(c.r.ChosenCandidate, 1) - 1);
    // An index past the end, or an empty list, ends the chapter before anything is printed, the
    // heading included.
    if (chosen >= in.Candidates.HBeams.size())
        return;
    const double flange = in.Candidates.HBeams[chosen].b;
    const bool twoPlanes = smw.SMWWari == 2;
    const bool both = w.options.BothUnit && w.options.SICnvrt != 0;
    // Empty for one plane, so the shared lines below print plain symbols; with two planes they get
    // the subscript 1 and stand beside the lines written out for plane 2.
    const QString sub = twoPlanes ? QStringLiteral("\\L1%L") : QString();
    const QString formats = QStringLiteral("##0.00;0.00;0.0;0.0");
    const QString units = Utf(" N/mm\\U2%U; kgf/cm\\U2%U");
    const auto check = [&](double value, double allowable) {
        return report::FormatCheckLine(w, 3, QString(), QString(), value, allowable, formats, units, both, -1);
    };

    // Two planes need eight more lines (force, stress, two symbol explanations, spacing and
    // thickness), hence 25 instead of 17. The room is requested before the heading and the
    // picture, because the picture hangs from the current line and the text runs beside it.
    report::ReserveLines(w, (twoPlanes ? 25 : 17) + (both ? 2 : 0), true);
    c.Blank();
    report::PrintHeading(w, FullWidthNumber(number) + Utf(". ソイルセメントの検討"), 1, 2, 0);
    DrawCorePlan(c, twoPlanes);

    c.Line(Utf("\\F1\\C19・セン断応力度の算定%C%F"), 5);
    report::AdvanceLines(w, 1);
    // Forces are held in N and divided by 1000 for the text: 45000 prints as 45.00 kN.
    c.Line(Ell("Ｑ") + sub + Ell(" \\:＝ \\/ωℓ\\L2%L~2%/ ＝") + Fmt(r.Q1 / 1000, "###0.00 kN") +
               c.Old(r.Q1 / 1000, "0.000", " tf", 1),
           12);
    report::AdvanceLines(w, 0.6);
    if (twoPlanes) {
        c.Line(Ell("Ｑ\\L2%L \\;＝ \\/ωℓ\\L3%L~2%/ ＝") + Fmt(r.Q2 / 1000, "###0.00 kN") +
                   c.Old(r.Q2 / 1000, "0.000", " tf", 1),
               12);
        report::AdvanceLines(w, 0.6);
    }
    // The stress shown is the stored one, not a quotient of the rounded figures in the text, so a
    // change to the formula has to be made in the calculation as well as here.
    c.Line(Utf("τ") + sub + Utf(" \\;＝ \\/Ｑ") + sub + Utf("~ｂｄ\\Le%L") + sub + Utf("%/ ＝ ") +
               check(r.Tau1, smw.SoilTau),
           12);
    report::AdvanceLines(w, 0.6);
    if (twoPlanes) {
        c.Line(Utf("τ\\L2%L \\;＝ \\/Ｑ\\L2%L~ｂｄ\\Le2%L%/ ＝ ") + check(r.Tau2, smw.SoilTau), 12);
        report::AdvanceLines(w, 0.6);
    }
    report::AdvanceLines(w, 0.3);

    if (twoPlanes) {
        c.Line(Utf("ここに、  Ｑ\\L1%L \\:： ①－①面でのセン断力　　  kN"), 15);
        c.Line(Utf("Ｑ\\L2%L \\:： ②－②面でのセン断力　　  kN"), 25);
        c.Line(Utf("τ\\L1%L \\;： ①－①面でのセン断応力度  N/mm\\U2%U"), 25);
        c.Line(Utf("τ\\L2%L \\;： ②－②面でのセン断応力度  N/mm\\U2%U"), 25);
    } else {
        c.Line(Utf("ここに、  Ｑ \\:： セン断力　　  kN"), 15);
        c.Line(Utf("τ \\:： セン断応力度  N/mm\\U2%U"), 25);
    }
    c.Line(Utf("ω \\;： 深さ方向の単位長さ(1m）当りの側圧 ＝ ") + Fmt(r.Omega, "##0.00") + Utf(" kN/m") +
               c.Old(r.Omega, "0.000", " tf/m", 1),
           25);
    c.Line(Ell("ℓ\\L2%L \\;： 芯材のフランジ間距離　　　　　    ＝") + Fmt(r.L2 / 1000, "##0.000 m"), 25);
    if (twoPlanes)
        c.Line(Ell("ℓ\\L3%L \\;： くびれ部分の間隔　　　　　　　    ＝") + Fmt(r.L3 / 1000, "##0.000 m"), 25);
    // The unit depth is a literal 1000 mm, matching the 1 m over which ω is taken; it is printed
    // again in the compression part.
    c.Line(Utf("ｂ \\;： 深さ方向の単位長さ　　　　　　    ＝ ") + Fmt(1000, "#####0 mm"), 25);
    if (twoPlanes) {
        c.Line(Utf("ｄ\\Le1%L \\;： ①－①面での有効厚　　　　　　　  ＝ ") + Fmt(r.De1, "###0.0 mm"), 25);
        c.Line(Utf("ｄ\\Le2%L \\;： ②－②面での有効厚　　　　　　　  ＝ ") + Fmt(r.De2, "###0.0 mm"), 25);
    } else {
        c.Line(Utf("ｄ\\Le%L \\;： 有　効　厚   　　　　　　　　　　 ＝ ") + Fmt(r.De1, "###0.0 mm"), 25);
    }
    c.Line(Utf("τa \\;： ソイルセメントの許容セン断応力度  \\_02＝ ") + Fmt(smw.SoilTau, "##0.00") +
               Utf(" N/mm\\U2%U") + c.Old(smw.SoilTau, "0.0", " kgf/cm\\U2%U", -1),
           25);

    report::ReserveLines(w, both ? 15 : 14);
    report::AdvanceLines(w, 1);
    c.Line(Utf("\\F1\\C19・圧縮応力度の算定%C%F"), 5);
    report::AdvanceLines(w, 1);
    c.Line(Ell("Ｎ \\:＝ \\/ωℓ\\L2%L~2%/ ＝") + Fmt(r.N / 1000, "###0.00 kN") + c.Old(r.N / 1000, "0.000", " tf", 1),
           12);
    report::AdvanceLines(w, 0.6);
    // The area A is half the flange width times the unit depth, hence the factor 2: N = 60000 N, B
    // = 300 mm and b = 1000 mm give 120000 / 300000 = 0.40 N/mm2.
    c.Line(Utf("σ \\;＝ \\/Ｎ~Ａ%/ ＝ \\/２Ｎ~ｂＢ%/ ＝ ") + check(r.Sigma, smw.SoilSgm), 12);
    report::AdvanceLines(w, 1);
    c.Line(Utf("ここに、  Ｎ \\:： 圧　縮　力  kN"), 15);
    c.Line(Utf("σ \\:： 圧縮応力度  N/mm\\U2%U"), 25);
    c.Line(Utf("ω \\;： 深さ方向の単位長さ(1m)当りの側圧 \\_15＝ ") + Fmt(r.Omega, "##0.00") + Utf(" kN/m") +
               c.Old(r.Omega, "0.000", " tf/m", 1),
           25);
    c.Line(Ell("ℓ\\L2%L \\;： 芯材のフランジ間距離　　　　　　  ＝ ") + Fmt(r.L2 / 1000, "#0.000 m"), 25);
    c.Line(Utf("ｂ \\;： 深さ方向の単位長さ　　　　　　 　 ＝ ") + Fmt(1000, "#####0 mm"), 25);
    c.Line(Utf("Ｂ \\;： フランジ幅　　　　　　　　　　　  ＝ ") + Fmt(flange, "#####0 mm"), 25);
    c.Line(Utf("σa \\;： ソイルセメントの許容圧縮応力度　  ＝ ") + Fmt(smw.SoilSgm, "##0.00") + Utf(" N/mm\\U2%U") +
               c.Old(smw.SoilSgm, "0.0", " kgf/cm\\U2%U", -1),
           25);
}

}  // namespace dovrane
