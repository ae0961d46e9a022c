/*
 * Converts between sheet millimetres with y up and device units with y down, and supplies the
 * display's colours, pen styles and grid lines. SearchSegment runs the box of a segment through
 * the same DeviceX and DeviceY that map a single point, so a hit is judged in rounded device
 * units. GridLines scales by kBrt itself and keeps fractions, and it expects a bottom edge already
 * measured downwards.
 */
#include "drawing/core/device_mapping.h"

#include "platform/vb/numbers.h"

#include <array>
#include <cmath>

namespace drawing {

namespace {

std::int32_t ToDevice(double value)
{
    return platform::CLng(value);
}

constexpr std::array<QRgb, 28> kColorTable = {
    qRgb(164, 200, 240), qRgb(128, 128, 0),   qRgb(0, 255, 0),     qRgb(192, 192, 192), qRgb(128, 128, 128),
    qRgb(0, 128, 255),   qRgb(255, 255, 0),   qRgb(255, 0, 0),     qRgb(0, 128, 0),     qRgb(0, 255, 255),
    qRgb(0, 128, 128),   qRgb(0, 0, 255),     qRgb(0, 0, 128),     qRgb(255, 0, 255),   qRgb(128, 0, 128),
    qRgb(255, 251, 240), qRgb(128, 128, 64),  qRgb(0, 255, 128),   qRgb(0, 64, 64),     qRgb(0, 0, 0),
    qRgb(128, 0, 0),     qRgb(160, 160, 164), qRgb(0, 64, 128),    qRgb(255, 0, 128),   qRgb(64, 0, 128),
    qRgb(192, 220, 192), qRgb(128, 64, 0),    qRgb(255, 255, 255),
};

}  // namespace

std::int32_t DeviceMapping::DeviceX(double x, double originX) const
{
    return ToDevice((leftMargin + originX + x) * kBrt);
}

std::int32_t DeviceMapping::DeviceY(double y, double originY) const
{
    // Subtracting from the height turns y over: with an area of 200, a top margin of 10, origin 0
    // and y 50 the result is 160 * 20 = 3200, and a larger y gives a smaller one.
    return ToDevice((areaHeight + topMargin - originY - y) * kBrt);
}

std::int32_t DeviceMapping::XG(double x) const
{
    return ToDevice(x * kBrt);
}

std::int32_t DeviceMapping::YG(double y) const
{
    return ToDevice((areaHeight - y) * kBrt);
}

std::int32_t DeviceMapping::XK(double deviceX) const
{
    return ToDevice(deviceX / kBrt);
}

std::int32_t DeviceMapping::YK(double deviceY) const
{
    // Undoes YG, but to whole millimetres: with an area height of 200, device 3000 gives 200 - 150
    // = 50.
    return ToDevice(areaHeight - deviceY / kBrt);
}

QRgb ColorTable(int n)
{
    if (n < 1 || n > static_cast<int>(kColorTable.size()))
        return qRgb(0, 0, 0);
    return kColorTable[static_cast<std::size_t>(n - 1)];
}

// The numbers count ColorTable's entries from 1, so pen 1 gets the fifth, a mid grey; 0 lies
// outside the table and therefore reads as black.
int PenColorNumber(int pen)
{
    switch (pen) {
    case 1: return 5;
    case 2: return 27;
    case 3: return 4;
    case 4: return 2;
    case 5:
    case 6: return 1;
    case 7: return 9;
    default: return 0;
    }
}

int ScreenPenStyle(int style)
{
    return style == kStyleHidden ? kStyleDashed : style;
}

QRgb GridColorForShade(int grdShd)
{
    switch (grdShd) {
    case 2: return 0xE0E0E0;
    case 3: return 0xD0D0D0;
    case 4: return 0xC0C0C0;
    case 5: return 0xB0B0B0;
    case 6: return 0xA0A0A0;
    default: return 0xF0F0F0;
    }
}

std::vector<QLineF> GridLines(double left, double bottom, double width, double height, double xPitch, double yPitch)
{
    std::vector<QLineF> lines;
    auto dev = [](double mm) { return mm * kBrt; };
    // A pitch of zero or less leaves out these lines and avoids the division; the border is still
    // added.
    if (xPitch > 0.0) {
        const int n = static_cast<int>(std::floor(width / xPitch));
        for (int i = 1; i <= n; ++i) {
            const double x = left + i * xPitch;
            lines.emplace_back(dev(x), dev(bottom), dev(x), dev(bottom - height));
        }
    }
    if (yPitch > 0.0) {
        const int n = static_cast<int>(std::floor(height / yPitch));
        for (int i = 1; i <= n; ++i) {
            // Horizontal offsets are whole millimetres; vertical ones are not.
            const double y = bottom - std::floor(i * yPitch);
            lines.emplace_back(dev(left), dev(y), dev(left + width), dev(y));
        }
    }
    const QPointF a(dev(left), dev(bottom));
    const QPointF b(dev(left + width), dev(bottom));
    const QPointF c(dev(left + width), dev(bottom - height));
    const QPointF d(dev(left), dev(bottom - height));
    lines.emplace_back(a, b);
    lines.emplace_back(b, c);
    lines.emplace_back(c, d);
    lines.emplace_back(d, a);
    return lines;
}

SegmentHit SearchSegment(const std::vector<PlotSegment>& segments, const DeviceMapping& mapping, std::int32_t x,
                         std::int32_t y, double xMgn, double yMgn)
{
    // Works on a copy, so the caller's mapping keeps its own margins while the area height carries
    // over.
    DeviceMapping m = mapping;
    m.leftMargin = xMgn;
    m.topMargin = yMgn;
    for (const PlotSegment& seg : segments) {
        if (!seg.IsVisible() || seg.Selectable == kVbFalse || seg.MinX > seg.MaxX || seg.MinY > seg.MaxY)
            continue;
        const std::int32_t left = m.DeviceX(seg.MinX, seg.OriginX);
        const std::int32_t right = m.DeviceX(seg.MaxX, seg.OriginX);
        // The upper edge comes from MaxY because device y runs downwards; with the two exchanged,
        // a box with any height could not be hit.
        const std::int32_t top = m.DeviceY(seg.MaxY, seg.OriginY);
        const std::int32_t bottom = m.DeviceY(seg.MinY, seg.OriginY);
        // Edges count as inside, so a box without width or height can still be hit. Where boxes
        // overlap, the earliest in the vector wins, and its bounds are returned as stored, not in
        // device units.
        if (x >= left && x <= right && y >= top && y <= bottom)
            return {seg.Id, seg.MinX, seg.MinY, seg.MaxX, seg.MaxY, seg.ShiftX, seg.ShiftY};
    }
    return {};
}

}  // namespace drawing
