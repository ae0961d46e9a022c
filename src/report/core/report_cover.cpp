/*
 * Prints a report's opening title in one of two forms chosen by the page options: a title line in
 * rich text, or a filled frame with the heading and a white title box over its lower part. The
 * frame form changes the shared canvas state field by field, so SavePrinterState is called before
 * and after it, and the cursor is then set below the frame.
 */
#include "report/core/report_cover.h"

#include "platform/canvas/canvas.h"
#include "report/core/rich_text.h"

namespace report {

namespace {

// The frame is inset 300 twips from both margins, and the indents are moved to its edges while the
// heading prints, so that centring works within the frame. Both indents are put back before the
// project title is placed by hand.
void PrintTitleFrame(ReportWriter& w, const ReportCover& cover)
{
    platform::ReportCanvas& p = w.Printer();
    SavePrinterState(w, 128, true);
    platform::CanvasState& s = w.State();
    s.font.name = QStringLiteral("ＭＳ ゴシック");
    s.font.size = cover.headingSize;
    s.font.bold = true;
    s.textColor = ColorByIndex(w, 11);
    const double left = s.marginLeft + 300;
    const double right = p.PageWidth() - s.marginRight - 300;
    const double top = s.marginTop + w.LinePitchTw;
    const double bottom = top + MmToTwips(7.5 * w.LinePitchMm);
    s.pen = platform::PenSpec{platform::PenStyle::Solid, 60, qRgb(0, 0, 0)};
    if (w.options.page.TitleNoBG) {
        s.brush.style = platform::BrushStyle::Transparent;
    } else {
        s.brush =
            platform::BrushSpec{platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, ColorByIndex(w, 15)};
    }
    p.DrawRectangle(left, top, right, bottom);

    const int indentLeft = s.indentLeft;
    const int indentRight = s.indentRight;
    s.indentLeft = static_cast<int>(left - s.marginLeft);
    s.indentRight = static_cast<int>(p.PageWidth() - s.marginRight - right);
    s.textAlign = platform::TextAlign::CenterTop;
    // The heading starts 0.9 of a line above the frame's middle, more than the half that would
    // centre it, which leaves room for the title box below.
    s.currentY = (top + bottom) / 2 - 0.9 * p.TextHeight(QStringLiteral("山"));
    s.currentX = left;
    p.PrintParagraph(cover.heading);
    s.textAlign = platform::TextAlign::LeftTop;
    s.indentLeft = indentLeft;
    s.indentRight = indentRight;

    s.font.size = 12;
    s.font.bold = false;
    s.textColor = ColorByIndex(w, 0);
    s.pen = platform::PenSpec{platform::PenStyle::None, 0, qRgb(0, 0, 0)};
    const QString title = w.ReportTitle;
    const double titleWidth = p.TextWidth(title);
    const double titleHeight = p.TextHeight(title);
    const double boxLeft = (left + right - titleWidth) / 2;
    const double boxTop = bottom - 2.2 * titleHeight;
    // The title itself is centred; the two spaces of extra width all fall on its right, since the
    // text starts at boxLeft.
    const double boxWidth = titleWidth + p.TextWidth(QStringLiteral("  "));
    s.brush = platform::BrushSpec{platform::BrushStyle::Solid, platform::HatchStyle::Horizontal, qRgb(255, 255, 255)};
    p.DrawRectangle(boxLeft, boxTop, boxLeft + boxWidth, boxTop + titleHeight);
    s.currentX = boxLeft;
    s.currentY = boxTop;
    p.PrintText(title);

    SavePrinterState(w, 256, true);
    // The frame starts 1 line pitch below the top margin and is 7.5 high, so going on at 10 leaves
    // one and a half lines free.
    w.State().currentY = w.State().marginTop + 10 * w.LinePitchTw;
    w.State().currentX = w.State().marginLeft + w.State().indentLeft;
}

}  // namespace

void PrintReportCover(ReportWriter& w, const ReportCover& cover)
{
    if (w.options.page.NoHeadTitle) {
        if (w.options.page.NoKenmei) {
            if (cover.bareReserve > 0)
                ReserveLines(w, cover.bareReserve);
        } else {
            ReserveLines(w, cover.titleLineReserve);
            AdvanceLines(w, 0);
            // The title is the user's text: its markup characters print as they are.
            PrintRichText(w, QStringLiteral(" \\Z12件  名　： "), 0, 2);
            PrintRichText(w, w.ReportTitle, 0, 1001);
            PrintRichText(w, QStringLiteral("%Z"), 0, 111);
            AdvanceLines(w, 0.5);
        }
        AdvanceLines(w, 0);
        return;
    }
    if (cover.frameReserve > 0)
        ReserveLines(w, cover.frameReserve);
    PrintTitleFrame(w, cover);
}

}  // namespace report
