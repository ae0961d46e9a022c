/*
 * Judges a water level against the excavation depth, with an inclusive cut-off: for h = 5, hw = 25
 * is already refused.
 */
#include "dovrane/check/structure_rules.h"

namespace dovrane {

QString WaterLevelError(bool considered, double hw, double h, int wallKind)
{
    if (!considered)
        return {};
    if (hw >= h + 20)
        return QStringLiteral("水位の位置が低すぎます。|水位を考慮しないようにして下さい。");
    if (wallKind == 2 && hw < h)
        return QStringLiteral("親杭横矢板では水位は掘削深さ|以深にしか設定できません。");
    return {};
}

}  // namespace dovrane
