/*
 * Pins which gravity factors are accepted as typed text: empty, blank or zero text, and values
 * from 9.7 to 10, with spaces around the number ignored. The answer is a refusal message, so an
 * empty string means the factor is taken.
 */
#include "common/core/conversion_factor.h"
#include "common/qstring_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace common {
namespace {

TEST(ConversionFactorTest, TakesNoOldUnitsOrGravityOnEarthOnly)
{
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"", true},      {" ", true},        {"0", true},     {"9.7", true},   {"9.80665", true},
        {"10", true},    {" 9.81 ", true},   {"9.69", false}, {"9.08", false}, {"10.01", false},
        {"-9.8", false}, {"98.0665", false}, {"1", false},    {"abc", false},  {"9.8x", false},
    };
    for (const auto& c : cases) {
        const QString refusal = ConversionFactorTextRefusal(QString::fromUtf8(c.text));
        EXPECT_EQ(refusal.isEmpty(), c.taken) << c.text;
        if (!c.taken)
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("換算係数"))) << refusal.toStdString();
    }
    // NaN fails every ordered comparison, so a test for "too small or too large" alone would let
    // it through.
    EXPECT_FALSE(ConversionFactorRefusal(std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_FALSE(ConversionFactorRefusal(std::numeric_limits<double>::infinity()).isEmpty());
}

}  // namespace
}  // namespace common
