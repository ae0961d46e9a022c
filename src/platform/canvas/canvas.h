#pragma once

#include "platform/canvas/canvas_types.h"
#include "platform/canvas/display_list.h"

#include <QPolygonF>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// The report canvas: settings, a current position and a document of pages recorded as display lists.
// Running text wraps within the margins and breaks pages by itself; every new page draws the page frame
// and raises the page event, in which page decorations are printed.
class ReportCanvas {
    // Where running text stands between calls: the line being filled, the floor a wrapped line keeps below
    // what its line hangs under itself, and the left edge of the frame of the page begun last.
    struct Flow {
        bool atParagraphStart = true;
        double lineTop = 0;
        double lineMaxHeight = 0;
        double frameLeft = 0;
        double wrapLineY = -1;
        double wrapFloor = 0;
    };

public:
    using PageEvent = std::function<void(ReportCanvas&)>;
    // Colour and underline of a table cell; row is 0 for the header and counts body rows from 1.
    using CellHook = std::function<void(int row, int column, QRgb& color, bool& underline)>;

    ReportCanvas();

    void SetPageSize(double width, double height);
    double PageWidth() const { return doc_.pageWidth; }
    double PageHeight() const { return doc_.pageHeight; }
    void SetPageFrame(PageFrame frame) { frame_ = frame; }
    void SetPageEvent(PageEvent event) { pageEvent_ = std::move(event); }
    void SetCellHook(CellHook hook) { cellHook_ = std::move(hook); }
    // Off while text is placed at a point (figure labels): it then keeps to its line, neither wrapping at the
    // margin nor starting a new page.
    void SetAutoBreak(bool on) { autoBreak_ = on; }

    // All settings and the current position; report code reads and writes them directly.
    CanvasState& State() { return state_; }
    const CanvasState& State() const { return state_; }

    // A point the document can be taken back to, for a caller that tries what it prints before it keeps it.
    class Mark {
        friend class ReportCanvas;
        std::size_t pages = 0;
        std::size_t items = 0;
        std::size_t tags = 0;
        CanvasState state;
        Flow flow;
    };
    Mark MarkHere() const;
    // Undoes what was printed after the mark, new pages included; settings and position are as they were.
    void Rewind(const Mark& mark);
    // Whether what was printed after the mark began on the mark's page and went on to a later one.
    bool SpansPages(const Mark& mark) const;
    // Keeps what was drawn on the mark's page after the mark (a figure) inside the frame: when a text of it
    // reaches past the frame's right edge, all of it moves left together, as far as the frame's left edge allows.
    void KeepInsideFrame(const Mark& mark);

    void StartDoc();
    void NewPage();
    void EndDoc();
    bool IsDocOpen() const { return open_; }
    int PageCount() const { return static_cast<int>(doc_.pages.size()); }

    // Text at the current position; the position advances along the line.
    void PrintText(const QString& text);
    // Text at the current position, then the end of the paragraph: the next line at the left margin.
    void PrintParagraph(const QString& text);
    double TextWidth(const QString& text) const;
    // Height the text takes as a paragraph at the current font and line spacing.
    double TextHeight(const QString& text) const;
    double FontHeight() const;

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawPolyline(const QPolygonF& points);
    void DrawPolygon(const QPolygonF& points);
    void DrawRectangle(double x1, double y1, double x2, double y2);
    // Circle or arc about (cx, cy); angles in radians counter-clockwise, both 0 for a whole circle.
    void DrawCircle(double cx, double cy, double radius, double startRad = 0, double endRad = 0, bool pie = false);
    void DrawPicture(const QImage& image, const QRectF& rect);

    // A table row under a column format "^+340|>_950|...": alignment sign, flag sign, width in twips.
    // A call with a header and no body begins a table with its shaded header row; each call with a
    // body appends one row. A row that does not fit starts a new page and repeats the header there.
    // A column of width 0 prints nothing; a table wider than the room to the right margin is narrowed
    // to end there (TableFit), and a cell's text wraps within its cell, the row growing to hold it.
    void AddTable(const QString& format, const QString& header, const QString& body, QRgb headerShade);
    // Begins a table with a header of several rows; a cell kJoinLeft is part of the cell to its left, a
    // cell kJoinAbove part of the cell above. A header cell whose entry in sizes (row by row) is above 0
    // prints at that many points.
    void AddTable(const QString& format, const QList<QStringList>& headerRows, QRgb headerShade,
                  const QList<QList<double>>& sizes = {});
    static constexpr QStringView kJoinLeft = u"<";
    static constexpr QStringView kJoinAbove = u"^";
    // The factor that narrows a table standing at left (twips from the page's edge) with its natural width,
    // so that it ends at the right margin; 1 when it fits. Inside a narrowed table every position scales
    // about the frame's left edge (FitTableX), so that the parts of one table printed apart line up.
    double TableFit(double left, double width) const;
    double FitTableX(double x, double fit) const;
    // Text hung under the current line at lineY (a denominator, a stacked lower line) needs the room down
    // to y: when the line wraps, its next line starts there.
    void HoldWrapsBelow(double lineY, double y);
    // Starts a new page when a line of the given height no longer fits above the bottom margin.
    void BreakIfNeeded(double height);

    // The top of the text line `linesUp` lines above the end of a table row that ends at rowBottom, for the
    // current font, line spacing and paragraph spacing.
    double TableLineTop(double rowBottom, double linesUp) const;

    // A heading tag for the document outline, at the current position.
    void AddTag(const QString& text);

    // The Y of the first run on the page at or below fromY whose text holds the search text.
    std::optional<double> FindText(int pageIndex, const QString& text, double fromY = -1e9) const;

    // The first page (0-based) from fromPage on that holds the text, with the Y of the run.
    std::optional<std::pair<int, double>> FindTextInDocument(const QString& text, int fromPage = 0) const;

    const CanvasDocument& Document() const { return doc_; }

private:
    struct Column {
        QChar align;
        QChar flag;
        int width;
    };

    static std::vector<Column> ParseColumns(const QString& format);
    double LineLeft() const;
    double LineRight() const;
    void Output(const QString& text, bool endParagraph);
    void EmitRun(const QString& text, double width);
    void NewLine();
    void WrapLine();
    void DrawFrame();
    void Push(DisplayItem item);
    void TableRows(const std::vector<Column>& columns, const QList<QStringList>& rows, bool header, QRgb shade,
                   const QList<QList<double>>& sizes = {});

    CanvasDocument doc_;
    CanvasState state_;
    PageFrame frame_ = PageFrame::None;
    PageEvent pageEvent_;
    CellHook cellHook_;
    bool open_ = false;
    bool inPageEvent_ = false;
    bool autoBreak_ = true;
    Flow flow_;
    QString tableFormat_;
    QList<QStringList> tableHeader_;
    QList<QList<double>> tableHeaderSizes_;
    QRgb tableShade_ = qRgb(255, 255, 255);
    int tableRow_ = 0;
};

}  // namespace platform
