/*
 * Starts and ends a report and keeps its layout bookkeeping: margins, line pitch, reserved lines,
 * page breaks, saved canvas state and header or footer settings. BeginReport must come first,
 * because it binds the canvas that the other routines reach through the writer. Chapters then
 * announce blocks with ReserveLines, which counts lines against LinesPerPage and breaks the page
 * when a block does not fit. That count is planning only and is separate from the canvas position,
 * which AdvanceLines and the printing calls move.
 */
#include "report/core/report_writer.h"

#include "platform/fonts/font_registry.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "report/core/report_outline.h"
#include "report/core/rich_text.h"

#include <cmath>

namespace report {

double MmToTwips(double mm)
{
    return mm * platform::kTwipsPerMm;
}

void CheckCancel(ReportWriter& w)
{
    // The yield comes first so that a cancel request made while it runs is seen by the test below.
    if (w.job)
        w.job->Yield();
    if (w.job && w.job->CancelRequested())
        w.CalcCancelFlag = true;
    // The flag stays set, so later calls keep throwing until a new run clears it; a flag set
    // without a job has the same effect.
    if (w.CalcCancelFlag)
        throw platform::VbError(platform::kErrUserCancel);
}

namespace {

std::int32_t Twips(double mm)
{
    return static_cast<std::int32_t>(platform::Round(MmToTwips(mm)));
}

}  // namespace

void BreakReportPage(ReportWriter& w)
{
    platform::CanvasState& s = w.State();
    const platform::PenSpec pen = s.pen;
    // Chapters may have moved the left margin for their own layout; it is put back after NewPage,
    // as are the pen's width and colour.
    const int margin = s.marginLeft;
    s.pen.width = 30;
    s.pen.color = qRgb(0, 0, 0);
    s.marginLeft = w.LeftMarginTw;
    w.Printer().NewPage();
    s.marginLeft = margin;
    s.pen.width = pen.width;
    s.pen.color = pen.color;
}

namespace {

bool AskPaperSize(ReportWriter& w)
{
    const QString message =
        QStringLiteral("現在のプリンタの設定では、正常に印刷されないかもしれません。| |このまま印刷を続けますか。");
    // Without a callback the answer is Yes.
    return !w.prompts.askYesNo || w.prompts.askYesNo(w.prompts.programTitle, message);
}

}  // namespace

void BeginReport(ReportWriter& w, int mode, platform::ReportCanvas& printer)
{
    w.ReportPrinter = &printer;
    w.ReservedLineCount = 0;
    w.ContinuousBreakFlag = false;
    w.ReportMode = static_cast<std::int16_t>(mode);
    // Drops the rows of an earlier report and leaves one empty title row, which AddIndexEntry
    // fills in.
    w.outline.assign(1, OutlineRow{});
    w.LeftMarginTw = static_cast<std::int16_t>(Twips(w.options.page.PRLftMgn));
    // Must run before StartDoc, since the page event prints from the header and footer items
    // prepared here.
    CheckHeaderFooterFonts(w);

    printer.SetPageSize(w.options.paperWidthTw, w.options.paperHeightTw);
    if (w.job)
        w.job->Yield();
    platform::CanvasState& s = printer.State();
    // Only paged mode takes margins and line spacing from the options; continuous mode leaves the
    // canvas's values in place.
    if (mode == kPaged) {
        w.DefaultLineSpacing = 118;
        s.marginTop = Twips(w.options.page.PRTopMgn);
        s.marginBottom = Twips(w.options.page.PRBtmMgn);
        s.marginLeft = w.LeftMarginTw;
        s.marginRight = Twips(w.options.page.PRRgtMgn);
        s.lineSpacing = 118;
        const double width = printer.PageWidth();
        const double height = printer.PageHeight();
        // Limits in twips. A4 portrait, 11906 by 16838, passes; the same sheet turned to 16838 by
        // 11906 fails on both sides and brings up the question.
        if (width < 11000 || height < 15800 || width > 16300 || height > 22800) {
            if (!AskPaperSize(w)) {
                w.CalcCancelFlag = true;
                throw platform::VbError(platform::kErrUserCancel);
            }
        }
    }
    s.indentLeft = s.indentRight = s.indentFirst = s.indentTab = 0;
    s.spaceAfter = s.spaceBefore = 0;
    const int border = w.options.page.Border;
    printer.SetPageFrame(border == 1   ? platform::PageFrame::None
                         : border == 2 ? platform::PageFrame::Lines
                                       : platform::PageFrame::Box);
    s.textColor = qRgb(0, 0, 0);
    s.font = platform::FontSpec{};
    s.font.name = QStringLiteral("ＭＳ 明朝");
    s.font.size = 10;
    s.brush.style = platform::BrushStyle::Transparent;
    s.brush.color = s.pen.color;
    // Both callbacks hold the writer by reference, so it must neither move nor be destroyed while
    // the canvas can still call them.
    printer.SetPageEvent([&w](platform::ReportCanvas&) { PrintPageDecorations(w); });
    printer.SetCellHook(
        [&w](int row, int column, QRgb& color, bool& underline) { ColorTableCell(w, row, column, color, underline); });
    // The first page's frame is drawn with the pen of every later page.
    s.pen.width = 30;
    s.pen.color = qRgb(0, 0, 0);
    printer.StartDoc();
    s.pen.width = 0;
    // Comes after the margins and the line spacing are set, because the lines per page depend on
    // both.
    MeasureLinePitch(w);
}

void MeasureLinePitch(ReportWriter& w)
{
    platform::ReportCanvas& printer = w.Printer();
    platform::CanvasState& s = printer.State();
    // The font is swapped only for the measurement, so a call in the middle of a chapter, as from
    // the line spacing markup, leaves the text font alone.
    const platform::FontSpec font = s.font;
    s.font = platform::FontSpec{};
    s.font.name = QStringLiteral("ＭＳ 明朝");
    s.font.size = 10;
    w.LinePitchTw = printer.TextHeight(QStringLiteral("TEST"));
    s.font = font;
    w.LinePitchMm = w.LinePitchTw * 25.4 / 1440;
    // Whole lines only: a page of 16838 twips with margins of 1134 at top and bottom leaves 14567
    // after the 3 twips of slack, and a pitch of 236 gives 61.7, so 61 lines.
    w.LinesPerPage = static_cast<std::int16_t>(
        platform::Int((printer.PageHeight() - s.marginBottom - s.marginTop - 3) / w.LinePitchTw));
}

void EndReport(ReportWriter& w)
{
    w.State().pen.width = 30;
    w.Printer().EndDoc();
    w.ReportPageCount = static_cast<std::int16_t>(w.Printer().PageCount());
}

void ReserveLines(ReportWriter& w, double n, bool addBlankLine)
{
    // Overwrites the count without breaking the page, for a caller that knows how much of the page
    // is taken.
    if (n < 0) {
        w.ReservedLineCount = -n;
        return;
    }
    // Compared as whole lines, halves to the even neighbour; the count itself keeps its fractions.
    const double d = std::nearbyint(w.ReservedLineCount + n);
    // With 61 lines per page and 58 reserved, a block of 3 reaches exactly 61 and fits, but not if
    // a blank line must follow. A count of 0 skips this test and goes on to the break below.
    if (n != 0 && (d < w.LinesPerPage || (d == w.LinesPerPage && !addBlankLine))) {
        w.ReservedLineCount += n;
        if (addBlankLine) {
            // Mode 110 ends the paragraph without interpreting any text, which yields the blank
            // line; it is counted as one more line.
            PrintRichText(w, QString(), 0, 110);
            w.ReservedLineCount += 1;
        }
        return;
    }
    // 999 gets here because it exceeds the lines of an ordinary page, and an empty page is not
    // broken again.
    if (n == 999) {
        if (w.ReservedLineCount > 0)
            BreakReportPage(w);
        return;
    }
    if (w.ReportMode == kPaged || w.ContinuousBreakFlag) {
        if (w.ReservedLineCount > 0) {
            BreakReportPage(w);
            w.ContinuousBreakFlag = false;
        }
    } else if (w.ReservedLineCount > 0) {
        // In continuous mode the first overflow only prints a blank line and sets the flag; the
        // next overflow then breaks the page and clears it.
        PrintRichText(w, QString(), 0, 110);
        w.ContinuousBreakFlag = true;
    }
    // The block that did not fit is the first one in the new count.
    w.ReservedLineCount = n;
}

void AdvanceLines(ReportWriter& w, double n)
{
    if (n == 0) {
        PrintRichText(w, QString(), 0, 111);
        return;
    }
    const float pitch = static_cast<float>(w.LinePitchMm * 1440 / 25.4);
    // Moves the position only: nothing is printed and no page break is tested, and a negative n
    // goes back up.
    w.State().currentY += platform::Round(n * static_cast<double>(pitch));
}

float LinesLeftOnPage(ReportWriter& w, int asPercent)
{
    const platform::CanvasState& s = w.State();
    // Measured from the current position, not from ReservedLineCount: 2360 twips left at a pitch
    // of 236 are 10 lines.
    const double left = platform::Round((w.Printer().PageHeight() - s.marginBottom - s.currentY) / w.LinePitchTw);
    if (asPercent != 0)
        return static_cast<float>(left / w.LinesPerPage * 100);
    return static_cast<float>(left);
}

void SetTabX(ReportWriter& w, std::int32_t x)
{
    w.RememberedTabX = x;
}

std::int32_t GetTabX(const ReportWriter& w)
{
    return w.RememberedTabX;
}

std::int32_t CharsToTwips(const ReportWriter& w, int n, int size)
{
    const double points = size == -1 ? platform::Round(w.State().font.size) : size;
    // A half-width character is taken as half the font size, and a point is 20 twips, so 5
    // characters at 10 points are 5 * 10 * 10 = 500 twips.
    return static_cast<std::int32_t>(n * points * 10);
}

QString NextSectionNumber(ReportWriter& w, int n)
{
    int& counter = w.richText.sectionCounter;
    // A negative n sets the counter to its absolute value, 0 repeats the current number, and a
    // positive n advances it. The counter survives BeginReport, so numbering that must restart at
    // 1 needs a call with -1.
    counter = n < 0 ? -n : counter + n;
    QString digits = QString::number(counter);
    for (QChar& c : digits) {
        if (c.isDigit())
            c = QChar(c.unicode() - u'0' + 0xFF10);
    }
    return digits;
}

void SavePrinterState(ReportWriter& w, int mode, bool withPosition)
{
    // 128 saves and 256 restores; other modes do nothing. There is a single slot, so a nested save
    // overwrites the outer one unless the caller keeps that with GetReportState and
    // SetReportState.
    if (mode == 128) {
        w.reportState = w.State();
    } else if (mode == 256) {
        platform::CanvasState& s = w.State();
        const double x = s.currentX;
        const double y = s.currentY;
        s = w.reportState;
        // Without the position only the look comes back, and printing goes on where it now stands.
        if (!withPosition) {
            s.currentX = x;
            s.currentY = y;
        }
    }
}

void GetReportState(const ReportWriter& w, ReportState& record)
{
    record = w.reportState;
}

void SetReportState(ReportWriter& w, const ReportState& record)
{
    w.reportState = record;
}

void CheckHeaderFooterFonts(ReportWriter& w)
{
    const ReportOptions& o = w.options;
    w.ColorOutput = o.page.Color;
    w.PageNumberStart = o.page.PNStartNumb;
    // An unescaped dot would be read as the decimal point of the number format, so "p.0" becomes
    // "p\.0".
    w.PageNumberFormat = QString(o.page.PNFormat).replace(QStringLiteral("."), QStringLiteral("\\."));
    struct Source {
        std::int16_t locate;
        const QString& font;
        std::int16_t size;
        bool bold, italic;
        const char* label;
        std::int16_t defaultPosition;
    };
    // The last value is the position used when the stored one lies outside 0..6: bottom centre,
    // top right and not printed.
    const Source sources[3] = {
        {o.page.PNLocate, o.page.PNFontName, o.page.PNFontSize, o.page.PNBold, o.page.PNItalic, "ページ番号", 5},
        {o.page.HFLocate, o.page.HFFontName, o.page.HFFontSize, o.page.HFBold, o.page.HFItalic, "件名ﾍｯﾀﾞｰ/ﾌｯﾀｰ", 3},
        {o.page.USLocate, o.page.USFontName, o.page.USFontSize, o.page.USBold, o.page.USItalic, "ﾕｰｻﾞｰ設定ﾍｯﾀﾞｰ/ﾌｯﾀｰ",
         0},
    };
    const QStringList fonts = platform::BuildFontList();
    for (int i = 0; i < 3; ++i) {
        const Source& src = sources[i];
        HeaderFooterItem item;
        item.Text = i == 2 ? o.page.UserHdrFtr : QString();
        item.Position = src.locate >= 0 && src.locate <= 6 ? src.locate : src.defaultPosition;
        // An empty user text never prints, so its font is not examined.
        const bool prints = i != 2 || !item.Text.isEmpty();
        if (item.Position != 0 && prints) {
            item.FontName = src.font;
            // Fonts of another machine are the normal case here: the report goes on with the nearest one.
            if (!fonts.contains(src.font)) {
                item.FontName = platform::NearestInstalledFont(src.font);
                if (w.prompts.showNote) {
                    w.prompts.showNote(
                        QStringLiteral("ﾌｫﾝﾄｴﾗｰ"),
                        QStringLiteral(
                            "%1で指定されているフォント「%2」は|現在環境で使用できません。|「%3」で印刷します。")
                            .arg(QString::fromUtf8(src.label), src.font, item.FontName));
                }
            }
            item.FontSize = src.size;
            item.Bold = src.bold;
            item.Italic = src.italic;
        }
        w.HeaderFooterItems[static_cast<size_t>(i)] = item;
    }
    if (w.HeaderFooterItems[2].Text.isEmpty())
        w.HeaderFooterItems[2].Position = 0;
}

}  // namespace report
