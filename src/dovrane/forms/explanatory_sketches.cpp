/*
 * Paints the explanatory pictures in fixed twip coordinates, with y growing downwards. Each draw
 * function clears the canvas and resets the origin first, so it can be called again for another
 * kind or unit system. The surcharge kinds share one wall and ground, while the formula is set
 * piece by piece by a FormulaLine that measures each piece and moves its left edge on.
 */
#include "dovrane/forms/explanatory_sketches.h"

#include "common/ui/sketch_symbols.h"
#include "platform/widgets/sketch_canvas.h"

#include <QColor>

#include <algorithm>

namespace dovrane {

namespace {

const QColor kInk(0, 0, 0);
const QColor kWall(0, 0, 160);
const QColor kLoad(192, 0, 0);
const QColor kFill(222, 196, 150);
const QColor kDimension(0, 110, 0);
constexpr double kText = 190;

// The wall's centre line and the ground surface behind it. Other coordinates are absolute, such as
// the strip's 760 to 2100, so a change here has to be matched there.
constexpr double kWallX = 420;
constexpr double kGroundY = 760;

// A downward arrow whose tip is at `tip`.
void Arrow(platform::SketchCanvas& c, QPointF from, QPointF tip, const QColor& colour)
{
    c.Line(from, tip, colour);
    // The head points straight down whatever the direction of the shaft, so `from` should lie
    // directly above `tip`.
    c.Polygon({tip, tip + QPointF(-45, -90), tip + QPointF(45, -90)}, colour, colour);
}

// A horizontal dimension between two x at height y, with its name under it.
void Dimension(platform::SketchCanvas& c, double x1, double x2, double y, const QString& name)
{
    c.Line(QPointF(x1, y), QPointF(x2, y), kDimension);
    for (double x : {x1, x2})
        c.Line(QPointF(x, y - 60), QPointF(x, y + 60), kDimension);
    c.Text(QPointF((x1 + x2) / 2, y + 150), name, kDimension, kText);
}

// The wall with the excavation on its left and the ground behind it on its right.
void WallAndGround(platform::SketchCanvas& c)
{
    // The excavation floor at 1380 lies 620 below the ground at 760; the wall, from 420 to 1500,
    // reaches 120 below that floor.
    c.Line(QPointF(60, 1380), QPointF(kWallX, 1380), kInk);
    c.Line(QPointF(kWallX, kGroundY), QPointF(2340, kGroundY), kInk);
    c.Rect(QPointF(kWallX - 25, 420), QPointF(kWallX + 25, 1500), kWall, kWall);
    common::DrawFixedSymbol(c, QPointF(kWallX + 90, kGroundY + 20), 18, kInk);
}

}  // namespace

void DrawSurchargeSketch(platform::SketchCanvas& c, int kind)
{
    c.Clear();
    c.SetOrigin(QPointF(0, 0));
    WallAndGround(c);
    switch (kind) {
    case 0:
        c.Rect(QPointF(620, 440), QPointF(2300, 560), kLoad, kLoad, Qt::BDiagPattern);
        // Gives seven arrows, at 700, 950 and so on up to 2200, each stopping 10 above the ground
        // line.
        for (double x = 700; x <= 2250; x += 250)
            Arrow(c, QPointF(x, 560), QPointF(x, kGroundY - 10), kLoad);
        c.Text(QPointF(1460, 300), QStringLiteral("ω"), kLoad, kText);
        break;
    case 1: {
        // Centre 200 above the ground and radius 190: the wheel clears the ground line by 10, and
        // the load's tip clears the top of the wheel by the same.
        const QPointF wheel(1300, kGroundY - 200);
        c.Arc(wheel, 190, 0, 360, kInk);
        c.Arc(wheel, 60, 0, 360, kInk);
        Arrow(c, QPointF(wheel.x(), 60), QPointF(wheel.x(), wheel.y() - 200), kLoad);
        c.Text(QPointF(wheel.x() + 180, 200), QStringLiteral("T"), kLoad, kText);
        Dimension(c, wheel.x() - 130, wheel.x() + 130, kGroundY + 260, QStringLiteral("ａ×ｂ"));
        break;
    }
    default: {
        // Where the strip starts, rises, stays and falls, left to right.
        const double x[] = {kWallX, 760, 1100, 1700, 2100};
        c.Polygon({QPointF(x[1], kGroundY), QPointF(x[2], 440), QPointF(x[3], 440), QPointF(x[4], kGroundY)}, kInk,
                  kFill);
        c.Text(QPointF((x[2] + x[3]) / 2, 300), QStringLiteral("Fw"), kLoad, kText);
        const char* names[] = {"ℓ1", "ℓ2", "ℓ3", "ℓ4"};
        // Four spans need five edges, ℓ1 running from x[0] to x[1]. Dotted lines drop from x[i +
        // 1] only, because the wall itself marks x[0].
        for (int i = 0; i < 4; ++i) {
            c.Line(QPointF(x[i + 1], kGroundY), QPointF(x[i + 1], 1100), kDimension, 1, Qt::DotLine);
            Dimension(c, x[i], x[i + 1], 1100, QString::fromUtf8(names[i]));
        }
        break;
    }
    }
}

namespace {

// Writes pieces of a formula one after the other from a left edge on one base line.
class FormulaLine {
public:
    FormulaLine(platform::SketchCanvas& c, double left, double y) : c_(c), x_(left), y_(y) {}

    void Text(const QString& text, double height = kText, double rise = 0)
    {
        // The point handed to the canvas is the middle of the piece, hence half the measured width
        // is added to the left edge.
        const double w = c_.TextSize(text, height).width();
        c_.Text(QPointF(x_ + w / 2, y_ - rise), text, kInk, height);
        x_ += w;
    }
    void Fraction(const QString& top, const QString& bottom)
    {
        // The wider part sets the width, and the extra 40 lets the bar overhang it by 20 on each
        // side.
        const double w = std::max(c_.TextSize(top, kText).width(), c_.TextSize(bottom, kText).width()) + 40;
        c_.Text(QPointF(x_ + w / 2, y_ - 130), top, kInk, kText);
        c_.Line(QPointF(x_, y_), QPointF(x_ + w, y_), kInk);
        c_.Text(QPointF(x_ + w / 2, y_ + 130), bottom, kInk, kText);
        x_ += w;
    }

private:
    platform::SketchCanvas& c_;
    double x_;
    double y_;
};

}  // namespace

void DrawKhFormula(platform::SketchCanvas& c, bool si)
{
    c.Clear();
    c.SetOrigin(QPointF(0, 0));
    // Follows the unit of B, so the ratio stays the same: 60 cm over 30 and 0.6 m over 0.3 both
    // give 2.
    const QString reference = si ? QStringLiteral("0.3") : QStringLiteral("30");
    FormulaLine line(c, 120, 330);
    line.Text(QStringLiteral("Kh ＝ "));
    line.Fraction(QStringLiteral("1"), reference);
    line.Text(QStringLiteral("･α･Eo･("));
    line.Fraction(QStringLiteral("B"), reference);
    line.Text(QStringLiteral(")"));
    line.Text(QStringLiteral("-3/4"), 140, 110);
    const QString units = si ? QStringLiteral("Kh : kN/m³    Eo : kN/m²    B : m")
                             : QStringLiteral("Kh : kgf/cm³    Eo : kgf/cm²    B : cm");
    FormulaLine(c, 120, 800).Text(units, 170);
}

}  // namespace dovrane
