/*
 * Exercises the rules of the two soil grids, one for the active and one for the passive side, from
 * the format of a single cell to the full check and the trip to stored rows. Most tests start from
 * one three-layer profile and change a few cells. Column widths are shared state: width 0 hides a
 * column from the layer count and the checks, so widths must match the current keys before either
 * runs. Cells show rounded text while exact values travel beside them in a separate list, filled
 * with the grids, updated when a cell is typed and consulted again for unit changes and storing.
 */
#include "common/qstring_print.h"
#include "dovrane/check/soil_rules.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

using common::GridCellModel;
using common::GridSelection;

// A soil grid in memory: row r of the list fills row r + 1 from column 1; the columns the keys hide have width 0.
GridCellModel Grid(const QList<QStringList>& rows, bool passive = false, int standard = 2)
{
    // The passive grid has further columns beyond those it shares with the active one, so the loop
    // over widths takes its limit from the grid itself.
    GridCellModel g(kSoilGridRows, passive ? kPassiveSoilCols : kActiveSoilCols);
    // The order is standard, method and wall kind, then two keys that matter to the Eo column:
    // false and 2 let it show. With standard 2 and wall kind 1 the soil type is visible and N is
    // hidden.
    const SoilGridKeys keys{standard, 1, 1, false, 2};
    for (int c = 1; c < g.Cols(); ++c)
        g.SetColWidth(c, SoilColumnTwips(c, keys));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.SetText(r + 1, c + 1, rows[r][c]);
    return g;
}

// Thickness, depth, γ, φ, c, soil type, N: three layers to 17 m (standard 2 shows the soil type).
const QList<QStringList> kProfile = {
    {"2.000", "2.000", "18.0 ", "30.0 ", "0 ", "砂質土", ""},
    {"5.000", "7.000", "19.0 ", "32.0 ", "0 ", "砂質土", ""},
    {"10.000", "17.000", "17.0 ", "0.0 ", "50 ", "粘性土", ""},
};

TEST(SoilRules, ColumnsFormatsAndSoilTypes)
{
    struct Width {
        int col;
        SoilGridKeys keys;
        int twips;
    };
    // Each hidden case differs from a visible one in a key or two. N shows under standard 2 only
    // while method is 1 and wall kind is 2, yet under standard 4 it shows even with method 2 and
    // wall kind 1. Eo disappears when the fourth key is true or the last one is 1.
    const QList<Width> widths = {
        {kSoilKind, {1, 1, 1, false, 2}, 0},
        {kSoilKind, {2, 1, 1, false, 2}, 1000},
        {kSoilKind, {4, 1, 1, false, 2}, 1000},
        {kSoilN, {2, 1, 1, false, 2}, 0},
        {kSoilN, {2, 1, 2, false, 2}, 850},
        {kSoilN, {2, 2, 2, false, 2}, 0},
        {kSoilN, {4, 2, 1, false, 2}, 850},
        {kSoilEo, {2, 1, 1, false, 2}, 1000},
        {kSoilEo, {2, 1, 1, true, 2}, 0},
        {kSoilEo, {2, 1, 1, false, 1}, 0},
        {kSoilThickness, {1, 1, 1, false, 1}, 1150},
    };
    for (const Width& w : widths)
        EXPECT_EQ(SoilColumnTwips(w.col, w.keys), w.twips) << w.col << " standard " << w.keys.standard;

    struct Shown {
        int col;
        // The first flag selects old units, the second adds a decimal to the cohesion. They add
        // up: 12.4 shows as 12 with neither, and 1.244 as 1.24 with both.
        SoilDisplay display;
        const char* typed;
        const char* shown;
    };
    // The trailing blanks belong to the cell text and their number differs by column, so they must
    // match exactly. A number typed as soil type becomes a name, with 7 falling back to sand. Text
    // that is no number comes back unchanged, which leaves it for the checks to report.
    const QList<Shown> shown = {
        {kSoilThickness, {}, "2", "2.000"},
        {kSoilDepth, {}, "-1.5", "-1.500"},
        {kSoilGamma, {}, "18", "18.0 "},
        {kSoilGamma, {true, false}, "1.8", "1.80 "},
        {kSoilPhi, {}, "30", "30.0 "},
        {kSoilCohesion, {}, "12.4", "12 "},
        {kSoilCohesion, {false, true}, "12.44", "12.4 "},
        {kSoilCohesion, {true, false}, "1.24", "1.2 "},
        {kSoilCohesion, {true, true}, "1.244", "1.24 "},
        {kSoilN, {}, "8", "8   "},
        {kSoilEo, {}, "22400", "22400 "},
        {kSoilEo, {true, false}, "224", "224.00 "},
        {kSoilKind, {}, "2", "粘性土"},
        {kSoilKind, {}, "1", "砂質土"},
        {kSoilKind, {}, "7", "砂質土"},
        {kSoilKind, {}, "粘性土", "粘性土"},
        {kSoilGamma, {}, "abc", "abc"},
    };
    for (const Shown& s : shown)
        EXPECT_EQ(FormatSoilCell(s.col, QString::fromUtf8(s.typed), s.display), QString::fromUtf8(s.shown))
            << s.col << " " << s.typed;
}

