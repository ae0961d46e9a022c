/*
 * Prints the design calculation for an oval outer frame as a slope-deflection derivation and draws
 * its bending moment diagram. PrintOvalFrameChapter wraps the ChapterContext in a short-lived
 * OvalFrameWriter, whose Write runs the sections from theory through equations, numbers, moments,
 * shears and reactions to span maxima and the figure. The solution is read ready-made from the
 * context's results; the code here chooses the wording, inserts the values and does arithmetic of
 * its own just for plotting. The beam count selects which equations, result lines and page breaks
 * appear, and symmetry cuts the work to the nodes from a up to the centre line. The sections share
 * one output position and refer back to earlier equations, so their order matters.
 */
#include "halvren/report/chapter_context.h"
#include "report/core/report_layout.h"
#include "platform/vb/numbers.h"
#include "report/core/report_figures.h"
#include "report/core/report_writer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace halvren {

namespace {

// Holds references into the ChapterContext and its results, so an instance must not outlive the
// context passed to it.
class OvalFrameWriter {
public:
    explicit OvalFrameWriter(ChapterContext& c)
        : c_(c), r_(c.results), n_(c.data.NTBr), ph_(Utf(kPh)), lambda_(F(c.results.BeamSpacing))
    {}

    void Write()
    {
        // Each section continues on the page where the previous one stopped, and several of them
        // break the page for the next. Moving or dropping a call therefore shifts the page breaks
        // as well as the argument of the text.
        Introduction();
        NodeEquations();
        Equilibrium();
        Numbers();
        NodeMoments();
        Shears();
        Reactions();
        SpanMaxima();
    }

private:
    static QString F(double v) { return Fmt(v, "0.0000"); }
    // Results are stored per unit of load, so the load symbol is appended as text instead of being
    // multiplied in. A stored 0.25 prints as 0.2500 followed by the dot and the symbol.
    QString P(double v) const { return F(v) + Utf("･") + ph_; }
    void PageIfShort(double lines)
    {
        if (report::LinesLeftOnPage(c_.w, 0) < lines) {
            c_.Page();
            c_.Adv(0);
        }
    }
    // Called before the equilibrium equations and again after the shears. Counts 4 to 6 break
    // unconditionally, while 7 breaks just when fewer than 50 lines remain. Counts 2 and 3 do
    // nothing here, because Numbers breaks for 2, and Equilibrium and SpanMaxima break for 3.
    void PageKeeping()
    {
        if (n_ == 7) {
            if (report::LinesLeftOnPage(c_.w, 1) < 50)
                c_.Page();
            else
                c_.Adv(0);
        } else if (n_ >= 4 && n_ <= 6) {
            c_.Page();
        }
    }

    void Introduction();
    void NodeEquation(const char* label, const char* x, const char* y, const char* note, const char* result);
    void NodeEquations();
    void Equilibrium();
    void Numbers();
    void MomentLine(int kind, double phi1, double phi2, double cab, double m, double m2, const char* name,
                    const char* name2);
    void NodeMoments();
    void ShearLine(int kind, double m1, double m2, double s, const char* name, const char* na, const char* nb);
    void Shears();
    void ReactionLine(int kind, double s1, double s2, double reaction, const char* name, const char* n1,
                      const char* n2);
    void Reactions();
    void SpanMaximum(int kind, double s, double m, double ml, const char* x, const char* y);
    void SpanMaxima();
    void DiagramValue(double offset, double x0, double value);
    void Diagram();

    // Coefficients of the solution by beam count: φa's divisor text, φb and φc texts, the divisor.
    struct Solution {
        const char* k;
        const char* phiB;
        const char* phiC;
        // Repeats the denominator inside k, because Numbers prints it multiplied by the spacing.
        // The two must be changed together.
        int divisor;
    };
    Solution SolutionFor() const
    {
        switch (n_) {
        case 2: return {" 2/", "", "", 1};
        case 3: return {" 4/", "", "", 1};
        case 4: return {"10/3", "－\\/1~3%/", "", 3};
        case 5: return {" 7/2", "－\\/1~4%/", "", 2};
        case 6: return {"38/11", "－\\/3~11%/", "\\/1~11%/", 11};
        // Any count outside 2 to 6 lands here and gets the texts for 7 beams, so the chapter
        // relies on a count from 2 to 7.
        default: return {"52/15", "－\\/4~15%/", "\\/1~15%/", 15};
        }
    }

