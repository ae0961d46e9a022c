/*
 * Prints report headings and lays texts and outlines over tables. Headings set margin and spacing
 * in the shared canvas state around a rich text call; PrintHeading puts them back, while
 * PrintSubHeading leaves new values for the body that follows. Column widths come from a format
 * string, and whatever is placed at a table's edge goes through the canvas's own fitting, so that
 * it follows a table that has been narrowed.
 */
#include "report/core/report_layout.h"

#include "report/core/report_outline.h"
#include "report/core/rich_text.h"

#include <QStringList>

namespace report {

namespace {

// The widths stay strings, which the callers trim and convert: "^+>600|<1200" gives "600" and
// "1200".
QStringList ColumnWidths(const QString& format)
{
    QString plain = format;
    // "_" is a flag sign like "+" and carries no width either.
    for (QChar c : {u'^', u'+', u'_', u'>', u'<'})
        plain.remove(c);
    return plain.split(u'|');
}

}  // namespace

void PrintHeading(ReportWriter& w, const QString& text, double linesAfter, int level, int style)
{
    // The index gets the bare text without markup, and its levels count from 0 where the callers
    // count from 1.
    AddIndexEntry(w, text, level - 1, QString(), false);
    QString prefix;
    QString suffix;
    switch (style) {
    case 0:
        prefix = QStringLiteral("\\F1\\C19\\Z12 ");
        suffix = QStringLiteral("%Z%C%F");
        break;
    case 1:
        prefix = QStringLiteral("\\^-8\\Z08●%Z\\^08  \\F1\\C19\\Z12 ");
        suffix = QStringLiteral("%Z%C%F");
        break;
    case 9: prefix = QStringLiteral("\\^-8\\Z08●%Z\\^08 "); break;
    default: break;
    }
    platform::CanvasState& s = w.State();
    // A heading prints at the report's own margin and default spacing whatever the body around it
    // uses, so these four values are kept and put back.
    const int margin = s.marginLeft;
    const auto before = s.spaceBefore;
    const auto after = s.spaceAfter;
    const int spacing = s.lineSpacing;
    s.marginLeft = w.LeftMarginTw;
    s.currentX = w.LeftMarginTw + s.indentLeft;
    s.spaceBefore = 0;
    s.spaceAfter = 0;
    s.lineSpacing = w.DefaultLineSpacing;
    PrintRichText(w, prefix + text + suffix, 0, 111);
    if (linesAfter > 0)
        AdvanceLines(w, linesAfter);
    platform::CanvasState& r = w.State();
    r.marginLeft = margin;
    r.spaceBefore = before;
    r.spaceAfter = after;
    r.lineSpacing = spacing;
}

void PrintSubHeading(ReportWriter& w, const QString& text, std::int32_t x, double linesBefore)
{
    platform::CanvasState& s = w.State();
    s.marginLeft = x;
    s.spaceBefore = 0;
    s.spaceAfter = 0;
    s.lineSpacing = w.DefaultLineSpacing;
    s.currentX = x + s.indentLeft;
    AdvanceLines(w, linesBefore);
    PrintRichText(w, QStringLiteral("\\F1\\C19") + text + QStringLiteral("%C%F"), 2, 111);
    platform::CanvasState& t = w.State();
    // These values stay set for the body text: a margin two characters in from the sub-heading,
    // with its own spacing. A caller who needs the old ones has to save them first.
    t.marginLeft = x + CharsToTwips(w, 2, -1);
    t.currentX = t.marginLeft + t.indentLeft;
    t.spaceBefore = 30;
    t.spaceAfter = 20;
    t.tableBorder = 0;
    t.lineSpacing = 100;
}

// Widths have to be whole numbers, since toInt turns anything else into 0. "600|1200" gives 1810.
std::int32_t TableFormatWidth(const QString& format)
{
    std::int32_t sum = 0;
    for (const QString& width : ColumnWidths(format))
        sum += width.trimmed().toInt();
    return sum + 10;
}

// Items are split at ";" and matched to the columns in order; an empty item leaves its column
// blank. Alignment 0 centres, 1 sets left, other values right. The cursor returns to where it was,
// so the texts lie over the table without moving what follows.
void PrintColumnTexts(ReportWriter& w, const QString& format, const QString& texts, double lines, int alignment,
                      bool otherUnit)
{
    const double rememberedX = w.State().currentX;
    const double rememberedY = w.State().currentY;
    const QStringList widths = ColumnWidths(format);
    const QStringList items = texts.split(u';');
    // The canvas measures x from the page edge: the table starts at the line's left edge, narrowed as the
    // table is.
    const platform::ReportCanvas& p = w.Printer();
    double natural = w.State().marginLeft + w.State().indentLeft;
    double total = 0;
    for (const QString& width : widths)
        total += width.trimmed().toDouble();
    const double fit = p.TableFit(natural, total);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Both edges are fitted from the running natural position, which keeps the column in line
        // with the narrowed table. It moves on for empty items too, and items past the last width
        // get a width of 0.
        const double edge = p.FitTableX(natural, fit);
        natural += i < widths.size() ? widths[i].trimmed().toDouble() : 0;
        const double width = p.FitTableX(natural, fit) - edge;
        QString text = items[i];
        if (!text.isEmpty()) {
            if (otherUnit) {
                QString open = QStringLiteral("\\C09");
                QString close = QStringLiteral("%C");
                if (w.options.ItalicOn) {
                    open += QStringLiteral("\\I");
                    // Each closing mark goes in front, so that marks close in the reverse order of
                    // opening: \C09\I\Z08text%Z%I%C.
                    close.prepend(QStringLiteral("%I"));
                }
                if (w.options.SmallOn) {
                    open += QStringLiteral("\\Z08");
                    close.prepend(QStringLiteral("%Z"));
                }
                text = open + text + close;
            }
            const double measured = MeasureRichText(w, text, 1);
            double x = edge + width - measured;
            if (alignment == 0)
                x = edge + (width - measured) / 2;
            else if (alignment == 1)
                x = edge;
            platform::CanvasState& s = w.State();
            // On the table's own lines: a row's lines advance by the table font at the row spacing. The text
            // stands exactly there: no paragraph spacing pushes its first run (a lease mark) below the rest.
            s.currentY = w.Printer().TableLineTop(rememberedY, lines);
            s.currentX = x;
            const double spaceBefore = s.spaceBefore;
            s.spaceBefore = 0;
            PrintRichText(w, text, -1, 111);
            w.State().spaceBefore = spaceBefore;
        }
    }
    platform::CanvasState& s = w.State();
    s.currentX = rememberedX;
    s.currentY = rememberedY;
}