TEST(SoilRules, CellRule)
{
    struct Case {
        int col;
        const char* text;
        // Old units lower the upper limits: a cohesion of 2500 passes in SI but exceeds the 300
        // allowed in old units.
        bool oldUnits;
        // Tells whether a blank cell may pass. An empty φ passes even when this is false, because
        // φ and c are judged as a pair in the full check.
        bool emptyAllowed;
        const char* message;
    };
    const QString range = QStringLiteral("数値の許容範囲を外れています。|");
    // Upper limits are inclusive, so γ passes at 50.0 and fails at 50.1. The lower limits differ:
    // a thickness must be above 0, while φ may be 0.
    const QList<Case> cases = {
        {kSoilThickness, "", false, true, ""},
        {kSoilThickness, "", false, false, "数値が入力されていません。"},
        {kSoilPhi, "", false, false, ""},
        {kSoilGamma, "x", false, true, "数値が入力されていません。"},
        {kSoilThickness, "0.000", false, true, " V > 0 "},
        {kSoilPhi, "-1.0 ", false, true, " V ≧ 0 "},
        {kSoilGamma, "50.0 ", false, true, ""},
        {kSoilGamma, "50.1 ", false, true, " V ≦ 50"},
        {kSoilGamma, "5.01 ", true, true, " V ≦ 5"},
        {kSoilCohesion, "2500 ", false, true, ""},
        {kSoilCohesion, "2500 ", true, true, " V ≦ 300"},
        {kSoilPhi, "45.1 ", false, true, " V ≦ 45"},
        {kSoilN, "101   ", false, true, " V ≦ 100"},
        {kSoilEo, "1000000 ", false, true, " V ≦ 999999"},
        {kSoilEo, "10000.00 ", true, true, " V ≦ 9999"},
        {kSoilDepth, "10000.000", false, true, " V ≦ 9999"},
        {kSoilKind, "", false, true, ""},
        {kSoilKind, "", false, false, "土質が選択されていません。"},
        {kSoilKind, "岩", false, true, "入力項目は選択りストに|有りません。 "},
    };
    for (const Case& c : cases) {
        // A message in the table that starts with a blank is just the limit part and gets the
        // common range text in front; the others are already complete.
        QString expected = QString::fromUtf8(c.message);
        if (expected.startsWith(QLatin1Char(' ')))
            expected = range + expected;
        EXPECT_EQ(SoilCellMessage(c.col, QString::fromUtf8(c.text), c.oldUnits, c.emptyAllowed), expected)
            << c.col << " \"" << c.text << "\"";
    }
}

