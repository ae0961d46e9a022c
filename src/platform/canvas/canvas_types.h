#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

inline constexpr double kTwipsPerMm = 1440.0 / 25.4;
inline constexpr double kTwipsPerPoint = 20.0;
// The distance between tab stops when the state sets none: half an inch, as the printer control has it.
inline constexpr double kDefaultTabStop = 720;

struct FontSpec {
    QString name = QStringLiteral("ＭＳ 明朝");
    double size = 10.0;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontSpec&) const = default;
};

enum class PenStyle : std::int16_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, None = 5 };

struct PenSpec {
    PenStyle style = PenStyle::Solid;
    int width = 0;  // twips; 0 is the thinnest line the device can draw
    QRgb color = qRgb(0, 0, 0);
    bool operator==(const PenSpec&) const = default;
};

enum class BrushStyle : std::int16_t { Transparent = 0, Solid = 1, Hatch = 2 };
enum class HatchStyle : std::int16_t {
    Horizontal = 0,
    Vertical = 1,
    FDiagonal = 2,
    BDiagonal = 3,
    Cross = 4,
    DiagCross = 5
};

struct BrushSpec {
    BrushStyle style = BrushStyle::Transparent;
    HatchStyle hatch = HatchStyle::Horizontal;
    QRgb color = qRgb(0, 0, 0);
    bool operator==(const BrushSpec&) const = default;
};

// Where the text's box stands relative to the current position.
enum class TextAlign : std::int16_t {
    LeftTop = 0,
    CenterTop = 1,
    RightTop = 2,
    LeftBottom = 3,
    CenterBottom = 4,
    RightBottom = 5
};

enum class PageFrame : std::int16_t { None = 1, Lines = 2, Box = 3 };

// How the cells of one table column print where they differ from the table's own text: the old-unit
// column beside a value column, in its own colour and type, with no rule between the two.
struct TableColumnStyle {
    int column = 0;  // 1-based
    std::optional<QRgb> color;
    bool italic = false;
    double size = 0;  // points; 0 keeps the table's size
    bool ruleBefore = true;
    bool operator==(const TableColumnStyle&) const = default;
};

// Every setting of the canvas that report code changes and gives back; the snapshot the report
// writer saves and restores. Lengths in twips.
struct CanvasState {
    int marginTop = 1440;
    int marginBottom = 1440;
    int marginLeft = 1440;
    int marginRight = 1440;
    int indentLeft = 0;  // first pair of layout distances: extra left and right indents
    int indentRight = 0;
    int indentFirst = 0;  // second pair: first-line indent and hanging tab
    int indentTab = 0;
    int lineSpacing = 100;             // percent of single spacing
    std::int16_t fixedLineHeight = 0;  // non-zero: lines are one font height apart, whatever the text
    std::int16_t tableBorder = 1;      // 0 no cell lines in tables
    std::int16_t spaceAfter = 0;       // paragraph spacing, twips
    std::int16_t spaceBefore = 0;
    TextAlign textAlign = TextAlign::LeftTop;
    QRgb textColor = qRgb(0, 0, 0);
    int textAngle = 0;  // tenths of a degree, counter-clockwise
    double currentY = 0;
    double currentX = 0;
    FontSpec font;
    PenSpec pen;
    BrushSpec brush;
    std::vector<TableColumnStyle> tableColumnStyles;  // columns of the tables printed in a style of their own
    bool operator==(const CanvasState&) const = default;
};

}  // namespace platform
