#pragma once

// The arithmetic of switching an input value between SI and the old gravitational units:
// old = SI × factor / 10^(shift + 1), where factor is the file's SI conversion factor (10 gives the
// customary values, 9.80665 the physical ones). Bounds move by 10^-shift, the display format gains
// `shift` decimals.

#include <QString>

namespace common {

// "0" for no decimals, else "0." and that many zeros.
QString DecimalFormat(int places);

struct UnitConversion {
    double siFactor = 10;
    int decimals = 0;  // decimals of the SI display
    int shift = 0;     // power of ten between the units

    // The factor from SI to old units; 0 when the SI factor is 0 (no old-unit display).
    double ValueFactor() const;
    double BoundFactor() const;
    QString SiFormat() const { return DecimalFormat(decimals); }
    QString OldFormat() const { return DecimalFormat(decimals + shift); }

    // The value converted towards SI (toSI) or towards old units. `shown` is what the box shows,
    // `stored` the unrounded value kept beside it: when both look the same in the box's format the
    // stored value is converted, so switching back and forth never drifts.
    double Convert(bool toSI, double shown, double stored, const QString& shownFormat) const;
    // A bound (as the box keeps it, text) converted and formatted for the new unit; empty stays empty.
    QString ConvertBound(bool toSI, const QString& bound) const;
};

}  // namespace common