TEST(SoilRules, LayerCountIsTheLowestRowWithTextInAVisibleColumn)
{
    GridCellModel g = Grid(kProfile);
    EXPECT_EQ(SoilLayerCount(g), 3);
    g.SetText(5, kSoilN, QStringLiteral("8   "));
    EXPECT_EQ(SoilLayerCount(g), 3) << "the N column is hidden under standard 2 for a sheet pile";
    // Rows 4 and 5 have no visible text, yet the count jumps from 3 to 6: gaps above the lowest
    // filled row count as layers.
    g.SetText(6, kSoilPhi, QStringLiteral("30.0 "));
    EXPECT_EQ(SoilLayerCount(g), 6);
    EXPECT_EQ(SoilLayerCount(Grid({})), 0);
}

TEST(SoilRules, BlockCheckRecomputesThicknessAndDepth)
{
    struct Case {
        const char* what;
        // Anchor row and column come first, then the opposite corner, so a block may run from
        // right to left.
        GridSelection block;
        const char* value;
        QStringList thickness;  // rows 1 to 3 after the check
        QStringList depth;
        // Position of the reported cell; 0, 0 means that the block passed.
        int row, col;
        QString message;
    };
    const QString positive = QStringLiteral("数値の許容範囲を外れています。| V ＞ 0 ");
    // Thickness and depth are kept in step. Depth 8 under a layer ending at 2 gives a thickness of
    // 6, and the 10 below then ends at 18. Depth 1.5 gives 1.5 - 2 = -0.5, so the error lands in
    // the thickness column although the depth was edited. Text that is no number stops the
    // recomputation, leaving the old depths.
    const QList<Case> cases = {
        {"a depth sets its layer's thickness and shifts the depths below",
         {2, 2, 2, 2},
         "8",
         {"2.000", "6.000", "10.000"},
         {"2.000", "8.000", "18.000"},
         0,
         0,
         {}},
        {"a thickness moves every depth below",
         {1, 1, 1, 1},
         "3.5",
         {"3.500", "5.000", "10.000"},
         {"3.500", "8.500", "18.500"},
         0,
         0,
         {}},
        {"a depth above the layer above fails at the thickness",
         {2, 2, 2, 2},
         "1.5",
         {"2.000", "-0.500", "10.000"},
         {"2.000", "1.500", "11.500"},
         2,
         1,
         positive},
        {"text that is no number changes nothing else",
         {2, 1, 2, 1},
         "abc",
         {"2.000", "abc", "10.000"},
         {"2.000", "7.000", "17.000"},
         2,
         1,
         QStringLiteral("数値を入力して下さい。")},
        {"a zero thickness",
         {1, 1, 1, 1},
         "0",
         {"0.000", "5.000", "10.000"},
         {"0.000", "5.000", "15.000"},
         1,
         1,
         positive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridCellModel g = Grid(kProfile);
        const QString value = QString::fromUtf8(c.value);
        // The check writes the value into the grid and reformats it even when it fails, so a
        // caller that wants the former text back has to keep it.
        const SoilBlockCheck check = CheckSoilBlock(g, c.block, &value, false, SoilDisplay{});
        // Rows below the edited one are compared too, since a change of depth or thickness carries
        // down to them.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(g.Text(r, kSoilThickness), c.thickness[r - 1]) << r;
            EXPECT_EQ(g.Text(r, kSoilDepth), c.depth[r - 1]) << r;
        }
        EXPECT_EQ(check.row, c.row);
        EXPECT_EQ(check.col, c.col);
        EXPECT_EQ(check.message, c.message);
    }
}

