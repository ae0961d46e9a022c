#pragma once

#include "halvren/report/calc_report.h"
#include "report/core/report_layout.h"

#include "report/core/report_text.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace halvren {

// The state of one report run that the chapters share.
struct ChapterContext {
    ChapterContext(report::ReportWriter& writer, const CalcReportInput& input)
        : w(writer), data(input.data), options(input.options), results(input.results),
          PlateAllowable(input.PlateAllowable), SteelAllowable(input.SteelAllowable)
    {}

    report::ReportWriter& w;
    const ShaftInputData& data;
    const OptionSettings& options;
    const PlateCalcResults& results;
    double PlateAllowable = 0;
    double SteelAllowable = 0;

    double radius = 0;             // R = Tnki / 2
    QString radiusText;            // R as printed in formulas
    bool water = false;            // SuiiF
    bool concreteSupport = false;  // ConSjF
    std::int16_t itemCounter = 0;

    std::vector<double> diagramX;
    std::vector<double> diagramY;
    std::int16_t diagramCount = 0;

    bool IsOval() const { return data.Type == 1; }
    bool HasWales() const { return data.NTBr > 2 || data.HariL > 0; }
    void AppendDiagramPoint(double x, double y);
    void ClearDiagram();

    // Printing helpers of the chapters: a line with markup at an indent, a few lines down, a new page.
    void Line(const QString& text, int indent) const;
    void Adv(double lines) const;
    void Page() const;
    // The old-unit value in brackets after an SI value (empty unless both units are shown).
    QString Old(double value, const QString& format, const QString& unit, int power) const;
};

using report::DrawTableOutline;
using report::PrintColumnTexts;
using report::PrintHeading;
using report::PrintSubHeading;
using report::TableFormatWidth;

QString NextItemLabel(std::int16_t& counter);
void AppendValue(std::int16_t& count, std::vector<double>& list, double value);

using report::Ell;
using report::Fmt;
using report::Utf;
extern const char* const kPh;  // the italic P with subscript h

// The chapters in report order.
void PrintCoverAndConditions(ChapterContext& c);
void PrintPressureChapter(ChapterContext& c);
void PrintOvalFrameChapter(ChapterContext& c);
void PrintCircularRingChapter(ChapterContext& c);
void PrintBucklingAndStressChapters(ChapterContext& c);
void PrintVerticalBeamChapter(ChapterContext& c);
void PrintWaleChapter(ChapterContext& c);
void PrintStrutChapter(ChapterContext& c);
void PrintConcreteChapter(ChapterContext& c);
void PrintResultSummary(ChapterContext& c);

// How the beam reactions reach the bracing levels (wale and strut chapters).
void PrintLevelReactionFormulas(ChapterContext& c);

// Figure helpers shared by the pressure and beam diagrams.
std::vector<double> SortedUniqueDepths(std::vector<double> depths);
// Labels of a depth column: y pushed down to keep the labels apart.
void DrawDepthLines(ChapterContext& c, const std::vector<double>& depths, double scale, double labelX);

}  // namespace halvren

namespace drawing {
struct SectionOutline;
}

namespace halvren {

// Printable width of the page in mm.
double PrintableWidthMm(const report::ReportWriter& w);
// The left offset of a figure `width` mm wide: 40 % of the free width, at least 18 mm.
double FigureLeft(const report::ReportWriter& w, double width);
// Strokes a section outline at (x, y) turned by the angle.
void StrokeOutline(report::ReportWriter& w, const drawing::SectionOutline& outline, double x, double y, double angle);
// λ·1000 as the dimension labels print it: whole millimetres, or the decimals small and raised.
QString SpacingLabel(double lengthM);

}  // namespace halvren

namespace halvren {
// Earth and water pressure at a depth below GL, as the calculation computes them.
double PressureAt(const ChapterContext& c, double z, double& earth, double& water);
// The spacing dimension of a bracing level: code 31 when the label fits or the marker says so, else 61.
int LevelLabelCode(double spacing, double arrowLength, int& marker);
}  // namespace halvren

namespace halvren {
// A filled pressure block: (x0 + value·xScale, depth·yScale) for every depth, closed along x0 from the
// bottom to topY. Hatched, or solid in fillColour with the option NoHatch.
void DrawPressureBlock(ChapterContext& c, const std::vector<double>& depths, const std::vector<double>& values,
                       double xScale, double yScale, double x0, double topY, int colour, int fillColour);
// The ground-water line and mark at y (mm): left of the wall when it lies near the top, else a line to
// lineEnd with the mark at markX.
void DrawWaterLevel(ChapterContext& c, double y, double lineEnd, double markX);
// The dimensions of the shaft top and of the depth below it, at x, with the bottom line and its hatch.
void DrawDepthDimensions(ChapterContext& c, double x, double scale, double bottomEnd, double hatchX);
}  // namespace halvren
