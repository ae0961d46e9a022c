/*
 * Draws the steel list chapter as one figure: a side view of the wall, to scale in depth, with the
 * chosen sections written beside it at the depths where they sit. A depth times k gives the
 * vertical coordinate, which grows downwards from ground level at y = 0; the wall stands at x = 0,
 * with struts to its left and wales and corner braces to its right. PrintSteelListChapter reserves
 * room, opens the figure, draws and closes it, while the helpers before it build and measure the
 * labels. The depth of the last support level is carried from the support block to the dimensions
 * near the end.
 */
#include "dovrane/report/chapter_context.h"

#include "dovrane/calc/hbeam_name.h"
#include "platform/canvas/canvas.h"
#include "platform/vb/format.h"
#include "report/core/report_figures.h"
#include "report/core/report_layout.h"
#include "report/core/rich_text.h"

#include <cmath>

namespace dovrane {
namespace {

// The count of sections before a designation, or `single` for one section and for a failed search.
QString CountPrefix(std::int16_t index, std::int16_t count, const QString& single)
{
    return count >= 2 && index < kNotFoundIndex ? QString::number(count) : single;
}

// FormatHBeamName fills the record passed to it and just the text is kept. A not-found index is
// handed on as it is, so the text for a failed search is decided there.
QString Designation(const ChapterContext& c, std::int16_t index, SectionList list, std::int16_t material)
{
    HBeamName name;
    FormatHBeamName(c.in, c.opt, index, material, list, 1, name);
    return name.Text;
}

// Returns the whole wall label and also hands back, through withoutLength, the part before the
// length. The caller measures that part to line up further rows below the length.
QString WallLabel(const ChapterContext& c, QString& withoutLength)
{
    const CalcInput& in = c.in;
    // ChosenCandidate counts from 1. Raising it to at least 1 before the subtraction keeps the
    // unsigned index from wrapping: 3 gives 2, and both 1 and 0 give 0.
    const std::size_t chosen = static_cast<std::size_t>(std::max<int>(c.r.ChosenCandidate, 1) - 1);
    if (in.WallKind == kWallSheetPile) {
        // An index past the end of the list leaves y null, and the label is then printed with an
        // empty name instead of reading outside the list.
        const YaitaSection* y = chosen < in.Candidates.SheetPiles.size() ? &in.Candidates.SheetPiles[chosen] : nullptr;
        withoutLength =
            Utf("鋼矢板 ") + (y ? y->Name : QString()) +
            (y && y->kind == QLatin1String("L") ? QStringLiteral(" (t=") + QString::number(y->T) + u')' : QString()) +
            Utf(" 型");
    } else {
        HBeamName name;
        // The zero-based index goes back to the 1-based one that this call takes; Designation
        // passes its indices in the same form.
        FormatHBeamName(in, c.opt, static_cast<std::int16_t>(chosen + 1), 1, SectionList::Wall, 2, name);
        withoutLength = (in.WallKind == kWallSmw ? Utf("芯材 ") : Utf("親杭 ")) + name.Text;
    }
    return withoutLength + Ell(" ℓ＝\\_10") + Fmt(c.r.Embedment.WallLength, "#0.000") + QStringLiteral(" m");
}

// The result is in millimetres, the unit of the figure's x coordinates, so it can be added to them
// directly.
double TextMm(report::ReportWriter& w, const QString& text)
{
    return report::MeasureRichText(w, text, 1, 10) / platform::kTwipsPerMm;
}

}  // namespace

void PrintSteelListChapter(ChapterContext& c, int number)
{
    report::ReportWriter& w = c.w;
    const CalcInput& in = c.in;
    const EmbedmentResult& e = c.r.Embedment;
    const bool braced = c.Braced();
    const bool wales = braced && in.WaleCaseCount > 0;
    const bool struts = braced && in.StrutCaseCount > 0;
    const bool corner = braced && in.CornerBrace.Hiuchi;
    const bool soldier = in.WallKind == kWallSoldierPile;
    const double g = kFigureOffset;
    // Negative x lies left of the wall. The three columns there stand 5 mm apart, and g moves all
    // of them outwards together.
    const double left = -47 - g;
    const double levelX = -42 - g;
    const double strutX = -37 - g;
    // A soldier pile wall has its lagging zones drawn from x = 1 to 16, so the wale column starts
    // at 20 instead of 5 to stay clear of them.
    const double waleX = soldier ? 20 : 5;
    const double cornerX = wales ? waleX + 38 + std::floor(g / 3) : 5;
    const double right = 62 + waleX + g;
    const double L = e.WallLength;
    const double k = e.SecondVerticalScale;
    const double H = in.Structure.Depth;
    const double t = struts ? 10 : 5;

    // The figure height in millimetres is turned into whole lines, plus 4 for the heading and
    // rounding. With L * k = 100, t = 10 and a pitch of 5 mm this is 115 / 5 + 4 = 27 lines. It
    // has to come before the heading, so that heading and figure are reserved as one piece.
    report::ReserveLines(w, std::floor((L * k + t + 5) / w.LinePitchMm) + 4, true);
    c.Blank();
    report::PrintHeading(w, FullWidthNumber(number) + Utf(". 鋼材リスト"), 0, 2, 0);
    // The origin is the wall line, not the left edge, so the negative left is subtracted: an
    // offset of 10 with left at -50 puts the wall at 60.
    report::BeginFigure(w, report::FigureLeftOffset(w, left, right, 10) - left, t, 1);

    report::SetPen(w, 7, 0, 12);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, 0, L * k, 2);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, 0, 1);
    report::PenPlot(w, right + 3, 0, 2);
    // With wales present the corner brace column starts at waleX + 38 or a little beyond, which is
    // where this hatch would stand, so the hatch gives way to it.
    if (!corner) {
        report::SetPen(w, 1, 0, 81);
        report::DrawGroundHatch(w, waleX + 40, 0, 4, 0.6);
    }
    report::SetPen(w, 1, 0, 0);

    // Middle of the embedded part, below the excavation and so clear of the support rows. H = 6, L
    // = 10 and k = 10 give v = 80.
    const double v = (H + L) / 2 * k;
    report::DrawArrow(w, 0, v, 10, v, 1, 0);
    QString withoutLength;
    report::DrawTextAt(w, 12, v, WallLabel(c, withoutLength), 10, false, -1);
    if (in.WallKind == kWallSmw) {
        // The weight starts after the width of the text without length, which sets it under the
        // length on the row above.
        const double labelWidth = TextMm(w, withoutLength);
        report::DrawTextAt(w, 12 + labelWidth, v + 3.5, Utf(" Ｗ＝\\_10") + Fmt(e.CoreWeight, "#0.000") + Utf(" t/m"),
                           10, false, -1);
        report::SetPen(w, 1, 1, 15);
        // The bore hole is a closed outline 2 mm wide around the wall line, from ground level down
        // to SecondLength, which may differ from the wall length.
        const double bore = e.SecondLength * k;
        report::PenPlot(w, -1, 0, 1);
        for (const auto& [x, y] : {std::pair{-1.0, bore}, {1.0, bore}, {1.0, 0.0}, {-1.0, 0.0}})
            report::PenPlot(w, x, y, 2);
        report::SetPen(w, 1, 0, 0);
        if (e.SecondCase == 20) {
            const QString word = Utf("削孔長 ");
            // The start is moved left by the width of the leading word, so that the length symbol,
            // not the word, lines up with the rows above.
            report::DrawTextAt(w, 12 + labelWidth - TextMm(w, word), v + 7,
                               QStringLiteral("\\_07") + word + Ell("ℓ\\Ls%L＝\\_10") + Fmt(e.SecondLength, "#0.000") +
                                   QStringLiteral(" m"),
                               10, false, -1);
        }
    }
    if (wales)
        report::DrawTextAt(w, waleX, -1, Utf("《 腹起し 》"), 0, false, -1);
    if (struts)
        report::DrawTextAt(w, strutX / 3, -1, Utf("《 切  梁 》"), 30, false, -1);
    if (corner)
        report::DrawTextAt(w, cornerX, -1, Utf("《 火打ち 》"), 0, false, -1);
    if (soldier)
        report::DrawTextAt(w, -1, -1, Utf("〈横矢板〉"), 0, false, -1);
    if (braced && (in.WaleCaseCount > 1 || in.StrutCaseCount > 1)) {
        report::DrawTextAt(w, left, L * k + 5, Utf("\\U注)%U()内はCASE２計算結果による部材"), 20, false, -1);
    }

    report::SetBrush(w, 0, true, -1, -1);
    report::PenPlot(w, -3, 0, 1);
    report::PenPlot(w, left - 2, 0, 2);
    // Stays 0 when there are no supports, so the later test for the depth label then works on the
    // full excavation depth.
    double lastLevel = 0;
    if (braced) {
        lastLevel = DrawStrutLevels(w, in, in.StageCount(), k, levelX, levelX - 1, 4.5, 3,
                                    [&w](int) { report::SetBrush(w, 0, true, -1, -1); });
        // The shortest of results, input levels and stages sets the loop, because both arrays are
        // indexed with j: 3 stages, 3 input levels and 2 results give 2 rows.
        const std::size_t levels = std::min(c.r.SupportMembers.size(),
                                            std::min(in.StrutLevels.size(), static_cast<std::size_t>(in.StageCount())));
        for (std::size_t j = 0; j < levels; ++j) {
            const StageSupportMembers& m = c.r.SupportMembers[j];
            const double y = in.StrutLevels[j].Depth * k;
            // Writes one member at the level's depth: element 0 holds the first case and element 1
            // the second, which goes 3.4 mm lower in brackets when there is more than one case.
            // The frame, where asked for, is put round the first row alone.
            const auto column = [&](double x, const std::array<std::int16_t, 2>& index,
                                    const std::array<std::int16_t, 2>& count, std::int16_t cases, SectionList list,
                                    std::int16_t material, bool boxed) {
                report::DrawTextAt(w, x, y,
                                   u' ' + CountPrefix(index[0], count[0], QStringLiteral("  ")) +
                                       Designation(c, index[0], list, material),
                                   110, boxed, -1);
                if (cases > 1) {
                    report::DrawTextAt(w, x, y + 3.4,
                                       (count[1] >= 2 && index[1] < kNotFoundIndex ? u'(' + QString::number(count[1])
                                                                                   : QStringLiteral(" (")) +
                                           Designation(c, index[1], list, material) + u')',
                                       110, false, -1);
                }
            };
            if (wales) {
                column(waleX, m.WaleMember, m.WaleCount, in.WaleCaseCount, SectionList::Wale, in.Members.Wale.Material,
                       false);
            }
            if (struts) {
                column(strutX, m.StrutMember, m.StrutCount, in.StrutCaseCount, SectionList::Strut,
                       in.Members.Strut.Material, true);
            }
            if (corner) {
                report::DrawTextAt(
                    w, cornerX, y,
                    u' ' + CountPrefix(m.CornerMember, m.CornerCount, QStringLiteral(" ")) +
                        Designation(c, m.CornerMember, SectionList::CornerBrace, in.Members.CornerBrace.Material),
                    110, false, -1);
            }
        }
    }
    if (soldier) {
        // Bottom depth of the zone before, so zones ending at 2 and 5 get heights 2 and 3. It must
        // be updated last in the loop, since the height and the dimension both start from it.
        double above = 0;
        int anchor = 31;
        bool firstRow = true;
        for (const LaggingRow& row : c.r.Lagging) {
            const double y = row.Loc * k;
            report::PenPlot(w, 1, y, 1);
            report::PenPlot(w, 16, y, 2);
            const double height = row.Loc - above;
            // The anchor of the previous row goes into the choice of the next one, so the rows
            // have to be handled from top to bottom.
            anchor = firstRow ? 31 : NextDimensionAnchor(height, height * k, 4.5, 3, anchor);
            firstRow = false;
            DrawDepthDimension(w, 15, above * k, y, height, y - height * k / 2, anchor);
            // The thickness stands on the line that closes its zone, not struck through by it.
            report::DrawTextAt(w, 1, y - 0.2, Fmt(row.T, "t=0.0"), 100, false, -1);
            above = row.Loc;
        }
        report::PenPlot(w, 1, H * k, 1);
        report::PenPlot(w, 16, H * k, 2);
    }

    report::SetPen(w, 3, 0, 0);
    report::PenPlot(w, 0, H * k, 1);
    report::PenPlot(w, left - 5, H * k, 2);
    report::SetPen(w, 1, 0, 0);
    // Closes the chain of level dimensions with the rest down to the excavation bottom: H = 9 and
    // a last level of 6.5 give 2.5.
    if (braced)
        DrawDepthDimension(w, levelX, lastLevel * k, H * k, H - lastLevel, (lastLevel + H) / 2 * k, 31);
    DrawDepthDimension(w, left, 0, H * k, H, H / 2 * k, 31);
    report::PenPlot(w, -3, L * k, 1);
    report::PenPlot(w, left - 2, L * k, 2);
    DrawDepthDimension(w, left, H * k, L * k, L - H, (H + L) / 2 * k, 31);
    // With 5 mm or less between the last level and the bottom there is no room for the depth label
    // and it is left out. The value is passed as -H, so the second half of the format applies and
    // 9 prints as GL-9.000.
    if ((H - lastLevel) * k > 5) {
        report::DrawTextAt(w, levelX + 10, H * k, Fmt(-H, "GL+#0.000;GL-#0.000"), 0, false, -1);
    }
    report::SetPen(w, 1, 0, 81);
    report::DrawGroundHatch(w, levelX + 7, H * k, 5, 0.6);
    report::SetPen(w, 1, 0, 0);
    report::EndFigure(w, 0, 0);
}

}  // namespace dovrane
