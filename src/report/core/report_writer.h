#pragma once

#include "platform/canvas/canvas.h"
#include "platform/job/job_context.h"
#include "report/core/markup_dialect.h"
#include "report/core/report_options.h"

#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

namespace report {

using ReportState = platform::CanvasState;

// Markup state kept between calls of the printer; never reset by a new report.
struct RichTextState {
    QString pending;
    double overbarX = 0, overbarY = 0;
    double boxY = 0, boxX = 0;
    double subY = 0, subX = 0, subSize = 0;
    double supY = 0, supX = 0, supSize = 0;
    int savedLineSpacing = 100;
    int savedSize = 10;
    double rootX = 0, rootY = 0;
    int rootClass = 0;
    QRgb savedColor = qRgb(0, 0, 0);
    QString savedFont = QStringLiteral("ＭＳ 明朝");
    int sectionCounter = 0;
    // What the line being built hangs under itself: whether it holds a fraction and a stacked pair, and
    // where a line below their lower parts may start (0: nothing hung under it).
    struct LineHang {
        bool fraction = false;
        bool stacked = false;
        double to = 0;
    };
    LineHang lineHang;
    // Where the last paragraph printed let a line below it start (LineHang::to).
    double paragraphHangsTo = 0;
    // A line is being printed whole on one page: the parts it prints as lines of their own are not tried.
    bool tryingLine = false;
    // MeasureRichText's own saved values.
    double measureSubSize = 0, measureSupSize = 0, measureSize = 10;
    QString measureFont = QStringLiteral("ＭＳ 明朝");
};

struct FigureState {
    double FigureOriginX = 0, FigureOriginY = 0;  // mm from the page's top-left corner
    double PenLastX = 0, PenLastY = 0;            // mm, figure coordinates
    ReportState FigureSavedState;
    platform::ReportCanvas::Mark start;  // where the figure's drawing begins
};

struct OutlineRow {
    QString text;
    int level = 0;
    QString data;  // the search text; "$" + search text on the title row
};

// One report being written: the canvas it is bound to and the writer's state. Owned by the caller and
// passed to every report routine.
struct ReportWriter {
    platform::ReportCanvas* ReportPrinter = nullptr;
    ReportOptions options;
    ReportPrompts prompts;
    MarkupDialect dialect;
    platform::JobContext* job = nullptr;  // nullptr: never cancelled

    std::int16_t ReportMode = 1;
    QString ReportTitle;
    bool CalcCancelFlag = false;
    std::int16_t LeftMarginTw = 0;
    std::int16_t DefaultLineSpacing = 118;
    double LinePitchTw = 0;
    double LinePitchMm = 0;
    std::int16_t LinesPerPage = 0;
    double ReservedLineCount = 0;  // fractional lines are kept
    bool ContinuousBreakFlag = false;
    std::int32_t RememberedTabX = 0;
    std::int16_t ReportPageCount = 0;
    bool ColorOutput = true;
    std::int16_t PageNumberStart = 1;
    QString PageNumberFormat;
    std::array<HeaderFooterItem, 3> HeaderFooterItems;
    ReportState reportState;
    RichTextState richText;
    FigureState figure;
    std::vector<OutlineRow> outline;  // row 0 is the title row
    std::vector<std::int16_t> columnErrorFlags = std::vector<std::int16_t>(16, 0);

    platform::ReportCanvas& Printer() const { return *ReportPrinter; }
    platform::CanvasState& State() const { return ReportPrinter->State(); }
};

inline constexpr int kPaged = 1;
inline constexpr int kContinuous = 2;

// Starts a report on the canvas (mode kPaged or kContinuous). Raises 1300 when a header or footer font is
// missing or the user refuses an unusual paper size.
void BeginReport(ReportWriter& w, int mode, platform::ReportCanvas& printer);
void EndReport(ReportWriter& w);
// Keeps a block of n lines (fractions allowed) on one page; with addBlankLine an empty line follows the
// block and must fit too. n < 0 starts a new count of |n|; 999 closes a page that holds anything.
void ReserveLines(ReportWriter& w, double n, bool addBlankLine = false);
// A new page seen by the frame and the decorations with the report's left margin and a 30-twip black
// pen, whatever a chapter had set; both are given back.
void BreakReportPage(ReportWriter& w);
// The line pitch, its millimetres and the lines per page, measured at the report's default font with the
// line spacing in effect: page keeping plans with the advance the lines really take.
void MeasureLinePitch(ReportWriter& w);
void AdvanceLines(ReportWriter& w, double n);
float LinesLeftOnPage(ReportWriter& w, int asPercent);
void SetTabX(ReportWriter& w, std::int32_t x);
std::int32_t GetTabX(const ReportWriter& w);
std::int32_t CharsToTwips(const ReportWriter& w, int n, int size);
QString NextSectionNumber(ReportWriter& w, int n);
void SavePrinterState(ReportWriter& w, int mode, bool withPosition);
void GetReportState(const ReportWriter& w, ReportState& record);
void SetReportState(ReportWriter& w, const ReportState& record);
// A header or footer font that is not installed is replaced by the nearest installed one, with a note.
void CheckHeaderFooterFonts(ReportWriter& w);
// Raises 1300 when the job was cancelled; lets pending window messages run first.
void CheckCancel(ReportWriter& w);

double MmToTwips(double mm);

}  // namespace report
