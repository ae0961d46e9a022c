#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace drawing {

// Primitive kinds as the writers and the display know them.
constexpr std::uint8_t kPrimLine = 1;
constexpr std::uint8_t kPrimText = 3;
constexpr std::uint8_t kPrimCircle = 6;

// Line style codes of PenStyle.
constexpr int kStyleSolid = 0;
constexpr int kStyleDashed = 1;
constexpr int kStyleDotted = 2;
constexpr int kStyleCentre = 3;
constexpr int kStylePhantom = 4;
constexpr int kStyleDashDot = 5;
constexpr int kStyleHidden = 7;

// 16-bit booleans of the segment table.
constexpr std::int16_t kVbTrue = -1;
constexpr std::int16_t kVbFalse = 0;

// An empty segment box starts inverted so that the first point sets it.
constexpr double kEmptyBoxMin = 9e30;
constexpr double kEmptyBoxMax = -9e30;

// One recorded element. Coords hold, 0-based:
//   line   x1, y1, x2, y2
//   text   size, angle, pitch, base x, base y
//   circle centre x, centre y, start angle, end angle, radius
// PenNmb is the text colour number for a text, PenStyle its 1-based index into the segment's Fonts,
// FillStyle the bold flag, FillColorNmb the italic flag and TextIndex its 1-based index into Texts.
struct PlotPrimitive {
    std::uint8_t Kind = 0;
    std::int16_t PointCount = 0;
    std::int16_t PenNmb = 0;
    std::int16_t Layer = 0;
    std::int16_t PenStyle = 0;
    std::int16_t FillStyle = 0;
    std::int16_t FillColorNmb = 0;
    std::int16_t TextIndex = 0;
    std::array<double, 5> Coords{};

    bool IsFullCircle() const { return Kind == kPrimCircle && Coords[2] == 0.0 && Coords[3] == 360.0; }
};

// One drawing part. Stored coordinates include the shift; the origin is added by every consumer.
struct PlotSegment {
    std::int16_t Id = 0;
    std::int16_t Visible = kVbFalse;
    std::int16_t Selectable = kVbFalse;
    std::vector<PlotPrimitive> Prims;
    std::vector<QString> Texts;
    std::vector<QString> Fonts;
    double MinX = kEmptyBoxMin;
    double MinY = kEmptyBoxMin;
    double MaxX = kEmptyBoxMax;
    double MaxY = kEmptyBoxMax;
    double ShiftX = 0.0;
    double ShiftY = 0.0;
    double OriginX = 0.0;
    double OriginY = 0.0;

    int PrimCount() const { return static_cast<int>(Prims.size()); }
    int TextCount() const { return static_cast<int>(Texts.size()); }
    int FontCount() const { return static_cast<int>(Fonts.size()); }
    bool IsVisible() const { return Visible == kVbTrue; }

    // The string and the font name of a text primitive; empty for an index outside the tables.
    QString TextOf(const PlotPrimitive& prim) const;
    QString FontOf(const PlotPrimitive& prim) const;
};

}  // namespace drawing
