/*
 * Checks three rules for the initial conditions: reading an entered date, proposing a designer
 * name, and deciding what has to follow when a basic setting changes. Each test passes its inputs
 * as arguments and compares the return value; today's date is passed in as well, which keeps the
 * expected message fixed.
 */
#include "common/qstring_print.h"
#include "dovrane/check/initial_rules.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// An empty result means the date is accepted. Slashes or hyphens, single digits and outer blanks
// pass; the calendar is checked too, so 29 February passes in 2024 and fails in 2025.
TEST(InitialRules, DatesAreCheckedAndTheMessageShowsToday)
{
    const QDate today(2026, 12, 14);
    const QString message = QStringLiteral("日付の書式が違います｡ 以下の形式で入力して下さい｡|     例: 2026/12/14");
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026/12/14", true},  {"2026/1/5", true}, {"2026-01-05", true}, {" 2024/02/29 ", true}, {"2026/13/01", false},
        {"2025/02/29", false}, {"", false},        {"令和8年", false},   {"2026/12", false},     {"14/12/2026x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(InputDateError(QString::fromUtf8(c.text), today), c.valid ? QString() : message);
    }
    EXPECT_EQ(ParseInputDate(QStringLiteral("2026/1/5")), QDate(2026, 1, 5));
}

TEST(InitialRules, DesignerDefaultsToTheSettingThenOrganisationAndUser)
{
    EXPECT_EQ(DefaultPlanner(QStringLiteral("設計課"), QStringLiteral("測量設計"), QStringLiteral("山田")),
              QStringLiteral("設計課"));
    EXPECT_EQ(DefaultPlanner(QString(), QStringLiteral("測量設計"), QStringLiteral("山田")),
              QStringLiteral("測量設計  山田"));
}

// Changes combine by OR: the flags for method and standard together are those set by either one. A
// changed kind sets all eight.
TEST(InitialRules, StoreCascadeFollowsWhatChanged)
{
    using C = InitialCascade;
    const struct {
        bool method, kind, standard;
        C expected;
    } cases[] = {
        {false, false, false, C{}},
        {true, false, false, C{false, true, true, true, false, true, false, true}},
        {false, true, false, C{true, true, true, true, true, true, true, true}},
        {false, false, true, C{false, true, true, false, true, true, false, false}},
        {true, false, true, C{false, true, true, true, true, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.method << c.kind << c.standard);
        EXPECT_EQ(CascadeForInitialStore(c.method, c.kind, c.standard), c.expected);
    }
}

}  // namespace
}  // namespace dovrane
