#pragma once

#include "dovrane/calc/calc_messages.h"
#include "dovrane/report/calc_report.h"

#include "report/core/report_text.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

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
    // A calculated value at the displayed digits when the project calculates with them, as the calculation
    // rounds it.
    double RoundValue(double x, std::int16_t decimals) const;
    // A line with markup at an indent of blanks; a line with the item indent of the chapters.
    void Line(const QString& text, int indent = 5) const;
    void Blank() const;
    void Reserve(double lines) const;
    // The old-unit text of a value with its blanks, coloured; empty when old units are not shown.
    QString Old(double value, const char* format, const char* unit, int power) const;
    // The old-unit text of a length in metres shown in centimetres: the factor 10 whatever the project's.
    QString OldCentimetres(double metres) const;
};

using report::Ell;
using report::Fmt;
using report::Utf;
// The body rows of a table under the header the canvas holds.
void AddRows(platform::ReportCanvas& p, const QString& format, const QStringList& rows);
// A number in full-width digits.
QString FullWidthNumber(int n);
// A message of the calculation as a report line in its colour (warnings and fatal errors red, notes olive);
// nothing for an empty text.
void PrintMessageLine(const ChapterContext& c, const CalcMessage& m, int indent);

// The unit pair of a stress in the check tables' both-units column.
inline constexpr const char* kStressUnits = " N/mm\\U2%U; kgf/cm\\U2%U";

// How far the figures stand right of their plain place, mm.
inline constexpr double kFigureOffset = 10;

// Figure parts the chapters share (mm from the figure origin, y down from ground level).
// The retained ground from the wall to xEnd with its hatch at hatchX, and " GL" there when asked.
void DrawGroundSurface(report::ReportWriter& w, double xEnd, double hatchX, int hatchUnits, bool label);
// A dotted level line from the wall to xEnd with a leader to its level label, which stands at least `gap`
// below the previous one (labelY carries it from call to call).
// Level labels ("GL-…" with a leader) down a figure: each at its depth, the first no higher than firstY,
// every further one at least gap below the one above and never over it.
struct LevelLabels {
    double gap;
    double firstY = -1e9;
    double lastY = -1e9;
    bool any = false;
};
void DrawLevelLabel(report::ReportWriter& w, double depth, double s, double xEnd, LevelLabels& labels);
// The larger loading of the diagram point at `depth`, 0 where the diagram has none.
double LargerLoadingAt(const std::vector<DiagramPoint>& pts, double depth);
// The water level: left of the wall on a leader of `leader` mm when it lies within 2 mm of the surface on
// paper (its mark `leaderMark` mm from the leader's start), else a line from lineStart to lineEnd with the
// mark at markX.
void DrawWaterLevelLine(report::ReportWriter& w, double y, double lineStart, double lineEnd, double markX,
                        double leader = 9, double leaderMark = 4.5);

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

// The rows of a pressure table as loads per pile: the active pair, the reference pair, the water and the
// surcharge values by `upper` above the excavation level and by activeBelow(row) below it, the passive pair
// by passive(row). Chapters scale copies, so that a table printed twice is never scaled twice.
void ScaleRowsPerPile(std::vector<PressureRow>& rows, double excavation, double upper,
                      const std::function<double(const PressureRow&)>& activeBelow,
                      const std::function<double(const PressureRow&)>& passive);
// A closed quadrilateral in figure millimetres with the current pen and brush.
void DrawQuad(report::ReportWriter& w, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
              double y3);
// The rows' second active pair (the reference pressure of cohesive rows), dotted, at s mm per m and p mm per
// kN/m²: from the row top down to where the row's active pressure begins.
void DrawReferenceActive(report::ReportWriter& w, const std::vector<PressureRow>& rows, double s, double p);
// Pressure values written beside a diagram (side +1 right of their place, −1 left): a label within 9 mm of
// the one before across stands at least the gap below it.
class ValueLabels {
public:
    ValueLabels(report::ReportWriter& w, double side) : w_(w), side_(side) {}
    void Put(double x, double y, double value, int anchor, bool boxed, double gap);
    double LastY() const { return lastY_; }

private:
    report::ReportWriter& w_;
    double side_;
    double lastX_ = -1e9;
    double lastY_ = -1e9;
    double lastBottom_ = -1e9;
};

// A pressure of a diagram point just above and just below it.
struct PressurePair {
    double above;
    double below;
};
using PressureOf = PressurePair (*)(const DiagramPoint&);
PressurePair Earth(const DiagramPoint& p);
PressurePair Resisting(const DiagramPoint& p);
PressurePair EarthAndWater(const DiagramPoint& p);
PressurePair EarthWaterAndSurcharge(const DiagramPoint& p);

// Where a pressure outline runs: the points from top down to bottom (m), right of the wall (side +1) or
// left of it (−1), in a pen style, closed to the wall at closeY (mm) when that is given.
struct OutlineSpan {
    std::optional<double> closeY = std::nullopt;
    double top = 0;
    double bottom = 1e9;
    double side = 1;
    int style = 0;
};
// The outline of a pressure of the diagram points at ds mm per m and ps mm per kN/m².
void DrawPressureOutline(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, double ds, double ps,
                         int colour, PressureOf value, const OutlineSpan& span = {});
// A value of a diagram written at (x, y) in a box, at least `gap` below the one before (lastY carries it).
void PutSpacedValue(report::ReportWriter& w, double x, double y, double value, double& lastY, double gap);
// A diagram point the figures mark: more than a plain grid point and not only a half-support point.
bool IsMarkedPoint(std::int16_t kinds);
// A moment or shear diagram from (axis, top) through the points from `from` on, closed at (axis, bottom).
void DrawForceDiagram(report::ReportWriter& w, const std::vector<DiagramPoint>& pts, size_t from, double axis,
                      double scale, double sz, double top, double bottom, double (*value)(const DiagramPoint&));
// The rules of the earth, water and surcharge pressures that open the embedment chapter, in the braced or
// the self-supporting form (beta: the embedment by the characteristic value, no passive rules).
void PrintPressureRules(ChapterContext& c, bool selfStanding, bool beta);

// β = ⁴√(Kh·B / 4EI) on three lines: the numerator `over` blanks and the root `under` blanks right of the
// line of β, which is printed at `indent`.
void PrintBetaFraction(ChapterContext& c, const QString& betaLine, int indent, int over, int under);

// "矢板長", "土留杭長" or "柱列壁長" by the wall kind.
QString WallLengthWord(std::int16_t wallKind);

// The wall-length word as a result line's label: "矢板長　", "土留杭長" or "柱列壁長".
QString WallLengthLabel(std::int16_t wallKind);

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
// The self-supporting method's own chapters.
void PrintSelfStandingPressure(ChapterContext& c);
void PrintEmbedmentByBeta(ChapterContext& c);
void PrintAdditionalEmbedment(ChapterContext& c);
void PrintSelfStandingForces(ChapterContext& c);
void PrintSelfStandingStressCheck(ChapterContext& c);
void PrintSelfStandingDisplacement(ChapterContext& c);

// The combined buckling checks of a support member; flags: tens digit 1 draws the member sketch first,
// a ones digit other than 0 ends with the legend of the symbols.
void PrintCombinedCheck(ChapterContext& c, const MemberCheckResult& a, const SupportMemberCheck& m, int flags);
void PrintCombinedCheckStd5(ChapterContext& c, const MemberCheckResult& a, const SupportMemberCheck& m, int flags);
void DrawMemberAxesSketch(ChapterContext& c);

}  // namespace dovrane
