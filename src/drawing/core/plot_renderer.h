#pragma once

#include "drawing/core/plot_sub.h"

#include <QColor>
#include <QImage>
#include <QPainter>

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
    QRgb gridColour = 0xF0F0F0;
    QColor windowTextColour = Qt::black;  // texts in black mode
};

// Draws the model on any QPainter whose coordinates are the control's device units (1/20 mm from
// the top left of the paper, y down): the display widget, a printer, the clipboard picture, or a
// QImage in tests.
class PlotRenderer {
public:
    explicit PlotRenderer(QPainter& painter);

    void Show(const PlotSub& plot, const ShowSettings& settings);
    void DrawGrid(const ShowSettings& settings);
    void ShowSegment(const PlotSegment& segment, double left, double bottom, bool colour,
                     const QColor& windowTextColour = Qt::black);

private:
    void ApplyPen(const PlotPrimitive& prim, bool colour);
    void DrawText(const PlotSegment& segment, const PlotPrimitive& prim, double ox, double oy, QColor colour);

    QPainter& painter_;
};

// The whole paper (paperWidth x paperHeight mm) drawn on a white image at the given resolution.
QImage RenderToImage(const PlotSub& plot, const ShowSettings& settings, double paperWidth, double paperHeight,
                     double pixelsPerMm);

}  // namespace drawing
