#include "platform/canvas/page_renderer.h"

#include "platform/canvas/text_metrics.h"

#include <QPainterPath>
#include <cmath>

namespace platform {
namespace {

QPen MakePen(const PenSpec& spec)
{
    if (spec.style == PenStyle::None) return QPen(Qt::NoPen);
    QPen pen(QColor::fromRgb(spec.color));
    pen.setWidthF(spec.width);
    pen.setCosmetic(spec.width == 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (spec.style) {
    case PenStyle::Dash: pen.setStyle(Qt::DashLine); break;
    case PenStyle::Dot: pen.setStyle(Qt::DotLine); break;
    case PenStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    case PenStyle::DashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}

QBrush MakeBrush(const BrushSpec& spec)
{
    if (spec.style == BrushStyle::Transparent) return QBrush(Qt::NoBrush);
    if (spec.style == BrushStyle::Solid) return QBrush(QColor::fromRgb(spec.color));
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

    void operator()(const TextItem& t) const
    {
        p.setFont(MetricsFor(t.font).font);
        p.setPen(QColor::fromRgb(t.color));
        if (t.angle == 0) {
            p.drawText(QPointF(t.topLeft.x(), t.topLeft.y() + t.ascent), t.text);
            return;
        }
        p.save();
        p.translate(t.topLeft);
        p.rotate(-t.angle / 10.0);
        p.drawText(QPointF(0, t.ascent), t.text);
        p.restore();
    }
    void operator()(const LineItem& l) const
    {
        p.setPen(MakePen(l.pen));
        p.drawLine(l.from, l.to);
    }
    void operator()(const PolygonItem& g) const
    {
        p.setPen(MakePen(g.pen));
        if (g.closed) {
            p.setBrush(MakeBrush(g.brush));
            p.drawPolygon(g.points);
        } else {
            p.drawPolyline(g.points);
        }
    }
    void operator()(const RectItem& r) const
    {
        p.setPen(MakePen(r.pen));
        p.setBrush(MakeBrush(r.brush));
        p.drawRect(r.rect);
    }
    void operator()(const EllipseItem& e) const
    {
        p.setPen(MakePen(e.pen));
        p.setBrush(MakeBrush(e.brush));
        if (e.spanDeg >= 360) p.drawEllipse(e.rect);
        else if (e.pie) p.drawPie(e.rect, qRound(e.startDeg * 16), qRound(e.spanDeg * 16));
        else p.drawArc(e.rect, qRound(e.startDeg * 16), qRound(e.spanDeg * 16));
    }
    void operator()(const PictureItem& i) const { p.drawImage(i.rect, i.image); }
};

}  // namespace

void RenderPage(const CanvasDocument& doc, int pageIndex, QPainter& painter, double scale, QPointF offset)
{
    if (pageIndex < 0 || pageIndex >= static_cast<int>(doc.pages.size())) return;
    painter.save();
    painter.translate(offset);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);
    ItemPainter draw{painter};
    for (const DisplayItem& item : doc.pages[static_cast<size_t>(pageIndex)].items) std::visit(draw, item);
    painter.restore();
}

QImage RenderPageImage(const CanvasDocument& doc, int pageIndex, double dpi)
{
    const double scale = dpi / 1440.0;
    QImage image(static_cast<int>(std::ceil(doc.pageWidth * scale)), static_cast<int>(std::ceil(doc.pageHeight * scale)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderPage(doc, pageIndex, painter, scale);
    painter.end();
    return image;
}

}  // namespace platform
