#include "pelmarin/drawings/sheet.h"

#include "drawing/core/annotation_format.h"
#include "drawing/core/text_placement.h"

#include <cmath>
#include <optional>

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

double Sheet::ValueLength(const QString& text) const
{
    return drawing::TextBox(plot, 0, 0, text, p.TextSize4, 0, p.TextPitch4, 0).width();
}

bool Sheet::ValueFits(const QString& text, double length) const
{
    return ValueLength(text) + 1 <= std::fabs(length);
}

std::optional<double> Sheet::ClearPlaceAlong(double a, double b, double at, const QString& text, bool column,
                                             double reach) const
{
    const double step = b > a ? 0.25 : -0.25;
    for (int i = 0; std::fabs(i * step) <= reach + 1e-9; i = i > 0 ? -i : 1 - i) {
        const double along = (a + b) / 2 + i * step;
        const QRectF box = column ? drawing::TextBox(plot, at, along, text, p.TextSize4, 90, p.TextPitch4, 1)
                                  : drawing::TextBox(plot, along, at, text, p.TextSize4, 0, p.TextPitch4, 1);
        if (drawing::TextPlaceClear(plot, box))
            return along;
    }
    return std::nullopt;
}

void Sheet::SpanPlace(double along, double at, const QString& text, bool column, int alignment) const
{
    if (column)
        Value(at, along, text, 90, alignment);
    else
        Value(along, at, text, 0, alignment);
}

bool Sheet::ClearSpanValue(double a, double b, double at, const QString& text, bool column) const
{
    if (!ValueFits(text, b - a))
        return false;
    const std::optional<double> along =
        ClearPlaceAlong(a, b, at, text, column, (std::fabs(b - a) - ValueLength(text)) / 2 - 0.5);
    if (along)
        SpanPlace(*along, at, text, column, 1);
    return along.has_value();
}

void Sheet::SpanValue(double a, double b, double at, const QString& text, bool column, bool first, bool last) const
{
    if (ClearSpanValue(a, b, at, text, column))
        return;
    double along = (a + b) / 2;
    int alignment = 1;
    if (first) {
        along = column ? a + 1 : a - 1;
        alignment = column ? 0 : 2;
    } else if (last) {
        along = column ? b - 1 : b + 1;
        alignment = column ? 2 : 0;
    }
    const QRectF box = column ? drawing::TextBox(plot, at, along, text, p.TextSize4, 90, p.TextPitch4, alignment)
                              : drawing::TextBox(plot, along, at, text, p.TextSize4, 0, p.TextPitch4, alignment);
    if (!drawing::TextPlaceClear(plot, box)) {
        if (const std::optional<double> clear = ClearPlaceAlong(a, b, at, text, column, ValueLength(text))) {
            SpanPlace(*clear, at, text, column, 1);
            return;
        }
    }
    SpanPlace(along, at, text, column, alignment);
}

void Sheet::DimensionChain(const std::vector<ChainBay>& bays, double at, bool column, bool endsOutside,
                           const std::function<void(double, double)>& dimension,
                           const std::function<void(double)>& between) const
{
    struct Run {
        double a = 0;
        double b = 0;
        int bays = 1;
        QString value;
        double valueMm = 0;
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < bays.size();) {
        const QString value = drawing::FormatNumber(bays[i].valueMm, -1);
        const auto crowded = [&](std::size_t j) {
            return drawing::FormatNumber(bays[j].valueMm, -1) == value && !ValueFits(value, bays[j].b - bays[j].a);
        };
        std::size_t end = i + 1;
        if (crowded(i))
            while (end < bays.size() && crowded(end))
                ++end;
        runs.push_back({bays[i].a, bays[end - 1].b, int(end - i), value, bays[i].valueMm});
        i = end;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        if (i > 0)
            between(r.a);
        dimension(r.a, r.b);
        const bool first = endsOutside && i == 0;
        const bool last = endsOutside && i + 1 == runs.size();
        if (r.bays == 1) {
            SpanValue(r.a, r.b, at, r.value, column, first, last);
            continue;
        }
        // The count and the value alone where the whole text finds no clear place over the run.
        const QString pitch = QStringLiteral("%1@%2").arg(r.bays).arg(r.value);
        const QString whole = pitch + QLatin1Char('=') + drawing::FormatNumber(r.valueMm * r.bays, -1);
        if (!ClearSpanValue(r.a, r.b, at, whole, column) && !ClearSpanValue(r.a, r.b, at, pitch, column))
            SpanValue(r.a, r.b, at, whole, column, first, last);
    }
}

}  // namespace pelmarin
