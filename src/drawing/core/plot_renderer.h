#pragma once

#include "common/core/paper_size.h"
#include "drawing/core/plot_sub.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QPointF>
#include <QGlyphRun>

#include <memory>
#include <vector>

namespace drawing {

// What one Show draws: the sheet placement, the grid, the range of segments and the colour mode.
struct ShowSettings {
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double areaWidth = 0.0;
    double areaHeight = 0.0;
    double gridX = 0.0;  // 0, 0 = no grid
    double gridY = 0.0;
    int firstSegment = -1;  // -1 = from the first
    int lastSegment = -1;   // -1 = to the last
    bool colour = true;
    QColor windowTextColour = Qt::black;  // texts in black mode
};

// The settings of a Show on the area and margins the plot holds (PlotSub::SetDisplayArea).
ShowSettings ShowSettingsFor(const PlotSub& plot, double gridX, double gridY, bool colour);

// One character of a text primitive: drawn in full width, its cell's top left corner in device units.
struct TextCell {
    QString character;
    QPointF topLeft;
};
// ox = left margin + origin x, oy = area height + top margin - origin y, in mm.
std::vector<TextCell> TextCells(const PlotSegment& segment, const PlotPrimitive& prim, double ox, double oy);

// Draws the model on any QPainter whose coordinates are the control's device units (1/20 mm from
// the top left of the paper, y down): the display widget, a printer, the clipboard picture, or a
// QImage in tests.
class PlotRenderer {
public:
    explicit PlotRenderer(QPainter& painter);

    // Only primitives that may reach this rectangle (device units) are drawn; a null rectangle draws all.
    void SetVisibleArea(const QRectF& deviceRect) { visible_ = deviceRect; }

    // The grid (in the plot's grid colour, or grey in black display), then the segments.
    void Show(const PlotSub& plot, const ShowSettings& settings);
    void DrawGrid(const ShowSettings& settings, QRgb colourModeGrid);
    void ShowSegment(const PlotSegment& segment, double left, double bottom, bool colour,
                     const QColor& windowTextColour = Qt::black);

private:
    // A line with the pen number (0 = black) and style it is drawn in.
    struct PenLine {
        QLineF line;
        int pen;
        int style;
    };

    void ApplyPen(int pen, int style);
    void DrawText(const PlotSegment& segment, const PlotPrimitive& prim, double ox, double oy, const QColor& colour);
    bool Outside(double x1, double y1, double x2, double y2) const;
    void FlushLines();
    void DrawCharacter(QPointF baseline, const QString& character);

    // A character's glyphs, from its own font or a fallback, placed below the top of its line.
    struct CharacterGlyphs {
        QList<QGlyphRun> runs;
        double ascent = 0.0;
    };
    // A font's characters as drawn: a character is drawn from its glyphs without shaping it again.
    struct GlyphFont {
        QFont font;
        double ascent = 0.0;
        QHash<char16_t, CharacterGlyphs> glyphs;
    };
    GlyphFont& GlyphFontFor(const QFont& font);

    QPainter& painter_;
    QRectF visible_;
    // What was last sent to the painter: pens and fonts are set only when they change.
    int lastPen_ = -1;
    int lastStyle_ = -1;
    GlyphFont* font_ = nullptr;
    std::vector<std::unique_ptr<GlyphFont>> fonts_;
    // The lines since the last circle or text, in order; each run in one pen is drawn with one call.
    std::vector<PenLine> lines_;
    std::vector<QLineF> run_;
};

// The whole paper (paperWidth x paperHeight mm) drawn on a white image at the given resolution.
QImage RenderToImage(const PlotSub& plot, const ShowSettings& settings, double paperWidth, double paperHeight,
                     double pixelsPerMm);

// The whole sheet in colour on its paper (the drawing area placed by the margins) as PNG bytes.
QByteArray SheetPng(const PlotSub& plot, const common::PaperSize& paper, double pixelsPerMm);

}  // namespace drawing
