/*
 * Supplies defaults, a bound and cross-field checks for the stability inputs from plain values
 * alone. A failure returns a control name with its text, and an empty pair means that the rules
 * pass.
 */
#include "dovrane/check/stability_rules.h"

namespace dovrane {

double DefaultBoilingFs(int standard)
{
    return standard == 2 || standard == 6 ? 1.2 : 1.5;
}

bool DefaultShapeConsidered(int standard, bool fsIsNull, bool storedShape)
{
    return storedShape || (fsIsNull && (standard == 2 || standard == 6));
}

K2Bound K2BoundFor(bool twoLayer, bool k1Given, double k1)
{
    if (!twoLayer || !k1Given)
        return {};
    // The margin makes equality fail: k1 = 0.01 gives a minimum of 0.01001.
    return {k1 + 0.00001, QStringLiteral("下層の透水係数が上層の透水係数|以下になっています。")};
}

StabilityFailure StabilityRuleFailure(bool lengthsGiven, double breadth, double length, int calcMethod,
                                      bool sewageHeaving, bool stabilityNumberChecked)
{
    if (lengthsGiven && length < breadth)
        return {QStringLiteral("nmbLength"), QStringLiteral("長辺が短辺より小さくなっています。")};
    if (calcMethod == 2 && sewageHeaving && !stabilityNumberChecked)
        return {QStringLiteral("chkHvAnteisu"),
                QStringLiteral("自立ﾀｲﾌﾟでは安定数のﾁｪｯｸ以外行えません。|安定数ﾁｪｯｸを行うにして下さい。")};
    return {};
}

}  // namespace dovrane
