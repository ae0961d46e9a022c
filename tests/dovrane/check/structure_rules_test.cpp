/*
 * Pins which message a water level draws for a given excavation depth and wall kind, with cases on
 * both sides of each limit.
 */
#include "common/qstring_print.h"
#include "dovrane/check/structure_rules.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

TEST(StructureRules, WaterLevelByDepthAndWallKind)
{
    // With h 6.5 this is due at hw 26.5 but not yet at 26.499.
    const QString tooDeep = QStringLiteral("水位の位置が低すぎます。|水位を考慮しないようにして下さい。");
    const QString soldier = QStringLiteral("親杭横矢板では水位は掘削深さ|以深にしか設定できません。");
    const struct {
        bool considered;
        double hw, h;
        int kind;
        QString message;
    } cases[] = {
        {true, 26.5, 6.5, 1, tooDeep}, {true, 26.499, 6.5, 1, {}}, {true, 2.0, 6.5, 1, {}},
        {true, 2.0, 6.5, 2, soldier},  {true, 6.5, 6.5, 2, {}},    {true, 30, 6.5, 2, tooDeep},
        {false, 99, 6.5, 2, {}},       {true, 2.0, 6.5, 3, {}},
    };
    // An empty expected message means the level is accepted.
    for (const auto& c : cases)
        EXPECT_EQ(WaterLevelError(c.considered, c.hw, c.h, c.kind), c.message) << c.hw << " " << c.kind;
}

}  // namespace
}  // namespace dovrane
