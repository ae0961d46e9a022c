/*
 * Decides whether a conversion factor is acceptable; text that is not a number is passed on as -1,
 * outside both accepted ranges, and so gets the same refusal.
 */
#include "common/core/conversion_factor.h"

namespace common {

QString ConversionFactorRefusal(double factor)
{
    if (factor == 0 || (factor >= 9.7 && factor <= 10))
        return {};
    return QStringLiteral("換算係数が許容範囲を外れています。| V ＝ 0 または 9.7 ≦ V ≦ 10 ");
}

QString ConversionFactorTextRefusal(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const double factor = t.toDouble(&ok);
    return ConversionFactorRefusal(ok ? factor : -1);
}

}  // namespace common
