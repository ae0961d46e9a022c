/*
 * Prints the stress check of a member under axial compression and bending, first for buckling in
 * the plane of bending and then out of it. The figures arrive computed in the two result structs;
 * the code here picks the formula text to show beside them, from the decimal digits of RangeCode
 * and from whether there is a bending stress. Two entry functions print the same sequence in
 * different notations and share the sketch, the band texts and the weak-axis lines. In their flags
 * argument a tens digit of 1 draws the sketch and a non-zero units digit adds the legend of
 * symbols.
 */
#include "dovrane/report/chapter_context.h"

#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/rich_text.h"

namespace dovrane {
namespace {

QString Stress(double value, const char* format)
{
    return Fmt(value, format) + Utf(" N/mm\\U2%U");
}

// The cut H-section with its axes, as fixed-column records: kind, X1, Y1, X2, Y2 (or the label
// from column 12), in units of 0.07 mm.
const char* const kSketchRecords[] = {
    "L    0   52  224  130", "L    0   52   72    7", "L   72    7   98    0", "L   98    0  110    4",
    "L  110    4  147   21", "L  147   21  158   24", "L  158   24  167   21", "L  167   21  190   27",
    "L  190   27  206   36", "L  206   36  239   41", "L  239   41  255   36", "L  255   36  272   36",
    "L  272   36  285   46", "L  285   46  319   59", "L  224  131  319   59", "L  224  130  224  148",
    "L  224  148  321   75", "L  314   71  321   74", "L  319   59  314   71", "L    0   52    0   68",
    "L    0   68   90  100", "L   90  101   90  240", "L    0  205   90  240", "L    0  205   90  141",
    "L    0  224    0  205", "L  108  107  224  148", "L  108  108  108  246", "L  108  246  213  162",
    "L  216  155  213  162", "L  209  147  216  155", "L  209  142  209  147", "L  213  162  226  162",
    "L  218  162  239  163", "L  239  163  253  173", "L  253  173  260  179", "L  260  179  268  179",
    "L  268  179  275  179", "L  275  179  296  181", "L  296  181  305  193", "L  305  193  312  201",
    "L  213  283  312  201", "L  108  246  213  284", "L  312  201  311  212", "L  311  212  314  219",
    "L  213  302  314  219", "L    0  224  213  302", "L  213  284  213  302", "Y   98  176  201  198",
    "Y   98  176  162  134", "Y   98  176   98  279", "M  155  175ｚ",         "M  209  225ｙ",
    "M   75  326ｘ",
};

double Column(const QString& record, int from)
{
    // Fields are five characters wide and are counted on the converted QString, not on UTF-8
    // bytes: X1 starts at 1, Y1 at 6, X2 at 11 and Y2 at 16. The padding in the table must stay
    // exact, since a field shifted by one column is read wrongly.
    return record.mid(from, 5).trimmed().toDouble();
}

// Band texts of a slenderness: up to `low`, up to `high`, beyond.
QString Band(double value, double low, double high, const QString& ratio, const QString& beyond)
{
    const QString lowText = low == 4.5 ? QStringLiteral("4.5") : QString::number(low);
    // A value on a limit belongs to the band below it: with limits 18 and 92, 18 prints as ≦ 18,
    // 92 still falls in the middle band, and 92.1 prints as ＞ 92. The full value is compared, not
    // the rounded one printed beside it.
    if (value <= low)
        return u' ' + ratio + Utf(" ≦ ") + lowText + u' ';
    if (value <= high)
        return u' ' + lowText + Utf(" ＜") + ratio + Utf(" ≦ ") + QString::number(high);
    return u' ' + ratio + Utf(" ＞ ") + QString::number(high) + beyond;
}

// The out-of-plane slenderness, the flange ratio of a bent member and σcaz with its band's formula.
void PrintWeakAxisLines(ChapterContext& c, const MemberCheckResult& a, bool bending, const char* ratioFormat,
                        const char* stressFormat)
{
    // U+E020 lies in the Unicode private use area, so the report font has to supply this glyph.
    const QString l2 = QChar(0xE020) + Utf("\\L2%L");
    c.Line(l2 + Utf("／ｉz\\:＝ ") + Fmt(a.LambdaZ, ratioFormat) + Band(a.LambdaZ, 18, 92, l2 + Utf("/ｉz"), QString()),
           15);
    if (bending) {
        c.Line(l2 + Utf("／ｂ \\;＝ ") + Fmt(a.FlangeRatio, ratioFormat) +
                   Band(a.FlangeRatio, 4.5, 30, l2 + Utf("/ｂ"), Utf("   \\Dout%D")),
               15);
    }
    report::AdvanceLines(c.w, 0.5);
    // RangeCode holds one band per decimal digit: units for σcay, tens for σcaz, hundreds for the
    // σbagy or σbay line. A code of 231 gives 231 / 10 % 10 = 3, the 6700 formula; a digit other
    // than 2 or 3 prints the stress without a formula.
    const int zBand = a.RangeCode / 10 % 10;
    c.Line(Utf("σcaz \\:＝") +
               (zBand == 2   ? Utf(" [140-0.82(") + l2 + Utf("/ｉz-18)]×1.5 ＝")
                : zBand == 3 ? Utf(" [12×10\\U5%U/(6700＋(") + l2 + Utf("/ｉz)\\U2%U)]×1.5  ＝")
                             : QString()) +
               Stress(a.SigmaCaz, stressFormat) + c.Old(a.SigmaCaz, "###0.0", " kgf/cm\\U2%U", -1),
           15);
}

}  // namespace

void DrawMemberAxesSketch(ChapterContext& c)
{
    report::ReportWriter& w = c.w;
    report::BeginFigure(w, 110 + kFigureOffset + (w.options.BothUnit ? 15 : 0), 5, 1);
    report::SetPen(w, 1, 0, 12);
    for (const char* raw : kSketchRecords) {
        const QString r = QString::fromUtf8(raw);
        const auto x = [](double units) { return units * 0.07; };
        // Both axes scale by 0.07 and y is then shifted by -5, so the start of the first record,
        // (0, 52), lands at (0, 3.64 - 5) = (0, -1.36).
        const auto y = [](double units) { return units * 0.07 - 5; };
        const double x1 = x(Column(r, 1));
        const double y1 = y(Column(r, 6));
        switch (r.at(0).unicode()) {
        case u'L':
            report::PenPlot(w, x1, y1, 1);
            report::PenPlot(w, x(Column(r, 11)), y(Column(r, 16)), 2);
            break;
        case u'Y':
            // The arrows need their own pen, and the pen set after them differs from the one the
            // outline starts with (0 instead of 12). The outline is unaffected because its L
            // records all come before the Y records; keep that order when editing the table.
            report::SetPen(w, 3, 0, 0);
            report::DrawArrow(w, x1, y1, x(Column(r, 11)), y(Column(r, 16)), 12, 30);
            report::SetPen(w, 1, 0, 0);
            break;
        // A label starts at index 11, where the other kinds hold X2, and runs to the end of the
        // record.
        case u'M': report::DrawTextAt(w, x1, y1, r.mid(11), 0, false, -1); break;
        default: break;
        }
    }
    report::EndFigure(w, 0, 0);
}

void PrintCombinedCheck(ChapterContext& c, const MemberCheckResult& a, const SupportMemberCheck& m, int flags)
{
    report::ReportWriter& w = c.w;
    const bool both = w.options.BothUnit && w.options.SICnvrt != 0;
    const QString ell(QChar(0xE020));
    // At or below this threshold the member counts as purely compressed, and the lines that
    // involve bending drop out of both checks.
    const bool bending = a.SigmaBcy > 0.001;
    if (flags / 10 % 10 == 1)
        DrawMemberAxesSketch(c);
    const auto old = [&](double v) { return c.Old(v, "###0.0", " kgf/cm\\U2%U", -1); };
    c.Line(Utf("σc  \\:＝ Ｎ/Ａ ＝") + Stress(a.SigmaC, "####0.00") + old(a.SigmaC), 15);
    c.Line(Utf("σbcy \\;＝ Ｍ/Ｚ ＝") + Stress(a.SigmaBcy, "####0.00") + old(a.SigmaBcy), 15);
    c.Blank();
    c.Line(Utf("\\B曲げ作用面内曲げ座屈の照査%B"), 10);
    report::AdvanceLines(w, 0.5);
    // Built before the branch because both cases end in it. The in-plane value is set against σcal
    // itself, whereas the out-of-plane check further down is a ratio set against 1.
    const QString inPlane = report::FormatCheckLine(w, 3, QString(), Utf("σcal＝;"), m.InPlane, a.SigmaCal,
                                                    QStringLiteral(" 0.00;0;0.0;0"), Utf(kStressUnits), both, -1);
    if (!bending) {
        c.Line(Utf("σbcy＝ 0 であるから"), 15);
        c.Line(Utf("\\P060 σc ＝") + inPlane, 15);
        // The check line stands at 60 % spacing: a half line under it would put the box of the next heading
        // over its foot; old units stacked under it keep the heading below them.
        report::AdvanceLines(w, 1);
        w.State().currentY = std::max(w.State().currentY, w.richText.paragraphHangsTo);
    } else {
        c.Line(Utf("σcal \\:＝ ") + Stress(a.SigmaCal, "###0.00") + old(a.SigmaCal), 15);
        c.Line(Utf("σeay \\;＝ 12×10\\U5%U/(") + ell + Utf("\\L1%L/ｉy)\\U2%U ＝") + Stress(a.SigmaEay, " 0.00") +
                   old(a.SigmaEay),
               15);
        report::AdvanceLines(w, 0.5);
        c.Line(Utf("σc＋\\/σbcy~(1－σc/σeay)%/＝") + inPlane, 15);
        if (!both)
            report::AdvanceLines(w, 0.5);
    }
    // The leading \P999 ends the 60 % spacing that the \P060 line of the no-bending case leaves
    // open.
    c.Line(Utf("\\P999\\B曲げ作用面外の横倒れ座屈の照査%B"), 10);
    report::AdvanceLines(w, 0.5);
    const QString l2 = ell + Utf("\\L2%L");
    PrintWeakAxisLines(c, a, bending, " #0.0    ∴", "####0.00");
    // Without bending the check reduces to the axial ratio; the formula with the bending term
    // replaces it once σbagy and σeay have been printed.
    QString formula = Utf("\\/σc~σcaz%/\\;＝");
    if (bending) {
        c.Line(Utf("σbagy\\;＝") +
                   (a.RangeCode / 100 % 10 == 2 ? Utf(" [140-2.4(") + l2 + Utf("/ｂ-4.5)]×1.5  ＝") : QString()) +
                   Stress(a.SigmaBa, "####0.00") + old(a.SigmaBa),
               15);
        c.Line(Utf("σeay \\;＝ 12×10\\U5%U/(") + l2 + Utf("/ｉy)\\U2%U          \\_13＝") +
                   Stress(a.SigmaEay2, "####0.00") + old(a.SigmaEay2),
               15);
        formula = Utf("\\/σc~σcaz%/＋\\/σbcy~σbagy(1－σc/σeay)%/＝");
    }
    report::AdvanceLines(w, 0.5);
    c.Line(formula +
               report::FormatCheckLine(w, 3, QString(), QString(), m.OutOfPlane, 1, QStringLiteral(" 0.00"), QString(),
                                       false, 0) +
               QStringLiteral("\\P999"),
           15);
    // The seven lines are the blank, the first entry and the five legends of the loop; change the
    // number together with the list.
    if (flags % 10 != 0) {
        report::ReserveLines(w, 7);
        c.Blank();
        c.Line(Utf("ここに、 σc    \\:: 軸力による圧縮応力度"), 10);
        for (const char* legend : {"σbcy  \\;: 強軸まわりに作用する曲げモーメントによる曲げ圧縮応力度",
                                   "σcaz  \\;: 弱軸まわりの許容軸方向圧縮応力度",
                                   "σbagy \\;: 局部座屈を考慮しない強軸まわりの許容曲げ圧縮応力度",
                                   "σcal  \\;: 圧縮応力を受けるフランジの局部座屈に対する許容応力度",
                                   "σeay  \\;: 強軸まわりのオイラー座屈応力度"}) {
            c.Line(Utf(legend), 19);
        }
    }
}

// Differs from PrintCombinedCheck mainly in the in-plane part: it prints ℓ1/iy and the σcay that
// follows from its band, takes this check too as a ratio against 1, and shows SigmaCal under the
// symbol σcao.
void PrintCombinedCheckStd5(ChapterContext& c, const MemberCheckResult& a, const SupportMemberCheck& m, int flags)
{
    report::ReportWriter& w = c.w;
    const QString ell(QChar(0xE020));
    const bool bending = a.SigmaBcy > 0.001;
    if (flags / 10 % 10 == 1)
        DrawMemberAxesSketch(c);
    const auto old = [&](double v) { return c.Old(v, "###0.0", " kgf/cm\\U2%U", -1); };
    const auto check = [&](double v) {
        return report::FormatCheckLine(w, 3, QString(), QString(), v, 1, QStringLiteral(" 0.00"), QString(), false, 0);
    };
    c.Line(Utf("σc  \\:＝ Ｎ/Ａ ＝") + Stress(a.SigmaC, "###0.00") + old(a.SigmaC), 15);
    c.Line(Utf("σbcy \\;＝ Ｍ/Ｚ ＝") + Stress(a.SigmaBcy, "####0.00") + old(a.SigmaBcy), 15);
    c.Blank();
    c.Line(Utf("\\B曲げ作用面内曲げ座屈の照査%B"), 10);
    report::AdvanceLines(w, 0.5);
    const QString l1 = ell + Utf("\\L1%L");
    c.Line(
        l1 + Utf("／ｉy\\:＝ ") + Fmt(a.LambdaY, "####0.0    ∴") + Band(a.LambdaY, 18, 92, l1 + Utf("/ｉy"), QString()),
        15);
    report::AdvanceLines(w, 0.5);
    const int yBand = a.RangeCode % 10;
    c.Line(Utf("σcay\\:＝") +
               (yBand == 2   ? Utf("[140-0.82(") + l1 + Utf("/ｉy-18)]×1.5      ＝")
                : yBand == 3 ? Utf("[12×10\\U5%U/(6700＋(") + l1 + Utf("/ｉy)\\U2%U)]×1.5＝")
                             : QString()) +
               Stress(a.SigmaCay, "###0.00") + old(a.SigmaCay),
           15);
    if (!bending) {
        report::AdvanceLines(w, 0.5);
        c.Line(Utf("σb＝0 であるから"), 15);
    } else {
        c.Line(Utf("σcao\\;＝") + Stress(a.SigmaCal, "###0.00") + old(a.SigmaCal), 15);
        c.Line(Utf("σeay\\;＝[12×10\\U5%U/(6700＋(") + l1 + Utf("/ｉy)\\U2%U)]×1.5 ＝") +
                   Stress(a.SigmaEay, "###0.00") + old(a.SigmaEay),
               15);
        // When σeay is not above σc, the factor 1 - σc/σeay in the formula below is zero or
        // negative: σc = 100 and σeay = 80 give -0.25. This line marks the case as out; the check
        // line is still printed after it.
        if (a.SigmaEay <= a.SigmaC)
            c.Line(Utf(" σc ≧ σeay   \\Dout%D"), 15);
    }
    report::AdvanceLines(w, 0.5);
    c.Line(Utf("\\P060") + (bending ? Utf("\\/σc~σcay%/＋\\/σb~σcao(1－σc/σeay)%/＝") : Utf("\\/σc~σcay%/＝")) +
               check(m.InPlane) + QStringLiteral("\\P999"),
           15);
    c.Blank();
    c.Line(Utf("\\B曲げ作用面外の横倒れ座屈の照査%B"), 10);
    report::AdvanceLines(w, 0.5);
    const QString l2 = ell + Utf("\\L2%L");
    PrintWeakAxisLines(c, a, bending, "####0.0    ∴", "###0.00");
    if (bending) {
        c.Line(Utf("σbay\\;＝") +
                   (a.RangeCode / 100 % 10 == 2 ? Utf("[140-2.4(") + ell + Utf("\\L2%l/ｂ-4.5)]×1.5        ＝")
                                                : QString()) +
                   Stress(a.SigmaBa, "###0.00") + old(a.SigmaBa),
               15);
        c.Line(Utf("σeay＝[12×10\\U5%U/(6700＋(") + l2 + Utf("/ｉz)\\U2%U)]×1.5  \\_02＝") +
                   Stress(a.SigmaEay2, "###0.00") + old(a.SigmaEay2),
               15);
    }
    report::AdvanceLines(w, 0.5);
    c.Line(Utf("\\P060") + (bending ? Utf("\\/σc~σcaz%/＋\\/σb~σbay(1－σc/σeay)%/＝") : Utf("\\/σc~σcaz%/＝")) +
               check(m.OutOfPlane) + QStringLiteral("\\P999"),
           15);
    if (flags % 10 != 0) {
        // Eight lines: the blank, the first entry and the six legends of the loop.
        report::ReserveLines(w, 8);
        c.Blank();
        c.Line(Utf("ここに、 σc   \\:: 軸力による圧縮応力度 "), 15);
        for (const char* legend :
             {"σb   \\;: 曲げモーメントによる圧縮応力度 ", "σcay \\;: 強軸に関する許容軸方向圧縮応力度",
              "σcaz \\;: 弱軸に         〃 ", "σcao \\;: 基本許容圧縮応力度 ",
              "σbay \\;: 強軸のまわりの曲げに対する許容圧縮応力度 ",
              "σeay \\;: 強軸に関するオイラー座屈に対する許容応力度\\n"}) {
            c.Line(Utf(legend), 24);
        }
    }
}

}  // namespace dovrane
