#include "drawing/core/plot_renderer.h"
#include "sample_model.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

namespace drawing {
namespace {

// 1 pixel per millimetre on a 100 x 80 mm paper with margins 10 (left) and 5 (top), area 80 x 70.
ShowSettings SmallSheet(bool colour)
{
    ShowSettings s;
    s.leftMargin = 10;
    s.topMargin = 5;
    s.areaWidth = 80;
    s.areaHeight = 70;
    s.colour = colour;
    return s;
}

PlotSub TwoLines()
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 5, 5, true);
    plot.SetPenNmb(7);
    plot.GpLine(0, 10, 1);
    plot.GpLine(60, 10, 2);
    plot.SetPenNmb(2);
    plot.GpCircle(30, 40, 10, 0, 360);
    return plot;
}

int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

TEST(PlotRenderer, DrawsLinesInThePenColourAtTheMappedPlace)
{
    const QImage image = RenderToImage(TwoLines(), SmallSheet(true), 100, 80, 4);
    // The line lies at y = 10 + origin 5 above the area bottom: 5 + 70 - 15 = 60 mm from the top.
    EXPECT_EQ(image.pixel(4 * 40, 4 * 60), qRgb(0, 128, 0));
    EXPECT_EQ(image.pixel(4 * 40, 4 * 50), qRgb(255, 255, 255));
    EXPECT_GT(CountPixels(image, qRgb(0, 128, 0)), 200);
    // Circle of pen 2 (brown) around (10 + 5 + 30, 75 - 45) with radius 10: its right-most point.
    EXPECT_EQ(image.pixel(4 * 55, 4 * 30), qRgb(128, 64, 0));
}

// Lines whose pens change from one to the next, over a circle and under a later line, give the same
// picture whether they go straight into the image or through the painter (a clip forces that), and
// the last one drawn is on top.
TEST(PlotRenderer, LinesInChangingPensKeepTheirOrderOnEveryPath)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 5, 5, true);
    for (int i = 0; i < 6; ++i) {
        plot.SetPenNmb(i % 2 == 0 ? 7 : 2);
        plot.SetPenStyle(i % 3 == 1 ? 1 : 0);
        plot.GpLine(0, 10, 1);
        plot.GpLine(60, 10, 2);
    }
    plot.SetPenNmb(4);
    plot.GpCircle(30, 11, 3, 0, 360);
    plot.SetPenNmb(7);
    plot.GpLine(30, 5, 1);
    plot.GpLine(30, 20, 2);

    const QImage direct = RenderToImage(plot, SmallSheet(true), 100, 80, 4);
    QImage painted(direct.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        painter.setClipRect(painted.rect());
        painter.scale(4.0 / kBrt, 4.0 / kBrt);
        PlotRenderer(painter).Show(plot, SmallSheet(true));
    }
    // The six lines lie on one another: the last (pen 2) is on top; the later vertical line crosses it.
    EXPECT_EQ(direct.pixel(4 * 45, 4 * 60), qRgb(0, 128, 0));
    EXPECT_EQ(direct.pixel(4 * 20, 4 * 60), qRgb(128, 64, 0));
    int differing = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x)
            differing += direct.pixel(x, y) != painted.pixel(x, y);
    EXPECT_LT(differing, 40);
    EXPECT_EQ(painted.pixel(4 * 45, 4 * 60), qRgb(0, 128, 0));
    EXPECT_EQ(painted.pixel(4 * 20, 4 * 60), qRgb(128, 64, 0));
}

TEST(PlotRenderer, BlackModeHasNoColour)
{
    const QImage image = RenderToImage(drawing::testing::SampleModel(), SmallSheet(false), 100, 80, 4);
    bool grey = true;
    for (int y = 0; y < image.height() && grey; ++y)
        for (int x = 0; x < image.width() && grey; ++x) {
            const QRgb p = image.pixel(x, y);
            grey = qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
        }
    EXPECT_TRUE(grey);
    EXPECT_LT(CountPixels(image, qRgb(255, 255, 255)), image.width() * image.height());
}

TEST(PlotRenderer, HiddenPartsDrawNothingAndTheGridIsDrawnFirst)
{
    PlotSub plot = TwoLines();
    const QImage shown = RenderToImage(plot, SmallSheet(true), 100, 80, 4);
    plot.SetSegVisible(3, false);
    const QImage hidden = RenderToImage(plot, SmallSheet(true), 100, 80, 4);
    EXPECT_EQ(CountPixels(hidden, qRgb(255, 255, 255)), hidden.width() * hidden.height());
    EXPECT_NE(shown, hidden);

    ShowSettings grid = SmallSheet(false);
    grid.gridX = 10;
    grid.gridY = 10;
    const QImage withGrid = RenderToImage(plot, grid, 100, 80, 4);
    EXPECT_EQ(withGrid.pixel(4 * 20, 4 * 30), kBlackModeGridColor | 0xFF000000u);
}

