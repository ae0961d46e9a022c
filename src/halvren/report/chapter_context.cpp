/*
 * Holds what the report chapters share: short printing calls on the context, list helpers, and the
 * drawing parts common to the figures. The drawing helpers work in millimetres from the origin of
 * the figure that the caller has opened, with depths scaled downwards. Several of them leave pen
 * or brush set back to plain values for the next drawing call. PressureAt leads back into the
 * calculation, so that figures and results use the same pressures.
 */
#include "halvren/report/chapter_context.h"

#include "drawing/core/annotation_format.h"
#include "platform/vb/numbers.h"

#include "platform/vb/format.h"
#include "report/core/check_line.h"
#include "report/core/report_figures.h"
#include "report/core/rich_text.h"

#include <algorithm>
#include <cmath>

namespace halvren {

const char* const kPh = "\\F2\\IP\\Lh%L%I%F";

QString NextItemLabel(std::int16_t& counter)
{
    // Counts up first, so a counter of 3 gives "(4)" and holds the number last printed.
    ++counter;
    return QStringLiteral("(%1)").arg(counter);
}

// count must equal list.size() on entry: the list is resized to the new count, so a smaller count
// would cut values off and a larger one would insert zeros.
void AppendValue(std::int16_t& count, std::vector<double>& list, double value)
{
    ++count;
    list.resize(static_cast<size_t>(count));
    list.back() = value;
}

void ChapterContext::AppendDiagramPoint(double x, double y)
{
    ++diagramCount;
    diagramX.resize(static_cast<size_t>(diagramCount));
    diagramY.resize(static_cast<size_t>(diagramCount));
    diagramX.back() = x;
    diagramY.back() = y;
}

void ChapterContext::ClearDiagram()
{
    diagramX.clear();
    diagramY.clear();
    // Must be reset together with the vectors, or the next AppendDiagramPoint would fill up to the
    // old count with zeros.
    diagramCount = 0;
}

void ChapterContext::Line(const QString& text, int indent) const
{
    report::PrintRichText(w, text, indent, 111);
}

void ChapterContext::Adv(double lines) const
{
    report::AdvanceLines(w, lines);
}

void ChapterContext::Page() const
{
    // Asks for more lines than a page holds, which forces the break.
    report::ReserveLines(w, 999);
}

// The beam and cover chapters pass power 1 for kN to tf, -1 for N/mm² to kgf/cm², and 0 for a
// value already given in the old unit.
QString ChapterContext::Old(double value, const QString& format, const QString& unit, int power) const
{
    return report::FormatOldUnitValue(w, value, format, unit, power, true, true, false);
}

std::vector<double> SortedUniqueDepths(std::vector<double> depths)
{
    std::sort(depths.begin(), depths.end());
    std::vector<double> out;
    for (double d : depths) {
        // Compares with the last depth kept, so 5, 15, 5 becomes 5, 15. The tolerance also merges
        // depths that differ by rounding alone.
        if (out.empty() || std::abs(d - out.back()) > 1e-9)
            out.push_back(d);
    }
    return out;
}

// Depths must come in ascending order, as each label is placed from the one before.
void DrawDepthLines(ChapterContext& c, const std::vector<double>& depths, double scale, double labelX)
{
    report::ReportWriter& w = c.w;
    double previous = -1e9;
    for (double d : depths) {
        const double y = d * scale;
        report::SetPen(w, -999, 6, -999);
        report::PenPlot(w, 0, y, 1);
        report::PenPlot(w, labelX, y, 2);
        report::SetPen(w, -999, 0, -999);
        // Ground level gets its line but no depth label.
        if (std::abs(d) < 1e-9)
            continue;
        // Labels stay at least 1.69 mm apart: lines at 20 and 21 mm get labels at 20 and 21.69,
        // and the slanted leader joins line and label.
        const double labelY = std::max(y, previous + 1.69);
        report::PenPlot(w, labelX, y, 1);
        report::PenPlot(w, labelX + 1, y, 2);
        report::PenPlot(w, labelX + 4, labelY, 2);
        report::DrawTextAt(w, labelX + 5, labelY, Fmt(-d, "GL+#0.000;GL-#0.000"), 10, false, -1);
        previous = labelY;
    }
}

}  // namespace halvren

