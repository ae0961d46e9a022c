#pragma once

#include "report/core/report_writer.h"

#include <QPointF>
#include <array>
#include <vector>

namespace report {

// Figures between the lines of text: millimetres from a figure origin, x to the right, y downwards.
// A coordinate of −999 stands for the last pen position where an operation says so.
inline constexpr double kLastPen = -999;

using Matrix2 = std::array<std::array<double, 2>, 2>;

void BeginFigure(ReportWriter& w, double x, double y, int anchorMode);
// A figure spanning topMm to bottomMm from the current position (negative: above it) that would cross the
// bottom margin starts on a new page instead, placed so that its top stays below the top margin.
void KeepFigureOnPage(ReportWriter& w, double topMm, double bottomMm);
void EndFigure(ReportWriter& w, double x, double y);
double FigureLeftOffset(const ReportWriter& w, double xmin, double xmax, double minimum);
void PenPlot(ReportWriter& w, double x, double y, int code);
void SetPen(ReportWriter& w, double width, int style, int colourIndex);
void SetBrush(ReportWriter& w, int fillCode, bool outline, int colourIndex, int fillColourIndex);
void DrawPolyline(ReportWriter& w, const std::vector<double>& xs, const std::vector<double>& ys, int n, int mode,
                  int colourIndex);
void DrawPath(ReportWriter& w, double x0, double y0, int n, const QString& penCodes, double angle,
              const std::vector<QPointF>& points, int firstIndex);
void DrawArrow(ReportWriter& w, double x1, double y1, double x2, double y2, int style, int mode);
void DrawCircle(ReportWriter& w, double x, double y, double r);
void DrawArc(ReportWriter& w, double x, double y, double r, double startDeg, double endDeg, bool fill);
void DrawTextAt(ReportWriter& w, double x, double y, const QString& text, int style, bool background, int colourIndex);
// The height and width in mm that DrawTextAt gives the text with this style, and how far the text's top
// lies above the anchor point.
struct TextAtExtent {
    double height = 0;
    double width = 0;
    double above = 0;
};
TextAtExtent MeasureTextAt(ReportWriter& w, const QString& text, int style);
void DrawNumberAt(ReportWriter& w, double x, double y, double value, const QString& format, int style, bool background);
void DrawWaterLevelMark(ReportWriter& w, double x, double y, double c);
void DrawLoadArrows(ReportWriter& w, double x1, double y, int count, double x2);
void DrawStrutMark(ReportWriter& w, double x, double y, double c, double angle, int colourIndex, double b);
void DrawGroundHatch(ReportWriter& w, double x0, double y0, int count, double d);
Matrix2 RotationMatrix(double angle);

}  // namespace report
