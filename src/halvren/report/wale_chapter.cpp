/*
 * Prints the report chapter that designs the wale as a simple beam carried at its ends and loaded
 * by the vertical beams. PrintWaleChapter sets the order: heading, load figure, level reaction
 * formulas, reaction ratios, end reaction and largest moment, then the stress rules. The forces
 * come ready from c.results, while the moment coefficient is worked out here as a multiple of the
 * largest beam reaction. Output goes straight to the report, so the order of the calls is the
 * order on the page.
 */
#include "drawing/core/annotation_format.h"
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "report/core/report_figures.h"
#include "report/core/report_writer.h"

#include <cmath>

namespace halvren {

namespace {

QString Sub(const QString& text)
{
    return Utf("\\L") + text + Utf("%L");
}

// Bracing levels are lettered from the bottom: the lowest A.
QString LevelLetter(const ChapterContext& c, int level)
{
    // Level 1 is the top: with three slots, levels 1, 2 and 3 give C, B and A. Level 0 is used too
    // and gives D, the point above the top level.
    return QString(QChar(u'A' + c.results.LevelSlotCount - level));
}

void PrintLoadScheme(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const PlateCalcResults& r = c.results;
    const int n = c.data.NTBr;
    const double lambda = r.BeamSpacing;
    const double overhang = c.data.HariL;
    const double length = lambda * (n - 1) + 2 * overhang;
    // Scales the wale to a fixed width of 80, so length must be above zero. With 3 beams at 1.5 m
    // and overhangs of 0.5 m, length is 4.0, d is 20 and the beams fall at 10, 40 and 70.
    const double d = 80 / length;

    report::BeginFigure(w, FigureLeft(w, 80), 13, 1);
    report::SetPen(w, 1, 0, 12);
    StrokeOutline(w, drawing::BuildSectionOutline(2, 1, 0, 0, 2, 2, 0.2, 0.2, 80), 0, 0, 0);
    report::SetPen(w, 1, 0, 0);
    for (double x : {0.0, 80.0})
        report::DrawPolyline(w, {x, x - 1, x + 1}, {0.1, 2.1, 2.1}, 3, 12, 0);

    report::SetBrush(w, 1, true, 13, 13);
    static const char* const kLetters = "abcd";
    // Beam i and its mirror at 80 - x share a letter, so half the beams are enough. For n = 5, i =
    // 0 and 1 each draw a pair, and i = 2 is the middle beam, drawn once. The limit of 4 keeps i
    // inside kLetters.
    for (int i = 0; i <= (n - 1) / 2 && i < 4; ++i) {
        const double x = (overhang + i * lambda) * d;
        const bool middle = n % 2 == 1 && i == (n - 1) / 2;
        const QString label = Utf("Ｒ\\L") + QChar(kLetters[i]) + Utf("i%L");
        for (double px : middle ? std::vector<double>{x} : std::vector<double>{x, 80 - x}) {
            report::DrawStrutMark(w, px, -2.3, 0.7, 90, -1, 8);
            report::DrawTextAt(w, px, -10, label, 30, false, -1);
        }
    }
    report::SetBrush(w, 1, true, 8, 8);
    report::DrawStrutMark(w, 0, 2.5, 1, 270, -1, 3);
    report::DrawStrutMark(w, 80, 2.5, 1, 270, -1, 3);
    report::DrawTextAt(w, -1, 9, Utf("Ｒ\\LNi%L"), 40, false, -1);
    report::DrawTextAt(w, 81, 9, Utf("Ｒ\\LNi%L"), 0, false, -1);

    report::SetBrush(w, 0, true, 0, -1);
    report::SetPen(w, 1, 0, 0);
    report::PenPlot(w, 0, 3, 1);
    report::PenPlot(w, 0, 21, 2);
    std::vector<double> beams;
    for (int k = 0; k < n; ++k)
        beams.push_back((overhang + k * lambda) * d);
    // With no overhang the outer beams lie on the wale ends, where the longer end lines already
    // stand, so they are skipped. The tolerance absorbs rounding from the scaling.
    for (double x : beams) {
        if (x <= 0.0001 || x >= 79.9999)
            continue;
        report::PenPlot(w, x, 3, 1);
        report::PenPlot(w, x, 15, 2);
    }
    const QString spacing = SpacingLabel(lambda);
    for (size_t k = 0; k + 1 < beams.size(); ++k) {
        report::DrawArrow(w, beams[k], 14, beams[k + 1], 14, 0, 0);
        report::DrawTextAt(w, (beams[k] + beams[k + 1]) / 2, 14, spacing, 30, false, -1);
    }
    // An overhang of 4 units or less has no room for its arrow, which then runs 5 units outward
    // from the wale end. sign mirrors the steps: 1 works from the left end, -1 from the right.
    if (overhang > 0) {
        const double o = overhang * d;
        const bool fits = o > 4;
        for (double sign : {1.0, -1.0}) {
            const double end = sign > 0 ? 0 : 80;
            const double beam = end + sign * o;
            if (fits)
                report::DrawArrow(w, end, 14, beam, 14, 0, 0);
            else
                report::DrawArrow(w, end, 14, end - sign * 5, 14, 1, 0);
            report::DrawTextAt(w, (end + beam) / 2, 14, Fmt(overhang * 1000, "0"), fits ? 30 : 60, false, -1);
        }
    }
    report::PenPlot(w, 80, 3, 1);
    report::PenPlot(w, 80, 21, 2);
    report::DrawArrow(w, 0, 20, 80, 20, 0, 0);
    QString total = Fmt(length * 1000, "0");
    // The total includes both overhangs. If the span between the outer beams differs from Chki -
    // Tnki, the latter follows in brackets, as in 4000(3600).
    const double straight = c.data.Chki - c.data.Tnki;
    if (std::abs(lambda * (n - 1) - straight) > 1e-9)
        total += Utf("(") + Fmt(straight * 1000, "0") + Utf(")");
    report::DrawTextAt(w, 40, 20, total, 30, false, -1);
    report::EndFigure(w, 0, 25);
}

}  // namespace

void PrintLevelReactionFormulas(ChapterContext& c)
{
    const int m = c.results.LevelSlotCount;
    // X is the top level, Y the point above it and Z the level below. Three slots give C, D and B;
    // at least two slots are needed for Z to be a letter.
    const QString X = LevelLetter(c, 1);
    const QString Y = LevelLetter(c, 0);
    const QString Z = LevelLetter(c, 2);
    const QString x = X;
    // Up to 15 deep and without water, the reactions are written out from the pressures; otherwise
    // they are sums of span reactions. PrintWaleChapter uses the opposite test for its page break,
    // so keep the two in step.
    const bool simple = c.data.Dpth <= 15 && !c.water;
    if (simple) {
        c.Line(Utf("縦梁から受ける反力は、\\P999"), 5);
        c.Adv(0.5);
        // The top level takes the whole load of the span above, hence mean pressure times length.
        // From the span below it takes only its end share, in which its own pressure counts
        // double.
        c.Line(Utf("　1 段目：Ｒ") + Sub(X) + Utf("\\:＝ 1/2(Ｐ") + Sub(X) + Utf(" ＋ Ｐ") + Sub(Y) + Ell(")ℓ") +
                   Sub(X + Y) + Utf(" ＋ 1/6(Ｐ") + Sub(Z) + Utf(" ＋ 2Ｐ") + Sub(X) + Ell(")ℓ") + Sub(Z + X),
               7);
        c.Adv(0.5);
        // Three slots leave one middle level, so its letters are fixed. From four slots on, one
        // line with the indices h, i and j covers levels 2 to m - 1; with two slots there is no
        // middle line.
        if (m == 3) {
            c.Line(
                Ell("　2 段目：Ｒ\\LB%L\\;＝ 1/6(2Ｐ\\LB%L ＋ Ｐ\\LC%L)ℓ\\LBC%L ＋ 1/6(2Ｐ\\LB%L ＋ P\\LA%L)ℓ\\LAB%L"),
                7);
            c.Adv(0.5);
        } else if (m >= 4) {
            c.Line(Utf("2～") + QString::number(m - 1) + Utf("段目：Ｒ\\Li%L\\;＝") +
                       Ell(" 1/6(Ｐ\\Lh%L ＋ 2Ｐ\\Li%L)ℓ\\Lhi%L ＋ 1/6(2Ｐ\\Li%L ＋ Ｐ\\Lj%L)ℓ\\Lij%L   "
                           "\\Z08(h=i-1,j=i+1)%Z"),
                   7);
            c.Adv(0.5);
        }
        // With concrete support the list stops before the formula for the bottom level.
        if (c.concreteSupport) {
            c.Adv(0);
            return;
        }
        c.Line(Utf("　") + QString::number(m) + Ell(" 段目：Ｒ\\LA%L\\;＝ 1/6(2Ｐ\\LA%L ＋ Ｐ\\LB%L)ℓ\\LAB%L"), 7);
    } else {
        c.Line(Utf("縦梁から受ける反力は、縦梁の断面力算出式で求められた各スパンの反力から、\\P999"), 5);
        c.Adv(0.5);
        c.Line(Utf("　1 段目：Ｒ") + Sub(X) + Utf("\\:＝ Ｒ") + Sub(X) + Utf("'\\_-9\\_-6\\L(") + x + Utf("ｰ") + Y +
                   Utf(")%L ＋ Ｒ") + Sub(X) + Utf("'\\_-9\\_-6\\L(") + x + Utf("ｰ") + Z + Utf(")%L"),
               7);
        c.Adv(0.5);
        if (m == 3) {
            c.Line(Utf("　2 段目：Ｒ\\LB%L\\;＝ Ｒ\\LB%L'\\_-9\\_-6\\L(BｰC)%L ＋ Ｒ\\LB%L'\\_-9\\_-6\\L(BｰA)%L"), 7);
            c.Adv(0.5);
        } else if (m >= 4) {
            c.Line(Utf("2～") + QString::number(m - 1) +
                       Utf("段目：Ｒ\\Li%L\\;＝ Ｒ\\Li%L'\\_-9\\_-6\\L(iｰh)%L ＋ Ｒ\\Li%L'\\_-9\\_-6\\L(iｰj)%L   "
                           "\\Z08(h=i-1,j=i+1)%Z"),
                   7);
            c.Adv(0.5);
        }
        if (c.concreteSupport) {
            c.Adv(0);
            return;
        }
        c.Line(Utf("　") + QString::number(m) + Utf(" 段目：Ｒ\\LA%L\\;＝ Ｒ\\LA%L'\\_-9\\_-6\\L(AｰB)%L"), 7);
    }
    c.Adv(0.5);
    c.Adv(0);
}

void PrintWaleChapter(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    const PlateCalcResults& r = c.results;
    const QString ph = Utf(kPh);
    const int n = c.data.NTBr;
    const double l1 = c.data.HariL;
    const double lambda = r.BeamSpacing;
    const QString G = r.MaxReactionAt;
    const QString Gi = Utf("Ｒ\\L") + G + Utf("i%L");

    if (c.water || c.data.Dpth > 15)
        c.Page();
    else
        c.Adv(1.5);
    c.Adv(0);
    PrintHeading(w, report::NextSectionNumber(w, 1) + Utf(". 腹起し材の設計"), 0.5, 2, 0);
    c.Line(Utf("腹起しは､切梁に支持された、縦梁から反力を受ける単純梁として計算する。"), 5);
    c.Adv(0);
    c.Line(Utf("\\F1\\C19(1) 腹起しに作用する荷重%C%F\\n"), 3);
    PrintLoadScheme(c);
    c.Adv(0);
    PrintLevelReactionFormulas(c);

    const double reactions[] = {r.ReactionA, r.ReactionB, r.ReactionC, r.ReactionD};
    const double ratios[] = {r.ReactionRatioA, r.ReactionRatioB, r.ReactionRatioC, r.ReactionRatioD};
    if (n > 2) {
        // Turns the letter into its full-width form by its distance from a: c is 2 further on and
        // becomes 0xFF43. The empty case is split off because at(0) needs a character.
        const QString fullG = G.isEmpty() ? QString() : QString(QChar(G.at(0).unicode() - u'a' + 0xFF41));
        c.Line(Utf("ここで、") + fullG + Utf("点の最大縦梁反力から他点の縦梁反力は、\\P999"), 5);
        c.Adv(0);
        // Symmetry leaves a and b as the different beams for n = 3 or 4, adds c for 5 or 6, and d
        // from 7.
        const int supports = n > 6 ? 4 : n > 4 ? 3 : 2;
        for (int i = 0; i < supports; ++i) {
            const QString x(QChar(u'a' + i));
            if (x == G)
                continue;
            c.Line(Utf("Ｒ\\L") + x + Utf("i%L＝ \\/Ｒ\\L") + x + x + Utf("%L'~Ｒ\\L") + G + G + Utf("%L'%/・") + Gi +
                       Utf(" ＝ \\/") + Fmt(reactions[i], "0.0000") + Utf("･") + ph + Utf("~") +
                       Fmt(r.MaxReaction, "0.0000") + Utf("･") + ph + Utf("%/ ＝ ") + Fmt(ratios[i], "0.0000") + Gi,
                   7);
            c.Adv(1.5);
        }
        c.Adv(0.5);
    }
    c.Line(Utf("\\F1\\C19(2) 支点反力及び最大曲げモーメント%C%F"), 3);
    c.Adv(0.5);
    const QString S = Utf("支　 点　 反　 力        Ｒ\\LNi%L \\:＝ Ｒ\\Lai%L");
    const QString T = Utf("最大曲げモーメント       Ｍ\\Lmax%L\\;＝ ");
    const QString U = Utf("(Ｒ\\LNi%L － Ｒ\\Lai%L)");
    // V closes a bracket it does not open, so each line that uses it must supply the opening one.
    const QString V = Ell("ℓ ＋ ℓ\\L1%L)");
    const QString W = Utf("･") + Gi + Utf(" kN");
    // Each row completes the end reaction, which is half of the symmetric load. Odd counts take
    // half of the middle beam: 5 beams give a + b + c/2, 6 give a + b + c.
    static const char* const kSums[] = {"",
                                        " ＋ \\/1~2%/Ｒ\\Lbi%L ＝ ",
                                        " ＋ Ｒ\\Lbi%L ＝ ",
                                        " ＋ Ｒ\\Lbi%L ＋ \\/1~2%/Ｒ\\Lci%L ＝ ",
                                        " ＋ Ｒ\\Lbi%L ＋ Ｒ\\Lci%L ＝ ",
                                        " ＋ Ｒ\\Lbi%L ＋ Ｒ\\Lci%L ＋ \\/1~2%/Ｒ\\Ldi%L ＝ "};
    const int row = std::clamp(n, 2, 7) - 2;
    if (n >= 3)
        c.Line(S + Utf(kSums[row]) + Fmt(r.WaleEndCoef, "0.0000") + W + Utf("\\P180"), 7);
    else
        c.Line(S, 7);

    const double ra = ratios[0], rb = ratios[1], rc = ratios[2], rd = ratios[3];
    double coefficient = 0;
    const bool overhang = l1 > 0;
    // The moment is taken at mid-length: end reaction times half the wale, minus each load on that
    // half times its distance from the middle. For 4 beams, (ra + rb)(1.5λ + l1) - (1.5ra +
    // 0.5rb)λ reduces to rb λ + (ra + rb) l1. Text and coefficient are written separately, so
    // change them together.
    switch (std::clamp(n, 2, 7)) {
    case 2:
        c.Line(T + Utf("Ｒ\\LNi%L･(\\/1~2%/") + V + Ell(" － Ｒ\\Lai%L･\\/1~2%/ℓ\\P180"), 7);
        // Each load stands l1 from its support, so the spacing cancels out and the moment is zero
        // without an overhang.
        coefficient = l1;
        break;
    case 3:
        if (overhang) {
            c.Line(T + Utf("Ｒ\\LNi%L･(") + V + Ell(" － Ｒ\\Lai%L･ℓ\\P180"), 7);
            c.Line(Ell("\\;＝ \\/1~2%/Ｒ\\Lbi%L･ℓ ＋ (Ｒ\\Lai%L ＋ \\/1~2%/Ｒ\\Lbi%L)･ℓ\\L1%L"), 7);
            coefficient = rb / 2 * lambda + (ra + rb / 2) * l1;
        } else {
            // Without an overhang the outer beams stand on the supports. Ra then adds to the end
            // reaction but not to the moment, which is why the text starts from the difference of
            // the two.
            c.Line(T + U + Ell("･ℓ ＝ \\/1~2%/･") + Gi + Ell("･ℓ\\P180"), 7);
            coefficient = rb * lambda / 2;
        }
        break;
    case 4:
        if (overhang) {
            c.Line(T + Utf("Ｒ\\LNi%L･(\\/3~2%/") + V + Ell(" － (\\/3~2%/Ｒ\\Lai%L ＋ \\/1~2%/Ｒ\\Lbi%L)･ℓ\\P180"), 7);
            c.Line(Ell("\\;＝ Ｒ\\Lbi%L･ℓ ＋ (Ｒ\\Lai%L ＋ Ｒ\\Lbi%L)･ℓ\\L1%L"), 7);
            coefficient = rb * lambda + (ra + rb) * l1;
        } else {
            c.Line(T + U + Ell("･ℓ ＝ Ｒ\\Lbi%L･ℓ\\P180"), 7);
            coefficient = rb * lambda;
        }
        break;
    case 5:
        if (overhang) {
            c.Line(T + Utf("Ｒ\\LNi%L･(2") + V + Ell(" － (2Ｒ\\Lai%L ＋ Ｒ\\Lbi%L)･ℓ\\P180"), 7);
            c.Line(Ell("\\;＝ (Ｒ\\Lbi%L ＋ Ｒ\\Lci%L)･ℓ ＋ (Ｒ\\Lai%L ＋ Ｒ\\Lbi%L ＋ \\/1~2%/Ｒ\\Lci%L)･ℓ\\L1%L"), 7);
            coefficient = (rb + rc) * lambda + (ra + rb + rc / 2) * l1;
        } else {
            c.Line(T + U + Ell("･2ℓ － Ｒ\\Lbi%L･ℓ ＝ (Ｒ\\Lbi%L ＋ Ｒ\\Lci%L)･ℓ\\P180"), 7);
            coefficient = (rb + rc) * lambda;
        }
        break;
    case 6:
        if (overhang) {
            c.Line(
                T + Utf("Ｒ\\LNi%L･(\\/5~2%/") + V + Ell(" － (5Ｒ\\Lai%L ＋ 3Ｒ\\Lbi%L ＋ Ｒ\\Lci%L)･\\/1~2%/ℓ\\P180"),
                7);
            c.Line(Ell("\\;＝ (Ｒ\\Lbi%L ＋ 2Ｒ\\Lci%L)･ℓ ＋ (Ｒ\\Lai%L ＋ Ｒ\\Lbi%L ＋ Ｒ\\Lci%L)･ℓ\\L1%L"), 7);
            coefficient = (rb + 2 * rc) * lambda + (ra + rb + rc) * l1;
        } else {
            c.Line(T + U + Ell("･\\/5~2%/ℓ － Ｒ\\Lbi%L･\\/3~2%/ℓ － Ｒ\\Lci%L･\\/1~2%/ℓ\\P180"), 7);
            c.Line(Ell("\\;＝ (Ｒ\\Lbi%L ＋ 2Ｒ\\Lci%L)･ℓ  "), 7);
            coefficient = (rb + 2 * rc) * lambda;
        }
        break;
    default:
        if (overhang) {
            c.Line(T + Utf("Ｒ\\LNi%L･(3") + V + Ell(" － (3Ｒ\\Lai%L ＋ 2Ｒ\\Lbi%L ＋ Ｒ\\Lci%L)･ℓ\\P180"), 7);
            c.Line(Ell("\\;＝ (Ｒ\\Lbi%L＋2Ｒ\\Lci%L＋\\/3~2%/Ｒ\\Ldi%L)･ℓ ＋ "
                       "(Ｒ\\Lai%L＋Ｒ\\Lbi%L＋Ｒ\\Lci%L＋\\/1~2%/Ｒ\\Ldi%L)･ℓ\\L1%L"),
                   7);
            coefficient = (rb + 2 * rc + 1.5 * rd) * lambda + (ra + rb + rc + rd / 2) * l1;
        } else {
            c.Line(T + U + Ell("･3ℓ － Ｒ\\Lbi%L･2ℓ － Ｒ\\Lci%L･ℓ\\P180"), 7);
            c.Line(Ell("\\;＝ (Ｒ\\Lbi%L ＋ 2Ｒ\\Lci%L ＋ \\/3~2%/Ｒ\\Ldi%L)･ℓ  "), 7);
            // With all ratios at 1 and a spacing of 1 m this gives 1 + 2 + 1.5 = 4.5.
            coefficient = (rb + 2 * rc + 1.5 * rd) * lambda;
        }
        break;
    }
    c.Line(Utf("\\;＝ ") + Fmt(coefficient, "0.0000") + W + Utf("･m\\P999"), 7);
    if (overhang) {
        c.Adv(0.5);
        // A spacing in whole millimetres prints as 1.250, any other with a fourth decimal, as
        // 1.3333.
        const bool whole = std::abs(lambda * 1000 - std::round(lambda * 1000)) < 1e-9;
        c.Line(Ell("\\Z09ここに、 ℓ：縦梁間隔(") + Fmt(lambda, whole ? "0.000" : "0.0000") + Utf("m)") +
                   Ell("    ℓ\\L1%L：張出し長(") + Fmt(l1, "0.000") + Utf("m)%Z"),
               35);
    }
    // In this case the chapter began without a page break, and both the ratio lines and the stress
    // rules add length, so section 3 gets a new page.
    if (n > 2 && c.data.Dpth <= 15 && c.options.SgaDown && !c.water)
        c.Page();
    c.Adv(1.5);
    c.Line(Utf("\\F1\\C19(3) 腹起し材の断面決定%C%F"), 3);
    c.Adv(0.5);
    c.Line(Utf("次式より求めた応力度が許容応力度以内となる部材を採用する。\\n"), 5);
    c.Line(Utf("σ＝\\/ Ｍ\\Lmax%L ~Ｚ%/  (N/mm\\U2%U)"), 7);
    if (c.options.SgaDown) {
        // sa already contains the factor 1.5, which is divided out to show the basic value: 210
        // would print as 140 × 1.5 ＝ 210.
        const double sa = c.SteelAllowable;
        c.Adv(1);
        c.Line(Utf("許容曲げ圧縮応力度σ\\La%lは、道路橋示方書より"), 5);
        c.Adv(0.5);
        c.Line(Ell("ℓ/b\\:≦4.5    σ\\La%L＝ ") + Fmt(sa / 1.5, "0") + Utf(" × 1.5 ＝ ") + Fmt(sa, "0") +
                   Utf(" N/mm\\U2%U") + c.Old(sa, QStringLiteral("0"), Utf(" kgf/cm\\U2%U"), -1),
               12);
        c.Adv(0.5);
        c.Line(Ell("4.5＜ℓ/b\\;＜30     σ\\La%L＝｛") + Fmt(sa / 1.5, "0") + Ell(" － 2.4(ℓ/b － 4.5)｝× 1.5"), 7);
        c.Adv(0);
        c.Line(Ell("ここに、   ℓ\\:： フランジ固定点間距離 (切梁間＝") + Fmt((lambda * (n - 1) + 2 * l1) * 100, "0.0") +
                   Utf("cm)"),
               7);
        c.Line(Utf("b\\;： フランジ幅 (cm)"), 19);
    }
}

}  // namespace halvren
