/*
 * Exercises the strut grid from filling and whole-grid checking to cell edits and the sketch
 * beside it. Grid() builds a fresh model from rows of text. The tests then either check all of it
 * against an excavation depth of 10, or write single cells and run the block check with the strut
 * rules. Both checks rewrite coupled cells in the model they are given, so the tests read cell
 * texts back afterwards. The sketch is computed from plain depths, and only its last expectation
 * takes them from a grid.
 */
#include "common/qstring_print.h"
#include "dovrane/check/strut_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrane {
namespace {

const QString kNoValue = QStringLiteral("数値が入力されていません。");
const QString kNotPositive = QStringLiteral("数値の許容範囲を外れています。| V ＞ 0 ");

// The strut grid as the window builds it, with stage rows given as {position, interval, over-excavation}.
common::GridCellModel Grid(std::initializer_list<std::array<const char*, 3>> stages)
{
    common::GridCellModel g(kStrutGridRows, kStrutGridCols);
    g.SetColData(kStrutPositionCol, 1);
    g.SetColData(kStrutIntervalCol, 0);
    g.SetColData(kStrutSpaceCol, 1);
    // Stage data starts at row 1 and column 1, so the array index is one less than the column.
    int r = 1;
    for (const auto& stage : stages) {
        for (int c = 1; c <= 3; ++c)
            g.SetText(r, c, QString::fromUtf8(stage[static_cast<std::size_t>(c - 1)]));
        ++r;
    }
    return g;
}

TEST(StrutRules, StoredRowsFillTheGridWithTheirNullsAndZeros)
{
    common::GridCellModel g = Grid({});
    // The interval is not stored but derived: 3.8 - 1.0 gives 2.800, and the first one counts from
    // 0. Row 4 gets no interval, because row 3 above it has no position to subtract.
    FillStrutGrid(g, {{1.0, 0.5}, {3.8, 0.0}, {std::nullopt, 0.25}, {5.0, std::nullopt}});
    const struct {
        int row;
        const char* position;
        const char* interval;
        const char* space;
    } expected[] = {{1, "1.000", "1.000", "0.500"},
                    {2, "3.800", "2.800", " "},
                    {3, "", "", "0.250"},
                    {4, "5.000", "", ""},
                    {5, "", "", ""}};
    for (const auto& e : expected) {
        EXPECT_EQ(g.Text(e.row, 1), QString::fromUtf8(e.position)) << e.row;
        EXPECT_EQ(g.Text(e.row, 2), QString::fromUtf8(e.interval)) << e.row;
        EXPECT_EQ(g.Text(e.row, 3), QString::fromUtf8(e.space)) << e.row;
    }
    // Row 3 counts as a stage although it has no position, since it holds an over-excavation and
    // row 4 follows it.
    EXPECT_EQ(StrutStageCount(g), 4);
    // A zero shows as one blank and is stored as 0 again; a Null stays Null.
    const QList<StrutPositionRow> rows = StrutRowsOfGrid(g);
    // The size must hold before the rows are indexed, hence an assertion that ends the test.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].Space, 0.0);
    EXPECT_EQ(rows[2].Depth, std::nullopt);
    EXPECT_EQ(rows[3].Space, std::nullopt);
}

TEST(StrutRules, FullCheckStopsAtTheFirstFailingCell)
{
    // The first message belongs to a position beyond the depth, the second to position plus
    // over-excavation: 9.5 + 1.0 = 10.5 exceeds 10, while 9.5 + 0.5 = 10 in the last case is
    // accepted.
    const QString beyond = QStringLiteral("掘削深さを超えています。| Vm≦ 10");
    const QString bottom = QStringLiteral("掘削深さを超えてしまいます。| 掘削深 =10");
    const struct {
        const char* what;
        common::GridCellModel grid;
        // Where the fault is expected. In the case with an empty message these two are
        // placeholders and are not compared.
        int row, col;
        QString message;
    } cases[] = {
        {"an empty grid", Grid({}), 1, 1, QStringLiteral("支保工タイプに切梁が|入力されていません。")},
        {"two stages at one depth", Grid({{"2.000", "", "0.500"}, {"2.000", "", "0.500"}}), 2, 2, kNotPositive},
        {"no over-excavation", Grid({{"2.000", "", "0"}}), 1, 3, kNotPositive},
        {"over-excavation below the bottom", Grid({{"9.500", "", "1.000"}}), 1, 3, bottom},
        {"a strut below the bottom", Grid({{"10.5", "", "0.5"}}), 1, 1, beyond},
        {"an over-excavation without position", Grid({{"2", "", "0.5"}, {"", "", "0.5"}}), 2, 1, kNoValue},
        {"text", Grid({{"2", "", "abc"}}), 1, 3, kNoValue},
        {"a gap between stages", Grid({{"2", "", "0.5"}, {"", "", ""}, {"4", "", "0.5"}}), 2, 1, kNoValue},
        {"the bottom reached exactly", Grid({{"2", "", "0.5"}, {"9.5", "", "0.5"}}), 1, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check writes intervals into its grid, so it gets a copy of the constant case.
        common::GridCellModel g = c.grid;
        const StrutGridFault fault = CheckStrutGrid(g, 10);
        EXPECT_EQ(fault.message, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(fault.row, c.row);
            EXPECT_EQ(fault.col, c.col);
        }
    }
    // The 9 typed as the first interval contradicts the position 2 and is overwritten. The second
    // interval becomes 6.5 - 2 = 4.5.
    common::GridCellModel g = Grid({{"2", "9", "0.5"}, {"6.5", "", "0.5"}});
    CheckStrutGrid(g, 10);
    EXPECT_EQ(g.Text(1, 2), QStringLiteral("2.000")) << "the intervals follow the positions before the check";
    EXPECT_EQ(g.Text(2, 2), QStringLiteral("4.500"));
}

TEST(StrutRules, CellColours)
{
    // Blank cells are not coloured, although the full check refuses a stage without a position.
    // The depth itself is still in range: 10 passes and 10.001 does not.
    const struct {
        const char* text;
        bool red;
    } cases[] = {{"", false},      {" ", false}, {"0.500", false}, {"10", false},
                 {"10.001", true}, {"0", true},  {"-1", true},     {"x", true}};
    for (const auto& c : cases)
        EXPECT_EQ(StrutCellInError(QString::fromUtf8(c.text), 10), c.red) << c.text;
}

TEST(StrutRules, EditedCellsCouplePositionsAndIntervals)
{
    const struct {
        const char* what;
        // The far corner of a pasted block, or -1 for both when a single cell was edited.
        int row, col, rowSel, colSel;
        const char* typed;  // written into (row, col) first
        QStringList cells;  // "row,col=text" afterwards
        QString message;
    } cases[] = {
        {"a position changes its own and the next interval",
         2,
         1,
         -1,
         -1,
         "4",
         {"2,1=4.000", "2,2=3.000", "3,2=1.000"},
         {}},
        {"an interval moves its position and the next interval",
         2,
         2,
         -1,
         -1,
         "2.5",
         {"2,1=3.500", "2,2=2.500", "3,2=1.500"},
         {}},
        {"a position above the stage above", 2, 1, -1, -1, "0.5", {"2,2=-0.500"}, kNotPositive},
        {"a position beyond the excavation depth",
         3,
         1,
         -1,
         -1,
         "10.5",
         {"3,1=10.500"},
         QStringLiteral("数値の許容範囲を外れています。| Vm≦ 10")},
        {"an interval that takes the position beyond the depth",
         3,
         2,
         -1,
         -1,
         "8",
         {"3,1=11.000"},
         QStringLiteral("数値の許容範囲を外れています。| Vm≦ 10")},
        {"text is refused without coupling",
         2,
         1,
         -1,
         -1,
         "a",
         {"2,1=a", "2,2=2.000"},
         QStringLiteral("数値を入力して下さい。")},
        {"a cleared cell shows nothing", 3, 3, -1, -1, "", {"3,3="}, {}},
        {"no over-excavation", 1, 3, -1, -1, "0", {"1,3=0.000"}, kNotPositive},
        {"a pasted block of intervals", 2, 2, 3, 2, nullptr, {"2,1=3.000", "3,1=6.000"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The stages start at depths 1, 3 and 5. Editing one cell leaves the position below in
        // place and lets its interval give way: 4 in row 2 makes the intervals 4 - 1 = 3 and 5 - 4
        // = 1, and an interval of 2.5 there moves the position to 3.5 and leaves 1.5 below.
        common::GridCellModel g = Grid({{"1.000", "1.000", "0.5"}, {"3.000", "2.000", "0.5"}, {"5", "2", "0.5"}});
        // Both pasted intervals must be in the grid before the block is checked. Here row 3 moves
        // too, because its own interval is part of the block: 1 + 2 = 3, then 3 + 3 = 6.
        if (c.rowSel == 3) {
            g.SetText(2, 2, QStringLiteral("2"));
            g.SetText(3, 2, QStringLiteral("3"));
        }
        if (c.typed)
            g.SetText(c.row, c.col, QString::fromUtf8(c.typed));
        const common::LevelBlockFault fault =
            common::CheckLevelBlock(g, c.row, c.col, c.rowSel, c.colSel, StrutBlockRules(10));
        // A value out of range is reported after the coupling, so the grid already shows -0.500 or
        // 11.000 next to the message. Text is refused earlier and leaves the interval at 2.000.
        EXPECT_EQ(fault.message, c.message);
        for (const QString& cell : c.cells) {
            // Splits "2,1=4.000" into row, column and text. Nothing after the equals sign, as in
            // "3,3=", expects an empty cell.
            const QStringList rc = cell.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
            EXPECT_EQ(g.Text(rc[0].toInt(), rc[1].toInt()), cell.section(QLatin1Char('='), 1)) << cell.toStdString();
        }
    }
}

TEST(StrutRules, HintsByColumn)
{
    EXPECT_EQ(StrutColumnHint(3, 1), QStringLiteral("GLからの深さを ｍ単位で入力して下さい。"));
    // The interval hint depends on the row: the first stage measures from ground level, later ones
    // from the strut directly above.
    EXPECT_EQ(StrutColumnHint(1, 2), QStringLiteral("GL位置からの間隔を ｍ単位で入力して下さい。"));
    EXPECT_EQ(StrutColumnHint(2, 2), QStringLiteral("直上の切梁位置からの間隔を ｍ単位で入力して下さい。"));
    EXPECT_EQ(StrutColumnHint(8, 3), QStringLiteral("切梁位置からの余掘り深さを ｍ単位で入力して下さい。"));
    EXPECT_EQ(StrutColumnHint(1, 0), QString());
}

TEST(StrutSketch, GroundWallsHatchesAndStruts)
{
    using Kind = StrutSketchShape::Kind;
    const QColor brown(128, 64, 0);
    // The picture of the window: 3375 × 4215 twips.
    const double W = 3375, H = 4215;
    // The expected geometry is derived from the picture size, here xL = 817.5, xR = 2317.5, a wall
    // length of 3582.75 and an excavation of about 3224.5.
    const double xL = W / 2 - 870, xR = xL + 1500, L = 0.85 * H, D = 0.9 * L;
    const std::vector<StrutSketchShape> s = StrutSketch(W, H, {1.0, 3.8}, 6.5);
    // The indices below rely on the drawing order: 3 ground lines, 7 hatch units of 6 strokes from
    // index 3, 2 walls from 45 and 2 struts from 47, 49 shapes in all.
    ASSERT_EQ(s.size(), 3u + 7 * 6 + 2 + 2);
    const auto line = [&](std::size_t i, QPointF a, QPointF b, int width) {
        EXPECT_EQ(s[i].kind, Kind::Line) << i;
        EXPECT_EQ(s[i].a, a) << i;
        EXPECT_EQ(s[i].b, b) << i;
        EXPECT_EQ(s[i].colour, brown) << i;
        EXPECT_EQ(s[i].width, width) << i;
    };
    line(0, {10, 250}, {xL, 250}, 2);
    line(1, {xR + 120, 250}, {W - 10, 250}, 2);
    line(2, {xL + 120, 250 + D}, {xR, 250 + D}, 2);
    // One hatch unit is six strokes in millimetres at scale 0.7; the next unit starts 2.75 mm further right.
    const double mm = 0.7 * 1440 / 25.4;
    line(3, {xL + 170 + 1.7 * mm, 250 + D}, {xL + 170, 250 + D + 3 * mm}, 1);
    line(3 + 6, {xL + 170 + (1.7 + 2.75) * mm, 250 + D}, {xL + 170 + 2.75 * mm, 250 + D + 3 * mm}, 1);
    // Three units of six strokes lie at the excavation bottom, so the left group starts 18 strokes
    // in and the right group 30.
    line(3 + 18, {xL - 50 - 10 * 1440 / 25.4 + 1.7 * mm, 250}, {xL - 50 - 10 * 1440 / 25.4, 250 + 3 * mm}, 1);
    line(3 + 30, {xR + 220 + 1.7 * mm, 250}, {xR + 220, 250 + 3 * mm}, 1);
    const auto box = [&](std::size_t i, QPointF topLeft, double w, double h, const QColor& colour) {
        EXPECT_EQ(s[i].kind, Kind::Box) << i;
        EXPECT_EQ(s[i].a, topLeft) << i;
        EXPECT_EQ(s[i].b, topLeft + QPointF(w, h)) << i;
        EXPECT_EQ(s[i].colour, colour) << i;
        EXPECT_EQ(s[i].width, 1) << i;
    };
    box(45, {xL, 240}, 120, L, QColor(144, 0, 0));
    box(46, {xR, 240}, 120, L, QColor(144, 0, 0));
    // A strut's top edge divides the drawn excavation in proportion to its depth: 3.8 / 6.5 of D
    // puts the second near 2135. It starts 10 past the left wall and ends 15 short of the right
    // one.
    box(47, {xL + 130, 250 + 1.0 / 6.5 * D}, 1355, 120, QColor(192, 0, 0));
    box(48, {xL + 130, 250 + 3.8 / 6.5 * D}, 1355, 120, QColor(192, 0, 0));

    // A strut's place is its depth divided by the excavation depth, so with 0 only the 47 other
    // shapes remain.
    EXPECT_EQ(StrutSketch(W, H, {1.0, 3.8}, 0).size(), 47u) << "no struts without an excavation depth";
    // Rows with text or no position drop out, so an index into the result is not a stage row: 4
    // comes second here but stands in row 4.
    common::GridCellModel g = Grid({{"1", "", "0.5"}, {"x", "", "0.5"}, {"", "", "0.5"}, {"4", "", "0.5"}});
    EXPECT_EQ(StrutSketchPositions(g), (std::vector<double>{1, 4})) << "positions that are numbers";
}

}  // namespace
}  // namespace dovrane