TEST(SoilRules, BlockMessageIsChosenByTheAnchorColumn)
{
    struct Case {
        const char* what;
        QStringList row1;  // γ, φ, c of row 1
        GridSelection block;
        int col;
        QString message;
    };
    const QString positive = QStringLiteral("数値の許容範囲を外れています。| V ＞ 0 ");
    const QString notNegative = QStringLiteral("数値の許容範囲を外れています。| V ≧ 0 ");
    // The failing cell and the wording are found separately: a negative φ reads "V > 0" when the
    // anchor is on γ, though φ itself may be 0. With the anchor on c, γ = 0 is still found but has
    // no text, so an empty message is no proof of success.
    const QList<Case> cases = {
        {"γ = 0 with the anchor on γ", {"0", "30", "0"}, {1, 3, 1, 5}, kSoilGamma, positive},
        {"γ = 0 with the anchor on c: found, but no message applies", {"0", "30", "0"}, {1, 5, 1, 3}, kSoilGamma, {}},
        {"a negative φ with the anchor on c", {"18", "-3", "0"}, {1, 5, 1, 3}, kSoilPhi, notNegative},
        {"a negative φ with the anchor on γ", {"18", "-3", "0"}, {1, 3, 1, 5}, kSoilPhi, positive},
        {"text in the block", {"18", "x", "0"}, {1, 5, 1, 3}, kSoilPhi, QStringLiteral("数値を入力して下さい。")},
        {"an empty φ passes", {"18", "", "0"}, {1, 3, 1, 5}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridCellModel g = Grid(kProfile);
        // Relies on γ, φ and c standing in neighbouring columns.
        for (int i = 0; i < 3; ++i)
            g.SetText(1, kSoilGamma + i, c.row1[i]);
        // A null value checks the block as it stands, without writing an entry into it first.
        const SoilBlockCheck check = CheckSoilBlock(g, c.block, nullptr, false, SoilDisplay{});
        EXPECT_EQ(check.col, c.col);
        EXPECT_EQ(check.message, c.message);
        if (c.col) {
            // The points hold the column as x and the row as y, the reverse of the row-first order
            // used by the grid calls.
            EXPECT_TRUE(check.bad.contains(QPoint(c.col, 1)));
        }
    }

    // The soil type: a text not in the list says so; an empty one is in error without a message.
    GridCellModel g = Grid(kProfile);
    const QString rock = QStringLiteral("岩");
    EXPECT_EQ(CheckSoilBlock(g, {1, 6, 1, 6}, &rock, false, {}).message,
              QStringLiteral("入力項目は選択りストに|有りません。 "));
    const QString none;
    const SoilBlockCheck empty = CheckSoilBlock(g, {1, 6, 1, 6}, &none, false, {});
    // The row is what reveals this failure, as the message stays empty.
    EXPECT_EQ(empty.row, 1);
    EXPECT_TRUE(empty.message.isEmpty());
    // The check also turns the typed number into the name that the cell shows.
    const QString two = QStringLiteral("2");
    CheckSoilBlock(g, {1, 6, 1, 6}, &two, false, {});
    EXPECT_EQ(g.Text(1, kSoilKind), QStringLiteral("粘性土"));
}

TEST(SoilRules, PassiveGridIsBuiltFromTheActiveOne)
{
    GridCellModel active = Grid(kProfile);
    GridCellModel passive = Grid({}, true);
    // Together the two calls fill the columns that both grids have. Both get the layer count of
    // the active grid, which is why row 4 stays empty below.
    MirrorSoilThickness(active, passive, SoilLayerCount(active));
    CopyActiveSoilSide(active, passive, SoilLayerCount(active));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c < kActiveSoilCols; ++c)
            EXPECT_EQ(passive.Text(r, c), active.Text(r, c)) << r << "," << c;
    EXPECT_EQ(passive.Text(4, kSoilThickness), QString());

    // A block of the passive grid never touches its thickness and depth, whatever the selection.
    passive.SetText(2, kSoilThickness, QStringLiteral("0"));
    const SoilBlockCheck check = CheckSoilBlock(passive, {2, 1, 2, 8}, nullptr, true, {});
    EXPECT_EQ(check.row, 0);
    EXPECT_EQ(passive.Text(2, kSoilDepth), QStringLiteral("7.000"));

    // Depths as running sums; a row without a numeric thickness keeps its depth.
    active.SetText(2, kSoilThickness, QString());
    active.SetText(3, kSoilDepth, QStringLiteral("99.000"));
    RecomputeSoilDepths(active);
    EXPECT_EQ(active.Text(2, kSoilDepth), QStringLiteral("7.000"));
    EXPECT_EQ(active.Text(3, kSoilDepth), QStringLiteral("17.000"));
}

