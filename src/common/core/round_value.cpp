/*
 * Rounds a value to decimals or to significant digits.
 */
#include "common/core/round_value.h"

#include "platform/vb/numbers.h"

#include <cmath>

namespace common {

double RoundValue(double x, std::int16_t n, std::int16_t mode, bool calRound)
{
    if (n > 15 || !calRound) {
        return x;
    }
    if (mode == -1 && x != 0) {
        // The scale brings x to one digit before the point: 1234 with n = 3 becomes 1.234, rounds
        // to 1.23 and returns as 1230. Zero has no logarithm and takes the plain rounding below.
        const double e = platform::Int(std::log10(std::fabs(x)));
        const double scale = std::pow(10.0, e);
        return platform::Round(x / scale, n - 1) * scale;
    }
    return platform::Round(x, n);
}

}  // namespace common
