/*
 * Paints the display list of a page through QPainter, working in twips. RenderPage sets the
 * painter's transform from twips to device units, then visits the items in order with ItemPainter,
 * so later items cover earlier ones. MakePen and MakeBrush turn the recorded specs into Qt's, and
 * RenderPageImage wraps the whole for a bitmap.
 */
#include "platform/canvas/page_renderer.h"

#include "platform/canvas/text_metrics.h"

#include <QPainterPath>
#include <cmath>

namespace platform {
namespace {

// Dash patterns in twips, whatever the device: GDI's dash proportions at a third of their size on a 96 dpi
// screen (a dash 4.5 pt, a dot 0.75 pt).
QList<qreal> DashTwips(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {90, 30};
    case PenStyle::Dot: return {15, 15};
    case PenStyle::DashDot: return {45, 30, 15, 30};
    case PenStyle::DashDotDot: return {45, 15, 15, 15, 15, 15};
    default: return {};
    }
}

// deviceUnitsPerTwip: a hairline's dashes are counted in device units, a wide pen's in pen widths.
QPen MakePen(const PenSpec& spec, double deviceUnitsPerTwip)
{
    if (spec.style == PenStyle::None)
        return QPen(Qt::NoPen);
    QPen pen(QColor::fromRgb(spec.color));
    pen.setWidthF(spec.width);
    // Width 0 is a hairline: a cosmetic pen stays one device pixel wide whatever the scale.
    pen.setCosmetic(spec.width == 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    QList<qreal> dashes = DashTwips(spec.style);
    if (!dashes.isEmpty()) {
        // Qt reads dash lengths in multiples of the pen width. A 90-twip dash on a 20-twip pen
        // becomes 4.5; on a hairline at 96 dpi, where a twip is 1/15 pixel, it becomes 6 pixels.
        const double unit = spec.width == 0 ? 1.0 / deviceUnitsPerTwip : spec.width;
        for (qreal& d : dashes)
            d /= unit;
        pen.setDashPattern(dashes);
    }
    return pen;
}

QBrush MakeBrush(const BrushSpec& spec)
{
    if (spec.style == BrushStyle::Transparent)
        return QBrush(Qt::NoBrush);
    if (spec.style == BrushStyle::Solid)
        return QBrush(QColor::fromRgb(spec.color));
    Qt::BrushStyle pattern = Qt::HorPattern;
    switch (spec.hatch) {
    case HatchStyle::Vertical: pattern = Qt::VerPattern; break;
    case HatchStyle::FDiagonal: pattern = Qt::FDiagPattern; break;
    case HatchStyle::BDiagonal: pattern = Qt::BDiagPattern; break;
    case HatchStyle::Cross: pattern = Qt::CrossPattern; break;
    case HatchStyle::DiagCross: pattern = Qt::DiagCrossPattern; break;
    default: break;
    }
    return QBrush(QColor::fromRgb(spec.color), pattern);
}

struct ItemPainter {
    QPainter& p;
    double deviceUnitsPerTwip;
    const TakeText& takeText;

    QPen Pen(const PenSpec& spec) const { return MakePen(spec, deviceUnitsPerTwip); }

    void operator()(const TextItem& t) const
    {
        // An empty takeText tests false, so without a callback each text is painted.
        if (takeText && takeText(t))
            return;
        p.setFont(MetricsFor(t.font).font);
        p.setPen(QColor::fromRgb(t.color));
        if (t.angle == 0) {
            // drawText is given the baseline, not the top of the box, hence the added ascent.
            p.drawText(QPointF(t.topLeft.x(), t.topLeft.y() + t.ascent), t.text);
            return;
        }
        p.save();
        p.translate(t.topLeft);
        // QPainter turns clockwise for positive angles and t.angle counts the other way: 900
        // becomes -90 degrees, and the text runs upwards.
        p.rotate(-t.angle / 10.0);
        p.drawText(QPointF(0, t.ascent), t.text);
        p.restore();
    }
    void operator()(const LineItem& l) const
    {
        p.setPen(Pen(l.pen));
        p.drawLine(l.from, l.to);
    }
    void operator()(const PolygonItem& g) const
    {
        p.setPen(Pen(g.pen));
        if (g.closed) {
            p.setBrush(MakeBrush(g.brush));
            p.drawPolygon(g.points);
        } else {
            p.drawPolyline(g.points);
        }
    }
    void operator()(const RectItem& r) const
    {
        p.setPen(Pen(r.pen));
        p.setBrush(MakeBrush(r.brush));
        p.drawRect(r.rect);
    }
    void operator()(const EllipseItem& e) const
    {
        p.setPen(Pen(e.pen));
        p.setBrush(MakeBrush(e.brush));
        // Qt takes pie and arc angles in sixteenths of a degree, so 90 becomes 1440. drawArc fills
        // nothing, so the brush set above matters only for the other two.
        if (e.spanDeg >= 360)
            p.drawEllipse(e.rect);
        else if (e.pie)
            p.drawPie(e.rect, qRound(e.startDeg * 16), qRound(e.spanDeg * 16));
        else
            p.drawArc(e.rect, qRound(e.startDeg * 16), qRound(e.spanDeg * 16));
    }
    void operator()(const PictureItem& i) const { p.drawImage(i.rect, i.image); }
};

}  // namespace

void RenderPage(const CanvasDocument& doc, int pageIndex, QPainter& painter, double scale, QPointF offset,
                const TakeText& takeText)
{
    if (pageIndex < 0 || pageIndex >= static_cast<int>(doc.pages.size()))
        return;
    painter.save();
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Read after translate and scale, so that it includes them and any transform the painter came
    // with. The hypot of m11 and m12 is the device length of one twip along x, even on a rotated
    // painter.
    ItemPainter draw{painter, std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12()), takeText};
    for (const DisplayItem& item : doc.pages[static_cast<size_t>(pageIndex)].items)
        std::visit(draw, item);
    painter.restore();
}

QImage RenderPageImage(const CanvasDocument& doc, int pageIndex, double dpi)
{
    // A twip is 1/1440 inch. A4 at 96 dpi comes to 793.7 by 1122.5 and is rounded up to 794 by
    // 1123 pixels, so no edge is cut off.
    const double scale = dpi / 1440.0;
    QImage image(static_cast<int>(std::ceil(doc.pageWidth * scale)),
                 static_cast<int>(std::ceil(doc.pageHeight * scale)), QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds undefined pixels. A page index out of range paints nothing and leaves
    // this white.
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderPage(doc, pageIndex, painter, scale);
    painter.end();
    return image;
}

}  // namespace platform
