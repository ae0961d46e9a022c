#pragma once

#include "drawing/core/annotation_format.h"
#include "drawing/core/plot_sub.h"

#include <QString>

namespace drawing {

// The font of every annotation text.
inline const QString kAnnotationFont = QStringLiteral("ＭＳ ゴシック");

// Every helper strokes through GpClipLine, so the hidden-line windows and clip mode in force apply. They
// use the current pen, layer, style and text colour and restore what they change. Lengths are drawing
// mm, angles degrees.

// A text in the annotation font, not bold, not italic.
void WriteText(PlotSub& plot, double x, double y, const QString& text, double size, double angle, double pitch,
               int alignment);
// One stroke from (x1, y1) to (x2, y2).
void DrawStroke(PlotSub& plot, double x1, double y1, double x2, double y2);

// Open 2.5 mm arrowheads: mode 1 at the second point only, 2 at the first only, else both.
void DrawDimensionLine(PlotSub& plot, double x1, double y1, double x2, double y2, int mode = 0);
// Ones digit: 0 below the anchor, 1 centred, 2 above; tens: 0 closed, 1 left open, 2 right open, 3 both
// short sides open; hundreds 1: with both diagonals.
void DrawRectSymbol(PlotSub& plot, double x, double y, double width, double height, int code, double angle);
// Arrow at the point, a slanted part and a horizontal run; returns the slanted part's width plus 1 mm
// (0 for the straight form that a rise of 0 or less gives).
double DrawLeaderLine(PlotSub& plot, double x, double y, double rise, double run, double turn, double slope);
// The pitch of a designation's characters, as a share of its text height.
constexpr double kLabelTextPitch = -0.2;
// "*" shown as "×", pitch kLabelTextPitch × size.
void DrawLabelText(PlotSub& plot, double x, double y, const QString& text, double angle, double size, int alignment);
// Pen 5 with its letter at text height letterSize, above the leg's end; with clearOfLines, beside the
// leg instead where a line the segment already holds would strike the letter there.
void DrawSectionCutMark(PlotSub& plot, double x, double y, double angle, const QString& letter, double letterSize,
                        bool clearOfLines = false);
// Apex at the point; height > 0 points down (▽), height < 0 up.
void DrawTriangleMark(PlotSub& plot, double x, double y, double height);
void DrawDoubleSlash(PlotSub& plot, double x, double y, double size);
void DrawDashedLine(PlotSub& plot, double x1, double y1, double x2, double y2);
// Foundation stone in a square of the given size below and right of the point: kind 1 crushed stone,
// any other kind cobblestone.
void DrawHatchPattern(PlotSub& plot, double x, double y, double size, int kind);
// Three groups of six strokes, 15 mm wide, below the point.
void DrawGroundSymbol(PlotSub& plot, double x, double y);
// Centred in the cell, or written down the cell one character at a time when it spans two or more rows.
void DrawCellText(PlotSub& plot, int rows, const QString& text, double top, double rowHeight, double size, double x1,
                  double x2);

// One steel H-member: kind 1 cross-section, 2 side view, 3 plan view (web dashed). code: ones digit
// vertical anchor, tens horizontal anchor, hundreds open ends. Members side by side are stacked across
// the anchor. scale is drawing mm per mm of member.
void DrawSteelSection(PlotSub& plot, double x, double y, double length, int kind, int code, int h, int b, int tw,
                      int tf, int count, double angle, double scale);
// Sizes of a member record (H, B in mm; H = -999 an empty member) on paper: 0 for an empty member.
// HasMember is false for an empty member and for one without a depth.
template <class Member>
double MemberDepth(const Member& m, double scale)
{
    return m.H == -999 ? 0.0 : m.H * scale;
}
template <class Member>
double MemberWidth(const Member& m, double scale)
{
    return m.H == -999 ? 0.0 : m.B * scale;
}
template <class Member>
bool HasMember(const Member& m)
{
    return m.H != -999 && m.H != 0;
}

template <class Member>
void DrawSteelSection(PlotSub& plot, double x, double y, double length, int kind, int code, const Member& m,
                      double angle, double scale)
{
    DrawSteelSection(plot, x, y, length, kind, code, m.H, m.B, m.Tw, m.Tf, m.Count, angle, scale);
}

}  // namespace drawing

namespace drawing {

// Drawing part 1 of a sheet: the border of the drawing area (width × height) and the title-block box of its lower
// right corner, in pen 1 on layer 3; a segment that is never selectable.
void DrawFrame(PlotSub& plot, bool visible, double width, double height, double boxW, double boxH);

}  // namespace drawing
