#include "common/core/unit_conversion.h"

#include "platform/vb/format.h"

#include <cmath>

namespace common {

double ToOldUnits(double si, double factor, int power)
{
    return factor == 0 ? 0 : si * 10 / (factor * std::pow(10.0, power));
}

double ToSiUnits(double old, double factor, int power)
{
    return old * (factor * std::pow(10.0, power)) / 10;
}

QString DecimalFormat(int places)
{
    return places <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, QLatin1Char('0'));
}

double UnitConversion::Convert(bool toSI, double shown, double stored, const QString& shownFormat) const
{
    const double v = platform::Format(stored, shownFormat) == platform::Format(shown, shownFormat) ? stored : shown;
    return toSI ? ToSiUnits(v, siFactor, shift) : ToOldUnits(v, siFactor, shift);
}

QString UnitConversion::ConvertBound(bool toSI, const QString& bound) const
{
    if (bound.isEmpty()) {
        return bound;
    }
    const double b = bound.toDouble();
    return toSI ? platform::Format(ToSiUnits(b, siFactor, shift), SiFormat())
                : platform::Format(ToOldUnits(b, siFactor, shift), OldFormat());
}

}  // namespace common
