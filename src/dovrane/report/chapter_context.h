#pragma once

#include "dovrane/report/calc_report.h"

#include "report/core/report_text.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace dovrane {

// The state of one report run that the chapters share.
struct ChapterContext {
    report::ReportWriter& w;
    const CalcInput& in;
    const CalcResults& r;
    const OptionSettings& opt;

    bool Braced() const { return in.CalcMethod == kMethodBraced; }
    // The minimum-active-pressure switch of the run (standards 2, 3, 4 and 6).
    bool UseMinActivePressure() const;
    // A line with markup at an indent of blanks; a line with the item indent of the chapters.
    void Line(const QString& text, int indent = 5) const;
    void Blank() const;
    void Reserve(double lines) const;
    // The old-unit text of a value with its blanks, coloured; empty when old units are not shown.
    QString Old(double value, const char* format, const char* unit, int power) const;
};

using report::Ell;
using report::Fmt;
using report::Utf;
// The body rows of a table under the header the canvas holds.
void AddRows(platform::ReportCanvas& p, const QString& format, const QStringList& rows);
// A number in full-width digits.
QString FullWidthNumber(int n);

// How far the figures stand right of their plain place, mm.
inline constexpr double kFigureOffset = 10;

// Figure parts the chapters share (mm from the figure origin, y down from ground level).
// The retained ground from the wall to xEnd with its hatch at hatchX, and " GL" there when asked.
void DrawGroundSurface(report::ReportWriter& w, double xEnd, double hatchX, int hatchUnits, bool label);
// A dotted level line from the wall to xEnd with a leader to its level label, which stands at least `gap`
// below the previous one (labelY carries it from call to call).
void DrawLevelLabel(report::ReportWriter& w, double depth, double s, double xEnd, double gap, double& labelY);
// The water level: left of the wall when it lies within 2 mm of the surface on paper, else a line from
// lineStart to lineEnd with the mark at markX.
void DrawWaterLevelLine(report::ReportWriter& w, double y, double lineStart, double lineEnd, double markX);

// A depth interval dimensioned along x from top to bottom (mm) with its length in millimetres at labelY.
void DrawDepthDimension(report::ReportWriter& w, double x, double top, double bottom, double metres, double labelY,
                        int anchor, bool boxed = false);
// The strip load on the retained ground at k mm per m with its lengths dimensioned above it; labels right
// of labelXMax are left out and the load's label stands no further right than loadXMax. Returns whether
// any length was dimensioned.
bool DrawStripLoad(ChapterContext& c, double k, double height, double labelXMax, double loadXMax);
// The label anchor of a dimension after one labelled with `anchor`: below its middle (31), except that
// intervals too short on paper put their labels on alternate sides.
int NextDimensionAnchor(double metres, double drawn, double longLimit, double shortLimit, int anchor);
// The struts of levels 1..count: each mark (its brush set by `fill`) with its line to lineEnd, and the
// spacings dimensioned along x; a spacing of 1 m or more drawn shorter than longLimit, or a shorter one
// drawn shorter than shortLimit, puts its label on alternate sides. Returns the lowest strut's depth.
double DrawStrutLevels(report::ReportWriter& w, const CalcInput& in, int count, double s, double x, double lineEnd,
                       double longLimit, double shortLimit, const std::function<void(int)>& fill);

// "矢板長", "土留杭長" or "柱列壁長" by the wall kind.
QString WallLengthWord(std::int16_t wallKind);

// "土留壁", "土留杭" or "柱列壁" by the wall kind.
QString WallWord(std::int16_t kind);

// The chapters in report order.
void PrintDesignConditions(ChapterContext& c);
void PrintPlanSection(ChapterContext& c);
void PrintEmbedmentStage(ChapterContext& c, int stage, int& counter);
void PrintHeavingCheck(ChapterContext& c, int number);
void PrintBoilingCheck(ChapterContext& c, int number);
void PrintLengthDecision(ChapterContext& c, int number);
void PrintStageSectionForces(ChapterContext& c, int stage, int& counter);
void PrintWallStressCheck(ChapterContext& c);
void PrintInsertableCoreCheck(ChapterContext& c);
void PrintBracedDisplacement(ChapterContext& c);
void PrintSequentialDisplacement(ChapterContext& c);
void PrintReactionForces(ChapterContext& c);
void PrintWaleChapter(ChapterContext& c, int number);
void PrintStrutChapter(ChapterContext& c, int number);
void PrintCornerBraceChapter(ChapterContext& c, int number);
void PrintLaggingChapter(ChapterContext& c, int number);
void PrintSoilCementChapter(ChapterContext& c, int number);
void PrintSteelListChapter(ChapterContext& c, int number);

// The combined buckling checks of a support member; flags: tens digit 1 draws the member sketch first,
// a ones digit other than 0 ends with the legend of the symbols.
void PrintCombinedCheck(ChapterContext& c, const MemberCheckResult& a, const SupportMemberCheck& m, int flags);
void PrintCombinedCheckStd5(ChapterContext& c, const MemberCheckResult& a, const SupportMemberCheck& m, int flags);
void DrawMemberAxesSketch(ChapterContext& c);

}  // namespace dovrane
