/*
 * Draws a view's double-ruled title and writes the values of dimension chains. The value methods
 * take size, pitch and row step from one shared style, so a length measured or tested for fit uses
 * the same lettering as the value written. The placement itself is left to the drawing core.
 */
#include "pelmarin/drawings/sheet.h"

#include "drawing/core/text_placement.h"

namespace pelmarin {

void Sheet::ViewTitle(double xc, double y, double half, double textDx, const QString& title, double size, double pitch,
                      bool upperFirst, bool pen3) const
{
    plot.SetLayer(3);
    plot.SetMojiColorNmb(12);
    // Both rules stand at y and y - 1 either way; the flag only swaps which is drawn first. The
    // second runs back from right to left, starting at the end where the first stopped.
    const double first = upperFirst ? y : y - 1;
    const double second = upperFirst ? y - 1 : y;
    Line(xc - half, first, xc + half, first);
    Line(xc + half, second, xc - half, second);
    if (pen3)
        plot.SetPenNmb(3);
    Text(xc + textDx, y + 1, title, size, 0, pitch, 0);
    ResetAttributes();
}

// The sign of `side` sets the direction in which further rows step: with a text size of 2.5, side
// -1 gives -3.3.
drawing::ChainText Sheet::ChainStyle(double at, bool column, double side, int rows) const
{
    // Rows of values 0.8 mm apart.
    return {p.TextSize4, p.TextPitch4, column, at, side * (p.TextSize4 + 0.8), rows};
}

double Sheet::ValueLength(const QString& text) const
{
    return drawing::ValueLength(plot, text, ChainStyle(0, false, 1));
}

bool Sheet::ValueFits(const QString& text, double length) const
{
    return drawing::ValueFits(plot, text, ChainStyle(0, false, 1), length);
}

void Sheet::SpanValue(double a, double b, double at, const QString& text, bool column, bool first, bool last,
                      double side, int rows) const
{
    drawing::WriteSpanValue(plot, a, b, text, ChainStyle(at, column, side, rows), first, last);
}

void Sheet::DimensionChain(const std::vector<ChainBay>& bays, const drawing::ChainText& style, bool endsOutside,
                           const std::function<void(double, double)>& dimension,
                           const std::function<void(double)>& between) const
{
    // Bays 0-2, 2-5 and 5-9 call `between` at 2 and 5 only, each before that bay's dimension.
    // Values follow once all bays are drawn.
    for (std::size_t i = 0; i < bays.size(); ++i) {
        if (i > 0)
            between(bays[i].a);
        dimension(bays[i].a, bays[i].b);
    }
    drawing::WriteChainValues(plot, bays, style, endsOutside);
}

void Sheet::ChainValues(const std::vector<ChainBay>& bays, double at, bool column, bool endsOutside, double side,
                        int rows) const
{
    drawing::WriteChainValues(plot, bays, ChainStyle(at, column, side, rows), endsOutside);
}

}  // namespace pelmarin
