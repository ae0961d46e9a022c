#pragma once

#include <QByteArray>

namespace drawing {

// Numbers of the exported files. They follow the runtime's rules exactly as platform::Round and
// platform::Format do (both judge a value by its 15-significant-digit decimal form), in a form fast
// enough for one call per coordinate of a large drawing; a test holds them equal to the platform.

// platform::Round(value, 5): halves to even.
double Round5(double value);

// platform::Format(value, "0.000"): halves away from zero, a minus sign for any negative non-zero value.
void AppendFixed3(QByteArray& out, double value);

// The 15-significant-digit decimal form as plain text: no exponent, no trailing zeros, "0" for zero
// ("0.8", "110", "-0.000015").
void AppendPlain(QByteArray& out, double value);

}  // namespace drawing
