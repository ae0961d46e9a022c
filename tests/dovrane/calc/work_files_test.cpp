/*
 * Checks the snapshots that WorkFiles keeps of the calculation results. Stage stores and restores
 * the pressure table and diagram under a stage number, Case does so for a range of stages together
 * with their results, and the scratch table has a place of its own. A typical test writes a
 * snapshot, changes the live arrays and reads it back, so that the old values show where the data
 * came from.
 */
#include "dovrane/calc/work_files.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

std::vector<PressureRow> Rows(std::initializer_list<double> bottoms)
{
    std::vector<PressureRow> rows;
    for (const double b : bottoms) {
        PressureRow row;
        row.BottomDepth = b;
        rows.push_back(row);
    }
    return rows;
}

TEST(WorkFiles, StageSnapshotRestoresExactlyItsRowsAndPoints)
{
    WorkFiles files;
    CalcResults r;
    r.PressureTable = Rows({1, 2, 3});
    r.Diagram.resize(4);
    files.Stage(3, WorkFiles::Mode::Write, r);
    r.PressureTable = Rows({9});
    r.Diagram.resize(1);
    files.Stage(3, WorkFiles::Mode::Read, r);
    EXPECT_EQ(r.PressureTable.size(), 3u);
    EXPECT_EQ(r.Diagram.size(), 4u);
    EXPECT_TRUE(files.HasStage(3));
    files.Stage(3, WorkFiles::Mode::ReadAndDelete, r);
    EXPECT_FALSE(files.HasStage(3));
}

TEST(WorkFiles, EmptyCountsAndMissingStagesLeaveTheArrays)
{
    WorkFiles files;
    CalcResults r;
    files.Stage(1, WorkFiles::Mode::Write, r);  // N = M = 0
    r.PressureTable = Rows({5, 6});
    // The snapshot holds no rows, and reading it leaves the two rows in place instead of clearing
    // them.
    files.Stage(1, WorkFiles::Mode::Read, r);
    files.Stage(7, WorkFiles::Mode::Read, r);
    files.Stage(8, WorkFiles::Mode::Delete, r);  // never written: no error
    EXPECT_EQ(r.PressureTable.size(), 2u);
}

TEST(WorkFiles, ReadingACaseRewritesTheLastStage)
{
    WorkFiles files;
    CalcResults r;
    r.Stages.resize(2);
    r.Extremes.resize(2);
    r.Resultants.resize(2);
    r.Forces.resize(2);
    r.PressureTable = Rows({1, 2});
    r.Stages[1].BalanceDepth = 7.5;
    files.Case(1, 2, WorkFiles::Mode::Write, r);

    r.PressureTable = Rows({4});
    r.Stages[1].BalanceDepth = 8.25;
    // This puts different data under stage 2, which the case read below has to replace with the
    // table saved in the case.
    files.Stage(2, WorkFiles::Mode::Write, r);

    files.Case(1, 2, WorkFiles::Mode::Read, r);
    EXPECT_EQ(r.Stages[1].BalanceDepth, 7.5);
    r.PressureTable.clear();
    files.Stage(2, WorkFiles::Mode::Read, r);
    ASSERT_EQ(r.PressureTable.size(), 2u);
    EXPECT_EQ(r.PressureTable[1].BottomDepth, 2);
}

TEST(WorkFiles, ScratchIsApartFromStageNine)
{
    WorkFiles files;
    CalcResults r;
    r.PressureTable = Rows({9});
    files.Stage(9, WorkFiles::Mode::Write, r);
    // Two rows against the one row of stage 9 show which of them a read returns.
    files.SaveScratch(Rows({1, 2}));
    std::vector<PressureRow> table;
    files.RestoreScratch(table);
    EXPECT_EQ(table.size(), 2u);
    files.DeleteScratch();
    EXPECT_TRUE(files.HasStage(9));
    EXPECT_FALSE(files.HasScratch());
}

}  // namespace
}  // namespace dovrane
