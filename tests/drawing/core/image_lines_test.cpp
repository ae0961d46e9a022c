#include "drawing/core/image_lines.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace drawing {
namespace {

QImage Blank()
{
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The one-pixel pen of the drawing control.
QPen ThinPen(Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(Qt::black, 0, style);
}

bool Lit(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) != qRgb(255, 255, 255);
}

// Every lit pixel of one image has a lit pixel of the other within one pixel.
int Strays(const QImage& a, const QImage& b)
{
    int strays = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Lit(a, x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = Lit(b, x + dx, y + dy);
            strays += !near;
        }
    return strays;
}

int Count(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Lit(image, x, y);
    return n;
}

const std::vector<QLineF> kLines = {
    {10, 10, 100, 30},    // falling gently
    {10, 80, 100, 40},    // rising
    {20.5, 5, 20.5, 85},  // vertical
    {5, 60, 115, 60},     // horizontal
    {-30, -10, 60, 100},  // crossing the top left corner
    {90, 20, 200, 70},    // leaving on the right
    {-5, -5, -1, -50},    // wholly outside
    {60, 45, 60, 45},     // a point
};

TEST(ImageLines, SolidLinesLightThePixelsQtLights)
{
    QImage qt = Blank();
    {
        QPainter painter(&qt);
        painter.setPen(ThinPen());
        painter.drawLines(kLines.data(), static_cast<int>(kLines.size()));
    }
    QImage direct = Blank();
    DrawPixelLines(direct, kLines, qRgb(0, 0, 0), Qt::SolidLine);
    EXPECT_EQ(Strays(direct, qt), 0);
    EXPECT_EQ(Strays(qt, direct), 0);
    EXPECT_NEAR(Count(direct), Count(qt), Count(qt) / 20);
    // A point on a pixel border lights the pixel below and right of it; end pixels are drawn.
    EXPECT_TRUE(Lit(direct, 50, 60));
    EXPECT_FALSE(Lit(direct, 50, 59));
    EXPECT_TRUE(Lit(direct, 60, 45));
    EXPECT_TRUE(Lit(direct, 20, 85 - 1));
}

TEST(ImageLines, PatternsLeaveGapsInTheirProportion)
{
    const std::vector<QLineF> line = {{0, 10, 119, 10}};
    struct Case {
        Qt::PenStyle style;
        int lit;
    };
    // 120 pixels: dash 20 x 4, dot 40 x 1, dash-dot 13 x 5 + 3, dash-dot-dot 10 x 6.
    for (const Case c : {Case{Qt::SolidLine, 120}, Case{Qt::DashLine, 80}, Case{Qt::DotLine, 40},
                         Case{Qt::DashDotLine, 68}, Case{Qt::DashDotDotLine, 60}}) {
        QImage image = Blank();
        DrawPixelLines(image, line, qRgb(0, 0, 0), c.style);
        EXPECT_EQ(Count(image), c.lit) << c.style;
        EXPECT_TRUE(Lit(image, 0, 10)) << c.style;  // every pattern starts on
    }
}

TEST(ImageLines, OnlyPlainPaintingOnA32BitImageGoesStraightIn)
{
    QImage image = Blank();
    QPainter painter(&image);
    painter.setPen(ThinPen());
    painter.scale(0.5, 0.5);
    EXPECT_EQ(DirectLineTarget(painter), &image);
    painter.setPen(ThinPen(Qt::DashLine));
    EXPECT_EQ(DirectLineTarget(painter), &image);
    painter.setPen(ThinPen(Qt::CustomDashLine));
    EXPECT_EQ(DirectLineTarget(painter), nullptr);
    painter.setPen(ThinPen());
    painter.rotate(30);
    EXPECT_EQ(DirectLineTarget(painter), nullptr);
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    EXPECT_EQ(DirectLineTarget(painter), nullptr);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(0, 0, 10, 10);
    EXPECT_EQ(DirectLineTarget(painter), nullptr);
    painter.end();
    QImage mono(8, 8, QImage::Format_Mono);
    QPainter other(&mono);
    EXPECT_EQ(DirectLineTarget(other), nullptr);
}

}  // namespace
}  // namespace drawing
