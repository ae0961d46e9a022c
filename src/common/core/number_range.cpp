#include "common/core/number_range.h"

namespace common {

bool IsOutOfRange(const NumberRange& range, bool markedEmpty, double value, bool checkEmpty)
{
    if (markedEmpty) {
        return checkEmpty && !range.PermissionEmpty;
    }
    if (range.Min != kNoBound && value < range.Min) {
        return true;
    }
    return range.Max != kNoBound && value > range.Max;
}

}  // namespace common
