/*
 * Converts values and bounds between SI and the old units, using the display format to decide
 * which number to convert and how far to round.
 */
#include "common/core/unit_conversion.h"

#include "platform/vb/format.h"

#include <algorithm>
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
    // With the format "0.0", a stored 10.204 and a shown 10.2 look alike, so 10.204 is converted;
    // a newly typed 10.3 is converted as typed.
    const double v = platform::Format(stored, shownFormat) == platform::Format(shown, shownFormat) ? stored : shown;
    return toSI ? ToSiUnits(v, siFactor, shift) : ToOldUnits(v, siFactor, shift);
}

QString UnitConversion::OldBound(const QString& siBound, bool maximum) const
{
    if (siBound.isEmpty())
        return siBound;
    // Steps per unit at the old format's last decimal; the floor of 0 matches DecimalFormat, which
    // shows no decimals for a negative count.
    const double steps = std::pow(10.0, std::max(0, decimals + shift));
    const double old = ToOldUnits(siBound.toDouble(), siFactor, shift) * steps;
    // A bound that converts to a whole number of steps keeps it, whatever the last bit of its arithmetic.
    const double near = std::round(old);
    // For an SI bound of 100 with factor 9.8, shift 1 and no decimals, old is 102.04 steps: a
    // maximum becomes 102 and shows 10.2, a minimum becomes 103 and shows 10.3.
    const double inward = std::abs(old - near) <= 1e-9 * std::max(1.0, std::abs(old)) ? near
                          : maximum                                                   ? std::floor(old)
                                                                                      : std::ceil(old);
    return platform::Format(inward / steps, OldFormat());
}

}  // namespace common
