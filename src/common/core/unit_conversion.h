#pragma once

// The arithmetic of values crossing between SI and the old gravitational units. factor is the file's
// conversion factor (換算係数): the acceleration of gravity in m/s² as the project takes it, so that
// 1 tf = factor kN and 1 kgf/cm² = factor / 100 N/mm². power is the power of ten between the units with
// the factor 10: old = SI / 10^power (1 for kN and tf, −1 for N/mm² and kgf/cm², 2 for kN/m² and
// kgf/cm², 4 for kN/m³ and kgf/cm³).

#include <QString>

namespace common {

// SI × 10 / (factor × 10^power); 0 with the factor 0 (no old units).
double ToOldUnits(double si, double factor, int power);
// old × factor × 10^power / 10, the inverse of ToOldUnits.
double ToSiUnits(double old, double factor, int power);

// "0" for no decimals, else "0." and that many zeros.
QString DecimalFormat(int places);

// An input box's switch between the units: its value and its bounds convert alike, the display format
// gains `shift` decimals.
struct UnitConversion {
    double siFactor = 10;
    int decimals = 0;  // decimals of the SI display
    int shift = 0;     // power of ten between the units

    // Whether old units can be shown at all (a factor of 0 switches them off).
    bool Active() const { return siFactor != 0; }
    QString SiFormat() const { return DecimalFormat(decimals); }
    QString OldFormat() const { return DecimalFormat(decimals + shift); }

    // The value converted towards SI (toSI) or towards old units. `shown` is what the box shows,
    // `stored` the unrounded value kept beside it: when both look the same in the box's format the
    // stored value is converted, so switching back and forth never drifts.
    double Convert(bool toSI, double shown, double stored, const QString& shownFormat) const;
    // An SI bound (as a box keeps it, text) in old units, rounded inwards to the old format: a maximum down,
    // a minimum up, so that every value the box then takes lies within the SI bound. Empty stays empty.
    QString OldBound(const QString& siBound, bool maximum) const;
};

}  // namespace common
