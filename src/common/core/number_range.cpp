/*
 * Tests an input against one table row and words the message for a failure. Both message forms end
 * in the two-argument RangeFailureText, and a side without a bound appears there as nothing.
 */
#include "common/core/number_range.h"

#include "platform/vb/format.h"

namespace common {

bool IsOutOfRange(const NumberRange& range, bool markedEmpty, double value, bool checkEmpty)
{
    if (markedEmpty) {
        return checkEmpty && !range.PermissionEmpty;
    }
    // Both bounds are inclusive: with Min 1 and Max 5, the value 5 passes and 5.1 fails.
    if (range.Min != kNoBound && value < range.Min) {
        return true;
    }
    return range.Max != kNoBound && value > range.Max;
}

QString BoundText(double bound)
{
    return bound == kNoBound ? QString() : platform::CStr(bound);
}

QString RangeFailureText(const NumberRange& range, const QString& boxName)
{
    if (range.Name.isEmpty() || boxName.isEmpty()) {
        return QStringLiteral("入力値が範囲外です。");
    }
    // One arg() call fills all three places in a single pass, so a "%2" inside boxName stays
    // literal.
    return QStringLiteral("%1 の入力値が範囲外です。(%2 ～ %3)")
        .arg(boxName, BoundText(range.Min), BoundText(range.Max));
}

QString RangeFailureText(const NumberRange& range)
{
    return RangeFailureText(range, range.Name);
}

}  // namespace common