namespace halvren {

double PrintableWidthMm(const report::ReportWriter& w)
{
    const platform::CanvasState& s = w.State();
    return (w.Printer().PageWidth() - s.marginLeft - s.marginRight) / platform::kTwipsPerMm;
}

double FigureLeft(const report::ReportWriter& w, double width)
{
    // On a printable width of 170 mm, a figure of 136 mm would get 13.6 mm and is moved to 18.
    return std::max(0.4 * (PrintableWidthMm(w) - width), 18.0);
}

void StrokeOutline(report::ReportWriter& w, const drawing::SectionOutline& outline, double x, double y, double angle)
{
    report::DrawPath(w, x, y, static_cast<int>(outline.points.size()), outline.digits, angle, outline.points, 0);
}

QString SpacingLabel(double lengthM)
{
    // Rounding first removes floating-point noise, so that a whole number of millimetres is
    // recognised as one. 0.73333 m gives 733.3, with the 3 set small.
    const double mm = platform::Round(lengthM * 1000, 6);
    if (std::abs(mm - std::round(mm)) < 1e-9)
        return Fmt(mm, "0");
    const QString text = Fmt(mm, "0.0");
    const qsizetype dot = text.indexOf(u'.');
    return text.left(dot) + QStringLiteral(".\\Z08\\_-7\\^09") + text.mid(dot + 1) + QStringLiteral("\\^-9%Z");
}

}  // namespace halvren

#include "halvren/calc/ring_check.h"

namespace halvren {

double PressureAt(const ChapterContext& c, double z, double& earth, double& water)
{
    static const CalcCatalogue kNoCatalogue;
    // The pressure routine needs a whole session, so it gets scratch results and an empty
    // catalogue; the results of the report stay untouched.
    PlateCalcResults scratch;
    const CalcSession session{c.data, c.options, kNoCatalogue, scratch};
    return GetSokuatsu(session, z, earth, water);
}

int LevelLabelCode(double spacing, double arrowLength, int& marker)
{
    // A label of four digits, from 1 m up, needs an arrow of 4.5 mm; a shorter number needs 3 mm.
    const bool fits = (spacing >= 1 && arrowLength >= 4.5) || (spacing < 1 && arrowLength >= 3);
    const int code = fits || marker == -1 ? 31 : 61;
    // After a label that fits, tight ones alternate between 61 and 31. Before any has fitted,
    // marker stays 0 and each tight one gets 61.
    marker = fits ? 1 : -marker;
    return code;
}

}  // namespace halvren

namespace halvren {

// values needs an entry for each depth, and the depths must ascend for the outline not to cross
// itself.
void DrawPressureBlock(ChapterContext& c, const std::vector<double>& depths, const std::vector<double>& values,
                       double xScale, double yScale, double x0, double topY, int colour, int fillColour)
{
    report::ReportWriter& w = c.w;
    if (c.options.page.NoHatch)
        report::SetBrush(w, 1, true, colour, fillColour);
    else
        report::SetBrush(w, -5, true, colour, -1);
    std::vector<double> xs;
    std::vector<double> ys;
    for (size_t i = 0; i < depths.size(); ++i) {
        xs.push_back(x0 + values[i] * xScale);
        ys.push_back(depths[i] * yScale);
    }
    xs.insert(xs.end(), {x0, x0});
    ys.insert(ys.end(), {c.data.Dpth * yScale, topY});
    report::DrawPolyline(w, xs, ys, static_cast<int>(xs.size()), 12, colour);
    report::SetBrush(w, 0, true, 0, -1);
}

void DrawWaterLevel(ChapterContext& c, double y, double lineEnd, double markX)
{
    report::ReportWriter& w = c.w;
    report::SetPen(w, 1, 0, 1);
    if (y < 5) {
        report::PenPlot(w, -1.5, y, 1);
        report::PenPlot(w, -10.5, y, 2);
        report::DrawWaterLevelMark(w, -6, y, 1);
    } else {
        report::PenPlot(w, 0, y, 1);
        report::PenPlot(w, lineEnd, y, 2);
        report::DrawWaterLevelMark(w, markX, y, 1);
    }
    report::SetPen(w, 1, 0, 0);
}

void DrawDepthDimensions(ChapterContext& c, double x, double scale, double bottomEnd, double hatchX)
{
    report::ReportWriter& w = c.w;
    const double h = c.data.TpSpc;
    const double H = c.data.Dpth;
    report::SetPen(w, 1, 0, 0);
    if (h > 0) {
        report::DrawArrow(w, x, h * scale, x, 0, 0, 0);
        report::DrawNumberAt(w, x, h * scale / 2, h * 1000, QStringLiteral("####0"), 31, false);
    }
    // A shaft top at or above ground level counts as 0. With h = 0.5 and H = 12 the two dimensions
    // read 500 and 11500.
    const double top = h > 0 ? h : 0;
    report::DrawArrow(w, x, H * scale, x, top * scale, 0, 0);
    report::DrawNumberAt(w, x, (H + top) / 2 * scale, (H - top) * 1000, QStringLiteral("####0"), 31, false);
    report::SetPen(w, 3, 0, 81);
    report::PenPlot(w, 0, H * scale, 1);
    report::PenPlot(w, bottomEnd, H * scale, 2);
    report::SetPen(w, 1, 0, 0);
    report::DrawGroundHatch(w, hatchX, H * scale, 4, 0.6);
}

}  // namespace halvren
