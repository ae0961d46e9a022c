/*
 * Draws a vertical section of an excavation on a canvas. One scale is chosen so that both the
 * fitted depth and the width find room, and the other positions follow from it as twips below the
 * top edge. Shapes go on from back to front: base layers, ground lines and symbols, whatever the
 * caller adds through the hook, then the filled walls. The computed frame is returned so that a
 * caller can place more on the same sketch.
 */
#include "common/ui/shaft_section_sketch.h"

#include "common/ui/sketch_symbols.h"
#include "platform/widgets/sketch_canvas.h"

#include <QPalette>

#include <algorithm>

namespace common {

namespace {

const QColor kOlive(96, 96, 0);
const QColor kConcrete(224, 224, 224);
const QColor kConcreteEdge(64, 64, 64);
const QColor kGlMark(0, 238, 0);

}  // namespace

void DrawBaseLayers(platform::SketchCanvas& c, double left, double right, double bottom, double stone, double concrete,
                    bool clipTop)
{
    // Raised by the stone height, so concrete rests on the stone, or directly on the bottom where
    // there is none.
    double layerTop = bottom;
    if (stone > 0) {
        layerTop = bottom - stone;
        c.Rect(QPointF(left, layerTop), QPointF(right, bottom), kOlive, kOlive, Qt::DiagCrossPattern);
    }
    // Heights grow downwards from 0 at the canvas top, so a layer top of 300 less 400 of concrete
    // is -100 and is dropped when clipping.
    if (concrete > 0 && (!clipTop || layerTop - concrete > 0))
        c.Rect(QPointF(left, layerTop - concrete), QPointF(right, layerTop), kConcreteEdge, kConcrete);
}

ShaftSectionFrame DrawShaftSection(platform::SketchCanvas& c, const ShaftSection& in,
                                   const std::function<void(const ShaftSectionFrame&)>& beforeWalls)
{
    c.Clear();
    ShaftSectionFrame f;
    const double g = c.LineGap();
    const double cw = c.WidthTwips();
    const double ch = c.HeightTwips();
    c.SetOrigin(QPointF(cw / 2, 0));
    f.gap = g;
    // Width and fitDepth must not be zero. A canvas of 8000 by 6000 with width 10 and fitDepth 12
    // gives min(425, 720) = 425.
    f.s = std::min(0.85 * ch / in.fitDepth, 0.9 * cw / in.width);
    f.w = in.width / 2 * f.s;
    // With those numbers 900 twips of height are left over, and 630 of them go above the ground
    // line.
    f.y0 = 0.7 * (ch - in.fitDepth * f.s);
    f.yTop = f.y0 + in.topSpace * f.s;
    f.yBottom = f.y0 + in.depth * f.s;
    f.yWallFoot = f.y0 + in.fitDepth * f.s + in.wallExtraGaps * g;
    const double w = f.w;
    const double y0 = f.y0;
    const double yb = f.yBottom;
    DrawBaseLayers(c, -(w - g), w - g, yb, in.stone * f.s, in.concrete * f.s, true);
    c.Line(QPointF(-cw / 2, y0), QPointF(-w, y0), kSketchGround);
    c.Line(QPointF(-w, y0), QPointF(-w, f.yTop), kSketchGround);
    c.Line(QPointF(-(w - g), yb), QPointF(w - g, yb), kSketchGround);
    c.Line(QPointF(cw / 2, y0), QPointF(w - g / 2, y0), kSketchGround);
    c.Line(QPointF(w - g / 2, y0), QPointF(w - g / 2, f.yTop), kSketchGround);
    const double q = 0.7 * g;
    DrawFixedSymbol(c, QPointF(-w - 2 * g - 15 * q, y0 + g / 2), q, kSketchGround);
    DrawFixedSymbol(c, QPointF(-7.5 * q, yb), q, kSketchGround);
    DrawFixedSymbol(c, QPointF(w + 2 * g, y0 + g / 2), q, kSketchGround);
    // The hook has to run before the walls, whose background fill hides what lies beneath them.
    if (beforeWalls)
        beforeWalls(f);
    const QColor background = c.palette().color(QPalette::Window);
    c.Rect(QPointF(-w, f.yTop), QPointF(-w + 1.5 * g, f.yWallFoot), in.wallColour, background);
    c.Rect(QPointF(w - 1.5 * g, f.yTop), QPointF(w, f.yWallFoot), in.wallColour, background);
    if (in.groundLevel)
        c.Polygon({QPointF(-w - 2 * g, y0 - g), QPointF(-w - 3 * g, y0 - 3 * g), QPointF(-w - g, y0 - 3 * g)}, kGlMark,
                  kGlMark);
    return f;
}

}  // namespace common
