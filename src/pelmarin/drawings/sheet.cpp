#include "pelmarin/drawings/sheet.h"

#include "drawing/core/text_placement.h"

#include <cmath>

namespace pelmarin {

void Sheet::ViewTitle(double xc, double y, double half, double textDx, const QString& title, double size, double pitch,
                      bool upperFirst, bool pen3) const
{
    plot.SetLayer(3);
    plot.SetMojiColorNmb(12);
    const double first = upperFirst ? y : y - 1;
    const double second = upperFirst ? y - 1 : y;
    Line(xc - half, first, xc + half, first);
    Line(xc + half, second, xc - half, second);
    if (pen3)
        plot.SetPenNmb(3);
    Text(xc + textDx, y + 1, title, size, 0, pitch, 0);
    ResetAttributes();
}

bool Sheet::ValueFits(const QString& text, double length) const
{
    const double n = text.size();
    return n * p.TextSize4 + (n - 1) * p.TextPitch4 + 1 <= std::fabs(length);
}

void Sheet::SpanValue(double a, double b, double at, const QString& text, bool column, bool first, bool last) const
{
    const double angle = column ? 90 : 0;
    const auto place = [&](double along, int alignment) {
        if (column)
            Value(at, along, text, angle, alignment);
        else
            Value(along, at, text, angle, alignment);
    };
    const bool fits = ValueFits(text, b - a);
    if (fits) {
        // Centred unless a line or a text already there would strike it: then slid along the span to the
        // nearest clear place, else as a value too long for its span.
        const double length = text.size() * p.TextSize4 + (text.size() - 1) * p.TextPitch4;
        const double room = (std::fabs(b - a) - length) / 2 - 0.5;
        const double step = b > a ? 0.25 : -0.25;
        for (int i = 0; std::fabs(i * step) <= room + 1e-9; i = i > 0 ? -i : 1 - i) {
            const double along = (a + b) / 2 + i * step;
            const QRectF box = column ? drawing::TextBox(plot, at, along, text, p.TextSize4, angle, p.TextPitch4, 1)
                                      : drawing::TextBox(plot, along, at, text, p.TextSize4, angle, p.TextPitch4, 1);
            if (drawing::TextPlaceClear(plot, box)) {
                place(along, 1);
                return;
            }
        }
    }
    if (!first && !last)
        place((a + b) / 2, 1);
    else if (first)
        place(column ? a + 1 : a - 1, column ? 0 : 2);
    else
        place(column ? b - 1 : b + 1, column ? 2 : 0);
}

}  // namespace pelmarin
