/*
 * Turns stored strut rows into grid text, checks and recomputes that text, and turns it back into
 * rows or into shapes for a sketch. The grid is the only state, and the caller passes it in.
 * StrutStageCount sets how many rows the check, the stored rows and the sketch positions cover, so
 * the three agree on the last stage. Intervals are derived from positions and are not part of the
 * stored rows.
 */
#include "dovrane/check/strut_rules.h"

#include "common/core/ground_hatch.h"
#include "platform/vb/format.h"

#include <algorithm>

namespace dovrane {

namespace {

const QString& kCellFormat = common::kLevelCellFormat;

bool Number(const QString& text, double& value)
{
    return common::LevelCellNumber(text, value);
}

QString LoadText(const OptNumber& value)
{
    return value ? platform::Format(*value, kStrutLoadFormat) : QString();
}

// A stored field from a cell: a number, the zero picture (one blank) as 0, anything else Null.
OptNumber CellValue(const QString& text)
{
    double v = 0;
    if (Number(text, v))
        return v;
    // LoadText writes a zero as one blank, so the way back must tell a blank from an empty cell:
    // the blank returns 0 and the empty cell returns Null.
    if (!text.isEmpty() && text.trimmed().isEmpty())
        return 0.0;
    return std::nullopt;
}

}  // namespace

void FillStrutGrid(common::GridCells& grid, const QList<StrutPositionRow>& rows)
{
    // The interval of a stage needs its position and the one above (GL above the first).
    double above = 0;
    bool aboveKnown = true;
    for (int r = 1; r < grid.Rows(); ++r) {
        const qsizetype i = r - 1;
        // Grid rows beyond the stored ones get an empty record, which clears what they held
        // before.
        const StrutPositionRow row = i < rows.size() ? rows[i] : StrutPositionRow{};
        // Depths 1, Null, 4.5 give the intervals 1, empty and empty: the third has no known
        // position above it.
        const OptNumber interval = row.Depth && aboveKnown ? OptNumber(*row.Depth - above) : std::nullopt;
        grid.SetText(r, kStrutPositionCol, LoadText(row.Depth));
        grid.SetText(r, kStrutIntervalCol, LoadText(interval));
        grid.SetText(r, kStrutSpaceCol, LoadText(row.Space));
        aboveKnown = row.Depth.has_value();
        above = row.Depth.value_or(0);
    }
}

int StrutStageCount(const common::GridCells& grid)
{
    // The scan runs from the bottom, so a gap counts as a stage: entries in rows 1 and 3 give 3.
    // Interval cells are ignored because they are derived.
    for (int r = grid.Rows() - 1; r >= 1; --r)
        if (!grid.Text(r, kStrutPositionCol).isEmpty() || !grid.Text(r, kStrutSpaceCol).isEmpty())
            return r;
    return 0;
}

QList<StrutPositionRow> StrutRowsOfGrid(const common::GridCells& grid)
{
    QList<StrutPositionRow> rows;
    const int n = StrutStageCount(grid);
    for (int r = 1; r <= n; ++r)
        rows.append({CellValue(grid.Text(r, kStrutPositionCol)), CellValue(grid.Text(r, kStrutSpaceCol))});
    return rows;
}

StrutGridFault CheckStrutGrid(common::GridCells& grid, double excavationDepth)
{
    double above = 0;
    const int n = StrutStageCount(grid);
    for (int r = 1; r <= n; ++r) {
        // A position that is no number leaves 0 here for the next interval; the check below then
        // stops at this row or an earlier one.
        double position = 0;
        if (Number(grid.Text(r, kStrutPositionCol), position))
            grid.SetText(r, kStrutIntervalCol, platform::Format(position - above, kCellFormat));
        above = position;
    }
    if (n == 0)
        return {1, 1, QStringLiteral("支保工タイプに切梁が|入力されていません。")};
    const QString depth = platform::CStr(excavationDepth);
    for (int r = 1; r <= n; ++r)
        for (int c = kStrutPositionCol; c <= kStrutSpaceCol; ++c) {
            double v = 0;
            if (!Number(grid.Text(r, c), v))
                return {r, c, QStringLiteral("数値が入力されていません。")};
            // The interval column passes through here too, so positions must increase downwards: 3
            // followed by 2.5 leaves -0.5 and fails.
            if (v <= 0)
                return {r, c, common::LevelNotPositiveText()};
            if (c == kStrutPositionCol && v > excavationDepth)
                return {r, c, QStringLiteral("掘削深さを超えています。| Vm≦ ") + depth};
            double position = 0;
            // With a depth of 5, a position of 4 and an over-excavation of 1.5 reach 5.5 and fail,
            // though each passes alone.
            if (c == kStrutSpaceCol && Number(grid.Text(r, kStrutPositionCol), position) &&
                position + v > excavationDepth)
                return {r, c, QStringLiteral("掘削深さを超えてしまいます。| 掘削深 =") + depth};
        }
    return {1, 1, QString()};
}

bool StrutCellInError(const QString& text, double excavationDepth)
{
    if (text.trimmed().isEmpty())
        return false;
    double v = 0;
    return !Number(text, v) || v <= 0 || v > excavationDepth;
}

common::LevelBlockRules StrutBlockRules(double excavationDepth)
{
    common::LevelBlockRules rules;
    rules.limit = excavationDepth;
    rules.lastNumericCol = kStrutSpaceCol;
    return rules;
}

QString StrutColumnHint(int row, int col)
{
    switch (col) {
    case kStrutPositionCol: return QStringLiteral("GLからの深さを ｍ単位で入力して下さい。");
    case kStrutIntervalCol:
        return row == 1 ? QStringLiteral("GL位置からの間隔を ｍ単位で入力して下さい。")
                        : QStringLiteral("直上の切梁位置からの間隔を ｍ単位で入力して下さい。");
    case kStrutSpaceCol: return QStringLiteral("切梁位置からの余掘り深さを ｍ単位で入力して下さい。");
    default: return {};
    }
}

std::vector<double> StrutSketchPositions(const common::GridCells& grid)
{
    std::vector<double> positions;
    const int n = StrutStageCount(grid);
    for (int r = 1; r <= n; ++r) {
        double v = 0;
        // Cells without a number are skipped, so an index in the result is not a stage number.
        if (Number(grid.Text(r, kStrutPositionCol), v))
            positions.push_back(v);
    }
    return positions;
}

std::vector<StrutSketchShape> StrutSketch(double width, double height, const std::vector<double>& positions,
                                          double excavationDepth)
{
    using Shape = StrutSketchShape;
    const QColor brown(128, 64, 0);
    const QColor wall(144, 0, 0);
    const QColor strut(192, 0, 0);
    constexpr double kTwipsPerMm = 1440 / 25.4;
    constexpr double kGround = 250;
    constexpr double kWallWidth = 120;
    const double xL = width / 2 - 870;
    const double xR = xL + 1500;
    // For a height of 4000, L is 3400, D is 3060 and the bottom lies at 3310, while the walls end
    // at 240 + 3400 = 3640, below it.
    const double L = 0.85 * height;
    const double D = 0.9 * L;
    const double yB = kGround + D;

    std::vector<Shape> shapes;
    const auto line = [&shapes](QPointF a, QPointF b, const QColor& colour, int w) {
        shapes.push_back({Shape::Kind::Line, a, b, colour, w});
    };
    const auto box = [&shapes](QPointF topLeft, double w, double h, const QColor& colour) {
        shapes.push_back({Shape::Kind::Box, topLeft, topLeft + QPointF(w, h), colour, 1});
    };
    line({10, kGround}, {xL, kGround}, brown, 2);
    line({xR + kWallWidth, kGround}, {width - 10, kGround}, brown, 2);
    line({xL + kWallWidth, yB}, {xR, yB}, brown, 2);
    const double unit = 0.7 * kTwipsPerMm;
    const auto hatch = [&](QPointF at, int count) {
        for (const QLineF& l : common::GroundHatchStrokes(at, unit, count, 2.75))
            line(l.p1(), l.p2(), brown, 1);
    };
    hatch({xL + 170, yB}, 3);
    hatch({xL - 50 - 10 * kTwipsPerMm, kGround}, 2);
    hatch({xR + 220, kGround}, 2);
    box({xL, 240}, kWallWidth, L, wall);
    box({xR, 240}, kWallWidth, L, wall);
    // The test also keeps a zero depth out of the division below. Position 2 of 5 with D = 3060
    // lands at 250 + 1224 = 1474.
    if (excavationDepth > 0)
        for (double position : positions)
            box({xL + 130, kGround + position / excavationDepth * D}, 1355, 120, strut);
    return shapes;
}

}  // namespace dovrane