TEST(PlotRenderer, TextIsDrawnInItsCells)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 0, 0, true);
    plot.SetMojiColorNmb(12);
    plot.GPMoji(10, 10, "ABC", 8, 0, 2, 0, "IPAGothic", false, false);
    const QImage image = RenderToImage(plot, SmallSheet(true), 100, 80, 4);
    // Cells from x = 20 to 20 + 3 * 8 + 2 * 2 = 48 mm, y from 75 - 18 = 57 to 65 mm from the top.
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == qRgb(255, 255, 255))
                continue;
            const bool in = x >= 4 * 19 && x <= 4 * 49 && y >= 4 * 56 && y <= 4 * 66;
            (in ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// Characters are drawn from the font's glyphs without shaping each again; the picture must stay what the
// painter's own text drawing makes, upright and turned, bold and italic, and for characters the font
// lacks (drawn from a fallback font).
TEST(PlotRenderer, TextLooksAsThePainterDrawsIt)
{
    struct Case {
        const char* name;
        QString text;
        QString font;
        double angle;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"upright", QStringLiteral("断面A-A"), QStringLiteral("ＭＳ ゴシック"), 0, false, false},
        {"turned", QStringLiteral("H-300*300"), QStringLiteral("ＭＳ ゴシック"), 90, false, false},
        {"slanted", QStringLiteral("立坑ｶﾞ"), QStringLiteral("ＭＳ 明朝"), 30, false, false},
        {"bold italic", QStringLiteral("AbC12"), QStringLiteral("IPAGothic"), 0, true, true},
        {"repeated", QStringLiteral("ああああ"), QStringLiteral("IPAGothic"), 0, false, false},
        {"not in the font", QStringLiteral("A\u00B5\uD55C"), QStringLiteral("IPAGothic"), 0, false, false},
        {"pair", QStringLiteral("X\U0001D49CY"), QStringLiteral("IPAGothic"), 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot;
        plot.GpOpen(false, 1, 0);
        plot.GpAddSegment(3, true, 0, 0, 0, 0, true);
        plot.SetMojiColorNmb(12);
        plot.GPMoji(10, 30, c.text, 6, c.angle, 1, 0, c.font, c.bold, c.italic);
        const QImage drawn = RenderToImage(plot, SmallSheet(true), 100, 80, 4);

        QImage expected(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.scale(4.0 / kBrt, 4.0 / kBrt);
            const PlotSegment& seg = plot.Segment(1);
            const PlotPrimitive& prim = seg.Prims[0];
            QFont font(seg.FontOf(prim));
            font.setPixelSize(static_cast<int>(6 * kBrt));
            font.setBold(c.bold);
            font.setItalic(c.italic);
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(ColorTable(12)));
            const double ascent = QFontMetricsF(font, painter.device()).ascent();
            const QTransform frame = painter.worldTransform();
            for (const TextCell& cell : TextCells(seg, prim, 10, 75)) {
                if (c.angle == 0) {
                    painter.drawText(cell.topLeft + QPointF(0.0, ascent), cell.character);
                    continue;
                }
                QTransform turned = frame;
                turned.translate(cell.topLeft.x(), cell.topLeft.y());
                turned.rotate(-c.angle);
                painter.setWorldTransform(turned);
                painter.drawText(QPointF(0.0, ascent), cell.character);
                painter.setWorldTransform(frame);
            }
        }
        EXPECT_LT(CountPixels(drawn, qRgb(255, 255, 255)), drawn.width() * drawn.height());
        EXPECT_EQ(drawn, expected);
    }
}

TEST(TextCells, HalfWidthLettersBecomeFullWidthCellsSizePlusPitchApart)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 0, 0, true);
    plot.GPMoji(10, 20, "AbC", 5, 0, 1, 0, "Arial", false, false);
    plot.GPMoji(10, 20, "ｶﾞ1", 5, 90, 1, 0, "Arial", false, false);
    const PlotSegment& seg = plot.Segment(1);
    // Left margin 10, area height 70 + top margin 5.
    const auto across = TextCells(seg, seg.Prims[0], 10, 75);
    ASSERT_EQ(across.size(), 3u);
    EXPECT_EQ(across[0].character, "Ａ");
    EXPECT_EQ(across[1].character, "ｂ");
    EXPECT_EQ(across[2].character, "Ｃ");
    EXPECT_EQ(across[0].topLeft, QPointF(400, 1000));
    EXPECT_EQ(across[1].topLeft, QPointF(520, 1000));
    EXPECT_EQ(across[2].topLeft, QPointF(640, 1000));
    // Upright: the cell's top left lies size to the left of the base line, cells going up.
    const auto up = TextCells(seg, seg.Prims[1], 10, 75);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].character, "ガ");
    EXPECT_EQ(up[1].character, "１");
    EXPECT_EQ(up[0].topLeft, QPointF(300, 1100));
    EXPECT_EQ(up[1].topLeft, QPointF(300, 980));
}

}  // namespace
}  // namespace drawing
