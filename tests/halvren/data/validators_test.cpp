/*
 * Runs the validators for shaft data, options and page setup over example projects that pass, with
 * a value or a small group of values changed, and checks the item number, the message and, for
 * tables, the row and column reported. In the shaft cases Prepare loads the example, copies its
 * current values and lets the case alter a copy of the shaft record or the open project. The
 * validators read both, so a case has to change the side that the rule looks at. The remaining
 * tests cover the overhang limit, the plate height rounding and the page values used for a report.
 */
#include "data_fixture.h"

#include "halvren/data/validators.h"
#include "platform/vb/numbers.h"

#include <functional>

namespace halvren {
namespace {

using testing::DataFixture;

// A change to the record under test (r) or to the open project (p) and the failure it must give.
struct Case {
    const char* name;
    std::function<void(ShaftInputData& r, Project& p)> change;
    // 0 together with an empty message stands for data that passes.
    int item;
    const char* message;
    int row = 0;
    int col = 0;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}

// Each case starts from an example that passes, loaded as the open project.
class ValidatorTest : public DataFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Returns a changed copy of the stored shaft. A case that alters r leaves project->shaft as it
    // was loaded, and one that alters p changes what the validators take from the project. Several
    // cases depend on the two being different.
    ShaftInputData Prepare(const QString& example)
    {
        project->LoadDataFile(Example(example));
        // Must run before the change, since cases overwrite members of project->current, and
        // copying afterwards would put the loaded values back.
        project->CopyCurrentValues();
        ShaftInputData record = project->shaft;
        GetParam().change(record, *project);
        return record;
    }
    void Expect(int item, const QString& message, int row = 0, int col = 0)
    {
        const Case& c = GetParam();
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(message, QString::fromUtf8(c.message));
        // Row and column are compared only when the case names at least one of them. A case that
        // leaves both at 0 makes no statement about the position.
        if (c.row || c.col) {
            EXPECT_EQ(row, c.row);
            EXPECT_EQ(col, c.col);
        }
    }
};

// A plain range failure gives this short key as its message. Where a limit depends on other data,
// the cases expect a full text with the limit in it.
const char* const kRange = "NmbRng";

class InitialData : public ValidatorTest {};

TEST_P(InitialData, ReportsTheFirstFailingItem)
{
    const ShaftInputData r = Prepare(QStringLiteral("oval.hvd"));
    QString message;
    const int item = CheckInitialData(*project, r, message, true);
    Expect(item, message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitialData,
    ::testing::Values(
        Case{"passes", [](ShaftInputData&, Project&) {}, 0, ""},
        Case{"no shape", [](ShaftInputData& r, Project&) { r.Type = 0; }, 2, "形状が選択されていません。"},
        Case{"diameter below the smallest circular size", [](ShaftInputData& r, Project&) { r.Tnki = 1.45; }, 3,
             kRange},
        Case{"blank diameter", [](ShaftInputData& r, Project&) { r.EmptyFlags[3] = true; }, 3, kRange},
        Case{"long below short", [](ShaftInputData& r, Project&) { r.Chki = 2.99; }, 4,
             "長径が短径以下になっています。"},
        Case{"long diameter off the pitch", [](ShaftInputData& r, Project&) { r.Chki = 4.60; }, 4,
             "入力された長径ではセクション割が|できません。　　　　　推定 L=4.570 m"},
        Case{"long equal to short", [](ShaftInputData& r, Project&) { r.Chki = 3.0; }, 0, ""},
        Case{"long diameter on the pitch but too long", [](ShaftInputData& r, Project&) { r.Chki = 3 + 79 * 0.157; }, 4,
             kRange},
        Case{"overhang beyond the lining", [](ShaftInputData& r, Project&) { r.HariL = 0.751; }, 5,
             "入力された張出し長では、ﾗｲﾅｰﾌﾟﾚｰﾄ内|に納まりません。   Ｌ≦ 0.750 m"},
        Case{"overhang at the limit", [](ShaftInputData& r, Project&) { r.HariL = 0.75; }, 0, ""},
        Case{"overhang without a stored beam is only ranged",
             [](ShaftInputData& r, Project& p) {
                 // The overhang limit is worked out from the stored project, not from r. Without a
                 // stored beam there is no such limit, and 3.5 fails on the plain range of item 5.
                 p.shaft.TB.H = 0;
                 r.HariL = 3.5;
             },
             5, kRange},
        Case{"beam count", [](ShaftInputData& r, Project&) { r.NTBr = 8; }, 6, kRange},
        Case{"circular ignores oval items",
             [](ShaftInputData& r, Project&) {
                 // With Type 2 the long diameter, the overhang and the beam count are not looked
                 // at, so values that make no sense for an oval shaft still pass.
                 r.Type = 2;
                 r.Chki = 0;
                 r.HariL = 99;
                 r.NTBr = 0;
             },
             0, ""},
        Case{"depth", [](ShaftInputData& r, Project&) { r.Dpth = 31; }, 8, kRange},
        Case{"foundation concrete", [](ShaftInputData& r, Project&) { r.KsCnT = 1.01; }, 9, kRange},
        Case{"foundation stone", [](ShaftInputData& r, Project&) { r.KsIsT = 2; }, 10, kRange},
        Case{"stone kind", [](ShaftInputData& r, Project&) { r.KsIsKd = 3; }, 11, "基礎石種別が選択されていません。"},
        Case{"top clearance", [](ShaftInputData& r, Project&) { r.TpSpc = -1.5; }, 12, kRange},
        Case{"ground level not given", [](ShaftInputData& r, Project&) { r.GLHig = -999; }, 0, ""},
        Case{"ground level", [](ShaftInputData& r, Project&) { r.GLHig = -300; }, 13, kRange}));

TEST_F(DataFixture, SmallestCircularSizeBecomesTheDiameterMinimum)
{
    {
        platform::Database cat = OpenCatalogue();
        // With the delivered sizes, which begin at 1500 mm, a diameter of 1.45 is refused. The
        // added 1200 mm lowers the minimum to 1.2, and 1.3 passes below.
        cat.InsertRow(QStringLiteral("円形半径"), platform::DbRecord{{QStringLiteral("Size"), 1200}});
    }
    project->LoadDataFile(Example(QStringLiteral("oval.hvd")));
    ShaftInputData r = project->shaft;
    r.Type = 2;
    r.Tnki = 1.3;
    QString message;
    EXPECT_EQ(CheckInitialData(*project, r, message, true), 0) << message.toStdString();
    // The minimum is written into the range table of the environment, which is shared state: later
    // checks on the same environment see it as well.
    EXPECT_EQ(env->ranges[3].Min, 1.2);
}

TEST(Overhang, HalfChordAtTheBeamLessHalfTheWidestStrut)
{
    // The radius is 1.5 m, and TB.H = 300 leaves 1.5 - 0.3 = 1.2 m from the centre. Half the chord
    // there is sqrt(1.5² - 1.2²) = 0.9. The widest B of the three levels is 300, half of which is
    // 0.15, so 0.9 - 0.15 = 0.75 remains. The diameter comes from the record being checked and the
    // rest from the stored one.
    ShaftInputData checked;
    checked.Tnki = 3.0;
    ShaftInputData stored;
    stored.TB.H = 300;
    stored.LevelCount = 3;
    stored.KR[1].B = 200;
    stored.KR[2].B = 300;
    stored.KR[3].B = 250;
    EXPECT_DOUBLE_EQ(MaxOverhang(checked, stored), 0.750);
    // Only KR[1].B = 200 counts now: 0.9 - 0.1 = 0.8.
    stored.LevelCount = 0;  // level 1 stands in
    EXPECT_DOUBLE_EQ(MaxOverhang(checked, stored), 0.8);
}

TEST(PlateHeight, RoundsUpToHalfMetres)
{
    CurrentValues cur;
    // Without further arguments the depth and top space in cur are used: 10.0 - 0.3 = 9.7 goes up
    // to 10.0. The calls below pass their own pair, as in 9.5 - 0.5 = 9.0, which is already a half
    // metre and stays.
    cur.CurrentDepth = 10.0;
    cur.CurrentTopSpace = 0.3;
    EXPECT_DOUBLE_EQ(RoundUpHalf(cur), 10.0);
    EXPECT_DOUBLE_EQ(RoundUpHalf(cur, 8.9999, 0), 9.0);
    // Plain rounding up would give 9.5 here. An excess of 0.4 mm is dropped instead, so noise in
    // the sum does not add half a metre of plate.
    EXPECT_DOUBLE_EQ(RoundUpHalf(cur, 9.0004, 0), 9.0);  // within the millimetre
    EXPECT_DOUBLE_EQ(RoundUpHalf(cur, 9.5, 0.5), 9.0);
    EXPECT_DOUBLE_EQ(RoundUpHalf(cur, 0, 0), 30.0);  // no depth yet
    EXPECT_DOUBLE_EQ(RoundUpHalf(cur, 1.0, 2.3), 1.0);
}

class LoadData : public ValidatorTest {};

TEST_P(LoadData, ReportsTheFirstFailingItem)
{
    const ShaftInputData r = Prepare(QStringLiteral("oval.hvd"));
    QString message;
    Expect(CheckLoadData(*project, r, message, true), message);
}

// Items 14 to 17 are judged in any case, the water items 19 and 20 only when there is water, and
// the support cases 21 to 23 switch ConSjF on. The water level has a limit taken from the depth
// besides its plain range: 10.5 fails against 10.000 with a text, -0.5 fails with the range key.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadData,
    ::testing::Values(Case{"passes", [](ShaftInputData&, Project&) {}, 0, ""},
                      Case{"unit weight", [](ShaftInputData& r, Project&) { r.Gamma = 0; }, 14, kRange},
                      Case{"unit weight blank", [](ShaftInputData& r, Project&) { r.EmptyFlags[14] = true; }, 14,
                           kRange},
                      Case{"coefficient", [](ShaftInputData& r, Project&) { r.DoatK = 1.5; }, 15, kRange},
                      Case{"surcharge", [](ShaftInputData& r, Project&) { r.JosiW = 101; }, 16, kRange},
                      Case{"surcharge blank is allowed",
                           [](ShaftInputData& r, Project&) {
                               // The blank mark decides here, not the number left behind in the
                               // field. Item 14 above is the opposite case, a row where a blank is
                               // refused.
                               r.JosiW = -5;
                               r.EmptyFlags[16] = true;
                           },
                           0, ""},
                      Case{"temperature force", [](ShaftInputData& r, Project&) { r.OndoN = 1001; }, 17, kRange},
                      Case{"water below the excavation", [](ShaftInputData& r, Project&) { r.SuiiH = 10.5; }, 19,
                           "水位の位置が掘削深さ以下になります。|hw < 10.000"},
                      Case{"water level range", [](ShaftInputData& r, Project&) { r.SuiiH = -0.5; }, 19, kRange},
                      Case{"water unit weight", [](ShaftInputData& r, Project&) { r.SuiGm = 11; }, 20, kRange},
                      Case{"no water: water values unchecked",
                           [](ShaftInputData& r, Project&) {
                               // 99 lies far below the 10.000 m limit and would be refused if
                               // there were water. Switching the water off takes both values out
                               // of the check.
                               r.SuiiF = false;
                               r.SuiiH = 99;
                               r.SuiGm = 0;
                           },
                           0, ""},
                      Case{"support without stored foundation concrete",
                           [](ShaftInputData& r, Project& p) {
                               // The support is chosen in the record under test, but the thickness
                               // of the foundation concrete is read from the stored project.
                               // Setting r.KsCnT to 0 would therefore not bring this failure
                               // about.
                               r.ConSjF = true;
                               p.shaft.KsCnT = 0;
                           },
                           21, "基礎コン厚が入力されていません。|基礎コン支持は選択できません。"},
                      Case{"concrete stress",
                           [](ShaftInputData& r, Project&) {
                               // The example has the support switched off, so the case turns it on
                               // before it spoils the stress.
                               r.ConSjF = true;
                               r.sgca = 0;
                           },
                           22, kRange},
                      Case{"reduction factor",
                           [](ShaftInputData& r, Project&) {
                               r.ConSjF = true;
                               r.Lambda = 1.1;
                           },
                           23, kRange}));

class PlateData : public ValidatorTest {};

// A ring has to close to within a millimetre. For the circle, 70 curved pitches are compared with
// pi times the current short diameter: a gap of 0.9 mm passes, 1.5 mm is reported as -0.0015, and
// a ring without plates as -pi * 3.5 = -10.9956. For the oval the straight plates must fill both
// sides: with the long diameter at 4.6 they give 2 * 1.57 against 2 * 1.6, hence -0.0600.
TEST_P(PlateData, ReportsTheFirstFailingItemAndCell)
{
    // The case name selects the data: a name that begins with circle runs on the circular example.
    // Renaming a case can therefore change what it tests.
    const QString example = QString::fromUtf8(GetParam().name).startsWith(QLatin1String("circle"))
                                ? QStringLiteral("circle.hvd")
                                : QStringLiteral("oval.hvd");
    const ShaftInputData r = Prepare(example);
    QString message;
    // No case expects -1, so a check that fails to set the position is caught by the cases that
    // name one.
    int row = -1;
    int col = -1;
    const int item = CheckPlateData(*project, r, message, row, col);
    Expect(item, message, row, col);
}

// Zones 4.0 and 8.5 m under a plate height of 8.5 m.
void TwoZonesOf8_5(ShaftInputData& r, Project& p)
{
    // The plate height is worked out from the current values, 9.0 - 0.5 = 8.5, and not from the
    // record. The last zone in r has to end at that height, so the two sides must be changed
    // together.
    p.current.CurrentDepth = 9.0;
    p.current.CurrentTopSpace = 0.5;
    r.PlateZoneCount = 2;
    r.PtLoc[1] = 4.0;
    r.PtLoc[2] = 8.5;
}

// Item 24 is the zone table, with the position in column 1, the thickness in 3, the reinforcement
// in 4 and its spacing in 5. Items 26 and 27 are the layouts of rings 0 and 1, with the straight
// count in column 2, the curved count in 3 and the plate as a whole in 1. In the oval example
// positions must rise, lie on half metres and end exactly at the plate height of 9.5 m. Text such
// as 6m counts as no number, just like a blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlateData,
    ::testing::Values(
        Case{"oval passes", [](ShaftInputData&, Project&) {}, 0, ""},
        Case{"circle passes", [](ShaftInputData&, Project&) {}, 0, ""},
        Case{"negative removal", [](ShaftInputData& r, Project&) { r.PtTekkyo = -0.1; }, 25,
             "数値の許容範囲を外れています。| V ≧ 0 "},
        Case{"removal beyond the plates", [](ShaftInputData& r, Project&) { r.PtTekkyo = 9.6; }, 25,
             "数値の許容範囲を外れています。| V ≦ 9.500"},
        Case{"circle ring shift", [](ShaftInputData& r, Project&) { r.RngShift = 10; }, 28,
             "数値の許容範囲を外れています。| V ≦ 9.000"},
        Case{"circle negative ring shift", [](ShaftInputData& r, Project&) { r.RngShift = -1; }, 28,
             "数値の許容範囲を外れています。| V ≧ 0 "},
        Case{"oval ignores the ring shift", [](ShaftInputData& r, Project&) { r.RngShift = 10; }, 0, ""},
        Case{"no zone", [](ShaftInputData& r, Project&) { r.PlateZoneCount = 0; }, 24,
             "プレートデータが入力されていません。", 1, 1},
        Case{"blank position", [](ShaftInputData& r, Project&) { r.PtLoc[2] = BlankOrValue::Blank(); }, 24,
             "数値が入力されていません。", 2, 1},
        Case{"text position", [](ShaftInputData& r, Project&) { r.PtLoc[2] = BlankOrValue(QStringLiteral("6m")); },
             24, "数値が入力されていません。", 2, 1},
        Case{"negative position", [](ShaftInputData& r, Project&) { r.PtLoc[1] = -1.0; }, 24,
             "数値の許容範囲を外れています。| Ｈ ＞ 0 ", 1, 1},
        Case{"position beyond the plates", [](ShaftInputData& r, Project&) { r.PtLoc[2] = 10.0; }, 24,
             "プレート全高を超えています。| Ｈ ≦ 9.5", 2, 1},
        Case{"position above the previous", [](ShaftInputData& r, Project&) { r.PtLoc[2] = 2.5; }, 24,
             "位置が不正です。Ｈ ＞ 3.000", 2, 1},
        Case{"position off the half metre", [](ShaftInputData& r, Project&) { r.PtLoc[1] = 2.7; }, 24,
             "入力できる数値は 0.5mの整数倍|でなければなりません。", 1, 1},
        Case{"thickness typed", [](ShaftInputData& r, Project&) { r.ptt[2] = -1; }, 24,
             "入力項目は選択リストに|有りません。", 2, 3},
        Case{"no thickness", [](ShaftInputData& r, Project&) { r.ptt[2] = 0; }, 24,
             "プレート厚が入力されていません。", 2, 3},
        Case{"reinforcement typed", [](ShaftInputData& r, Project&) { r.Hky[1].H = -1; }, 24,
             "入力項目は選択リストに|有りません。", 1, 4},
        Case{"reinforcement incomplete", [](ShaftInputData& r, Project&) { r.Hky[1].Tw = 0; }, 24,
             "補強材部材が入力されていません。", 1, 4},
        Case{"spacing blank", [](ShaftInputData& r, Project&) { r.Pich[1] = BlankOrValue::Blank(); }, 24,
             "数値が入力されていません。", 1, 5},
        Case{"spacing too wide", [](ShaftInputData& r, Project&) { r.Pich[1] = 3.5; }, 24,
             "数値の許容範囲を外れています。| Ｄ ≦ 3.000", 1, 5},
        Case{"spacing not positive", [](ShaftInputData& r, Project&) { r.Pich[1] = -0.5; }, 24,
             "数値の許容範囲を外れています。| Ｄ ＞ 0 ", 1, 5},
        Case{"spacing off the half metre", [](ShaftInputData& r, Project&) { r.Pich[1] = 0.75; }, 24,
             "入力できる数値は 0.5mの整数倍|でなければなりません。", 1, 5},
        Case{"zone height not a multiple of the spacing",
             [](ShaftInputData& r, Project& p) {
                 // The first zone is 4.0 m high, and 4.0 / 1.5 is not a whole number. 1.5 is
                 // itself a multiple of 0.5 and below 3.000, so the earlier spacing checks let it
                 // through.
                 TwoZonesOf8_5(r, p);
                 r.Pich[1] = 1.5;
             },
             24,
             "補強材の設置間隔は補強間隔で割り切れません。|間隔は補強間隔の整数倍でなければなりません。", 1, 5},
        Case{"the last zone needs no whole number of spacings",
             [](ShaftInputData& r, Project& p) {
                 TwoZonesOf8_5(r, p);
                 r.Pich[1] = 1.0;
                 r.Pich[2] = 1.5;
             },
             0, ""},
        Case{"last zone short of the plate height", [](ShaftInputData& r, Project&) { r.PtLoc[3] = 9.0; }, 24,
             "プレートデータの最終位置が正しくありません。|Ｈ = 9.500", 3, 1},
        Case{"straight count", [](ShaftInputData& r, Project&) { r.RingLayout[0][1].Straight = 11; }, 26,
             "数値の許容範囲を外れています。| Ｌ ≦ 10", 1, 2},
        Case{"curve count ring B", [](ShaftInputData& r, Project&) { r.RingLayout[1][4].Curve = 11; }, 27,
             "数値の許容範囲を外れています。| Ｌ ≦ 10", 4, 3},
        Case{"plate total", [](ShaftInputData& r, Project&) { r.RingLayout[0][3].Straight = 1; }, 26,
             "全長が許容範囲を外れています。| Ｌ＞ P-10", 3, 1},
        Case{"empty plate", [](ShaftInputData& r, Project&) { r.RingLayout[0][1].Straight = 0; }, 26,
             "数値の許容範囲を外れています。| Ｌ＞ 0 ", 1, 2},
        Case{"circle empty plate", [](ShaftInputData& r, Project&) { r.RingLayout[0][2].Curve = 0; }, 26,
             "数値の許容範囲を外れています。| Ｌ＞ 0 ", 2, 3},
        Case{"straight part does not close", [](ShaftInputData&, Project& p) { p.current.CurrentLongDiameter = 4.6; },
             26, "直線部の長さが合いません。確認して下さい。| 誤差=-0.0600", 10, 1},
        Case{"circle ring closes within a millimetre",
             [](ShaftInputData&, Project& p) { p.current.CurrentShortDiameter = (70 * kCurvePitch + 0.0009) / platform::kPi; },
             0, ""},
        Case{"circle ring 1.5 mm short",
             [](ShaftInputData&, Project& p) { p.current.CurrentShortDiameter = (70 * kCurvePitch + 0.0015) / platform::kPi; },
             26, "曲線部の長さが合いません。確認して下さい。| 誤差=-0.0015", 7, 1},
        Case{"circle ring B without plates", [](ShaftInputData& r, Project&) { r.RingLayoutCount[1] = 0; }, 27,
             "曲線部の長さが合いません。確認して下さい。| 誤差=-10.9956", 1, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

class BracingData : public ValidatorTest {};

TEST_P(BracingData, ReportsTheFirstFailingItemAndCell)
{
    const QString name = QString::fromUtf8(GetParam().name);
    const ShaftInputData r = Prepare(QStringLiteral("oval.hvd"));
    QString message;
    int row = -1;
    int col = -1;
    // Cases whose name begins with positions ask for the check of the levels alone, which does not
    // look for the beam in the member list.
    const int item = CheckBracingData(*project, r, message, row, col, name.startsWith(QLatin1String("positions")));
    Expect(item, message, row, col);
}

// Column 1 of item 33 is the level position, and the members chosen for that level are in columns
// 3 and 4. The tests are named by index because GoogleTest accepts only letters, digits and
// underscores in a name, and the case names contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BracingData,
    ::testing::Values(
        Case{"passes", [](ShaftInputData&, Project&) {}, 0, ""},
        Case{"positions pass", [](ShaftInputData&, Project&) {}, 0, ""},
        Case{"member kind", [](ShaftInputData& r, Project&) { r.HKBzKd = 0; }, 32,
             "腹起し、切梁の部材種別が指定されていません。"},
        Case{"no level", [](ShaftInputData& r, Project&) { r.LevelCount = 0; }, 33, "支保工位置が入力されていません。",
             1, 1},
        Case{"beam not in the list", [](ShaftInputData& r, Project&) { r.TB.H = 299; }, 31,
             "縦梁部材は選択リストに|有りません。"},
        Case{"positions skip the beam", [](ShaftInputData& r, Project&) { r.TB.H = 299; }, 0, ""},
        Case{"raw material list", [](ShaftInputData& r, Project&) { r.HKBzKd = 1; }, 0, ""},
        Case{"blank depth", [](ShaftInputData& r, Project&) { r.Depth[2] = BlankOrValue::Blank(); }, 33,
             "数値が入力されていません。", 2, 1},
        Case{"negative depth", [](ShaftInputData& r, Project&) { r.Depth[1] = -1.0; }, 33,
             "数値の許容範囲を外れています。| V ＞ 0 ", 1, 1},
        Case{"below the excavation", [](ShaftInputData& r, Project&) { r.Depth[2] = 9.6; }, 33,
             "掘削深さを超えています。| Hm≦ 9.500", 2, 1},
        Case{"above the previous level", [](ShaftInputData& r, Project&) { r.Depth[2] = 1.5; }, 33,
             "位置が不正です。Ｈ＞ 2.000", 2, 1},
        Case{"lowest members 0.1 m above the bottom", [](ShaftInputData& r, Project&) { r.Depth[3] = 9.25; }, 33,
             "掘削底部位置に支保工が設置されていません。| Hm＝ 9.350", 3, 1},
        Case{"positions within 0.2 m of the bottom", [](ShaftInputData& r, Project&) { r.Depth[3] = 9.32; }, 0, ""},
        Case{"positions 0.5 m above the bottom", [](ShaftInputData& r, Project&) { r.Depth[3] = 9.0; }, 33,
             "掘削底部位置に支保工が設置されていません。| 掘削底部  H＝ 9.500", 3, 1},
        Case{"lowest members below the bottom", [](ShaftInputData& r, Project&) { r.Depth[3] = 9.4; }, 33,
             "最下段の部材下側はは掘削深さを超えています。| Hm≦ 9.350", 3, 1},
        Case{"lowest level on the foundation concrete",
             [](ShaftInputData& r, Project& p) {
                 // The support on foundation concrete is read from the stored project. It raises
                 // the lowest allowed level from 9.350 to 8.850, and 8.85 sits exactly on that
                 // limit, so it passes. The next case keeps the depth of the example and fails
                 // against the same limit.
                 p.shaft.ConSjF = true;
                 r.Depth[3] = 8.85;
             },
             0, ""},
        Case{"lowest level into the foundation concrete", [](ShaftInputData&, Project& p) { p.shaft.ConSjF = true; },
             33, "荷重データで掘削底部は基礎ｺﾝｸﾘｰﾄ支持が|選択されています。             Hm≦ 8.850   ", 3, 1},
        Case{"wale not in the list", [](ShaftInputData& r, Project&) { r.HR[2].H = 299; }, 33,
             "入力項目は選択リストに|有りません。", 2, 3},
        Case{"no wale needed with two beams",
             [](ShaftInputData& r, Project& p) {
                 // With two beams and no overhang the members in column 3 are not checked, so the
                 // 299 that was refused in the case before passes. Both conditions come from the
                 // current values of the project.
                 p.current.CurrentBeamCount = 2;
                 p.current.CurrentOverhang = 0;
                 r.HR[2].H = 299;
             },
             0, ""},
        Case{"strut not in the list", [](ShaftInputData& r, Project&) { r.KR[1].B = 299; }, 33,
             "入力項目は選択リストに|有りません。", 1, 4}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

class DeckData : public ValidatorTest {};

TEST_P(DeckData, ReportsTheFirstFailingItemAndCell)
{
    const ShaftInputData r = Prepare(QStringLiteral("oval.hvd"));
    QString message;
    int row = -1;
    int col = -1;
    const int item = CheckDeckData(*project, r, message, row, col, true);
    Expect(item, message, row, col);
}

// Replaces the spans of the example, counting from 1, and lays one plate in each: type 1 for a
// span of 3.0 m and type 2 for others.
void Spans(ShaftInputData& r, std::initializer_list<double> spans)
{
    r.SpanCount = std::int16_t(spans.size());
    int n = 0;
    for (double s : spans) {
        r.Span[++n] = s;
        // Clears the plates left from the example, which could otherwise be refused because they
        // do not fit the new span.
        r.DeckPlates[n] = {};
        r.DeckPlates[n][1] = s == 3.0 ? 1 : 2;
    }
}

// The example has three spans that add up to 6.000 m, the width of the deck. Item 48 is the span
// table and item 49 the plates, with the span as row and the plate as column. A plate type plus
// 100 means that the plate is switched off, yet the type itself must still be known: 105 is
// refused like 5. For the girder support, H = -999 stands for 使用しない, which rules out a foundation
// under the girders only.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeckData,
    ::testing::Values(
        Case{"passes", [](ShaftInputData&, Project&) {}, 0, ""},
        Case{"no deck: nothing checked",
             [](ShaftInputData& r, Project&) {
                 // Without a deck the check ends at once, so neither the negative width nor the
                 // missing spans are reported.
                 r.FkUmu = false;
                 r.FkSizeH = -1;
                 r.SpanCount = 0;
             },
             0, ""},
        Case{"width", [](ShaftInputData& r, Project&) { r.FkSizeH = 21; }, 35, kRange},
        Case{"length", [](ShaftInputData& r, Project&) { r.FkSizeV = 0; }, 36, kRange},
        Case{"shifted off the lining to the left",
             [](ShaftInputData& r, Project&) {
                 r.FkCenter = false;
                 r.FkShiftH = -4.6;
             },
             38, "覆工がライナープレートにかかりません。|位置を修正して下さい。"},
        Case{"shifted beyond its own width",
             [](ShaftInputData& r, Project&) {
                 // 6.5 m is more than the deck's own width of 6.0 m, so the deck would lie wholly
                 // beside the lining.
                 r.FkCenter = false;
                 r.FkShiftH = 6.5;
             },
             38, "覆工がライナープレートにかかりません。|位置を修正して下さい。"},
        Case{"shifted within the long diameter",
             [](ShaftInputData& r, Project&) {
                 // Both shifts stay just inside the shaft: 4.5 against the long diameter of 4.57
                 // and 2.9 against the short one of 3.0. The neighbouring cases step over these
                 // limits with -4.6 and -3.1.
                 r.FkCenter = false;
                 r.FkShiftH = -4.5;
                 r.FkShiftV = -2.9;
             },
             0, ""},
        Case{"shifted off the lining upwards",
             [](ShaftInputData& r, Project&) {
                 r.FkCenter = false;
                 r.FkShiftV = -3.1;
             },
             39, "覆工がライナープレートにかかりません。|位置を修正して下さい。"},
        Case{"main girder", [](ShaftInputData& r, Project&) { r.FkSG.Tf = 0; }, 40, "主桁部材が選択されていません。"},
        Case{"main girder web may be zero", [](ShaftInputData& r, Project&) { r.FkSG.Tw = 0; }, 0, ""},
        Case{"girder support", [](ShaftInputData& r, Project&) { r.FkUG.B = 0; }, 41, "受桁部材が選択されていません。"},
        Case{"direction", [](ShaftInputData& r, Project&) { r.FkSG_Hoko = 3; }, 42, "主桁方向が選択されていません。"},
        Case{"foundation kind", [](ShaftInputData& r, Project&) { r.FkKsKind = 0; }, 43, "基礎種別が選択されていません。",
             0, 0},
        Case{"under the girders without supports", [](ShaftInputData& r, Project&) { r.FkUG.H = -999; }, 43,
             "受桁で［使用しない］が選択されて|基礎種別が［桁下］が選択されています。|[なし］か［全面］にして下さい。",
             1, 0},
        Case{"foundation width", [](ShaftInputData& r, Project&) { r.FkKsW = 11; }, 44, kRange},
        Case{"foundation concrete", [](ShaftInputData& r, Project&) { r.FkKsCnT = 1.5; }, 45, kRange},
        Case{"foundation stone", [](ShaftInputData& r, Project&) { r.FkKsIsT = -0.1; }, 46, kRange},
        Case{"stone kind", [](ShaftInputData& r, Project&) { r.FkKsIsKd = 0; }, 47, "基礎石種別が選択されていません。"},
        Case{"no span", [](ShaftInputData& r, Project&) { r.SpanCount = 0; }, 48, "主桁間隔が入力されていません。", 1,
             1},
        Case{"blank span", [](ShaftInputData& r, Project&) { r.Span[2] = BlankOrValue::Blank(); }, 48,
             "数値が入力されていません。", 2, 1},
        Case{"negative span", [](ShaftInputData& r, Project&) { r.Span[2] = -2.0; }, 48,
             "数値の許容範囲を外れています。| V ＞ 0 ", 2, 1},
        Case{"span without a plate", [](ShaftInputData& r, Project&) { r.Span[3] = 1.5; }, 48,
             "このスパンに設置できる覆工板は有りません。", 3, 1},
        Case{"spans 1 + 2 on a 3.0 deck",
             [](ShaftInputData& r, Project&) {
                 // 1.0 + 2.0 = 3.0 has to equal the width of the deck, which is 3.0 when the check
                 // runs.
                 Spans(r, {1.0, 2.0});
                 r.FkSizeH = 3.5;
                 r.FkSizeH = 3.0;
                 r.FkSizeV = 6.0;
             },
             0, ""},
        Case{"spans 1 + 2 on a 3.5 deck",
             [](ShaftInputData& r, Project&) {
                 // The spans still add up to 3.000 while the deck is 3.5 m wide. A wrong total is
                 // reported on the last span, here row 2.
                 Spans(r, {1.0, 2.0});
                 r.FkSizeH = 3.5;
             },
             48, "主桁間隔のトータル（3.000m）が|覆工横方向サイズと違っています｡ ", 2, 1},
        Case{"spans across",
             [](ShaftInputData& r, Project&) {
                 // With direction 2 the spans are added up against the length of the deck and no
                 // longer its width: 6.000 against 5.0, reported on row 3.
                 r.FkSG_Hoko = 2;
                 r.FkSizeV = 5.0;
             },
             48, "主桁間隔のトータル（6.000m）が|覆工縦方向サイズと違っています｡ ", 3, 1},
        Case{"unknown plate type", [](ShaftInputData& r, Project&) { r.DeckPlates[2][3] = 5; }, 49,
             "第 2 主桁間、3 番目の覆工板は|タイプが不正です。", 2, 3},
        Case{"switched-off unknown type", [](ShaftInputData& r, Project&) { r.DeckPlates[1][2] = 105; }, 49,
             "第 1 主桁間、2 番目の覆工板は|タイプが不正です。", 1, 2},
        Case{"plate that does not fit the span", [](ShaftInputData& r, Project&) { r.DeckPlates[3][1] = 1; }, 49,
             "第 3 主桁間、1 番目の覆工板は|この位置には配置できません。", 3, 1},
        Case{"every plate switched off",
             [](ShaftInputData& r, Project&) {
                 // 102 is the known type 2, switched off. No single plate is wrong, but nothing
                 // would be laid, and that is reported on the first plate of the first span.
                 for (int n = 1; n <= 3; ++n) {
                     for (int j = 1; j <= 6; ++j) {
                         r.DeckPlates[n][j] = 102;
                     }
                 }
             },
             49, "設置される覆工板が有りません。", 1, 1},
        Case{"a zero ends the span",
             [](ShaftInputData& r, Project&) {
                 // The type 7 behind the zero would be refused if it were read. The plates of a
                 // span end at the first 0, so what follows does not matter.
                 r.DeckPlates[1][3] = 0;
                 r.DeckPlates[1][4] = 7;
             },
             0, ""},
        Case{"no foundation: deck shorter than the shaft",
             [](ShaftInputData& r, Project&) {
                 // Kind 1 is a deck without foundation, which has to reach beyond the shaft. 3.0
                 // equals the short diameter and is refused, as the deck must be longer and not
                 // just as long.
                 r.FkKsKind = 1;
                 r.FkSizeV = 3.0;
             },
             36, "縦方向覆工サイズが小さすぎます。|立坑より大きくして下さい。| Ｌ> 3.000"},
        Case{"no foundation: deck narrower than the shaft across",
             [](ShaftInputData& r, Project&) {
                 // Direction 2 turns the rule round: the width is now compared with the long
                 // diameter, and 4.5 is less than 4.570.
                 r.FkKsKind = 1;
                 r.FkSG_Hoko = 2;
                 r.FkSizeH = 4.5;
             },
             35, "縦方向覆工サイズが小さすぎます。|立坑より大きくして下さい。| Ｌ＞ 4.570"},
        Case{"foundation of neither concrete nor stone",
             [](ShaftInputData& r, Project&) {
                 // Zero thickness for both layers, each marked blank, fails as a pair with a text
                 // of its own and not on the range of either item. The failure is put on the first
                 // of the two, item 45.
                 r.FkKsKind = 3;
                 r.FkKsCnT = 0;
                 r.FkKsIsT = 0;
                 r.EmptyFlags[45] = true;
                 r.EmptyFlags[46] = true;
             },
             45, "基礎なしとするか､基礎コンと基礎石|どちらかを入力して下さい。"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

struct OptionCase {
    const char* name;
    std::function<void(OptionSettings&)> change;
    // With false the page check still judges the four margins, items 5 to 8, but lets a page
    // number position of 7 pass. The drawing check accepts even a missing paper size.
    bool checkAll;
    int item;
    const char* message;
};

std::ostream& operator<<(std::ostream& os, const OptionCase& c)
{
    return os << c.name;
}

class OptionChecks : public DataFixture, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionChecks, ReportTheFirstFailingItem)
{
    const OptionCase& c = GetParam();
    project->LoadDataFile(Example(QStringLiteral("oval.hvd")));
    // The case changes a copy, so the options of the open project stay as they were loaded.
    OptionSettings o = project->options;
    c.change(o);
    QString message;
    const QString name = QString::fromUtf8(c.name);
    // The case name selects the validator: names that begin with page go to the page setup, any
    // other name to the drawing options.
    const int item = name.startsWith(QLatin1String("page")) ? CheckPageSetupData(*env, o, message, c.checkAll)
                                                            : CheckOptionsData(*env, o, message, c.checkAll);
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
}

// The values lie just outside their range, such as a stamp height of 201 or a start number of
// 1000. Fonts have two failures, one for an empty name and one for a name that is not found. A
// page number format must also give some text, and a lone semicolon gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionChecks,
    ::testing::Values(
        OptionCase{"drawing passes", [](OptionSettings&) {}, true, 0, ""},
        OptionCase{"drawing paper", [](OptionSettings& o) { o.DrawingPaper.Width = 0; }, true, 31,
                   "図面用紙が選択されていません。"},
        OptionCase{"drawing unchecked without check-all", [](OptionSettings& o) { o.DrawingPaper.Width = 0; }, false, 0,
                   ""},
        OptionCase{"drawing stamp height", [](OptionSettings& o) { o.StampH = 201; }, true, 32, kRange},
        OptionCase{"drawing stamp width", [](OptionSettings& o) { o.StampW = -1; }, true, 33, kRange},
        OptionCase{"drawing stamp at the bounds",
                   [](OptionSettings& o) {
                       // Both ends of the stamp range belong to it; -1 and 201 in the cases above
                       // are refused.
                       o.StampH = 0;
                       o.StampW = 200;
                   },
                   true, 0, ""},
        OptionCase{"drawing main scale", [](OptionSettings& o) { o.ScaleMain = 0; }, true, 34, kRange},
        OptionCase{"drawing sub scale", [](OptionSettings& o) { o.ScaleSub = 1001; }, true, 35, kRange},
        OptionCase{"drawing title height", [](OptionSettings& o) { o.MjhMainTitle = 0.05; }, true, 41, kRange},
        OptionCase{"drawing leader height", [](OptionSettings& o) { o.MjhSunpo = 30.1; }, true, 44, kRange},
        OptionCase{"page passes", [](OptionSettings&) {}, true, 0, ""},
        OptionCase{"page top margin always checked", [](OptionSettings& o) { o.page.PRTopMgn = 4; }, false, 5, kRange},
        OptionCase{"page bottom margin", [](OptionSettings& o) { o.page.PRBtmMgn = 21; }, false, 6, kRange},
        OptionCase{"page left margin", [](OptionSettings& o) { o.page.PRLftMgn = 31; }, false, 7, kRange},
        OptionCase{"page right margin", [](OptionSettings& o) { o.page.PRRgtMgn = 2; }, false, 8, kRange},
        OptionCase{"page position only with check-all", [](OptionSettings& o) { o.page.PNLocate = 7; }, false, 0, ""},
        OptionCase{"page number position", [](OptionSettings& o) { o.page.PNLocate = 7; }, true, 9, kRange},
        OptionCase{"page number font empty", [](OptionSettings& o) { o.page.PNFontName.clear(); }, true, 10,
                   "フォントが指定されていません。"},
        OptionCase{"page number font unknown",
                   [](OptionSettings& o) { o.page.PNFontName = QStringLiteral("ないフォント"); }, true, 10,
                   "指定されたフォントが見つかりません。"},
        OptionCase{"page number font size", [](OptionSettings& o) { o.page.PNFontSize = 17; }, true, 11, kRange},
        OptionCase{"page number format giving no text",
                   [](OptionSettings& o) { o.page.PNFormat = QStringLiteral(";"); }, true, 14,
                   "ページ番号の書式が正しくありません。修正して下さい。"},
        OptionCase{"page start number", [](OptionSettings& o) { o.page.PNStartNumb = 1000; }, true, 15, kRange},
        OptionCase{"page title position", [](OptionSettings& o) { o.page.HFLocate = -1; }, true, 16, kRange},
        OptionCase{"page title font", [](OptionSettings& o) { o.page.HFFontName = QStringLiteral("ms p gothic"); },
                   true, 17, "指定されたフォントが見つかりません。"},
        OptionCase{"page title size", [](OptionSettings& o) { o.page.HFFontSize = 7; }, true, 18, kRange},
        OptionCase{"page user text position", [](OptionSettings& o) { o.page.USLocate = 9; }, true, 22, kRange},
        OptionCase{"page user text font", [](OptionSettings& o) { o.page.USFontName.clear(); }, true, 23,
                   "フォントが指定されていません。"},
        OptionCase{"page user text size", [](OptionSettings& o) { o.page.USFontSize = 20; }, true, 24, kRange}));

TEST_F(DataFixture, ExamplesPassEveryValidator)
{
    for (const QString& name : {QStringLiteral("oval.hvd"), QStringLiteral("circle.hvd")}) {
        SCOPED_TRACE(name.toStdString());
        project->LoadDataFile(Example(name));
        // The plate and bracing checks read the current values, so these have to be taken over
        // from each example after it is loaded.
        project->CopyCurrentValues();
        // Here the record under test is the stored shaft itself, so nothing can fail because the
        // two sides disagree.
        const ShaftInputData& s = project->shaft;
        QString message;
        int row = 0;
        int col = 0;
        EXPECT_EQ(CheckInitialData(*project, s, message, true), 0) << message.toStdString();
        EXPECT_EQ(CheckLoadData(*project, s, message, true), 0) << message.toStdString();
        EXPECT_EQ(CheckPlateData(*project, s, message, row, col), 0) << message.toStdString();
        // The bracing check runs for the oval shaft only, first with the members and then for the
        // positions alone.
        if (s.Type == 1) {
            EXPECT_EQ(CheckBracingData(*project, s, message, row, col, false), 0) << message.toStdString();
            EXPECT_EQ(CheckBracingData(*project, s, message, row, col, true), 0) << message.toStdString();
        }
        EXPECT_EQ(CheckDeckData(*project, s, message, row, col, true), 0) << message.toStdString();
        EXPECT_EQ(CheckOptionsData(*env, project->options, message, true), 0) << message.toStdString();
        EXPECT_EQ(CheckPageSetupData(*env, project->options, message, true), 0) << message.toStdString();
    }
}

TEST_F(DataFixture, PageValuesTheDialogWouldRefuseArePrintedWithThoseOfANewProject)
{
    project->LoadDataFile(Example(QStringLiteral("oval.hvd")));
    // Kept to show at the end that working out the printed values does not write them back into
    // the project.
    const common::PageSetupValues stored = project->options.page;
    // A value outside its range is replaced and the user is told: a top margin of 300 is outside 5
    // to 30, so 24 is printed, and the note gives the item, the bad value, the range and the
    // replacement. A missing font is different: its name is passed on unchanged and no note is
    // made.
    const struct {
        const char* name;
        std::function<void(common::PageSetupValues&)> change;
        std::function<void(common::PageSetupValues&)> printed;  // what the report uses instead
        const char* note;                                       // nullptr: none
    } cases[] = {
        {"valid values pass", [](common::PageSetupValues&) {}, [](common::PageSetupValues&) {}, nullptr},
        {"top margin", [](common::PageSetupValues& v) { v.PRTopMgn = 300; },
         [](common::PageSetupValues& v) { v.PRTopMgn = 24; },
         "ﾍﾟｰｼﾞ設定の上余白（300）は、数値の許容範囲を外れています。| 5 ≦ V ≦ 30 |上余白は 24 で印刷します。"},
        {"position", [](common::PageSetupValues& v) { v.HFLocate = 9; },
         [](common::PageSetupValues& v) { v.HFLocate = 3; },
         "ﾍﾟｰｼﾞ設定の入力件名の印刷位置（9）は、数値の許容範囲を外れています。| 0 ≦ V ≦ 6 |入力件名の印刷位置は 3 "
         "で印刷します。"},
        {"start number", [](common::PageSetupValues& v) { v.PNStartNumb = 0; },
         [](common::PageSetupValues& v) { v.PNStartNumb = 1; },
         "ﾍﾟｰｼﾞ設定の先頭ﾍﾟｰｼﾞ番号（0）は、数値の許容範囲を外れています。| 1 ≦ V ≦ 999 |先頭ﾍﾟｰｼﾞ番号は 1 "
         "で印刷します。"},
        {"page-number format", [](common::PageSetupValues& v) { v.PNFormat = QStringLiteral(";"); },
         [](common::PageSetupValues& v) { v.PNFormat = QStringLiteral("- # -"); },
         "ﾍﾟｰｼﾞ設定のページ番号の書式（;）が正しくありません。|ページ番号の書式は - # - で印刷します。"},
        {"a missing font is the writer's",
         [](common::PageSetupValues& v) { v.USFontName = QStringLiteral("ないフォント"); },
         [](common::PageSetupValues&) {}, nullptr},
    };
    for (const auto& c : cases) {
        OptionSettings o = project->options;
        c.change(o.page);
        // Starts from the changed values and then replaces only what the case says is printed
        // instead. Any other field that differs in the result therefore fails the comparison.
        common::PageSetupValues expected = o.page;
        c.printed(expected);
        // Fresh for each case, so a note from one case cannot be counted in the next.
        QStringList notes;
        EXPECT_EQ(PageSetupForReport(*env, o, notes), expected) << c.name;
        EXPECT_EQ(notes, c.note ? QStringList{QString::fromUtf8(c.note)} : QStringList{}) << c.name;
    }
    EXPECT_EQ(project->options.page, stored);
}

}  // namespace
}  // namespace halvren