// The styles are added to those already in the state, so a second call for other columns keeps the
// first. Without colour output the colour stays at its default.
void StyleOldUnitColumns(ReportWriter& w, std::initializer_list<int> columns, bool ruleBefore)
{
    platform::TableColumnStyle style;
    if (w.ColorOutput)
        style.color = ColorByIndex(w, 9);
    style.italic = w.options.ItalicOn;
    style.size = w.options.SmallOn ? 8 : 0;
    style.ruleBefore = ruleBefore;
    for (const int column : columns) {
        style.column = column;
        w.State().tableColumnStyles.push_back(style);
    }
}

// Left and right are fitted with the same calls as in PrintColumnTexts, so x and width are given
// as for a table that isn't narrowed. The frame is drawn thick and the header rule at width 0,
// then the caller's pen and brush come back.
void DrawTableOutline(ReportWriter& w, double x, double top, double ruleY, double bottom, double width)
{
    platform::ReportCanvas& p = w.Printer();
    platform::CanvasState& s = w.State();
    const platform::PenSpec pen = s.pen;
    const platform::BrushSpec brush = s.brush;
    const double natural = s.marginLeft + s.indentLeft + x;
    const double fit = p.TableFit(natural, width);
    const double left = p.FitTableX(natural, fit);
    const double right = p.FitTableX(natural + width, fit);
    s.pen.width = 24;
    s.pen.style = platform::PenStyle::Solid;
    s.brush.style = platform::BrushStyle::Transparent;
    p.DrawRectangle(left, top, right, bottom);
    s.pen.width = 0;
    // The canvas ends a header row exactly at ruleY: the rule goes there, with no shading below it.
    p.DrawLine(left, ruleY, right, ruleY);
    s.pen = pen;
    s.brush = brush;
}

}  // namespace report
