#pragma once

// The conversion factor (換算係数) a project may hold: 0 (no old units) or gravity as it is anywhere on
// earth, 9.7 to 10 m/s². The calculations take their unit weights from it, so any other factor would scale
// the pressures without a word.

#include <QString>

namespace common {

// Why the factor cannot be taken, empty when it can.
QString ConversionFactorRefusal(double factor);
// The same for the text of a 換算係数 box: blank stands for 0, anything else must be a number.
QString ConversionFactorTextRefusal(const QString& text);

}  // namespace common
