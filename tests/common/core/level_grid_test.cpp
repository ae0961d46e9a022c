#include "common/core/level_grid.h"

#include "common/qstring_print.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// A level grid of 8 rows: column 1 the depths (input), column 2 the intervals (derived); rows "depth|interval".
GridCellModel Levels(const QStringList& rows)
{
    GridCellModel grid(9, 3);
    grid.SetColData(kLevelDepthCol, 1);
    grid.SetColData(kLevelIntervalCol, 0);
    for (int r = 0; r < rows.size(); ++r) {
        grid.SetText(r + 1, kLevelDepthCol, rows[r].section(QLatin1Char('|'), 0, 0));
        grid.SetText(r + 1, kLevelIntervalCol, rows[r].section(QLatin1Char('|'), 1, 1));
    }
    return grid;
}

QStringList Rows(const GridCellModel& grid, int count)
{
    QStringList rows;
    for (int r = 1; r <= count; ++r)
        rows << grid.Text(r, kLevelDepthCol) + QLatin1Char('|') + grid.Text(r, kLevelIntervalCol);
    return rows;
}

// An interval is written only where its depth holds a number, down to the last used row; an emptied depth
// keeps its interval and counts as depth 0 for the level below.
TEST(LevelGrid, IntervalsFollowTheDepthsThatAreNumbers)
{
    const struct {
        const char* name;
        QStringList before;
        QStringList after;
    } cases[] = {
        {"computed", {"1.500|", "4.500|"}, {"1.500|1.500", "4.500|3.000", "|"}},
        {"last depth emptied", {"1.500|1.500", "|95.000"}, {"1.500|1.500", "|95.000", "|"}},
        {"middle depth emptied", {"|1.500", "4.500|3.000"}, {"|1.500", "4.500|4.500", "|"}},
        {"a depth that is no number", {"1.5|1.500", "x|2.000", "4.000|"}, {"1.5|1.500", "x|2.000", "4.000|4.000"}},
        {"an interval that is no number", {"1.500|1.500", "|abc"}, {"1.500|1.500", "|abc", "|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridCellModel grid = Levels(c.before);
        RecalcLevelIntervals(grid);
        EXPECT_EQ(Rows(grid, 3), c.after);
    }
}

// An edited depth: a number re-computes its own interval and the next one; an emptied one fails without a
// message, and nothing is re-computed.
TEST(LevelGrid, AnEditedDepth)
{
    const struct {
        const char* name;
        QStringList before;
        int row;
        bool fails;
        QStringList after;
    } cases[] = {
        {"a number",
         {"1.500|1.500", "5.000|3.000", "6.000|2.000"},
         2,
         false,
         {"1.500|1.500", "5.000|3.500", "6.000|1.000"}},
        {"the last level emptied", {"1.500|1.500", "|95.000"}, 2, true, {"1.500|1.500", "|95.000", "|"}},
        {"a level between two emptied", {"|1.500", "4.500|3.000"}, 1, true, {"|1.500", "4.500|3.000", "|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridCellModel grid = Levels(c.before);
        LevelBlockRules rules;
        rules.limit = 8;
        const LevelBlockFault fault = CheckLevelBlock(grid, c.row, kLevelDepthCol, -1, -1, rules);
        EXPECT_EQ(fault.found, c.fails);
        EXPECT_EQ(fault.message, QString());
        EXPECT_EQ(Rows(grid, 3), c.after);
    }
}

}  // namespace
}  // namespace common
