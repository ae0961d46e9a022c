/*
 * Covers the option check with its limits, the default paper and the units used when a file's
 * options are loaded, and the grid routines that respect protected columns. The option tests work
 * on the project of PelmarinFixture, opened from the template or from an altered example, while
 * the grid tests build their grids in memory and need no files.
 */
#include "pelmarin_fixture.h"

#include "pelmarin/data/grid_routines.h"
#include "pelmarin/data/option_settings.h"

namespace pelmarin::testing {
namespace {

using Options = PelmarinFixture;

TEST_F(Options, CheckNamesTheFirstBadDrawingOption)
{
    struct Case {
        const char* name;
        std::function<void(OptionSettings&)> change;
        int item;
    };
    // Values on both sides of a limit are paired: scale 1000 passes and 1001 gives 5, dimension
    // text 30 passes and 31 gives 12. A title box height of 0 is allowed, a scale of 0 is not.
    const Case cases[] = {
        {"the template's options", [](OptionSettings&) {}, 0},
        {"no paper", [](OptionSettings& o) { o.drawing.DrawingPaper.Width = 0; }, 2},
        {"title box height 201", [](OptionSettings& o) { o.drawing.StampH = 201; }, 3},
        {"title box height 0", [](OptionSettings& o) { o.drawing.StampH = 0; }, 0},
        {"title box width -1", [](OptionSettings& o) { o.drawing.StampW = -1; }, 4},
        {"title box width 200", [](OptionSettings& o) { o.drawing.StampW = 200; }, 0},
        {"scale 0", [](OptionSettings& o) { o.drawing.ScaleMain = 0; }, 5},
        {"scale 1000", [](OptionSettings& o) { o.drawing.ScaleMain = 1000; }, 0},
        {"scale 1001", [](OptionSettings& o) { o.drawing.ScaleMain = 1001; }, 5},
        {"title text 0.05", [](OptionSettings& o) { o.drawing.MjhMainTitle = 0.05; }, 9},
        {"view title text 30.1", [](OptionSettings& o) { o.drawing.MjhSubTitle = 30.1; }, 10},
        {"member text 0", [](OptionSettings& o) { o.drawing.MjhBuzai = 0; }, 11},
        {"dimension text 30", [](OptionSettings& o) { o.drawing.MjhSunpo = 30; }, 0},
        {"dimension text 31", [](OptionSettings& o) { o.drawing.MjhSunpo = 31; }, 12},
    };
    project->OpenDataFile(project->CreateNewDataFile(env->TemplatePath()), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionSettings o = project->records.options;
        c.change(o);
        QString message;
        EXPECT_EQ(CheckOptionSettings(o, message, true), c.item);
        // The missing paper has a message of its own, the other faults share the range message,
        // and a pass leaves the text empty.
        EXPECT_EQ(message, c.item == 0   ? QString()
                           : c.item == 2 ? QStringLiteral("図面用紙が選択されていません。")
                                         : kRangeMessage);
    }
}

TEST_F(Options, AFileWithoutPaperOpensWithA1AndTextHeightsAreTenths)
{
    const QString path = Example("closed_soldier_pile");
    // Text heights are stored as whole tenths, so 18 must load as 1.8. The paper is taken out at
    // the same time to bring in the default of 841 by 594.
    Execute(path, QStringLiteral("UPDATE オプション設定 SET PSName = '', PSHeight = 0, PSWidth = 0, MjhSunpo = 18;"));
    project->OpenDataFile(path, false);
    const drawing::DrawingOptionValues& o = project->records.options.drawing;
    EXPECT_EQ(o.DrawingPaper.Name, QStringLiteral("A1"));
    EXPECT_EQ(o.DrawingPaper.Width, 841);
    EXPECT_EQ(o.DrawingPaper.Height, 594);
    EXPECT_DOUBLE_EQ(o.MjhSunpo, 1.8);
    EXPECT_DOUBLE_EQ(o.MjhMainTitle, 7.0);
}

// A grid of 9 data rows: column 1 is a protected heading, columns 2 and 3 take input.
common::GridCellModel NineRows()
{
    // The size counts row 0 and column 0, which stay unfilled here. Row 3, for example, holds 3 in
    // column 2 and 30 in column 3.
    common::GridCellModel grid(10, 4);
    grid.SetColData(1, -1);
    grid.SetColData(2, 0);
    grid.SetColData(3, 1);
    for (int r = 1; r <= 9; ++r) {
        grid.SetText(r, 1, QStringLiteral("段%1").arg(r));
        grid.SetText(r, 2, QString::number(r));
        grid.SetText(r, 3, QString::number(10 * r));
    }
    return grid;
}

QStringList Column(const common::GridCellModel& grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid.Rows(); ++r) {
        texts.append(grid.Text(r, col));
    }
    return texts;
}

TEST(GridRoutines, DeleteMovesOnlyTheOpenColumns)
{
    const QStringList headings = Column(NineRows(), 1);
    common::GridCellModel grid = NineRows();
    EXPECT_EQ(common::GridDeleteRows(grid, common::GridSelection{2, 2, 3, 3}), common::GridRefusal::None);
    // Rows 2 and 3 go, the later values move up by two, and two empty rows remain at the end; the
    // headings keep their places.
    EXPECT_EQ(Column(grid, 2), (QStringList{"1", "4", "5", "6", "7", "8", "9", "", ""}));
    EXPECT_EQ(Column(grid, 1), headings);
}

TEST(GridRoutines, LastUsedRowIgnoresProtectedColumns)
{
    common::GridCellModel grid(10, 4);
    grid.SetColData(1, -1);
    grid.SetColData(2, 0);
    grid.SetText(7, 1, QStringLiteral("見出し"));
    // The only text so far is in the protected column, so the answer is 0, meaning that no row is
    // used.
    EXPECT_EQ(pelmarin::GetLastUsedGridRow(grid), 0);
    grid.SetText(4, 2, QStringLiteral("1.5"));
    EXPECT_EQ(pelmarin::GetLastUsedGridRow(grid), 4);
}

}  // namespace
}  // namespace pelmarin::testing
