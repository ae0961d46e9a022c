/*
 * Lays out a report as lists of display items, one list per page, without painting anything
 * itself. Printed text passes through Output, which cuts it into lines, and EmitRun, which aligns
 * each run and starts a new page when the run would cross the bottom margin; tables make their own
 * break in TableRows, and shapes go straight to Push. The methods share a caller-adjusted state
 * (font, margins, position), a record of the line in progress, and the document. StartDoc opens
 * the document and EndDoc closes it; automatic page breaks happen only while it is open. A mark
 * taken earlier lets a caller undo or shift what was added since.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/text_metrics.h"
#include "platform/fonts/symbol_glyphs.h"

#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace platform {

ReportCanvas::ReportCanvas() = default;

// Call this before StartDoc: the first page draws its frame at once from these sizes, and a later
// change does not move frames already drawn.
void ReportCanvas::SetPageSize(double width, double height)
{
    doc_.pageWidth = width;
    doc_.pageHeight = height;
}

void ReportCanvas::StartDoc()
{
    doc_.pages.clear();
    doc_.tags.clear();
    // Set before NewPage, which calls back here while the document is closed; in the other order
    // the two would recurse without end.
    open_ = true;
    tableFormat_.clear();
    NewPage();
}

// On a closed document this starts a new one, so the pages of the previous document are discarded.
// On an open one it adds a page, puts the position at its top left, draws the frame, and then runs
// the page event, whose items therefore lie over the frame.
void ReportCanvas::NewPage()
{
    if (!open_) {
        StartDoc();
        return;
    }
    doc_.pages.emplace_back();
    state_.currentX = LineLeft();
    state_.currentY = state_.marginTop;
    flow_.lineTop = state_.currentY;
    flow_.lineMaxHeight = 0;
    flow_.atParagraphStart = true;
    // Remembers the margin the frame is drawn at. KeepInsideFrame and the table fitting measure
    // from it, so a left margin changed further down the page does not mislead them.
    flow_.frameLeft = state_.marginLeft;
    flow_.wrapLineY = -1;
    DrawFrame();
    if (pageEvent_ && !inPageEvent_) {
        // The page event may set its own font, indents and position. The state is put back
        // afterwards so that the text which caused the break goes on as before, and the flag keeps
        // a page begun inside the event from running the event again.
        const CanvasState saved = state_;
        inPageEvent_ = true;
        pageEvent_(*this);
        inPageEvent_ = false;
        state_ = saved;
    }
}

// Records list sizes, not copies of the items, so a mark is valid only as long as the document has
// grown since. The table format, repeated header and row number are not part of it.
ReportCanvas::Mark ReportCanvas::MarkHere() const
{
    Mark mark;
    mark.pages = doc_.pages.size();
    mark.items = doc_.pages.empty() ? 0 : doc_.pages.back().items.size();
    mark.tags = doc_.tags.size();
    mark.state = state_;
    mark.flow = flow_;
    return mark;
}

void ReportCanvas::Rewind(const Mark& mark)
{
    const auto cut = [](auto& list, std::size_t size) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(size), list.end());
    };
    // Pages go first, so that the last one left is the page the mark was taken on and its item
    // count applies to that page. The mark must not be longer than the present lists.
    cut(doc_.pages, mark.pages);
    if (!doc_.pages.empty())
        cut(doc_.pages.back().items, mark.items);
    cut(doc_.tags, mark.tags);
    state_ = mark.state;
    flow_ = mark.flow;
}

// True when content added since the mark lies on the mark's page and a further page has begun.
// With 5 items at the mark, 7 now and a new page it is true; with still 5 the content moved over
// whole, and it is false.
bool ReportCanvas::SpansPages(const Mark& mark) const
{
    return mark.pages > 0 && doc_.pages.size() > mark.pages && doc_.pages[mark.pages - 1].items.size() > mark.items;
}

// Moves everything added since the mark to the left when a text among it reaches past the right
// margin. Does nothing when a page was begun since, or when no text was added. The current
// position is not moved.
void ReportCanvas::KeepInsideFrame(const Mark& mark)
{
    if (mark.pages == 0 || doc_.pages.size() != mark.pages)
        return;
    auto& items = doc_.pages.back().items;
    const auto from = items.begin() + static_cast<std::ptrdiff_t>(mark.items);
    double textRight = -std::numeric_limits<double>::infinity();
    double left = std::numeric_limits<double>::infinity();
    for (auto it = from; it != items.end(); ++it) {
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, TextItem>) {
                    // Text angles are in tenths of a degree, so 900 is a quarter turn. The
                    // bounding box of the turned text decides how far it reaches, not its unturned
                    // width.
                    QTransform turn;
                    turn.translate(item.topLeft.x(), item.topLeft.y());
                    turn.rotate(-item.angle / 10.0);
                    const QRectF box = turn.mapRect(QRectF(0, 0, item.width, item.height));
                    textRight = std::max(textRight, box.right());
                    left = std::min(left, box.left());
                } else if constexpr (std::is_same_v<T, LineItem>) {
                    left = std::min({left, item.from.x(), item.to.x()});
                } else if constexpr (std::is_same_v<T, PolygonItem>) {
                    left = std::min(left, item.points.boundingRect().left());
                } else {
                    left = std::min(left, item.rect.left());
                }
            },
            *it);
    }
    // A text past the edge moves clear of the frame's line, drawn 30 twips wide on it.
    const double past = textRight - (doc_.pageWidth - state_.marginRight);
    // Limited by the room left of the leftmost item, so nothing crosses the frame's left side. A
    // text 100 past the edge asks for 130; with only 80 free on the left, everything moves 80 and
    // the text still reaches 20 past.
    const double shift = std::min(past + 30, left - flow_.frameLeft);
    if (past <= 0.5 || shift <= 0.5)
        return;
    const QPointF by(-shift, 0);
    for (auto it = from; it != items.end(); ++it) {
        std::visit(
            [&](auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, TextItem>) {
                    item.topLeft += by;
                } else if constexpr (std::is_same_v<T, LineItem>) {
                    item.from += by;
                    item.to += by;
                } else if constexpr (std::is_same_v<T, PolygonItem>) {
                    item.points.translate(by);
                } else {
                    item.rect.translate(by);
                }
            },
            *it);
    }
}

// The document takes the margins in force at this moment, not those of its first page. The pages
// stay available for searching, but the next NewPage starts a new document.
void ReportCanvas::EndDoc()
{
    doc_.marginLeft = state_.marginLeft;
    doc_.marginTop = state_.marginTop;
    doc_.marginRight = state_.marginRight;
    doc_.marginBottom = state_.marginBottom;
    open_ = false;
}

void ReportCanvas::DrawFrame()
{
    const double left = state_.marginLeft;
    const double right = doc_.pageWidth - state_.marginRight;
    const double top = state_.marginTop;
    const double bottom = doc_.pageHeight - state_.marginBottom;
    BrushSpec none;
    if (frame_ == PageFrame::Lines) {
        Push(LineItem{{left, top}, {right, top}, state_.pen});
        Push(LineItem{{left, bottom}, {right, bottom}, state_.pen});
    } else if (frame_ == PageFrame::Box) {
        Push(RectItem{QRectF(QPointF(left, top), QPointF(right, bottom)), state_.pen, none});
    }
}

// Drawing before StartDoc opens a bare page: no frame, no page event, and the position stays where
// it was.
void ReportCanvas::Push(DisplayItem item)
{
    if (doc_.pages.empty()) {
        open_ = true;
        doc_.pages.emplace_back();
    }
    doc_.pages.back().items.push_back(std::move(item));
}

double ReportCanvas::LineLeft() const
{
    return state_.marginLeft + state_.indentLeft;
}

double ReportCanvas::LineRight() const
{
    return doc_.pageWidth - state_.marginRight - state_.indentRight;
}

double ReportCanvas::TextWidth(const QString& text) const
{
    return MeasureText(state_.font, text);
}

double ReportCanvas::FontHeight() const
{
    return MetricsFor(state_.font).height;
}

// Counts only the line breaks in the text, not the wraps at the margin. Two lines at font height
// 240 and line spacing 150 give 2 * 240 * 150 / 100 = 720.
double ReportCanvas::TextHeight(const QString& text) const
{
    const int lines = static_cast<int>(text.count(u'\n')) + 1;
    return lines * FontHeight() * state_.lineSpacing / 100.0;
}

void ReportCanvas::PrintText(const QString& text)
{
    Output(text, false);
}

void ReportCanvas::PrintParagraph(const QString& text)
{
    Output(text, true);
}

void ReportCanvas::BreakIfNeeded(double height)
{
    if (inPageEvent_ || !open_ || !autoBreak_)
        return;
    const double bottom = doc_.pageHeight - state_.marginBottom;
    // The second condition leaves a block taller than the page where it is when it already stands
    // at the top; without it, such a block would get another blank page each time.
    if (state_.currentY + height > bottom + 0.5 && state_.currentY > state_.marginTop + 0.5) {
        const double x = state_.currentX;
        // A run in the middle of a line keeps its horizontal position on the new page, while one
        // at the line's start takes the new page's left edge.
        const bool lineStart = x <= LineLeft() + 0.5;
        NewPage();
        if (!lineStart)
            state_.currentX = x;
    }
}

// Moves down by the tallest run of the line, but at least by the current font, so an empty line
// still takes up space. With a fixed line height, only the current font counts. The page bottom is
// not checked here; the next run does that.
void ReportCanvas::NewLine()
{
    const double h = state_.fixedLineHeight ? FontHeight() : std::max(flow_.lineMaxHeight, FontHeight());
    state_.currentY += h * state_.lineSpacing / 100.0;
    state_.currentX = LineLeft();
    flow_.lineTop = state_.currentY;
    flow_.lineMaxHeight = 0;
}

void ReportCanvas::WrapLine()
{
    // Taken before NewLine moves the line top, because a hold belongs to the line being left. The
    // first wrap off that line drops to the floor if it is lower than the normal next line, and
    // the hold is then used up.
    const double line = flow_.lineTop;
    NewLine();
    if (std::abs(line - flow_.wrapLineY) < 1) {
        flow_.wrapLineY = -1;
        if (flow_.wrapFloor > state_.currentY) {
            state_.currentY = flow_.wrapFloor;
            flow_.lineTop = flow_.wrapFloor;
        }
    }
}

// Asks that text wrapping off the line at lineY continue no higher than y. Several calls for the
// same line, within 1 unit, keep the lowest floor; a call for another line replaces the hold.
void ReportCanvas::HoldWrapsBelow(double lineY, double y)
{
    if (std::abs(lineY - flow_.wrapLineY) >= 1) {
        flow_.wrapLineY = lineY;
        flow_.wrapFloor = y;
    } else {
        flow_.wrapFloor = std::max(flow_.wrapFloor, y);
    }
}

void ReportCanvas::EmitRun(const QString& text, double width)
{
    const FontMetricsTw& m = MetricsFor(state_.font);
    // The caller may have moved the position. A shift of more than the font's height counts as a
    // new line, while a smaller one, such as a raised or lowered run, stays part of the present
    // line.
    if (std::abs(state_.currentY - flow_.lineTop) > m.height) {
        flow_.lineTop = state_.currentY;
        flow_.lineMaxHeight = 0;
    }
    // Must come before the position is read, since a break changes it.
    BreakIfNeeded(m.height);
    double x = state_.currentX;
    double y = state_.currentY;
    const auto align = static_cast<int>(state_.textAlign);
    // The alignment value holds two choices: the remainder by 3 is left, centre or right, and
    // values from 3 up put the text's bottom at the current position. Centring and right alignment
    // apply only to a run at the line's start. On a line from 1000 to 9000, a run 2000 wide has
    // 6000 to spare, so it is centred at 4000 or right-aligned at 7000.
    const int horizontal = align % 3;
    if (horizontal != 0 && x <= LineLeft() + 0.5) {
        const double room = LineRight() - LineLeft() - width;
        x = LineLeft() + (horizontal == 1 ? room / 2 : room);
    }
    if (align >= 3)
        y -= m.height;
    if (!text.isEmpty()) {
        Push(TextItem{{x, y}, m.ascent, width, m.height, text, state_.font, state_.textColor, state_.textAngle});
    }
    state_.currentX = x + width;
    flow_.lineMaxHeight = std::max(flow_.lineMaxHeight, m.height);
}

void ReportCanvas::Output(const QString& rawText, bool endParagraph)
{
    const QString text = ExpandSymbolChars(QString(rawText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The space before a paragraph is added once, with its first output. An empty text that does
    // not end the paragraph leaves it still to come.
    if (flow_.atParagraphStart && (!text.isEmpty() || endParagraph)) {
        state_.currentY += state_.spaceBefore;
        flow_.atParagraphStart = false;
    }
    const FontMetricsTw& m = MetricsFor(state_.font);
    if (state_.textAngle != 0) {
        // Turned text is a single run; the caller moves the position along its direction.
        const QString flat = QString(text).replace(u'\n', u' ');
        const double w = m.Advance(flat);
        if (!flat.isEmpty()) {
            Push(TextItem{{state_.currentX, state_.currentY},
                          m.ascent,
                          w,
                          m.height,
                          flat,
                          state_.font,
                          state_.textColor,
                          state_.textAngle});
        }
        state_.currentX += w;
    } else {
        const QStringList segments = text.split(u'\n');
        for (qsizetype s = 0; s < segments.size(); ++s) {
            if (s > 0)
                NewLine();
            // Each line measures only the characters it can hold, so a text of any length wraps in time
            // proportional to its length.
            const QStringList pieces = segments[s].split(u'\t');
            for (qsizetype t = 0; t < pieces.size(); ++t) {
                if (t > 0) {
                    // A tab moves on to the next stop from the line's left edge.
                    const double step = state_.indentTab > 0 ? state_.indentTab : kDefaultTabStop;
                    // With stops every 720 from the line's left edge, a position 500 in goes to
                    // 720 and one at 720 goes to 1440. The small addend keeps a position that
                    // rounding left just short of a stop from being sent to that same stop.
                    const double stops = std::floor((state_.currentX - LineLeft()) / step + 1e-6) + 1;
                    state_.currentX = LineLeft() + stops * step;
                }
                const QString& segment = pieces[t];
                qsizetype pos = 0;
                while (pos < segment.size()) {
                    // Text placed at a point keeps to its line: only running text wraps at the margin.
                    const double avail =
                        autoBreak_ ? LineRight() - state_.currentX : std::numeric_limits<double>::infinity();
                    const qsizetype left = segment.size() - pos;
                    qsizetype fit = 0;
                    double used = 0;
                    while (fit < left) {
                        const double cw = m.metrics.horizontalAdvance(segment.at(pos + fit));
                        if (used + cw > avail + 0.5)
                            break;
                        used += cw;
                        ++fit;
                    }
                    if (fit == left) {
                        // The rest is measured whole, as it is drawn.
                        const QString tail = segment.mid(pos);
                        const double whole = m.Advance(tail);
                        if (whole <= avail + 0.5) {
                            EmitRun(tail, whole);
                            break;
                        }
                    }
                    // Nothing fits in the rest of the line, so the same character is tried again
                    // on the next one. At a line's start one character is taken regardless, so the
                    // loop moves on even when the line is narrower than a character.
                    if (fit == 0 && state_.currentX > LineLeft() + 0.5) {
                        WrapLine();
                        continue;
                    }
                    if (fit == 0)
                        fit = 1;
                    // Latin words are not split when a space offers a break.
                    const qsizetype space = QStringView(segment).sliced(pos, fit).lastIndexOf(u' ');
                    const QChar next = fit < left ? segment.at(pos + fit) : QChar();
                    // For "alpha beta" with room for 8 characters, the next one is "t", so the
                    // line is cut after the space to 6 and "beta" moves down whole. Characters
                    // from 0x3000 up, such as kana and kanji, may start a line anywhere, and a
                    // space at the very start is no use as a break.
                    if (fit < left && next != u' ' && next.unicode() < 0x3000 && space > 0) {
                        fit = space + 1;
                    }
                    const QString head = segment.mid(pos, fit);
                    EmitRun(head, m.Advance(head));
                    pos += fit;
                    WrapLine();
                }
            }
            // An empty line still sends a run of no width, which checks the page bottom and gives
            // the line its height.
            if (segments[s].isEmpty())
                EmitRun(QString(), 0);
        }
    }
    if (endParagraph) {
        // A hold on the paragraph's last line is dropped unused, since the end of a paragraph is
        // not a wrap and the next line follows directly.
        if (std::abs(flow_.lineTop - flow_.wrapLineY) < 1)
            flow_.wrapLineY = -1;
        NewLine();
        state_.currentY += state_.spaceAfter;
        flow_.atParagraphStart = true;
    }
}

void ReportCanvas::DrawLine(double x1, double y1, double x2, double y2)
{
    Push(LineItem{{x1, y1}, {x2, y2}, state_.pen});
}

void ReportCanvas::DrawPolyline(const QPolygonF& points)
{
    Push(PolygonItem{points, false, state_.pen, BrushSpec{}});
}

void ReportCanvas::DrawPolygon(const QPolygonF& points)
{
    Push(PolygonItem{points, true, state_.pen, state_.brush});
}

void ReportCanvas::DrawRectangle(double x1, double y1, double x2, double y2)
{
    Push(RectItem{QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), state_.pen, state_.brush});
}

// Angles are in radians, and both being 0 means the full ellipse. An end not after the start gains
// whole turns: from 3π/2 to π/2 the span of -π becomes π, or 180 degrees. Only a pie or a full
// circle is filled.
void ReportCanvas::DrawCircle(double cx, double cy, double radius, double startRad, double endRad, bool pie)
{
    const QRectF rect(cx - radius, cy - radius, 2 * radius, 2 * radius);
    if (startRad == 0 && endRad == 0) {
        Push(EllipseItem{rect, 0, 360, false, state_.pen, state_.brush});
        return;
    }
    double span = endRad - startRad;
    while (span <= 0)
        span += 2 * std::numbers::pi;
    Push(EllipseItem{rect, startRad * 180 / std::numbers::pi, span * 180 / std::numbers::pi, pie, state_.pen,
                     pie ? state_.brush : BrushSpec{}});
}

void ReportCanvas::DrawPicture(const QImage& image, const QRectF& rect)
{
    Push(PictureItem{rect, image});
}

// Page and height are taken at the call, so the tag belongs before the heading's text is printed.
// Before the first page exists, it is given page 0.
void ReportCanvas::AddTag(const QString& text)
{
    doc_.tags.push_back(HeadingTag{std::max(0, PageCount() - 1), state_.currentY, text});
}

// Joins the page's text runs in drawing order, so a phrase split by a wrap or a font change is
// still found. The wanted text gets the same symbol expansion as printed text, or the two would
// not match.
std::optional<double> ReportCanvas::FindText(int pageIndex, const QString& text, double fromY) const
{
    if (pageIndex < 0 || pageIndex >= PageCount() || text.isEmpty())
        return std::nullopt;
    QString joined;
    std::vector<std::pair<qsizetype, double>> starts;  // offset of each run in joined, its Y
    for (const DisplayItem& item : doc_.pages[pageIndex].items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            starts.emplace_back(joined.size(), t->topLeft.y());
            joined += t->text;
        }
    }
    const QString wanted = ExpandSymbolChars(text);
    for (qsizetype at = joined.indexOf(wanted); at >= 0; at = joined.indexOf(wanted, at + 1)) {
        auto run =
            std::upper_bound(starts.begin(), starts.end(), at, [](qsizetype v, const auto& s) { return v < s.first; });
        // The run holding the match's first character is the last one starting at or before it:
        // with runs at 0, 5 and 9, a match at 6 gives the run at 5.
        const double y = std::prev(run)->second;
        if (y >= fromY)
            return y;
    }
    return std::nullopt;
}

std::optional<std::pair<int, double>> ReportCanvas::FindTextInDocument(const QString& text, int fromPage) const
{
    for (int page = std::max(0, fromPage); page < PageCount(); ++page) {
        if (const auto y = FindText(page, text))
            return std::make_pair(page, *y);
    }
    return std::nullopt;
}

namespace {
constexpr double kTableLinePad = 10;  // above the first and below the last line of a table row
constexpr double kTableCellPad = 30;  // beside a cell's text
}  // namespace

// The factor that brings a too wide table's right edge to the right margin, measured from the
// frame's left side. With 9000 of room, a table starting 500 in and 10000 wide reaches 10500, so
// the factor is about 0.857. One that fits gives 1.
double ReportCanvas::TableFit(double left, double width) const
{
    const double room = doc_.pageWidth - state_.marginRight - flow_.frameLeft;
    const double reach = left + width - flow_.frameLeft;
    return reach > room + 0.5 && reach > 0 ? std::max(room, 0.0) / reach : 1.0;
}

double ReportCanvas::FitTableX(double x, double fit) const
{
    return flow_.frameLeft + (x - flow_.frameLeft) * fit;
}

// Each column is optional sign characters followed by a width, so "^+1500|>800" is a centred
// column of 1500 with flag "+" and a right-aligned one of 800. A later sign of the same sort
// replaces an earlier one. A width that is no number becomes 0, and TableRows gives such a column
// no cells.
std::vector<ReportCanvas::Column> ReportCanvas::ParseColumns(const QString& format)
{
    std::vector<Column> columns;
    for (const QString& part : format.split(u'|')) {
        Column c{u'<', u' ', 0};
        qsizetype i = 0;
        while (i < part.size() && QStringLiteral("^<>+_").contains(part.at(i))) {
            if (QStringLiteral("^<>").contains(part.at(i)))
                c.align = part.at(i);
            else
                c.flag = part.at(i);
            ++i;
        }
        c.width = part.mid(i).trimmed().toInt();
        columns.push_back(c);
    }
    return columns;
}

void ReportCanvas::AddTable(const QString& format, const QString& header, const QString& body, QRgb headerShade)
{
    const std::vector<Column> columns = ParseColumns(format);
    if (!header.isEmpty() && body.isEmpty()) {
        AddTable(format, QList<QStringList>{header.split(u'|')}, headerShade);
        return;
    }
    // Calls with the same format continue one table, keeping its row number and the header to
    // repeat; a different format begins a new table without a remembered header.
    if (format != tableFormat_) {
        tableFormat_ = format;
        tableHeader_.clear();
        tableHeaderSizes_.clear();
        tableRow_ = 0;
    }
    if (!header.isEmpty())
        TableRows(columns, {header.split(u'|')}, true, headerShade);
    if (!body.isEmpty()) {
        ++tableRow_;
        TableRows(columns, {body.split(u'|')}, false, headerShade);
    }
}

void ReportCanvas::AddTable(const QString& format, const QList<QStringList>& headerRows, QRgb headerShade,
                            const QList<QList<double>>& sizes)
{
    const std::vector<Column> columns = ParseColumns(format);
    tableFormat_ = format;
    tableHeader_ = headerRows;
    tableHeaderSizes_ = sizes;
    tableShade_ = headerShade;
    tableRow_ = 0;
    TableRows(columns, headerRows, true, headerShade, sizes);
}

// Finds the top of a text line counted up from a row's bottom, the reverse of the layout in
// TableRows. It holds for a cell that fills its row, since shorter cells are set from the top. A
// bottom at 1000, space after of 20 and lines of 240 at spacing 100 put the last line at 1000 - 20
// - 10 - 240 = 730.
double ReportCanvas::TableLineTop(double rowBottom, double linesUp) const
{
    return rowBottom - state_.spaceAfter - kTableLinePad - linesUp * FontHeight() * state_.lineSpacing / 100.0;
}

// Works in passes: column edges, wrapped cell texts, row heights, a page break if needed, then
// drawing. The rows of one call stay together on a page.
void ReportCanvas::TableRows(const std::vector<Column>& columns, const QList<QStringList>& rows, bool header,
                             QRgb shade, const QList<QList<double>>& sizes)
{
    const FontMetricsTw& m = MetricsFor(state_.font);
    const double lineH = m.height * state_.lineSpacing / 100.0;
    const auto count = static_cast<int>(columns.size());
    const auto rowCount = static_cast<int>(rows.size());
    auto cellText = [&](int r, int c) {
        const QStringList& cells = rows[r];
        return c < cells.size() ? cells[c] : QString();
    };
    const auto styleOf = [&](int c) -> const TableColumnStyle* {
        for (const TableColumnStyle& style : state_.tableColumnStyles) {
            if (style.column == c + 1)
                return &style;
        }
        return nullptr;
    };

    // The columns where the table stands, narrowed to the right margin when it is wider.
    double natural = LineLeft();
    double total = 0;
    for (const Column& c : columns)
        total += c.width;
    const double fit = TableFit(natural, total);
    std::vector<double> left(columns.size() + 1);
    for (int c = 0; c <= count; ++c) {
        left[c] = FitTableX(natural, fit);
        if (c < count)
            natural += columns[c].width;
    }

    // Each cell that is not part of another: its extent, its font and its lines.
    struct Cell {
        int row, column, lastRow, lastColumn;
        FontSpec font;
        QRgb color;
        QStringList lines;
    };
    std::vector<Cell> cells;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < count; ++c) {
            const QString text = cellText(r, c);
            if (text == kJoinLeft || text == kJoinAbove || columns[c].width <= 0)
                continue;
            Cell cell{r, c, r, c, state_.font, state_.textColor, {}};
            while (cell.lastColumn + 1 < count && cellText(r, cell.lastColumn + 1) == kJoinLeft)
                ++cell.lastColumn;
            // Looks only down the cell's own first column, so a block spanning both ways needs the
            // join-above mark there in its lower rows.
            while (cell.lastRow + 1 < rowCount && cellText(cell.lastRow + 1, c) == kJoinAbove)
                ++cell.lastRow;
            bool underline = cell.font.underline;
            if (cellHook_)
                cellHook_(header ? 0 : tableRow_, c + 1, cell.color, underline);
            cell.font.underline = underline;
            // Applied after the hook and before the single cell sizes, so a style's colour wins
            // over the hook's, and a cell's own size wins over the style's. Sizes of 0 or less
            // change nothing.
            if (const TableColumnStyle* style = styleOf(c)) {
                if (style->color)
                    cell.color = *style->color;
                cell.font.italic = style->italic;
                if (style->size > 0)
                    cell.font.size = style->size;
            }
            if (r < sizes.size() && c < sizes[r].size() && sizes[r][c] > 0)
                cell.font.size = sizes[r][c];
            const FontMetricsTw& cm = MetricsFor(cell.font);
            const double room = std::max(1.0, left[cell.lastColumn + 1] - left[c] - 2 * kTableCellPad);
            for (const QString& segment :
                 ExpandSymbolChars(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))).split(u'\n')) {
                QString rest = segment;
                do {
                    qsizetype fitChars = rest.size();
                    // Cuts at any character, not at spaces, and keeps at least one per line so
                    // that the loop ends in even the narrowest column.
                    while (fitChars > 1 && cm.Advance(rest.left(fitChars)) > room)
                        --fitChars;
                    cell.lines.append(rest.left(fitChars));
                    rest = rest.mid(fitChars);
                } while (!rest.isEmpty());
            }
            cells.push_back(std::move(cell));
        }
    }

    // Row heights: each row holds its own cells' lines; a cell over several rows makes its last row grow.
    const double frame = state_.spaceBefore + state_.spaceAfter + 2 * kTableLinePad;
    std::vector<double> heights(rows.size(), frame + lineH);
    for (const Cell& cell : cells) {
        if (cell.row == cell.lastRow)
            heights[cell.row] = std::max(heights[cell.row], frame + cell.lines.size() * lineH);
    }
    // Needs the heights of the single-row cells first. Two rows of 260 give 520; a cell across
    // both with three lines of 240 and a frame of 20 needs 740, so the last row grows by 220 to
    // 480.
    for (const Cell& cell : cells) {
        double spanned = 0;
        for (int r = cell.row; r <= cell.lastRow; ++r)
            spanned += heights[r];
        heights[cell.lastRow] += std::max(0.0, frame + cell.lines.size() * lineH - spanned);
    }
    double blockH = 0;
    for (const double h : heights)
        blockH += h;

    const double bottom = doc_.pageHeight - state_.marginBottom;
    if (!inPageEvent_ && open_ && autoBreak_ && state_.currentY + blockH > bottom + 0.5 &&
        state_.currentY > state_.marginTop + 0.5) {
        NewPage();
        // The repeated header is drawn by this same method, marked as a header so that it does not
        // repeat itself. It moves the position down, which is why the rows' top is read only
        // afterwards.
        if (!header && !tableHeader_.isEmpty())
            TableRows(columns, tableHeader_, true, tableShade_, tableHeaderSizes_);
    }
    const double top = state_.currentY;
    std::vector<double> tops(rows.size() + 1, top);
    for (int r = 0; r < rowCount; ++r)
        tops[r + 1] = tops[r] + heights[r];

    const PenSpec gridPen{PenStyle::Solid, 0, qRgb(0, 0, 0)};
    const PenSpec border = state_.tableBorder ? gridPen : PenSpec{PenStyle::None, 0, 0};
    const BrushSpec fill = header ? BrushSpec{BrushStyle::Solid, HatchStyle::Horizontal, shade} : BrushSpec{};
    for (const Cell& cell : cells) {
        // A column printed without a rule before it shares the box of the cell to its left.
        int boxEnd = cell.lastColumn;
        while (boxEnd + 1 < count && columns[boxEnd + 1].width > 0 && styleOf(boxEnd + 1) &&
               !styleOf(boxEnd + 1)->ruleBefore)
            ++boxEnd;
        const TableColumnStyle* own = styleOf(cell.column);
        // The first column, and one following a column without width, has no neighbour to share a
        // box with and gets its own whatever its style says.
        const bool boxed = !own || own->ruleBefore || cell.column == 0 || columns[cell.column - 1].width <= 0;
        const QRectF box(QPointF(left[cell.column], tops[cell.row]), QPointF(left[boxEnd + 1], tops[cell.lastRow + 1]));
        if (boxed && (header || state_.tableBorder))
            Push(RectItem{box, border, fill});
        const double x = left[cell.column];
        const double width = left[cell.lastColumn + 1] - x;
        const FontMetricsTw& cm = MetricsFor(cell.font);
        double y = tops[cell.row] + state_.spaceBefore + kTableLinePad;
        for (const QString& line : cell.lines) {
            const double w = MeasureText(cell.font, line);
            double tx = x + kTableCellPad;
            if (columns[cell.column].align == u'^')
                tx = x + (width - w) / 2;
            else if (columns[cell.column].align == u'>')
                tx = x + width - kTableCellPad - w;
            // Shifts by the difference in ascent so that texts of different sizes share a
            // baseline: with ascents of 200 for the table's font and 150 for the cell's, the
            // smaller text starts 50 lower.
            if (!line.isEmpty())
                Push(TextItem{{tx, y + m.ascent - cm.ascent}, cm.ascent, w, cm.height, line, cell.font, cell.color, 0});
            y += lineH;
        }
    }
    state_.currentY = tops[rows.size()];
    state_.currentX = LineLeft();
    // Text after the table begins a new paragraph and so gets its space before.
    flow_.atParagraphStart = true;
}

}  // namespace platform
