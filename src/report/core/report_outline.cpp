/*
 * Records report headings, marks table cells that failed a check and prints the texts in the page
 * margins. AddIndexEntry feeds two consumers: the outline rows in the writer, and a tag in the
 * canvas that ParsePdfHeading can turn back into a level and a text. SetColErrFlag stores flags in
 * the writer, and ColorTableCell reads them when the canvas draws a cell, so the flags must be set
 * before the rows they belong to. PrintPageDecorations runs from the page event, in the middle of
 * whatever is being printed, and therefore gives the canvas state back unchanged.
 */
#include "report/core/report_outline.h"

#include "platform/vb/format.h"

namespace report {

void AddIndexEntry(ReportWriter& w, const QString& heading, int level, const QString& searchText, bool isTitle)
{
    if (level < 0)
        return;
    // The title branch and the back() calls below need at least one row; BeginReport normally
    // supplies it.
    if (w.outline.empty())
        w.outline.emplace_back();
    const QString search = searchText.isEmpty() ? heading : searchText;
    if (isTitle) {
        w.outline.front().text = heading;
        w.outline.back().data = QStringLiteral("$");
    } else {
        w.outline.push_back(OutlineRow{heading, level, QString()});
    }
    w.outline.back().data += search;
    w.outline.back().level = level;
    // Outline levels start at 0 and PDF heading levels at 1.
    AddPdfHeading(w, heading, level + 1);
}

void AddPdfHeading(ReportWriter& w, const QString& text, int level)
{
    w.Printer().AddTag(QStringLiteral("%PDFHdr|%1|%2").arg(level).arg(text));
}

std::optional<PdfHeading> ParsePdfHeading(const QString& tag)
{
    static const QString prefix = QStringLiteral("%PDFHdr|");
    if (!tag.startsWith(prefix))
        return std::nullopt;
    // Only the first bar after the prefix separates, so a heading may contain bars itself:
    // "%PDFHdr|2|A|B" gives level 2 and the text "A|B".
    const qsizetype bar = tag.indexOf(u'|', prefix.size());
    if (bar < 0)
        return std::nullopt;
    bool ok = false;
    const int level = tag.mid(prefix.size(), bar - prefix.size()).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return PdfHeading{level, tag.mid(bar + 1)};
}

void SetColErrFlag(ReportWriter& w, const std::vector<std::int16_t>& flags)
{
    // Colour left over from a failed cell must not carry into the next rows.
    w.State().textColor = qRgb(0, 0, 0);
    for (size_t i = 0; i < w.columnErrorFlags.size(); ++i)
        w.columnErrorFlags[i] = i < flags.size() ? flags[i] : 0;
}

void ColorTableCell(const ReportWriter& w, int row, int column, QRgb& color, bool& underline)
{
    // Row 0 keeps the colour and underline the caller passed in.
    if (row == 0)
        return;
    const size_t i = static_cast<size_t>(column - 1);
    // Columns count from 1. Column 0 would wrap around in the unsigned index, so the column is
    // tested before the index is used.
    const bool failed = column >= 1 && i < w.columnErrorFlags.size() && w.columnErrorFlags[i] != 0;
    color = failed ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
    underline = failed;
}

namespace {

// A decoration is one line in the margin: a text longer than the line between the margins is cut where
// the line ends, so that it never runs over the page's own text.
QString OneLine(const platform::ReportCanvas& p, const QString& text)
{
    const platform::CanvasState& s = p.State();
    const double width = p.PageWidth() - s.marginLeft - s.marginRight;
    double used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        used += p.TextWidth(text.mid(i, 1));
        if (used > width)
            return text.left(i);
    }
    return text;
}

void PrintDecoration(ReportWriter& w, const HeaderFooterItem& item, const QString& text, double extraMm)
{
    platform::ReportCanvas& p = w.Printer();
    platform::CanvasState& s = w.State();
    s.font = platform::FontSpec{item.FontName, static_cast<double>(item.FontSize), item.Bold, item.Italic};
    s.textColor = qRgb(0, 0, 0);
    // Positions 1..3 and 4..6 both map to columns 0..2: position 5 gives (5 - 1) % 3 = 1, the
    // centre.
    const int column = (item.Position - 1) % 3;
    if (item.Position <= 3) {
        s.currentY = s.marginTop - 200 - MmToTwips(2 + extraMm);
        s.textAlign = static_cast<platform::TextAlign>(3 + column);
    } else {
        s.currentY = p.PageHeight() - s.marginBottom + MmToTwips(2 + extraMm);
        s.textAlign = static_cast<platform::TextAlign>(column);
    }
    s.currentX = s.marginLeft;
    p.PrintParagraph(OneLine(p, text));
}

}  // namespace

void PrintPageDecorations(ReportWriter& w)
{
    platform::CanvasState& s = w.State();
    const platform::CanvasState saved = s;
    s.lineSpacing = 100;
    s.fixedLineHeight = 1;
    s.indentLeft = s.indentRight = s.indentFirst = s.indentTab = 0;
    s.spaceAfter = s.spaceBefore = 0;
    s.textAngle = 0;
    const HeaderFooterItem& number = w.HeaderFooterItems[0];
    if (number.Position != 0) {
        // The start number replaces 1: with a start of 5, a page count of 1 prints 5 and a count
        // of 2 prints 6.
        const int page = w.Printer().PageCount() + w.PageNumberStart - 1;
        PrintDecoration(w, number, platform::Format(page, w.PageNumberFormat), 0.5);
    }
    const HeaderFooterItem& title = w.HeaderFooterItems[1];
    if (title.Position != 0)
        PrintDecoration(w, title, w.ReportTitle, 0);
    const HeaderFooterItem& user = w.HeaderFooterItems[2];
    if (user.Position != 0 && !user.Text.trimmed().isEmpty())
        PrintDecoration(w, user, user.Text, 0);
    s = saved;
}

}  // namespace report
