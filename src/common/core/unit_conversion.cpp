#include "common/core/unit_conversion.h"

#include "platform/vb/format.h"

#include <cmath>

namespace common {

QString DecimalFormat(int places)
{
    return places <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, QLatin1Char('0'));
}

double UnitConversion::ValueFactor() const
{
    return siFactor / std::pow(10.0, shift + 1);
}

double UnitConversion::BoundFactor() const
{
    return 10.0 / std::pow(10.0, shift + 1);
}

double UnitConversion::Convert(bool toSI, double shown, double stored, const QString& shownFormat) const
{
    const double v = platform::Format(stored, shownFormat) == platform::Format(shown, shownFormat) ? stored : shown;
    const double k = ValueFactor();
    return toSI ? v / k : v * k;
}

QString UnitConversion::ConvertBound(bool toSI, const QString& bound) const
{
    if (bound.isEmpty()) {
        return bound;
    }
    const double b = bound.toDouble();
    const double f = BoundFactor();
    return toSI ? platform::Format(b / f, SiFormat()) : platform::Format(b * f, OldFormat());
}

}  // namespace common
