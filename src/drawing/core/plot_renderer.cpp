/*
 * Paints a plot's visible segments through a QPainter, turning sheet millimetres with y upward
 * into whole device units with y downward. Lines are gathered in a queue, and a circle or text
 * first empties it, so that what was recorded later lies over what was recorded earlier. The pen
 * last set, the current font and the queue are shared state that is started afresh for a segment
 * and emptied before the painter's state goes back. The image functions at the end wrap the same
 * path: paper size and margins become settings, and the painter's scale turns device units into
 * pixels.
 */
#include "drawing/core/plot_renderer.h"

#include "drawing/core/image_lines.h"

#include "platform/text/width.h"
#include "platform/vb/numbers.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace drawing {

namespace {

// A style that ScreenPenStyle leaves outside the cases named draws solid. Centre and dash-dot
// lines share one pattern and look alike.
Qt::PenStyle QtPenStyle(int style)
{
    switch (ScreenPenStyle(style)) {
    case kStyleDashed: return Qt::DashLine;
    case kStyleDotted: return Qt::DotLine;
    case kStyleCentre:
    case kStyleDashDot: return Qt::DashDotLine;
    case kStylePhantom: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Each coordinate is rounded by itself, so two lines that end on the same sheet point still meet
// after rounding.
double Device(double mm)
{
    return static_cast<double>(platform::CLng(mm * kBrt));
}

}  // namespace

PlotRenderer::PlotRenderer(QPainter& painter) : painter_(painter) {}

void PlotRenderer::Show(const PlotSub& plot, const ShowSettings& settings)
{
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    // One positive spacing is enough for a grid. It is drawn before the segments so that they lie
    // over it.
    if (settings.gridX + settings.gridY > 0.0)
        DrawGrid(settings, plot.GridColor());
    // Segments count from 1, and -1 leaves that end of the range open. The loop clamps both ends:
    // a first of 0 starts at 1, and a last of 99 in a plot of 12 segments stops at 12.
    const int last = settings.lastSegment == -1 ? plot.SegmentCount() : settings.lastSegment;
    const int first = settings.firstSegment == -1 ? 1 : settings.firstSegment;
    const double bottom = settings.areaHeight + settings.topMargin;
    for (int i = std::max(first, 1); i <= std::min(last, plot.SegmentCount()); ++i)
        ShowSegment(plot.Segment(i), settings.leftMargin, bottom, settings.colour, settings.windowTextColour);
    painter_.restore();
}

void PlotRenderer::DrawGrid(const ShowSettings& settings, QRgb colourModeGrid)
{
    QPen pen(QColor::fromRgb(settings.colour ? colourModeGrid : kBlackModeGridColor));
    // Width 0 is Qt's cosmetic pen, one pixel wide however the painter is scaled.
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    painter_.save();
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    const double bottom = settings.areaHeight + settings.topMargin;
    for (const QLineF& line : GridLines(settings.leftMargin, bottom, settings.areaWidth, settings.areaHeight,
                                        settings.gridX, settings.gridY))
        painter_.drawLine(line);
    painter_.restore();
}

// Skips the painter call where pen and style are those set last. This holds only while nobody else
// changes the painter's pen, so code that does must put both remembered values back to -1. Pen 0
// means plain black, not an entry of the colour table.
void PlotRenderer::ApplyPen(int pen, int style)
{
    if (pen == lastPen_ && style == lastStyle_)
        return;
    QPen qpen(pen != 0 ? QColor::fromRgb(ColorTable(pen)) : QColor(Qt::black));
    qpen.setWidth(0);
    qpen.setStyle(QtPenStyle(style));
    painter_.setPen(qpen);
    lastPen_ = pen;
    lastStyle_ = style;
}

// A dense sheet changes pen from line to line: on an image the lines go in straight, each in its own
// colour and pattern, without a pen change on the painter; elsewhere each run of one pen is one call.
void PlotRenderer::FlushLines()
{
    if (lines_.empty())
        return;
    QImage* image = DirectImageTarget(painter_);
    // Pixels written straight to the image bypass the painter's transform, so the end points are
    // mapped here; drawLines applies the transform itself.
    const QTransform t = painter_.transform();
    for (std::size_t begin = 0; begin < lines_.size();) {
        const int pen = lines_[begin].pen;
        const int style = lines_[begin].style;
        run_.clear();
        // Only neighbours in the queue are joined, which keeps the drawing order: pens 1, 1, 2, 1
        // in one style give three runs. The first line matches itself, so a run is never empty and
        // the outer loop moves on.
        std::size_t end = begin;
        for (; end < lines_.size() && lines_[end].pen == pen && lines_[end].style == style; ++end)
            run_.push_back(image ? t.map(lines_[end].line) : lines_[end].line);
        if (image) {
            DrawPixelLines(*image, run_, pen != 0 ? ColorTable(pen) : qRgb(0, 0, 0), QtPenStyle(style));
        } else {
            ApplyPen(pen, style);
            painter_.drawLines(run_.data(), static_cast<int>(run_.size()));
        }
        begin = end;
    }
    lines_.clear();
}

// Tests a box in device units against the view. With no view set nothing is outside, and a box
// that just touches the edge counts as inside.
bool PlotRenderer::Outside(double x1, double y1, double x2, double y2) const
{
    if (visible_.isNull())
        return false;
    return std::max(x1, x2) < visible_.left() || std::min(x1, x2) > visible_.right() ||
           std::max(y1, y2) < visible_.top() || std::min(y1, y2) > visible_.bottom();
}

void PlotRenderer::ShowSegment(const PlotSegment& segment, double left, double bottom, bool colour,
                               const QColor& windowTextColour)
{
    if (!segment.IsVisible())
        return;
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    // The restore at the end of the segment before put an older pen back on the painter, so the
    // remembered one no longer holds.
    lastPen_ = lastStyle_ = -1;
    // The painter's font goes back with its state at the end of the segment.
    font_ = nullptr;
    // Stored y grows upward from the bottom of the area. With bottom at 210 and an origin y of 30,
    // oy is 180, and a point at y 50 lands 130 mm below the top.
    const double ox = left + segment.OriginX;
    const double oy = bottom - segment.OriginY;
    const bool cull = !visible_.isNull();
    for (const PlotPrimitive& prim : segment.Prims) {
        const auto& c = prim.Coords;
        switch (prim.Kind) {
        case kPrimLine: {
            // Most of a zoomed-in sheet is off the view: those lines are dropped before any rounding.
            if (cull && Outside((ox + std::min(c[0], c[2])) * kBrt - 1.0, (oy - std::max(c[1], c[3])) * kBrt - 1.0,
                                (ox + std::max(c[0], c[2])) * kBrt + 1.0, (oy - std::min(c[1], c[3])) * kBrt + 1.0))
                break;
            // Rounding moves a coordinate by half a unit at most, so the margin of one unit in the
            // test above drops no line that the exact test below would keep.
            const QPointF a(Device(ox + c[0]), Device(oy - c[1]));
            const QPointF b(Device(ox + c[2]), Device(oy - c[3]));
            if (Outside(a.x(), a.y(), b.x(), b.y()))
                break;
            lines_.push_back({QLineF(a, b), colour ? PenColorNumber(prim.PenNmb) : 0, prim.PenStyle});
            break;
        }
        case kPrimCircle: {
            const QPointF centre(Device(ox + c[0]), Device(oy - c[1]));
            const double r = c[4] * kBrt;
            if (Outside(centre.x() - r, centre.y() - r, centre.x() + r, centre.y() + r))
                break;
            // The lines recorded before this circle must be drawn first, or they would come to lie
            // over it.
            FlushLines();
            ApplyPen(colour ? PenColorNumber(prim.PenNmb) : 0, prim.PenStyle);
            const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            if (prim.IsFullCircle()) {
                painter_.drawEllipse(box);
            } else {
                // An arc runs counter-clockwise from start to end, so a negative span gains whole
                // turns until it is not negative: from 350 to 10 gives -340, then 20; from 400 to
                // 0 gives -400, then 320.
                double span = c[3] - c[2];
                if (span < 0.0)
                    span += 360.0 * std::ceil(-span / 360.0);
                QPainterPath path;
                path.arcMoveTo(box, c[2]);
                path.arcTo(box, c[2], span);
                painter_.drawPath(path);
            }
            break;
        }
        case kPrimText:
            DrawText(segment, prim, ox, oy, colour ? QColor::fromRgb(ColorTable(prim.PenNmb)) : windowTextColour);
            break;
        default: break;
        }
    }
    // Lines recorded after the last circle or text are still queued here. They must go out before
    // the restore, and before the next segment adds its own.
    FlushLines();
    painter_.restore();
}

// Every character sits in its own cell of the recorded size, cells (size + pitch) apart, so the
// text keeps the extent the model gave it whatever the font's own widths.
std::vector<TextCell> TextCells(const PlotSegment& segment, const PlotPrimitive& prim, double ox, double oy)
{
    const double size = prim.Coords[0];
    const double pitch = prim.Coords[2];
    const double a = prim.Coords[1] * std::numbers::pi / 180.0;
    const double sa = std::sin(a);
    const double ca = std::cos(a);
    std::vector<TextCell> cells;
    const QString text = platform::ToWide(segment.TextOf(prim));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The recorded base point lies at the foot of the first cell, and the corner returned is
        // one size above it, square to the writing direction. With size 3, pitch 1 and base (10,
        // 20), the third character has t = 8: its corner is (18, 23) at angle 0 and (7, 28) at 90
        // degrees.
        const double t = static_cast<double>(i) * (size + pitch);
        const double px = prim.Coords[3] - sa * size + ca * t;
        const double py = prim.Coords[4] + ca * size + sa * t;
        cells.push_back({text.mid(i, 1), QPointF(Device(ox + px), Device(oy - py))});
    }
    return cells;
}

void PlotRenderer::DrawText(const PlotSegment& segment, const PlotPrimitive& prim, double ox, double oy,
                            const QColor& colour)
{
    const double size = prim.Coords[0];
    // A radius round the base point that serves for any angle, so the turned box need not be
    // worked out. The extra cell allows for the height: four characters of size 3 and pitch 1
    // reach 20 mm.
    const double reach = (segment.TextOf(prim).size() + 1) * (size + std::abs(prim.Coords[2])) * kBrt;
    const QPointF base(Device(ox + prim.Coords[3]), Device(oy - prim.Coords[4]));
    if (Outside(base.x() - reach, base.y() - reach, base.x() + reach, base.y() + reach))
        return;
    FlushLines();
    QFont font(segment.FontOf(prim));
    // The pixel size is cut to a whole number and kept at 1 or more, since Qt takes no font of
    // size 0.
    font.setPixelSize(std::max(1, static_cast<int>(size * kBrt)));
    font.setBold(prim.FillStyle != 0);
    font.setItalic(prim.FillColorNmb != 0);
    if (!font_ || font != font_->font) {
        font_ = &GlyphFontFor(font);
        painter_.setFont(font);
    }
    painter_.setPen(QPen(colour));
    // The text's pen was set past ApplyPen, so the next line or circle has to set its own again.
    lastPen_ = lastStyle_ = -1;
    const double angle = prim.Coords[1];
    // A turned character is drawn in its own frame; setting the frame is much cheaper than saving the
    // painter's whole state for each one.
    const QTransform frame = painter_.worldTransform();
    for (const TextCell& cell : TextCells(segment, prim, ox, oy)) {
        if (angle == 0.0) {
            DrawCharacter(cell.topLeft + QPointF(0.0, font_->ascent), cell.character);
            continue;
        }
        QTransform turned = frame;
        turned.translate(cell.topLeft.x(), cell.topLeft.y());
        // Qt turns clockwise for a positive angle where y runs down, while recorded angles run
        // counter-clockwise, hence the minus. Each cell starts from the saved frame, so turns do
        // not add up.
        turned.rotate(-angle);
        painter_.setWorldTransform(turned);
        DrawCharacter(QPointF(0.0, font_->ascent), cell.character);
    }
    // Lines and circles that follow are drawn through the painter's transform, so a turned frame
    // must not stay behind.
    if (angle != 0.0)
        painter_.setWorldTransform(frame);
}

// Each font is held on the heap by its own pointer, so font_ and the references given out stay
// valid when the list grows.
PlotRenderer::GlyphFont& PlotRenderer::GlyphFontFor(const QFont& font)
{
    for (const auto& known : fonts_) {
        if (known->font == font)
            return *known;
    }
    auto made = std::make_unique<GlyphFont>();
    made->font = font;
    made->ascent = QFontMetricsF(font, painter_.device()).ascent();
    fonts_.push_back(std::move(made));
    return *fonts_.back();
}

// A character is laid out once per font, with the font fallback the painter's text drawing uses, and
// from then on drawn from its glyphs.
void PlotRenderer::DrawCharacter(QPointF baseline, const QString& character)
{
    if (character.size() != 1) {
        painter_.drawText(baseline, character);
        return;
    }
    auto it = font_->glyphs.constFind(character[0].unicode());
    if (it == font_->glyphs.constEnd()) {
        QTextLayout layout(character, font_->font);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        it = font_->glyphs.insert(character[0].unicode(), {layout.glyphRuns(), line.ascent()});
    }
    // Glyph positions count from the top of the layout's line, whose ascent may differ from the
    // font's own when a fallback font supplies the character. Taking off the line's ascent keeps
    // such a character on the common baseline.
    const QPointF topLeft = baseline - QPointF(0.0, it->ascent);
    for (const QGlyphRun& run : it->runs)
        painter_.drawGlyphRun(topLeft, run);
}

ShowSettings ShowSettingsFor(const PlotSub& plot, double gridX, double gridY, bool colour)
{
    ShowSettings s;
    const DeviceMapping& m = plot.Mapping();
    s.leftMargin = m.leftMargin;
    s.topMargin = m.topMargin;
    s.areaWidth = m.areaWidth;
    s.areaHeight = m.areaHeight;
    s.gridX = gridX;
    s.gridY = gridY;
    s.colour = colour;
    return s;
}

QImage RenderToImage(const PlotSub& plot, const ShowSettings& settings, double paperWidth, double paperHeight,
                     double pixelsPerMm)
{
    // Part of a pixel counts as a whole one, so the paper's edge is not cut off: 210.1 mm at 2.5
    // pixels per mm gives 526. An image has at least one pixel each way.
    const QSize size(std::max(1, static_cast<int>(std::ceil(paperWidth * pixelsPerMm))),
                     std::max(1, static_cast<int>(std::ceil(paperHeight * pixelsPerMm))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The renderer draws kBrt units to the millimetre, so this scale makes one millimetre
    // pixelsPerMm pixels.
    painter.scale(pixelsPerMm / kBrt, pixelsPerMm / kBrt);
    PlotRenderer(painter).Show(plot, settings);
    return image;
}

QByteArray SheetPng(const PlotSub& plot, const common::PaperSize& paper, double pixelsPerMm)
{
    ShowSettings show;
    show.leftMargin = paper.LeftMargin;
    show.topMargin = paper.TopMargin;
    // The area is the paper less its margins: 297 mm wide with margins of 20 and 5 leaves 272. The
    // image still covers the whole paper.
    show.areaWidth = paper.Width - paper.LeftMargin - paper.RightMargin;
    show.areaHeight = paper.Height - paper.TopMargin - paper.BottomMargin;
    show.colour = true;
    const QImage image = RenderToImage(plot, show, paper.Width, paper.Height, pixelsPerMm);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace drawing