TEST(SoilRules, FullCheckInOrder)
{
    struct Case {
        const char* what;
        // Applied to fresh grids and a fresh context before the check, so no case sees the edits
        // of another.
        std::function<void(GridCellModel& active, GridCellModel& passive, SoilCheckContext& x)> change;
        // The grid checked first is the one whose failure is reported when both have one.
        bool activeFirst;
        // Grid 0 is the active one and 1 the passive one; a default failure stands for a pass.
        SoilFailure failure;
    };
    const QString range = QStringLiteral("数値の許容範囲を外れています。|");
    const QList<Case> cases = {
        {"the example passes", [](auto&, auto&, auto&) {}, true, {}},
        {"no layers",
         [](auto& a, auto&, auto&) { a = Grid({}); },
         true,
         {0, 1, 1, QStringLiteral("データが入力されていません。")}},
        {"the cell rule first, left to right",
         [](auto& a, auto&, auto&) {
             // Both cells of the row are wrong. φ stands to the left of c, so φ is the one
             // reported.
             a.SetText(2, kSoilPhi, QStringLiteral("46"));
             a.SetText(2, kSoilCohesion, QStringLiteral("-1"));
         },
         true,
         {0, 2, kSoilPhi, range + QStringLiteral(" V ≦ 45")}},
        {"φ and c both empty",
         [](auto&, auto& p, auto&) {
             // Either cell may be blank alone. With both blank the failure is placed on c.
             p.SetText(3, kSoilPhi, QString());
             p.SetText(3, kSoilCohesion, QString());
         },
         true,
         {1, 3, kSoilCohesion, QStringLiteral("内部摩擦角と粘着力のどちらも|入力されていません。")}},
        {"the last layer ends at the excavation depth",
         [](auto&, auto&, auto& x) { x.excavationDepth = 17; },
         true,
         {0, 3, kSoilDepth, QStringLiteral("床付けより下の土層データが|有りません。")}},
        {"the passive grid first from its own tab",
         [](auto& a, auto& p, auto&) {
             // The same error sits in both grids, so the reported grid shows which one was checked
             // first.
             a.SetText(1, kSoilGamma, QStringLiteral("0"));
             p.SetText(1, kSoilGamma, QStringLiteral("0"));
         },
         false,
         {1, 1, kSoilGamma, range + QStringLiteral(" V > 0 ")}},
        {"an empty soil type",
         [](auto& a, auto&, auto&) { a.SetText(1, kSoilKind, QString()); },
         true,
         {0, 1, kSoilKind, QStringLiteral("土質が選択されていません。")}},
        {"standard 4: cohesion in sand",
         [](auto& a, auto&, auto& x) {
             // The profile already has sand in row 1, so any cohesion there breaks the rule of
             // standard 4.
             x.standard = 4;
             a.SetText(1, kSoilCohesion, QStringLiteral("5"));
         },
         true,
         {0, 1, kSoilCohesion, QStringLiteral("砂質土に粘着力が|入力されています。")}},
        {"standard 4: clay without N",
         [](auto&, auto&, auto& x) { x.standard = 4; },
         true,
         {0, 3, kSoilN, QStringLiteral("粘性土にN値が入力|されていません。")}},
        {"standard 4: active clay with φ 5",
         [](auto& a, auto& p, auto& x) {
             x.standard = 4;
             // Clay needs an N value under standard 4, and a missing one would be reported in
             // place of φ. Filling it in both grids lets the check reach the rule meant here.
             a.SetText(3, kSoilN, QStringLiteral("4"));
             p.SetText(3, kSoilN, QStringLiteral("4"));
             // The limit is exclusive, so exactly 5 already fails on the active side.
             a.SetText(3, kSoilPhi, QStringLiteral("5"));
         },
         true,
         {0, 3, kSoilPhi, QStringLiteral("主働側粘性土の内部摩擦角は|５°未満として下さい。")}},
        {"standard 4: passive clay with φ",
         [](auto& a, auto& p, auto& x) {
             x.standard = 4;
             a.SetText(3, kSoilN, QStringLiteral("4"));
             p.SetText(3, kSoilN, QStringLiteral("4"));
             // The passive side is stricter: a φ of 1 fails here but would be below the limit of
             // the active side.
             p.SetText(3, kSoilPhi, QStringLiteral("1"));
         },
         true,
         {1, 3, kSoilPhi, QStringLiteral("受働側粘性土に内部摩擦角が|入力されています。")}},
        {"standard 2, soldier pile, braced: sand without N",
         [](auto&, auto&, auto& x) { x.wallKind = 2; },
         true,
         {0, 1, kSoilN, QStringLiteral("砂質土にN値が入力|されていません。")}},
        {"γ not above γw below the water",
         [](auto& a, auto&, auto& x) {
             x.water = true;
             x.waterDepth = 2;
             // The layer from 7 to 17 lies below the water at 2. Its γ equals the water weight of
             // 9, and equal is not enough.
             a.SetText(3, kSoilGamma, QStringLiteral("9"));
         },
         true,
         {0, 3, kSoilGamma, QStringLiteral("水中の単位体積重量γが|負数になります。 γ > 9.0")}},
        {"γw in old units",
         [](auto& a, auto&, auto& x) {
             x.water = true;
             x.waterDepth = 2;
             x.oldUnits = true;
             x.waterWeight = 0.9;
             // The profile's γ of 18 would exceed the old-unit limit of 5 and fail the range check
             // first, so the rows are rewritten in old units. The threshold is then printed with
             // two decimals.
             a.SetText(1, kSoilGamma, QStringLiteral("1.8"));
             a.SetText(2, kSoilGamma, QStringLiteral("1.9"));
             a.SetText(3, kSoilGamma, QStringLiteral("0.9"));
         },
         true,
         {0, 3, kSoilGamma, QStringLiteral("水中の単位体積重量γが|負数になります。 γ > 0.90")}},
        {"the water below the last layer, instead of a row's failure",
         [](auto& a, auto&, auto& x) {
             x.water = true;
             x.waterDepth = 18;
             // This zero would fail by itself. The water at 18, below the last layer's end at 17,
             // takes precedence and is reported on row 4, the first row after the layers.
             a.SetText(2, kSoilGamma, QStringLiteral("0"));
         },
         true,
         {0, 4, kSoilDepth, QStringLiteral("水位（18.000m）以下のデータが|入力されていません。")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridCellModel active = Grid(kProfile, false, 2);
        GridCellModel passive = Grid(kProfile, true, 2);
        SoilCheckContext x;
        x.standard = 2;
        // This depth lies inside the second layer, from 2 to 7, so the profile reaches below it
        // and the unchanged example passes.
        x.excavationDepth = 6.5;
        x.waterWeight = 9;
        c.change(active, passive, x);
        // The widths are set again after the change, because a case may alter the standard or the
        // wall kind. Without this the N column would stay hidden and its rules would not be
        // reached.
        const SoilGridKeys keys{x.standard, x.method, x.wallKind, false, 2};
        for (GridCellModel* g : {&active, &passive})
            for (int col = 1; col < g->Cols(); ++col)
                g->SetColWidth(col, SoilColumnTwips(col, keys));
        const SoilFailure f = CheckSoilGrids(active, passive, c.activeFirst, x);
        EXPECT_EQ(f.grid, c.failure.grid);
        EXPECT_EQ(f.row, c.failure.row);
        EXPECT_EQ(f.col, c.failure.col);
        EXPECT_EQ(f.message, c.failure.message);
    }

    // Standard 2 hides the N column of a sheet pile, and with 1, 3, 5 and 6 the soil type is not checked.
    GridCellModel active = Grid(kProfile, false, 1);
    GridCellModel passive = Grid(kProfile, true, 1);
    // This text is not in the list and would fail where the soil type is shown. Under standard 1
    // the column is hidden, so the pair passes with grid -1.
    active.SetText(1, kSoilKind, QStringLiteral("岩"));
    SoilCheckContext x;
    x.standard = 1;
    EXPECT_EQ(CheckSoilGrids(active, passive, true, x).grid, -1);
}

TEST(SoilRules, StoredRowsAreTheRowsInUse)
{
    // Twelve layers in, twelve rows out, with Null where a cell is empty.
    QList<SoilLayerRow> rows;
    for (int i = 1; i <= 12; ++i) {
        SoilLayerRow r;
        // Thicknesses run from 0.5 to 6, so the last depth is 0.5 × 78 = 39.
        r.Thickness = 0.5 * i;
        // One decimal cannot show 18.05: the cell reads 18.1, which makes a value stored from the
        // text detectable.
        r.SGamma = r.JGamma = 18.05;
        r.SfrictAng = r.JfrictAng = 30;
        // Odd rows hold a cohesion and even rows Null, so the comparison at the end also proves
        // that blanks come back as Null.
        r.SAdhesive = r.JAdhesive = i % 2 ? OptNumber(12.4) : OptNumber();
        r.SKindNumb = r.JKindNumb = static_cast<std::int16_t>(i % 2 + 1);
        r.SNValue = r.JNValue = static_cast<std::int16_t>(i);
        r.JEo = 2800.0 * i;
        rows.append(r);
    }
    GridCellModel active = Grid({});
    GridCellModel passive = Grid({}, true);
    const SoilDisplay display;
    // The returned list keeps the unrounded values row by row and has to accompany the grids until
    // they are stored.
    const QList<SoilExactRow> exact = FillSoilGrids(rows, active, passive, display);
    EXPECT_EQ(active.Text(12, kSoilDepth), QStringLiteral("39.000"));
    EXPECT_EQ(active.Text(1, kSoilGamma), QStringLiteral("18.1 "));
    EXPECT_EQ(active.Text(2, kSoilKind), QStringLiteral("砂質土"));
    EXPECT_EQ(active.Text(13, kSoilThickness), QString());
    EXPECT_EQ(SoilLayerCount(active), 12);
    const QList<SoilLayerRow> stored = SoilRowsFromGrids(active, passive, SoilLayerCount(active), exact, display);
    EXPECT_EQ(stored, rows) << "the exact values the cells still show are stored, not their rounded text";

    // An edited cell stores what it shows, also a value typed in the text of the exact one.
    active.SetText(3, kSoilGamma, QStringLiteral("17.5 "));
    QList<SoilExactRow> edited = exact;
    // Here the typed text equals the rounded display of 18.05, so comparing texts cannot reveal
    // the edit. Handing the cell to the exact list is what makes 18.1 the stored value.
    active.SetText(4, kSoilGamma, QStringLiteral("18.1 "));
    TakeSoilCellValue(edited, active, false, 4, kSoilGamma, false, 10);
    const QList<SoilLayerRow> after = SoilRowsFromGrids(active, passive, 12, edited, display);
    EXPECT_EQ(after[2].SGamma, 17.5);
    EXPECT_EQ(after[3].SGamma, 18.1);
    // Row 5 was not edited and keeps its exact value, though it shows the same text as row 4.
    EXPECT_EQ(after[4].SGamma, 18.05);

    // Typed in old units, the value goes back to SI from what was typed.
    ConvertSoilUnits(active, passive, edited, false, 10, false);
    active.SetText(5, kSoilGamma, QStringLiteral("1.90 "));
    // The units of the typed text have to be stated: 1.90 in old units times 10 gives the 19.0
    // expected after the switch back.
    TakeSoilCellValue(edited, active, false, 5, kSoilGamma, true, 10);
    ConvertSoilUnits(active, passive, edited, true, 10, false);
    EXPECT_EQ(active.Text(5, kSoilGamma), QStringLiteral("19.0 "));
    EXPECT_EQ(SoilRowsFromGrids(active, passive, 12, edited, display)[4].SGamma, 19.0);
}

TEST(SoilRules, UnitsSwitchWithoutDrift)
{
    for (double factor : {10.0, 9.80665}) {
        SCOPED_TRACE(factor);
        // Apart from its thickness the second row stays Null, which shows that a conversion does
        // not turn blanks into zeros.
        QList<SoilLayerRow> rows(2);
        rows[0].Thickness = 2;
        rows[0].SGamma = rows[0].JGamma = 18.05;
        rows[0].SAdhesive = rows[0].JAdhesive = 2500;
        rows[0].JEo = 22400;
        rows[1].Thickness = 3;
        GridCellModel active = Grid({});
        GridCellModel passive = Grid({}, true);
        QList<SoilExactRow> exact = FillSoilGrids(rows, active, passive, {});
        const QString gamma = active.Text(1, kSoilGamma);
        // Repeating the round trip would expose a conversion that starts from rounded text: 18.05
        // shows as 1.81 in old units, and going back from there would give 18.1.
        for (int i = 0; i < 15; ++i) {
            ConvertSoilUnits(active, passive, exact, false, factor, false);
            // The expected texts are written out for the factor 10 alone; the other factor is
            // judged by the state after the last switch back.
            if (factor == 10) {
                EXPECT_EQ(active.Text(1, kSoilGamma), QStringLiteral("1.81 "));
                EXPECT_EQ(passive.Text(1, kSoilEo), QStringLiteral("224.00 "));
                EXPECT_EQ(active.Text(1, kSoilCohesion), QStringLiteral("250.0 "));
            }
            EXPECT_EQ(active.Text(2, kSoilGamma), QString()) << "an empty cell stays empty";
            ConvertSoilUnits(active, passive, exact, true, factor, false);
        }
        EXPECT_EQ(active.Text(1, kSoilGamma), gamma);
        // The rows must be equal to the starting values, not merely close, so repeated multiplying
        // and dividing must leave no trace.
        EXPECT_EQ(SoilRowsFromGrids(active, passive, 2, exact, {}), rows);
    }
}

TEST(SoilRules, CohesionFollowsItsOption)
{
    QList<SoilLayerRow> rows(1);
    rows[0].Thickness = 2;
    rows[0].SAdhesive = 12.4;
    GridCellModel active = Grid({});
    GridCellModel passive = Grid({}, true);
    const SoilDisplay whole{false, false};
    const SoilDisplay tenths{false, true};
    const QList<SoilExactRow> exact = FillSoilGrids(rows, active, passive, whole);
    EXPECT_EQ(active.Text(1, kSoilCohesion), QStringLiteral("12 "));
    // Starting from the shown text, 12 could become no more than 12.0; the lost decimal has to
    // come from the exact list.
    ReformatSoilCohesion(active, false, exact, whole, tenths);
    EXPECT_EQ(active.Text(1, kSoilCohesion), QStringLiteral("12.4 ")) << "the exact value, not the rounded text";
}

}  // namespace
}  // namespace dovrane