    ChapterContext& c_;
    const PlateCalcResults& r_;
    // Number of beams along one straight side, which makes n_ - 1 spans. An even count puts the
    // centre line at mid-span and an odd count puts it on a beam; most of the case splits below
    // follow from that.
    int n_;
    QString ph_;
    QString lambda_;
};

void OvalFrameWriter::Introduction()
{
    c_.Page();
    c_.Adv(0);
    PrintHeading(c_.w, Utf("３. 外枠の設計"), 1, 2, 0);
    c_.Line(Utf("外枠は、縦梁で支持された小判形のラーメン構造として設計する。\\n"), 5);
    c_.Line(Utf("\\F1外枠の断面力%F\\n"), 5);
    c_.Line(Utf("たわみ角の基本式は、ａ-ｂ部材について次式で表わされる。\\P180"), 5);
    c_.Line(Ell("Ｍab＝ αab\\/1~ℓ%/φa ＋ βba\\/1~ℓ%/φb ＋ Ｃab\\P240"), 9);
    c_.Line(Ell("Ｍba＝ αba\\/1~ℓ%/φb ＋ βab\\/1~ℓ%/φa ＋ Ｃba"), 9);
    c_.Line(Utf("ここに \\:φa＝ＥＩθa   θa：ａ端のたわみ角\\P999"), 9);
    c_.Line(Utf("\\;φb＝ＥＩθb   θb：ｂ端のたわみ角"), 15);
    c_.Adv(0);
    c_.Line(Utf("αおよびβは直線材では、\\P180"), 9);
    c_.Line(Utf("αab＝αba＝４    βab＝βba＝２"), 9);
    c_.Line(Utf("また半円材では、"), 9);
    // With π² about 9.8696, the stiffness is 13.609/1.8696 = 7.279 and the carry-over term is
    // -6.130/1.8696 = -3.279. Both rounded values are reused as literals in the node equations.
    c_.Line(Utf("αab＝ αba ＝ \\/3π\\U2%U－16 ~π\\U2%U－8%/ ＝ 7.279\\P240"), 9);
    c_.Line(Utf("βab＝ βba ＝ \\/ π\\U2%U－16 ~π\\U2%U－8%/ ＝ -3.279"), 9);
    c_.Line(Ell("ℓ\\:：部材長\\P999"), 17);
    c_.Line(Utf("Ｅ\\;：部材の弾性係数"), 17);
    c_.Line(Utf("Ｉ\\;：部材の断面二次モーメント"), 17);
    c_.Line(Utf("Ｃab,Ｃba\\;：A端、B端のたわみ角法の荷重項"), 10);
    c_.Adv(0);
    c_.Line(Utf("従って、節点方程式は、\\P180"), 5);
}

// Prints the general end-moment equation for member x-y, then the form it takes once the end
// condition is applied. An empty note skips the line giving that condition. The result text is
// supplied by the caller and not derived from x and y, so it has to agree with the note.
void OvalFrameWriter::NodeEquation(const char* label, const char* x, const char* y, const char* note,
                                   const char* result)
{
    // Keeps the equation, its condition and its reduced form on one page.
    PageIfShort(3);
    c_.Line(Utf(label) + Utf(" Ｍ") + Utf(x) + Utf(y) + Ell("\\:＝ 4Ｅ\\/I~ℓ%/θ") + Utf(x) + Ell(" ＋ 2Ｅ\\/I~ℓ%/θ") +
                Utf(y) + Utf(" ＋ Ｃ") + Utf(x) + Utf(y) + Utf("\\P200"),
            7);
    if (*note)
        c_.Line(Utf(note), 14);
    c_.Line(Utf("\\;") + Ell(result) + Utf("\\P999"), 17);
    c_.Adv(0);
}

void OvalFrameWriter::NodeEquations()
{
    // A blank label of similar width to a node label, for the second equation at the same node.
    const char* const six = "      ";
    // The far-end rotation decides the reduced factor. With 2 beams θb = -θa, so 4 - 2 leaves 2/ℓ;
    // with 3 beams b lies on the centre line and θb = 0, so 4/ℓ stays alone. From 4 beams on, φb
    // remains an unknown.
    if (n_ == 2) {
        NodeEquation("ａ点：", "a", "b", "ここに ＥＩθa＝φa、θb＝－θaより", "＝ \\/2~ℓ%/φa ＋ Ｃab");
    } else if (n_ == 3) {
        NodeEquation("ａ点：", "a", "b", "ここに ＥＩθa＝φa、θb＝0より", "＝ \\/4~ℓ%/φa ＋ Ｃab");
    } else {
        NodeEquation("ａ点：", "a", "b", "ここに ＥＩθa＝φa、ＥＩθb＝φbとする。",
                     "＝ \\/4~ℓ%/φa ＋ \\/2~ℓ%/φb ＋ Ｃab");
    }
    c_.Line(Utf("Ｍaa'\\:＝ 7.279Ｅ\\/I~πｒ%/θa － 3.279Ｅ\\/I~πｒ%/θa' ＋ Ｃaa'\\P240"), 13);
    c_.Line(Utf("ここに θa＝－θa'、Ｃaa'＝0 （半円固定・等圧）"), 15);
    // Opposite rotations at the two ends of the half circle add the two stiffnesses: 7.279 + 3.279
    // = 10.558. The same literal appears again in Equilibrium and Numbers.
    c_.Line(Utf("\\;＝ \\/10.558~πｒ%/φa\\P999"), 18);
    if (n_ > 2) {
        c_.Adv(1.5);
        if (n_ == 3) {
            NodeEquation("ｂ点：", "b", "a", "", "＝ \\/2~ℓ%/φa＋Ｃba");
        } else {
            NodeEquation("ｂ点：", "b", "a", "", "＝ \\/4~ℓ%/φb ＋ \\/2~ℓ%/φa ＋ Ｃba");
            // The same end conditions return one span further in: an even count ends in a span
            // with opposite rotations, an odd count at a node that does not rotate.
            if (n_ == 4)
                NodeEquation(six, "b", "c", "ここに θb＝－θc より", "＝ \\/2~ℓ%/φb ＋ Ｃbc");
            else if (n_ == 5)
                NodeEquation(six, "b", "c", "ここに θc＝0 より", "＝ \\/4~ℓ%/φb ＋ Ｃbc");
            else
                NodeEquation(six, "b", "c", "", "＝ \\/4~ℓ%/φb ＋ \\/2~ℓ%/φc ＋ Ｃbc");
        }
    }
    if (n_ > 4) {
        c_.Adv(0.5);
        if (n_ == 5) {
            NodeEquation("ｃ点：", "c", "b", "", "＝ \\/2~ℓ%/φb ＋ Ｃcb");
        } else {
            NodeEquation("ｃ点：", "c", "b", "", "＝ \\/4~ℓ%/φc ＋ \\/2~ℓ%/φb ＋ Ｃcb");
            if (n_ == 6)
                NodeEquation(six, "c", "d", "ここに θc＝－θdより", "＝ \\/2~ℓ%/φc ＋ Ｃcd");
            else
                NodeEquation(six, "c", "d", "ここに θd＝0 より", "＝ \\/4~ℓ%/φc ＋ Ｃcd");
        }
    }
    if (n_ > 6) {
        c_.Adv(0.5);
        NodeEquation("ｄ点：", "d", "c", "", "＝ \\/2~ℓ%/φc ＋ Ｃdc");
    }
}

void OvalFrameWriter::Equilibrium()
{
    PageKeeping();
    c_.Adv(0.5);
    c_.Line(Utf("釣合方程式は、ａ点に於ける ΣＭa＝0 より\\P999"), 5);
    c_.Adv(0);
    // Sums the arc and the straight member at node a. The first factor is 2 only for 2 beams,
    // matching the reduced equation printed above, and the φb term appears only when φb is an
    // unknown.
    c_.Line(Utf("（\\/") + (n_ == 2 ? Utf("2") : Utf("4")) + Ell("~ℓ%/ ＋ \\/10.558~πｒ%/）φa") +
                (n_ >= 4 ? Ell(" ＋ \\/2~ℓ%/φb") : QString()) + Utf(" ＋ Ｃab ＝ 0            \\:････ (1)\\P180"),
            7);
    c_.Adv(0.4);
    if (n_ > 3) {
        c_.Line(Utf("同様に、ΣＭb＝0 より"), 5);
        // The two members meeting at b add up: 4 + 2 = 6 when the next span is the symmetric one,
        // 4 + 4 = 8 otherwise. From 6 beams on, the rotation at c contributes a term too.
        const char* middle = n_ == 4 ? "\\/6~ℓ%/φb" : n_ == 5 ? "\\/8~ℓ%/φb" : "\\/8~ℓ%/φb ＋ \\/2~ℓ%/φc";
        c_.Line(Ell("\\/2~ℓ%/φa ＋ ") + Ell(middle) + Utf(" ＋ Ｃba ＋ Ｃbc ＝ 0   \\;････ (2)"), 8);
        c_.Adv(0.3);
        if (n_ == 6) {
            c_.Line(Utf("同様に、ΣＭc＝0 より"), 5);
            c_.Line(Ell("\\/2~ℓ%/φb ＋ \\/6~ℓ%/φc ＋ Ｃcb ＋ Ｃcd ＝ 0   \\;････ (3)"), 8);
            c_.Adv(0.3);
        }
    }
    if (n_ <= 3)
        c_.Line(Utf("(1)式より、"), 5);
    else if (n_ == 6)
        c_.Line(Utf("(1),(2),(3)式より（但し、等スパンから Ｃba＋Ｃbc＝0 , Ｃcb＋Ｃcd＝0）"), 5);
    else
        c_.Line(Utf("(1),(2)式より（ただし Ｃba＋Ｃbc＝0 ･･･ 等スパン長であるから）"), 5);
    c_.Adv(0.2);
    const Solution s = SolutionFor();
    // Equal spans cancel the load terms at the inner nodes, leaving Cab as the one driving term.
    // That is why φb and φc can be printed as plain fractions of φa.
    c_.Line(Utf("φa＝ \\/－Ｃab~") + Utf(s.k) + Ell("ℓ ＋ 10.558/πｒ") + Utf("%/"), 8);
    c_.Adv(0.5);
    if (*s.phiB) {
        c_.Adv(0.1);
        c_.Line(Utf("φb＝ ") + Utf(s.phiB) + Utf("φa"), 8);
    }
    if (*s.phiC) {
        c_.Adv(0.4);
        c_.Line(Utf("φc＝ ") + Utf(s.phiC) + Utf("φa"), 8);
    }
    if (n_ == 3) {
        c_.Page();
        c_.Adv(0);
    } else {
        c_.Adv(0.5);
    }
}

void OvalFrameWriter::Numbers()
{
    const double cab = r_.FixedEndMoment;
    c_.Line(Utf("以下、下記数値を代入して断面力を求める。\\P999"), 5);
    c_.Adv(0.5);
    c_.Line(Utf("Ｃab＝ －\\/1~12%/") + ph_ + Ell("ℓ\\U2%U ＝ －\\/1~12%/") + ph_ + Utf(" × ") + lambda_ +
                Utf("\\U2%U ＝ ") + P(cab) + Utf("\\P240"),
            7);
    // Builds the chain of equal fixed-end moments one term per member end. The sign alternates
    // because the two ends of a loaded span turn opposite ways.
    if (n_ > 2) {
        QString chain = Utf("Ｃab＝ －Ｃba ");
        if (n_ > 3)
            chain += Utf("＝ Ｃbc ");
        if (n_ > 4)
            chain += Utf("＝ －Ｃcb ");
        if (n_ > 5)
            chain += Utf("＝ Ｃcd ");
        if (n_ > 6)
            chain += Utf("＝ －Ｃdc ");
        c_.Line(chain + Utf("\\P180"), 7);
    }
    c_.Adv(0.3);
    const Solution s = SolutionFor();
    // Rebuilds the factor with the spacing in its denominator. For 4 beams, left(3) cuts "10/3" to
    // "10/" and the divisor text becomes (3×λ), giving 10/(3×λ). With divisor 1 the text already
    // ends in a slash and λ follows directly. The cut relies on the slash being the third
    // character of k.
    const QString divisor = s.divisor == 1 ? lambda_ : QStringLiteral("(%1×").arg(s.divisor) + lambda_ + Utf(")");
    c_.Line(Utf("φa ＝ \\/") + Fmt(-cab, " #0.###0") + Utf("~ ") + Utf(s.k).left(3) + divisor + Utf(" ＋ 10.558 /(π×") +
                c_.radiusText + Utf(")%/ ＝ ") + P(r_.RotationA) + Utf("\\P240"),
            7);
    if (*s.phiB) {
        c_.Adv(0.1);
        c_.Line(
            Utf("φb ＝ ") + Utf(s.phiB) + Utf(" × ") + P(r_.RotationA) + Utf(" ＝ ") + P(r_.RotationB) + Utf("\\P180"),
            7);
    }
    if (*s.phiC) {
        c_.Adv(0.4);
        c_.Line(Utf("φc ＝ ") + Utf(s.phiC) + Utf(" × ") + P(r_.RotationA) + Utf(" ＝ ") + P(r_.RotationC), 7);
    }
    if (n_ == 2)
        c_.Page();
    c_.Adv(0.5);
}

// Kind 1 prints 4/λ·φ1 + 2/λ·φ2, kind 2 only the 4/λ term, for a far end that does not rotate, and
// kind 3 a single 2/λ term. Kind 3 serves two cases: a symmetric span, where 4 - 2 = 2, and the
// far end of a span whose own rotation is zero. phi2 is read by kind 1 alone. Signs are printed as
// separate operators, so the magnitudes go through abs.
void OvalFrameWriter::MomentLine(int kind, double phi1, double phi2, double cab, double m, double m2, const char* name,
                                 const char* name2)
{
    QString line = Utf("Ｍ") + Utf(name) + Utf("＝") + (phi1 >= 0 ? Utf(" ") : Utf("－")) + Utf("\\/") +
                   (kind == 3 ? Utf("2") : Utf("4")) + Utf("~") + lambda_ + Utf("%/ × ") + P(std::abs(phi1));
    if (kind == 1) {
        line += (phi2 < 0 ? Utf(" － ") : Utf(" ＋ ")) + Utf("\\/2~") + lambda_ + Utf("%/ × ") + P(std::abs(phi2));
    }
    line += (cab >= 0 ? Utf(" ＋ ") : Utf(" － ")) + P(std::abs(cab)) + Utf("\\P200");
    c_.Line(line, 7);
    QString result = Utf("＝ ") + P(m) + Utf("  kN･m/m");
    // The bracketed value is the moment on the other side of the same node; an empty name2 leaves
    // it out.
    if (*name2)
        result += Utf("（Ｍ") + Utf(name2) + Utf("＝") + P(m2) + Utf("  kN･m/m）");
    c_.Line(result + Utf("\\P999"), 11);
    c_.Adv(0);
}

void OvalFrameWriter::NodeMoments()
{
    const PlateCalcResults& r = r_;
    const double cab = r.FixedEndMoment;
    c_.Line(Utf("∴ 節点の曲げモーメントは、"), 5);
    // Kind follows the condition at b: symmetric for 2 beams, no rotation for 3, free to rotate
    // from 4 on.
    MomentLine(n_ == 2 ? 3 : n_ == 3 ? 2 : 1, r.RotationA, r.RotationB, cab, r.MomentA1, r.ArcEndMoment, "ab", "aa'");
    // Each case walks inward to the centre line. Load terms of -cab belong to the right-hand end
    // of a span, as in ba, cb and dc.
    switch (n_) {
    case 3: MomentLine(3, r.RotationA, 0, -cab, r.MomentB1, 0, "ba", ""); break;
    case 4: MomentLine(3, r.RotationB, 0, cab, r.MomentB2, r.MomentB1, "bc", "ba"); break;
    case 5:
        MomentLine(2, r.RotationB, r.RotationC, cab, r.MomentB2, r.MomentB1, "bc", "ba");
        MomentLine(3, r.RotationB, 0, -cab, r.MomentC2, 0, "cb", "");
        break;
    case 6:
        MomentLine(1, r.RotationB, r.RotationC, cab, r.MomentB2, r.MomentB1, "bc", "ba");
        MomentLine(3, r.RotationC, 0, cab, r.MomentC3, r.MomentC2, "cd", "cb");
        break;
    case 7:
        MomentLine(1, r.RotationB, r.RotationC, cab, r.MomentB2, r.MomentB1, "bc", "ba");
        MomentLine(2, r.RotationC, 0, cab, r.MomentC3, r.MomentC2, "cd", "cb");
        MomentLine(3, r.RotationC, 0, -cab, r.MomentD3, 0, "dc", "");
        break;
    default: break;
    }
}

// Kinds 1 and 2 are the two ends of an unsymmetric span, where the end moments lower one shear and
// raise the other. With λ = 2, Mab = -0.30 and Mba = 0.35 the shears are 1 - 0.05/2 = 0.975 and
// 1.025, which add up to λ. Kinds 3 and 4 are symmetric spans, where the moment term vanishes and
// half the span load remains; 4 also shows the numbers. m1 and m2 are printed only by kind 1.
void OvalFrameWriter::ShearLine(int kind, double m1, double m2, double s, const char* name, const char* na,
                                const char* nb)
{
    PageIfShort(kind == 1 ? 3 : 2);
    const QString head = Utf("Ｓ") + Utf(name) + Ell("＝ \\/ℓ･") + ph_ + Utf("~2%/");
    if (kind == 3 || kind == 4) {
        QString line = head + Utf(" ＝ ");
        if (kind == 4)
            line += Utf("\\/") + lambda_ + Utf("･") + ph_ + Utf("~2%/ ＝ ");
        c_.Line(line + P(s) + Utf("  kN/m\\P180"), 7);
        return;
    }
    const QString base =
        head + (kind == 1 ? Utf(" － ") : Utf(" ＋ ")) + Utf("\\/Ｍ") + Utf(na) + Utf("＋Ｍ") + Utf(nb) + Ell("~ℓ%/");
    if (kind == 2) {
        c_.Line(base + Utf(" ＝ ") + P(s) + Utf("  kN/m\\P999"), 7);
        c_.Adv(1.5);
        return;
    }
    c_.Line(base + Utf(" ＝ \\/") + lambda_ + Utf("･") + ph_ + Utf("~2%/ － \\/(") + F(m1) +
                (m2 >= 0 ? Utf(" ＋ ") : Utf(" － ")) + F(std::abs(m2)) + Utf(")") + ph_ + Utf(" ~") + lambda_ +
                Utf("%/\\P180"),
            7);
    c_.Line(Utf("＝ ") + P(s) + Utf("  kN/m\\P999"), 11);
    c_.Adv(1.0);
}

void OvalFrameWriter::Shears()
{
    const PlateCalcResults& r = r_;
    c_.Line(Utf("支点のせん断力は、\\P180"), 5);
    c_.Adv(0.3);
    // ArcEndMoment is the Maa' of the printed formulas and ArcThrust is Saa'; the later sections
    // use both under those symbols.
    c_.Line(Utf("Ｓaa'＝ \\/4~πｒ%/Ｍaa' ＝ \\/4~π×") + c_.radiusText + Utf("%/ × ") + P(r.ArcEndMoment) + Utf(" ＝ ") +
                P(r.ArcThrust) + Utf("  kN/m"),
            6);
    c_.Adv(0.9);
    if (n_ == 2) {
        ShearLine(4, r.MomentA1, r.MomentB1, r.ShearA1, "ab", "ab", "ba");
    } else {
        ShearLine(1, r.MomentA1, r.MomentB1, r.ShearA1, "ab", "ab", "ba");
        ShearLine(2, r.MomentA1, r.MomentB1, r.ShearB1, "ba", "ab", "ba");
        if (n_ == 4)
            ShearLine(3, r.MomentB2, r.MomentC2, r.ShearB2, "bc", "bc", "cb");
        if (n_ >= 5) {
            ShearLine(1, r.MomentB2, r.MomentC2, r.ShearB2, "bc", "bc", "cb");
            ShearLine(2, r.MomentB2, r.MomentC2, r.ShearC2, "cb", "bc", "cb");
        }
        if (n_ == 6)
            ShearLine(3, 0, 0, r.ShearC3, "cd", "", "");
        if (n_ == 7) {
            ShearLine(1, r.MomentC3, r.MomentD3, r.ShearC3, "cd", "cd", "dc");
            ShearLine(2, r.MomentC3, r.MomentD3, r.ShearD3, "dc", "cd", "dc");
        }
    }
    PageKeeping();
    c_.Adv(0.5);
}

// Kind 1 adds the shears on the two sides of a support. Kind 2 is for a support on the centre
// line, where both sides are equal, so it prints twice s1 and ignores s2.
void OvalFrameWriter::ReactionLine(int kind, double s1, double s2, double reaction, const char* name, const char* n1,
                                   const char* n2)
{
    if (kind == 1) {
        c_.Line(Utf(" Ｒ") + Utf(name) + Utf("＝ Ｓ") + Utf(n1) + Utf(" ＋ Ｓ") + Utf(n2) + Utf(" ＝ ") + P(s1) +
                    (s2 >= 0 ? Utf(" ＋ ") : Utf(" － ")) + P(std::abs(s2)) + Utf(" ＝ ") + P(reaction) + Utf("  kN/m"),
                7);
    } else {
        c_.Line(Utf(" Ｒ") + Utf(name) + Utf("＝ 2 × Ｓ") + Utf(n1) + Utf("＝ 2 × ") + P(s1) + Utf(" ＝ ") +
                    P(reaction) + Utf("  kN/m"),
                7);
    }
}

void OvalFrameWriter::Reactions()
{
    const PlateCalcResults& r = r_;
    c_.Line(Utf("支点の反力は、\\P180"), 5);
    ReactionLine(1, r.ArcThrust, r.ShearA1, r.ReactionA, "aa'", "aa'", "ab ");
    // For 3, 5 and 7 beams the innermost support is b, c or d and takes the doubled form; the
    // supports before it print a sum of two shears.
    if (n_ == 3)
        ReactionLine(2, r.ShearB1, r.ShearB2, r.ReactionB, "bb'", "ba ", "bc ");
    if (n_ >= 4)
        ReactionLine(1, r.ShearB1, r.ShearB2, r.ReactionB, "bb'", "ba ", "bc ");
    if (n_ == 5)
        ReactionLine(2, r.ShearC2, r.ShearC3, r.ReactionC, "cc'", "cb ", "cd ");
    if (n_ >= 6)
        ReactionLine(1, r.ShearC2, r.ShearC3, r.ReactionC, "cc'", "cb ", "cd ");
    if (n_ == 7)
        ReactionLine(2, r.ShearD3, r.ShearD3, r.ReactionD, "dd'", "dc ", "cd ");
    c_.Line(Utf("Ｎ  ＝ ｒ･") + ph_ + Utf(" ＝ ") + c_.radiusText + Utf("･") + ph_ + Utf("  kN/m"), 9);
    c_.Adv(0.5);
}

QString FullWidth(const char* letter)
{
    // Maps an ASCII lowercase letter to its full-width form, which starts at U+FF41 for a. Only
    // the first character is read and it must lie in a to z.
    return QString(QChar(letter[0] - 'a' + 0xFF41));
}

void OvalFrameWriter::SpanMaximum(int kind, double s, double m, double ml, const char* x, const char* y)
{
    const QString zone = FullWidth(x) + Utf("～") + FullWidth(y);
    const QString xy = Utf(x) + Utf(y);
    const QString sign = m >= 0 ? Utf(" ＋ ") : Utf(" － ");
    if (kind == 2) {
        c_.Line(zone + Utf(" 間：  Ｍ\\Lmax%L\\;＝ 1/8･") + ph_ + Ell("･ℓ\\U2%U ＋ Ｍ") + xy, 7);
        c_.Line(Utf("\\;＝ (1/8 × ") + lambda_ + Utf("\\U2%U") + sign + F(std::abs(m)) + Utf(")") + ph_ + Utf(" ＝ ") +
                    P(ml) + Utf("  kN･m/m"),
                17);
        return;
    }
    const QString big = Utf("\\_-5Ｘ") + Utf(x) + Utf("\\L(max)%L");
    c_.Line(zone + Utf(" 間：") + big + Utf("\\;＝ Ｓ") + xy + Utf(" / ") + ph_ + Utf(" ＝ ") + F(s) + Utf(" m"), 7);
    c_.Line(Utf("\\_12Ｍ\\Lmax%L\\;＝ Ｓ") + xy + Utf("･") + big + Utf("－ 1/2･") + ph_ + Utf("･Ｘ") + Utf(x) +
                Utf("\\U2%U\\L(max)%L ＋ Ｍ") + xy,
            19);
    c_.Line(Utf("\\;＝(") + F(s) + Utf(" × ") + F(s) + Utf(" － 1/2 × ") + F(s) + Utf("\\U2%U") + sign +
                F(std::abs(m)) + Utf(")") + ph_,
            29);
    c_.Line(Utf("\\;＝ ") + P(ml) + Utf("  kN･m/m"), 27);
}

void OvalFrameWriter::SpanMaxima()
{
    const PlateCalcResults& r = r_;
    c_.Line(Utf("スパン中央部の最大曲げモーメントは、"), 5);
    c_.Line(Utf("\\_03c\\P010"), 23);
    c_.Line(Utf("ａ～ａ'間：   \\_10Ｍ\\_02L\\:＝ Ｓaa'･ｒ － Ｍaa'\\P180"), 7);
    c_.Line(Utf("\\;＝ (") + F(r.ArcThrust) + Utf(" × ") + c_.radiusText + Utf(" － ") + F(r.ArcEndMoment) + Utf(")") +
                ph_ + Utf(" ＝ ") + P(r.CrownMoment) + Utf("  kN･m/m"),
            19);
    // The last span handled is symmetric for 2, 4 and 6 beams and gets kind 2; the other spans get
    // kind 1.
    SpanMaximum(n_ == 2 ? 2 : 1, r.ShearA1, r.MomentA1, r.SpanMoment1, "a", "b");
    if (n_ >= 4)
        SpanMaximum(n_ == 4 ? 2 : 1, r.ShearB2, r.MomentB2, r.SpanMoment2, "b", "c");
    if (n_ >= 6)
        SpanMaximum(n_ == 6 ? 2 : 1, r.ShearC3, r.MomentC3, r.SpanMoment3, "c", "d");
    if (n_ == 3)
        c_.Page();
    c_.Adv(0);
    c_.Line(Utf("以上より断面力図は、下記の通りである。\\P999"), 5);
    Diagram();
    if (n_ == 7)
        c_.Page();
}

// Draws one ordinate from the member axis to the moment curve and labels its end. offset is a
// frame length measured from x0, while x0 is already in plot units.
void OvalFrameWriter::DiagramValue(double offset, double x0, double value)
{
    report::ReportWriter& w = c_.w;
    // Must stay the same expression as g in Diagram, or the ordinates would miss the curve. With
    // Chki = 6 and Tnki = 2 it is min(25, 30) = 25.
    const double g = std::trunc(std::min(150 / c_.data.Chki, 60 / c_.data.Tnki));
    const double y = c_.data.Tnki * g / 2;
    const double m = std::abs(10 / r_.MaxSupportMoment);
    double x = x0 + offset * g;
    report::PenPlot(w, x, -y, 1);
    report::PenPlot(w, x, -y + value * m, 2);
    int code = 171;
    if (value < 0) {
        code = 111;
    } else if (std::abs(offset - r_.BeamSpacing / 2) < 1e-9) {
        code = 141;
        x -= 0.2;
    }
    // Moves the label one unit past the end of the ordinate, on whichever side of the axis the
    // moment lies.
    const double sign = value > 0 ? 1 : value < 0 ? -1 : 0;
    report::DrawTextAt(w, x, -y + value * m + sign, F(value) + ph_, code, true, -1);
}

// Draws a quarter of the frame, from the arc crown at (0, 0) to the centre line at x = W. The arc
// has its centre at (Y, 0), and the straight side runs along y = -Y from x = Y. Positive moments
// are plotted from the axis towards the inside of the frame.
void OvalFrameWriter::Diagram()
{
    report::ReportWriter& w = c_.w;
    const PlateCalcResults& r = r_;
    const double lambda = r.BeamSpacing;
    const double g = std::trunc(std::min(150 / c_.data.Chki, 60 / c_.data.Tnki));
    const double W = c_.data.Chki * g / 2;
    const double Y = c_.data.Tnki * g / 2;
    // Scales moments so that the largest support moment is 10 plot units long; abs keeps the sign
    // of the moments themselves intact.
    const double m = std::abs(platform::CheckedDivide(10, r.MaxSupportMoment));

    report::BeginFigure(w, FigureLeft(w, W), Y + 28, 1);
    report::SetPen(w, 1, 3, 0);
    report::PenPlot(w, -7, 0, 1);
    report::PenPlot(w, W + 7, 0, 2);
    report::PenPlot(w, W, 7, 1);
    report::PenPlot(w, W, -Y - 7, 2);

    report::SetPen(w, 1, 0, 12);
    report::SetBrush(w, 1, true, 12, 7);
    static const char* const kLetters[] = {"a", "b", "c", "d"};
    // Marks the supports up to the centre line: (n_ - 1) / 2 is 0 for 2 beams, 1 for 3 or 4, 2 for
    // 5 or 6 and 3 for 7. The second condition keeps i inside kLetters.
    for (int i = 0; i <= (n_ - 1) / 2 && i < 4; ++i) {
        const double x = Y + i * lambda * g;
        report::DrawPolyline(w, {x, x - 1, x + 1}, {-Y, -Y + 2, -Y + 2}, 3, 12, 12);
        report::DrawTextAt(w, x, -Y + 2, Utf(kLetters[i]), 60, true, 12);
    }

    // The point buffer belongs to the context, so earlier points have to go before this outline is
    // collected.
    c_.ClearDiagram();
    c_.AppendDiagramPoint(0, 0);
    // Fifteen steps of 6° follow the arc from the crown to node a. At t = 0 the moment is Saa'·r -
    // Maa', the crown value printed earlier; at 90° only -Maa' is left, which is where the
    // straight side has to take over.
    for (int k = 0; k <= 15; ++k) {
        const double t = k * platform::kPi / 30;
        const double rho = Y - (r.ArcThrust * std::cos(t) * c_.data.Tnki / 2 - r.ArcEndMoment) * m;
        c_.AppendDiagramPoint(Y - rho * std::cos(t), -rho * std::sin(t));
    }
    struct Span {
        int kind;
        double x0, s, left, pos;
    };
    // left is the moment at the span's left end and pos the distance to its peak. Spans must be
    // added from a inwards, since their points go straight into one continuous outline.
    std::vector<Span> spans;
    auto kindOf = [&](int last) { return n_ == last ? 2 : 1; };
    spans.push_back({kindOf(2), Y, r.ShearA1, r.MomentA1, r.SpanMomentPos1});
    if (n_ >= 4)
        spans.push_back({kindOf(4), Y + lambda * g, r.ShearB2, r.MomentB2, r.SpanMomentPos2});
    if (n_ >= 6)
        spans.push_back({kindOf(6), Y + 2 * lambda * g, r.ShearC3, r.MomentC3, r.SpanMomentPos3});
    for (const Span& sp : spans) {
        auto add = [&](double x, double moment) { c_.AppendDiagramPoint(sp.x0 + g * x, -Y + m * moment); };
        if (sp.kind == 2) {
            // Half the span is enough, as it ends on the centre line; at x = λ/2 the formula gives
            // λ²/8 + left.
            for (int i = 0; i <= 12; ++i) {
                const double x = lambda / 2 * i / 12;
                add(x, lambda * x / 2 - x * x / 2 + sp.left);
            }
        } else {
            // Sampling is split at the peak so that the maximum is itself a vertex of the curve.
            for (int i = 0; i <= 12; ++i) {
                const double x = sp.pos * i / 12;
                add(x, sp.s * x - x * x / 2 + sp.left);
            }
            for (int i = 0; i <= 12; ++i) {
                const double x = sp.pos + (lambda - sp.pos) * i / 12;
                add(x, sp.s * x - x * x / 2 + sp.left);
            }
        }
    }
    report::SetBrush(w, 0, true, 0, -1);
    report::SetPen(w, 1, 0, 0);
    report::DrawPolyline(w, c_.diagramX, c_.diagramY, c_.diagramCount, 11, 0);
    // The moment curve was drawn before these points were added. They return along the frame axis
    // to the crown, turning the curve into a closed area that can be filled; the outline is then
    // drawn again over the fill.
    c_.AppendDiagramPoint(W, -Y);
    c_.AppendDiagramPoint(Y, -Y);
    for (int k = 1; k <= 15; ++k) {
        const double t = k * platform::kPi / 30;
        c_.AppendDiagramPoint(Y - Y * std::sin(t), -Y * std::cos(t));
    }
    c_.AppendDiagramPoint(0, 0);
    report::SetBrush(w, 1, false, 15, 15);
    report::DrawPolyline(w, c_.diagramX, c_.diagramY, c_.diagramCount, 12, -1);
    report::SetBrush(w, 0, true, 0, -1);
    report::DrawPolyline(w, c_.diagramX, c_.diagramY, c_.diagramCount, 12, 0);

    report::SetPen(w, 1, 0, 0);
    report::DrawTextAt(w, r.CrownMoment * m + 1, 0, F(r.CrownMoment) + ph_, 100, false, -1);
    const double lg = lambda * g;
    DiagramValue(0, Y, r.MomentA1);
    // Moments at the right end of a span (MomentB1, MomentC2, MomentD3) are negated, because end
    // moments count rotation while the curve counts bending. With the shear example above, the
    // curve at x = 2 gives 0.975 × 2 - 2 - 0.30 = -0.35, which is -Mba. MomentB2 and MomentC3 are
    // left ends and keep their sign.
    switch (n_) {
    case 2: DiagramValue(lambda / 2, Y, r.SpanMoment1); break;
    case 3:
        DiagramValue(r.SpanMomentPos1, Y, r.SpanMoment1);
        DiagramValue(0, Y + lg, -r.MomentB1);
        break;
    case 4:
        DiagramValue(r.SpanMomentPos1, Y, r.SpanMoment1);
        DiagramValue(0, Y + lg, r.MomentB2);
        DiagramValue(lambda / 2, Y + lg, r.SpanMoment2);
        break;
    case 5:
        DiagramValue(r.SpanMomentPos1, Y, r.SpanMoment1);
        DiagramValue(0, Y + lg, r.MomentB2);
        DiagramValue(r.SpanMomentPos2, Y + lg, r.SpanMoment2);
        DiagramValue(0, Y + 2 * lg, -r.MomentC2);
        break;
    case 6:
        DiagramValue(r.SpanMomentPos1, Y, r.SpanMoment1);
        DiagramValue(0, Y + lg, r.MomentB2);
        DiagramValue(r.SpanMomentPos2, Y + lg, r.SpanMoment2);
        DiagramValue(0, Y + 2 * lg, r.MomentC3);
        DiagramValue(lambda / 2, Y + 2 * lg, r.SpanMoment3);
        break;
    default:
        DiagramValue(r.SpanMomentPos1, Y, r.SpanMoment1);
        DiagramValue(0, Y + lg, r.MomentB2);
        DiagramValue(r.SpanMomentPos2, Y + lg, r.SpanMoment2);
        DiagramValue(0, Y + 2 * lg, r.MomentC3);
        DiagramValue(r.SpanMomentPos3, Y + 2 * lg, r.SpanMoment3);
        DiagramValue(lambda, Y + 2 * lg, -r.MomentD3);
        break;
    }
    report::SetBrush(w, 1, true, 18, 18);
    report::DrawStrutMark(w, W + 1, -Y, 0.6, 180, 18, 3);
    report::DrawTextAt(w, W + 6, -Y, Utf("N=") + c_.radiusText + ph_ + Utf("  kN/m"), 10, false, 18);
    report::SetBrush(w, 0, true, 0, -1);
    // The frame axis comes last so that it lies over the filled diagram.
    report::SetPen(w, 5, 0, 19);
    report::PenPlot(w, W, -Y, 1);
    report::PenPlot(w, Y, -Y, 2);
    report::DrawArc(w, Y, 0, Y, 90, 180, false);
    report::SetPen(w, 1, 0, 0);
    report::EndFigure(w, 0, 15);
}

}  // namespace

void PrintOvalFrameChapter(ChapterContext& c)
{
    // The temporary writer lives until the end of this statement, so its references into c stay
    // valid throughout Write.
    OvalFrameWriter(c).Write();
}

}  // namespace halvren
