#include "common/ui/shaft_section_sketch.h"

#include "common/ui/sketch_symbols.h"
#include "platform/widgets/sketch_canvas.h"

#include <QPalette>

#include <algorithm>

namespace common {

namespace {

const QColor kBrown(160, 96, 0);
const QColor kOlive(96, 96, 0);
const QColor kConcrete(224, 224, 224);
const QColor kConcreteEdge(64, 64, 64);
const QColor kGlMark(0, 238, 0);

}  // namespace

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
    f.s = std::min(0.85 * ch / in.fitDepth, 0.9 * cw / in.width);
    f.w = in.width / 2 * f.s;
    f.y0 = 0.7 * (ch - in.fitDepth * f.s);
    f.yTop = f.y0 + in.topSpace * f.s;
    f.yBottom = f.y0 + in.depth * f.s;
    f.yWallFoot = f.y0 + in.fitDepth * f.s + in.wallExtraGaps * g;
    const double w = f.w;
    const double y0 = f.y0;
    const double yb = f.yBottom;
    double layerTop = yb;
    if (in.stone > 0) {
        layerTop = yb - in.stone * f.s;
        c.Rect(QPointF(-(w - g), layerTop), QPointF(w - g, yb), kOlive, kOlive, Qt::DiagCrossPattern);
    }
    if (in.concrete > 0 && layerTop - in.concrete * f.s > 0)
        c.Rect(QPointF(-(w - g), layerTop - in.concrete * f.s), QPointF(w - g, layerTop), kConcreteEdge, kConcrete);
    c.Line(QPointF(-cw / 2, y0), QPointF(-w, y0), kBrown);
    c.Line(QPointF(-w, y0), QPointF(-w, f.yTop), kBrown);
    c.Line(QPointF(-(w - g), yb), QPointF(w - g, yb), kBrown);
    c.Line(QPointF(cw / 2, y0), QPointF(w - g / 2, y0), kBrown);
    c.Line(QPointF(w - g / 2, y0), QPointF(w - g / 2, f.yTop), kBrown);
    const double q = 0.7 * g;
    DrawFixedSymbol(c, QPointF(-w - 2 * g - 15 * q, y0 + g / 2), q, kBrown);
    DrawFixedSymbol(c, QPointF(-7.5 * q, yb), q, kBrown);
    DrawFixedSymbol(c, QPointF(w + 2 * g, y0 + g / 2), q, kBrown);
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
