/*
 * Checks the import of an earth-retaining calculation into a shaft drawing project, from reading
 * the data file to saving the changed project. Results reach MapDovraneResults either built in
 * memory by BracedSheetPile and SoldierPile or read by ReadDovraneFile from files the other
 * program's writer produced. The mapping merges them into a copy of the project's drawing data and
 * returns that data with two lists: members the drawing has no entry for, and values to change
 * before drawing. Values no calculation could give throw VbError instead of being listed.
 * ApplyImport then puts the mapped data and the import information into the project. The last
 * tests cover the choice of file name, the bounds of the other program's boxes and the summary
 * labels.
 */
#include "../data/pelmarin_fixture.h"
#include "dovrane_file.h"

#include "dovrane/data/field_rules.h"
#include "pelmarin/import/dovrane_results.h"
#include "pelmarin/import/import_mapping.h"
#include "platform/vb/vb_error.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <stdexcept>

namespace pelmarin {
namespace {

using suite_testing::BinPath;
using testing::PelmarinFixture;
using testing::Section;

// Web and flange thicknesses are whole tenths of a millimetre, while height and width are whole
// millimetres: a 6.5 mm web is written as 65 and a 9 mm flange as 90.
MemberSpec H(int h, int b, int tw, int tf, int count = 1)
{
    return testing::Member("H", h, b, tw, tf, count);
}

// The same constant WriteDovraneFile protects its files with, so a file from DovraneFile opens
// with it.
QString DovranePassword()
{
    return QString::fromLatin1(dovrane::kDefaultDataFilePassword);
}

// A braced sheet-pile result of two levels, members all in the table database.
DovraneResults BracedSheetPile()
{
    // The values lie within the drawing's ranges and the members are ones the lists hold, so the
    // mapping reports nothing for this result unless a test or the project's data changes
    // something. Tests copy it and alter one thing at a time.
    DovraneResults r;
    r.Title = QStringLiteral("山留 工事");
    r.Type = 1;
    r.KIND = 1;
    r.KIJUN = 2;
    r.Date = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    r.Depth = 6.5;
    r.Neire = 4.25;
    r.Yaita = QStringLiteral("Ⅳ");
    // Ndan agrees with the number of entries in levels here, but tests may change levels alone:
    // the case with a third level appended leaves Ndan at 2 and still expects a line for level 3.
    r.Ndan = 2;
    r.NHrCs = 1;
    // Two strut cases bring both struts of a level, one brings the vertical strut only. In the
    // same way NHiCs = 0 leaves the corner braces out.
    r.NKrCs = 2;
    r.NHiCs = 1;
    // Each level gives its depth in metres, then wale (Hr), vertical strut (Kr1), horizontal strut
    // (Kr2) and corner brace (Hi). Levels count from 0 here and from 1 in the drawing data, so
    // levels[0] becomes DanHr[1].
    r.levels = {{1.0, H(300, 300, 100, 150), H(300, 300, 100, 150), H(350, 350, 120, 190), H(250, 250, 90, 140)},
                {3.5, H(350, 350, 120, 190), H(350, 350, 120, 190), H(300, 300, 100, 150), H(300, 300, 100, 150)}};
    return r;
}

// The three arguments are in three units: spacing in metres, flange width in millimetres, lagging
// thickness in centimetres. SoldierPile(1.5, 300, 4.5) therefore leads to a lagging length of 1500
// - 150 = 1350 mm and a thickness of 45 mm.
DovraneResults SoldierPile(double spacing, double flange, double lagging)
{
    DovraneResults r = BracedSheetPile();
    r.KIND = 2;
    r.Yaita.clear();
    // The pile's width and Oyb come from the same argument and must agree, as they do in a result
    // read from a file. The cast drops a fraction, so pass whole millimetres.
    r.pile = H(300, int(flange), 100, 150);
    r.Oyb = flange;
    r.OySpn = spacing;
    r.NYkYt = 1;
    r.lagging = {{2.0, lagging}};
    return r;
}

// Holds what a mapping needs besides the results. Map runs the mapping alone, without touching the
// open project; DovraneFile writes a real data file into the test's temporary folder for the tests
// of the reader.
class ImportTest : public PelmarinFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the next line reads env->tables.
        PelmarinFixture::SetUp();
        lists = ImportLists::Read(env->tables);
    }

    // Takes the project's present data as well, since many values are kept when the calculation
    // does not give them. The shorter overload maps onto default-made data, where there is no
    // title to keep and there are no levels.
    ImportedProject Map(const DovraneResults& r, const ShaftDrawingData& current)
    {
        return MapDovraneResults(current, r, lists, env->ranges);
    }
    ImportedProject Map(const DovraneResults& r) { return Map(r, ShaftDrawingData()); }

    // Returns the path of a finished, password-protected file. With no results the result tables
    // are left out; edit changes the database after the tables are written and before the password
    // is added.
    QString DovraneFile(const std::optional<dovrane::CalcResultRecord>& results,
                        const std::function<void(platform::Database&)>& edit = {})
    {
        return testing::WriteDovraneFile(QDir(dir.path()).filePath(QStringLiteral("calc%1.qd2").arg(++fileCount)),
                                         results, edit);
    }

    ImportLists lists;
    // Raised before each file is named (calc1.qd2, calc2.qd2, ...), so a test can have several
    // files side by side, as the table of refused files does.
    int fileCount = 0;
};

// A braced soldier-pile calculation whose members the earth-retaining writer stores with half
// millimetres: an H-300×150×6.5×9 strut and an H-175×175×7.5×11 pile.
dovrane::CalcResultRecord HalfMillimetreResult()
{
    // Goes through the real writer and reader, unlike the two builders above, and so tests the
    // conversion from fractional millimetres to the drawing's tenths.
    dovrane::CalcResultRecord r;
    r.date = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    r.calcMethod = 1;
    r.wallKind = 2;
    r.designStandard = 6;
    r.depth = 5.0;
    r.wallLength = 8.5;
    r.pile = Section(175, 175, 7.5, 11);
    r.pileSpacing = 1.2;
    // One wale case and one strut case match the pairs below, which hold a section first and
    // std::nullopt second. After reading, Kr2 must come out empty.
    r.waleCases = 1;
    r.strutCases = 1;
    r.levels = {{1.5,
                 99,
                 {Section(300, 150, 6.5, 9), std::nullopt},
                 {Section(300, 150, 6.5, 9), std::nullopt},
                 std::nullopt,
                 12.5}};
    // The thicker zone comes last, so a mapping that took only the first zone would give 35 mm
    // instead of 45.
    r.lagging = {{2.5, 3.5}, {5.0, 4.5}};
    return r;
}

// Each case pairs a result with the project data it meets and checks just the fields its condition
// governs. Together they show which values are replaced outright, which only when the calculation
// gives them and which only while the project's own is empty.
TEST_F(ImportTest, MappingCopiesEachGroupOnlyUnderItsCondition)
{
    const ShaftDrawingData fresh;
    // Everything here is already filled in, and BracedSheetPile sets no width or length. The title
    // and both sides must survive the import, while the shape changes to the shaft regardless.
    ShaftDrawingData titled;
    titled.TITL = QStringLiteral("既存の件名");
    titled.Haba = 3;
    titled.Naga = 4;
    titled.Type = kShapeContinuous;

    // The check is a function because the cases look at different fields; results and current are
    // copies, so no case can disturb another.
    struct Case {
        const char* name;
        DovraneResults results;
        ShaftDrawingData current;
        std::function<void(const ShaftDrawingData&)> expect;
    };
    // Both sides are above 0 and differ from the 3 and 4 in titled, so taking them over is
    // visible.
    DovraneResults wide = SoldierPile(1.5, 300, 4.5);
    wide.Breadth = 8;
    wide.Length = 12.5;
    // The horizontal struts stay in levels; only the count drops to 1. The case therefore shows
    // that NKrCs decides what is copied, not whether a member is there.
    DovraneResults oneStrutCase = BracedSheetPile();
    oneStrutCase.NKrCs = 1;
    DovraneResults selfSupporting = BracedSheetPile();
    selfSupporting.Type = 2;
    selfSupporting.Ndan = 0;
    selfSupporting.levels.clear();
    // A project with one level of its own. It meets a braced result, which replaces the level, and
    // a self-supporting one, which must leave level, depth and wale as they are. Index 0 of the
    // arrays is not used, as levels count from 1.
    ShaftDrawingData staged;
    staged.DanCount = 1;
    staged.DanDepth[1] = 2.5;
    staged.DanHr[1] = H(200, 200, 80, 120);
    // The lagging thickness of 0 never reaches the mapping, as the zones are cleared two lines
    // further on.
    DovraneResults smw = SoldierPile(1.2, 175, 0);
    smw.KIND = 3;
    smw.lagging.clear();

    const Case cases[] = {
        {"empty title takes the calculation's", BracedSheetPile(), fresh,
         [](const ShaftDrawingData& s) {
             EXPECT_EQ(s.TITL, QStringLiteral("山留 工事"));
             EXPECT_EQ(s.Type, kShapeShaft);
             EXPECT_EQ(s.Yaita, kWallSheetPile);
             EXPECT_EQ(s.Dpth, 6.5);
             // YtL takes the embedment below the bottom (Neire, 4.25), not the whole length of the
             // wall.
             EXPECT_EQ(s.YtL, 4.25);
             EXPECT_EQ(s.YtNm, QStringLiteral("Ⅳ"));
             EXPECT_EQ(s.DanCount, 2);
             EXPECT_EQ(s.DanDepth[2], BlankOrValue(3.5));
             EXPECT_EQ(s.DanHr[1], H(300, 300, 100, 150));
             EXPECT_EQ(s.DanKrY[1], H(350, 350, 120, 190));
             // The calculation has one corner brace per level; the drawing has three corner
             // members, for the ends, the vertical struts and the horizontal struts. The one brace
             // fills all of them.
             EXPECT_EQ(s.DanHiTn[2], H(300, 300, 100, 150));
             EXPECT_EQ(s.DanHiT[2], H(300, 300, 100, 150));
             EXPECT_EQ(s.DanHiY[2], H(300, 300, 100, 150));
         }},
        {"a title, width and length stay; a continuous shape becomes the shaft", BracedSheetPile(), titled,
         [](const ShaftDrawingData& s) {
             EXPECT_EQ(s.TITL, QStringLiteral("既存の件名"));
             EXPECT_EQ(s.Haba, 3);
             EXPECT_EQ(s.Naga, 4);
             EXPECT_EQ(s.Type, kShapeShaft);
         }},
        {"plan sides above 0 are taken", wide, titled,
         [](const ShaftDrawingData& s) {
             EXPECT_EQ(s.Haba, 8);
             EXPECT_EQ(s.Naga, 12.5);
             EXPECT_EQ(s.OY, H(300, 300, 100, 150));
             EXPECT_EQ(s.OySpn, 1.5);
             EXPECT_EQ(s.YkYtL, 1350);  // 1500 - 300 / 2
             // Centimetres to millimetres: 4.5 × 10.
             EXPECT_EQ(s.YkYtT, 45);
         }},
        {"one strut case leaves the horizontal struts", oneStrutCase, staged,
         [](const ShaftDrawingData& s) {
             EXPECT_EQ(s.DanKrT[1], H(300, 300, 100, 150));
             // The result does hold an H-350 horizontal strut for this level, but with one strut
             // case it is not copied, and the project had none to keep.
             EXPECT_EQ(s.DanKrY[1], MemberSpec{});
         }},
        {"a self-supporting result keeps the levels", selfSupporting, staged,
         [&](const ShaftDrawingData& s) {
             EXPECT_EQ(s.DanCount, 1);
             EXPECT_EQ(s.DanDepth[1], BlankOrValue(2.5));
             EXPECT_EQ(s.DanHr[1], staged.DanHr[1]);
         }},
        {"an SMW wall is stored as wall 3 without lagging", smw, fresh,
         [](const ShaftDrawingData& s) {
             EXPECT_EQ(s.Yaita, 3);
             // Without lagging zones neither size is written, so both keep the new project's 0,
             // although spacing and flange are known and would give a length of about 1112.
             EXPECT_EQ(s.YkYtL, 0);
             EXPECT_EQ(s.YkYtT, 0);
             EXPECT_EQ(s.OySpn, 1.2);
         }},
    };
    // The shared inputs are passed as they are in each round; the mapping returns new data and
    // leaves them unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.expect(Map(c.results, c.current).data);
    }
}

// Length is the spacing in millimetres less half the flange, thickness is centimetres times ten,
// and a result ending in exactly .5 goes to the even whole number. Ordinary rounding would turn
// 1200 - 87.5 = 1112.5 into 1113 and 32.5 into 33. In the third case 33.5 goes up to 34, which
// shows that halves are not simply cut off.
TEST_F(ImportTest, LaggingSizesRoundHalvesToEven)
{
    const struct {
        double spacing, flange, thickness;
        int length, t;
    } cases[] = {
        {1.5, 300, 4.5, 1350, 45},
        {1.2, 175, 3.25, 1112, 32},  // 1112.5 and 32.5 go to the even neighbour
        {1.0, 150, 3.35, 925, 34},
    };
    for (const auto& c : cases) {
        const ShaftDrawingData s = Map(SoldierPile(c.spacing, c.flange, c.thickness)).data;
        EXPECT_EQ(s.YkYtL, c.length) << c.spacing << " / " << c.flange;
        EXPECT_EQ(s.YkYtT, c.t) << c.thickness;
    }
    // The thickest zone decides, wherever it lies.
    DovraneResults zones = SoldierPile(1.5, 300, 3.0);
    // The 5.5 cm zone sits in the middle, so neither the first nor the last zone gives the right
    // answer.
    zones.lagging = {{0.5, 3.0}, {2.0, 5.5}, {4.0, 4.0}};
    EXPECT_EQ(Map(zones).data.YkYtT, 55);

    // With no zones the project's own 60 must stay; a 0 here would wipe out a thickness the user
    // had entered.
    DovraneResults noLagging = SoldierPile(1.5, 300, 0);
    noLagging.lagging.clear();
    ShaftDrawingData current;
    current.YkYtT = 60;
    EXPECT_EQ(Map(noLagging, current).data.YkYtT, 60);

    // A spacing whose lagging length does not fit the record refuses the import.
    EXPECT_THROW(Map(SoldierPile(40, 300, 4.5)), platform::VbError);
}

TEST_F(ImportTest, UnmatchedMembersAreListedOncePerKindInOrder)
{
    // A size the member lists do not hold, so whichever field it is put in becomes unmatched.
    const MemberSpec odd = H(333, 333, 111, 111);
    struct Case {
        const char* name;
        std::function<void(DovraneResults&)> edit;
        QStringList lines;
    };
    // Wale, strut and corner brace are each named once, at the first level where they fail.
    // Vertical and horizontal struts share one place, with the vertical looked up first. Lines run
    // by level, and within a level in the order wale, strut, corner brace, after the pile or sheet
    // pile.
    const Case cases[] = {
        {"all found", [](DovraneResults&) {}, {}},
        {"sheet pile",
         [](DovraneResults& r) { r.Yaita = QStringLiteral("Ⅸ"); },
         {QStringLiteral("● インポートされた鋼矢板部材は仮設立坑図では扱えません。|")}},
        {"wales at levels 1 and 3 give level 1's",
         [&](DovraneResults& r) {
             // Level 3 is a copy of level 1 moved to 5.0, which keeps it under level 2 at 3.5 and
             // above the bottom at 6.5.
             r.levels.append(r.levels[0]);
             r.levels[2].DanH = 5.0;
             r.Ndan = 3;
             r.levels[0].Hr = odd;
             r.levels[2].Hr = odd;
         },
         {QStringLiteral("● インポートされた1段目腹起し部材は仮設立坑図では扱えません。|")}},
        {"a vertical strut at level 2 hides every later strut",
         [&](DovraneResults& r) {
             // Both struts of level 2 fail, yet only the vertical one is named. The corner brace
             // has a place of its own and still gets its line.
             r.levels[1].Kr1 = odd;
             r.levels[1].Kr2 = odd;
             r.levels[1].Hi = odd;
         },
         {QStringLiteral("● インポートされた2段目縦切梁部材は仮設立坑図では扱えません。|"),
          QStringLiteral("● インポートされた2段目火打部材は仮設立坑図では扱えません。|")}},
        {"pile first, then per level wale, horizontal strut, corner",
         [&](DovraneResults& r) {
             r.KIND = 2;
             r.pile = odd;
             // A soldier-pile result needs a spacing a calculation can give, or the mapping throws
             // before there is any list to compare.
             r.OySpn = 1.5;
             r.levels[0].Kr2 = odd;
             // Set before the corner brace of level 1 but expected after it, since the level comes
             // first in the order.
             r.levels[1].Hr = odd;
             r.levels[0].Hi = odd;
         },
         {QStringLiteral("● インポートされた親杭部材は仮設立坑図では扱えません。|"),
          QStringLiteral("● インポートされた1段目横切梁部材は仮設立坑図では扱えません。|"),
          QStringLiteral("● インポートされた1段目火打部材は仮設立坑図では扱えません。|"),
          QStringLiteral("● インポートされた2段目腹起し部材は仮設立坑図では扱えません。|")}},
        {"members not imported are not looked up",
         [&](DovraneResults& r) {
             // With no corner case and one strut case, these two odd members are not imported, so
             // naming them would report something the drawing never receives.
             r.NHiCs = 0;
             r.NKrCs = 1;
             r.levels[0].Hi = odd;
             r.levels[0].Kr2 = odd;
         },
         {}},
    };
    for (const Case& c : cases) {
        DovraneResults r = BracedSheetPile();
        c.edit(r);
        const ImportedProject imported = Map(r);
        // Compares the whole list, so an extra line, a missing one or a changed order fails.
        EXPECT_EQ(imported.unmatched, c.lines) << c.name;
    }
    // An unmatched member is stored all the same.
    DovraneResults r = BracedSheetPile();
    r.levels[0].Hr = odd;
    EXPECT_EQ(Map(r).data.DanHr[1], odd);
}

// A value a calculation gives but the drawing's range refuses is imported and named; one no calculation gives
// refuses the import.
TEST_F(ImportTest, ValuesAreHeldAgainstTheDrawingsRangesAndWhatACalculationGives)
{
    const QString change = QStringLiteral("作図の前に変更して下さい。|");
    // The levels are cleared so that the depth can be changed alone. With them, a depth of 0.5
    // would put both levels below the bottom, and the import would be refused for that instead.
    DovraneResults selfSupporting = BracedSheetPile();
    selfSupporting.Type = 2;
    selfSupporting.levels.clear();
    const struct {
        const char* name;
        DovraneResults results;
        std::function<void(DovraneResults&, ShaftDrawingData&)> edit;
        QString named;  // the start of the first line of needsChange; empty for none
        // When set, Map must throw and named is not looked at.
        bool refused;
    } cases[] = {
        {"as calculated", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData&) {}, QString(), false},
        {"shallow depth", selfSupporting, [](DovraneResults& r, ShaftDrawingData&) { r.Depth = 0.5; },
         QStringLiteral("● 「計算結果１」の項目 Depth（掘削深さ 0.5）は仮設立坑図の範囲 1 ～ 30 を外れています。"),
         false},
        {"depth beyond the calculation's", selfSupporting, [](DovraneResults& r, ShaftDrawingData&) { r.Depth = 25; },
         QString(), true},
        {"no depth", selfSupporting, [](DovraneResults& r, ShaftDrawingData&) { r.Depth = 0; }, QString(), true},
        {"wide plan", SoldierPile(1.5, 300, 4.5), [](DovraneResults& r, ShaftDrawingData&) { r.Breadth = 45; },
         QStringLiteral("● 「計算結果１」の項目 Breadth（掘削幅 45）"), false},
        // The lagging length that follows from them is short too: a second line.
        {"close piles", SoldierPile(0.2, 100, 4.5), [](DovraneResults&, ShaftDrawingData&) {},
         QStringLiteral("● 「計算結果１」の項目 OySpn（杭間隔 0.2）"), false},
        {"piles closer than any calculation", SoldierPile(0.05, 10, 4.5), [](DovraneResults&, ShaftDrawingData&) {},
         QString(), true},
        {"thick lagging", SoldierPile(1.5, 300, 24), [](DovraneResults&, ShaftDrawingData&) {},
         QStringLiteral("● 「計算結果３」の 1 行目の項目 T（横矢板サイズの厚さ 240）は仮設立坑図の範囲 30 ～ 200 "
                        "を外れています。"),
         false},
        {"one board of no thickness", SoldierPile(1.5, 300, 4.5),
         [](DovraneResults& r, ShaftDrawingData&) {
             // The other zone is a valid 4.5 cm and would decide the thickness, yet the import is
             // refused: each zone is held to the calculation's limits, not just the thickest.
             r.lagging.append({3.0, 0});
         },
         QString(), true},
        {"no embedment", BracedSheetPile(), [](DovraneResults& r, ShaftDrawingData&) { r.Neire = 0; }, QString(), true},
        {"a level at the bottom with a top space", BracedSheetPile(),
         [](DovraneResults& r, ShaftDrawingData& s) {
             // A level exactly at the bottom (6.5) is still something a calculation can give, so
             // it is imported. The top space of 0.5 lowers the drawing's limit to 6.5 - 0.5 = 6.0,
             // and the level is named. At 7 it would be refused, as the next case shows.
             r.levels[1].DanH = 6.5;
             s.TpSpc = 0.5;
         },
         QStringLiteral("● 2段目の位置 6.500：掘削深さを超えています。 Hm≦ 6.000 "), false},
        {"a level below the bottom", BracedSheetPile(),
         [](DovraneResults& r, ShaftDrawingData&) { r.levels[1].DanH = 7; }, QString(), true},
        {"a wale the calculation did not choose", BracedSheetPile(),
         [](DovraneResults& r, ShaftDrawingData&) { r.levels[0].Hr = MemberSpec{}; },
         QStringLiteral("● 1段目の腹起し部材が入力されていません。"), false},
    };
    // The example supplies the values the import keeps. It is opened once, and each round works on
    // copies of its data.
    project->OpenDataFile(Example("closed_sheet_pile"), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DovraneResults r = c.results;
        ShaftDrawingData current = project->records.data;
        c.edit(r, current);
        if (c.refused) {
            EXPECT_THROW(Map(r, current), platform::VbError);
            continue;
        }
        const ImportedProject imported = Map(r, current);
        if (c.named.isEmpty()) {
            EXPECT_EQ(imported.needsChange, QStringList{});
        } else {
            // Stops the test before an empty list is indexed.
            ASSERT_FALSE(imported.needsChange.isEmpty());
            // Only the start of the first line is compared, because a case may cause more than
            // one: piles 0.2 m apart also give a lagging length of 200 - 50 = 150 mm, which gets
            // its own line.
            EXPECT_TRUE(imported.needsChange[0].startsWith(c.named)) << imported.needsChange[0].toStdString();
            EXPECT_TRUE(imported.needsChange[0].endsWith(change));
        }
    }
}

// Whatever the drawing's check of the imported project refuses is named, all of it where the import made the
// fault (levels, stage members), the first of it where a kept value no longer agrees with the imported ones.
TEST_F(ImportTest, EverythingTheDrawingsCheckWouldRefuseIsNamed)
{
    const QString change = QStringLiteral("作図の前に変更して下さい。|");
    // With no levels in the result the project keeps its own, at 1.5 and 4.5, and these meet the
    // new depth. A depth of 3.0 gives a limit of 2.7, which only the second exceeds; 1.5 gives
    // 1.2, which both exceed.
    DovraneResults selfSupporting = BracedSheetPile();
    selfSupporting.Type = 2;
    selfSupporting.Ndan = 0;
    selfSupporting.levels.clear();
    DovraneResults moreLevels = BracedSheetPile();  // three levels, no corner braces
    moreLevels.NHiCs = 0;
    moreLevels.levels.append({5.0, H(350, 350, 120, 190), H(350, 350, 120, 190), H(300, 300, 100, 150), {}});
    DovraneResults hugeWale = BracedSheetPile();
    // The largest value of a signed 16-bit number, far above the 600 the drawing's members go up
    // to.
    hugeWale.levels[0].Hr.H = 32767;
    DovraneResults smw = SoldierPile(1.5, 300, 4.5);
    smw.KIND = 3;
    DovraneResults shortPlan = SoldierPile(1.5, 300, 4.5);  // the project's struts add up to 7 m
    shortPlan.Breadth = 6;
    // The project's plan struts are kept, and their 7 m no longer fit a length of 5.
    shortPlan.Length = 5;
    const struct {
        const char* name;
        DovraneResults results;
        double depth;  // the calculation's, when not 0
        QStringList named;
    } cases[] = {
        {"kept levels below a shallower bottom",
         selfSupporting,
         3.0,
         {QStringLiteral("● 2段目（インポート前の段）の位置 4.500：掘削深さを超えています。 Hm≦ 2.700 ") + change}},
        {"every kept level below it",
         selfSupporting,
         1.5,
         {QStringLiteral("● 1段目（インポート前の段）の位置 1.500：掘削深さを超えています。 Hm≦ 1.200 ") + change,
          QStringLiteral("● 2段目（インポート前の段）の位置 4.500：掘削深さを超えています。 Hm≦ 1.200 ") + change}},
        // The project draws end corner struts; the calculation chose none, for a level the project lacked.
        {"a corner strut the project draws at a new level",
         moreLevels,
         0,
         {QStringLiteral("● 3段目の端部火打部材が入力されていません。") + change}},
        {"a wale beyond every listed member",
         hugeWale,
         0,
         {QStringLiteral("● 1段目腹起しの部材の H 32767 は仮設立坑図の部材の範囲 150 ～ 600 を外れています。") +
          change}},
        {"a wall the drawing does not draw",
         smw,
         0,
         {QStringLiteral("● 初期データの入力 の項目 3：矢板種別が選択されていません。") + change}},
        {"struts longer than the new side",
         shortPlan,
         0,
         {QStringLiteral("● 平面梁位置データの入力 の項目 12（2 行 2 列）：掘削長を超えています。 Ｌ ≦ 5 ") + change}},
    };
    project->OpenDataFile(Example("closed_sheet_pile"), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DovraneResults r = c.results;
        // With 0 in the table the result keeps the depth of 6.5 from BracedSheetPile.
        if (c.depth > 0) {
            r.Depth = c.depth;
        }
        const ImportedProject imported = Map(r, project->records.data);
        // Exact equality: a fault that is left out and a line too many both fail.
        EXPECT_EQ(imported.needsChange, c.named);
    }
}

// Every box a line of the summary can name is named as its window labels it, whether the calculation gave the
// value or the project kept it; each box outside its range is named, not only the first.
TEST_F(ImportTest, TheSummaryNamesEachBoxByItsWindowsLabel)
{
    const QString change = QStringLiteral("作図の前に変更して下さい。|");
    // Builds the line for a value the project kept. The last arg call fills label and bounds
    // together, so a percent sign in a label could not be taken for the next placeholder.
    const auto kept = [&](const char* area, int item, const char* label, const char* bounds) {
        return QStringLiteral("● %1 の項目 %2：%3 の入力値が範囲外です。(%4) ")
                   .arg(QString::fromUtf8(area))
                   .arg(item)
                   .arg(QString::fromUtf8(label), QString::fromUtf8(bounds)) +
               change;
    };
    DovraneResults selfSupporting = BracedSheetPile();
    selfSupporting.Type = 2;
    selfSupporting.levels.clear();
    const char* initial = "初期データの入力";
    const char* corners = "火打ちデータの入力";
    const char* members = "部材データの入力";
    const char* deck = "覆工データ";
    // Returns an edit that switches one kind of corner strut on and sizes it: kind 1 is the end, 2
    // the vertical strut, 3 the horizontal strut. The inner lambda copies its values because it
    // runs after this call has ended. The cases put 4 in one size, above the limit of 3, and a
    // permitted 1 in the other.
    const auto withCorner = [](int kind, double h, double v) {
        return [=](DovraneResults&, ShaftDrawingData& s) {
            s.Hiuchi[kind].Umu = true;
            s.Hiuchi[kind].Szh = h;
            s.Hiuchi[kind].SzV = v;
        };
    };
    const auto offCentre = [](double h, double v) {
        return [=](DovraneResults&, ShaftDrawingData& s) {
            // The shift belongs to a deck that is not centred, so centring is switched off first.
            s.FkCenter = false;
            s.FkSizeH = 30;  // its own line, so that a shift of 25 still meets the shaft
            s.FkSizeV = 30;
            s.FkShiftH = h;
            s.FkShiftV = v;
        };
    };
    // Fills the deck's foundation boxes for one kind of foundation; the cases use kind 2 for the
    // width and kind 3 for concrete and stone.
    const auto foundation = [](std::int16_t kind, double w, double concrete, double stone) {
        return [=](DovraneResults&, ShaftDrawingData& s) {
            s.FkKsKind = kind;
            s.FkKsW = w;
            s.FkKsCnT = concrete;
            s.FkKsIsT = stone;
            // The flags mark a blank box and are kept apart from the number, so they must follow
            // it. The cases below pass no 0 for concrete or stone, and both flags end up cleared.
            s.EmptyFlags[kRowFkKisoCon] = concrete == 0;
            s.EmptyFlags[kRowFkKisoIshi] = stone == 0;
        };
    };
    const struct {
        const char* name;
        DovraneResults results;
        std::function<void(DovraneResults&, ShaftDrawingData&)> edit;
        QString line;  // one line of the summary
    } cases[] = {
        // Values the calculation gives, named with where they come from.
        {"depth", selfSupporting, [](DovraneResults& r, ShaftDrawingData&) { r.Depth = 0.5; },
         QStringLiteral("● 「計算結果１」の項目 Depth（掘削深さ 0.5）は仮設立坑図の範囲 1 ～ 30 を外れています。") +
             change},
        {"width", SoldierPile(1.5, 300, 4.5), [](DovraneResults& r, ShaftDrawingData&) { r.Breadth = 45; },
         QStringLiteral("● 「計算結果１」の項目 Breadth（掘削幅 45）は仮設立坑図の範囲 1 ～ 40 を外れています。") +
             change},
        {"length", SoldierPile(1.5, 300, 4.5), [](DovraneResults& r, ShaftDrawingData&) { r.Length = 45; },
         QStringLiteral("● 「計算結果１」の項目 Length（掘削長 45）は仮設立坑図の範囲 1 ～ 40 を外れています。") +
             change},
        {"embedment", BracedSheetPile(), [](DovraneResults& r, ShaftDrawingData&) { r.Neire = 35; },
         QStringLiteral("● 「計算結果１」の項目 Neire（根入長 35）は仮設立坑図の範囲 0.001 ～ 30 を外れています。") +
             change},
        {"pile spacing", SoldierPile(0.2, 100, 4.5), [](DovraneResults&, ShaftDrawingData&) {},
         QStringLiteral("● 「計算結果１」の項目 OySpn（杭間隔 0.2）は仮設立坑図の範囲 0.3 ～ 5 を外れています。") +
             change},
        // Values the project keeps, named with their window and item.
        {"kept width", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.Haba = 41; },
         kept(initial, 4, "掘削幅", "1 ～ 40")},
        {"kept length", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.Naga = 0.5; },
         kept(initial, 5, "掘削長", "1 ～ 40")},
        {"foundation concrete", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.KsCnT = 2; },
         kept(initial, 7, "基礎ｺﾝ厚", "0.001 ～ 1")},
        {"foundation stone", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.KsIsT = 2; },
         kept(initial, 8, "基礎石厚", "0.001 ～ 1")},
        {"top space", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.TpSpc = -2; },
         kept(initial, 10, "天端離れ", "-1 ～ 1")},
        {"ground level", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.GLHig = 4000; },
         kept(initial, 11, "GL地盤高", "-200 ～ 3000")},
        {"end corner strut across", BracedSheetPile(), withCorner(1, 4, 1),
         kept(corners, 18, "端部火打のSh", "0.001 ～ 3")},
        {"end corner strut along", BracedSheetPile(), withCorner(1, 1, 4),
         kept(corners, 19, "端部火打のSv", "0.001 ～ 3")},
        {"vertical strut corner across", BracedSheetPile(), withCorner(2, 4, 1),
         kept(corners, 21, "縦切梁火打のSh", "0.001 ～ 3")},
        {"vertical strut corner along", BracedSheetPile(), withCorner(2, 1, 4),
         kept(corners, 22, "縦切梁火打のSv", "0.001 ～ 3")},
        {"horizontal strut corner across", BracedSheetPile(), withCorner(3, 4, 1),
         kept(corners, 24, "横切梁火打のSh", "0.001 ～ 3")},
        {"horizontal strut corner along", BracedSheetPile(), withCorner(3, 1, 4),
         kept(corners, 25, "横切梁火打のSv", "0.001 ～ 3")},
        {"lagging width", SoldierPile(1.5, 300, 4.5), [](DovraneResults&, ShaftDrawingData& s) { s.YkYtB = 50; },
         kept(members, 34, "横矢板サイズの幅", "100 ～ 1000")},
        {"deck across", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.FkSizeH = 25; },
         kept(deck, 39, "覆工サイズの横方向", "0.001 ～ 20")},
        {"deck along", BracedSheetPile(), [](DovraneResults&, ShaftDrawingData& s) { s.FkSizeV = 25; },
         kept(deck, 40, "覆工サイズの縦方向", "0.001 ～ 20")},
        {"deck shifted across", BracedSheetPile(), offCentre(25, 0),
         kept(deck, 43, "立坑との離れの横方向", "-20 ～ 20")},
        {"deck shifted along", BracedSheetPile(), offCentre(0, 25),
         kept(deck, 44, "立坑との離れの縦方向", "-20 ～ 20")},
        {"deck foundation width", BracedSheetPile(), foundation(2, 20, 0.1, 0.1),
         kept(deck, 53, "基礎幅", "0.001 ～ 10")},
        {"deck foundation concrete", BracedSheetPile(), foundation(3, 0, 2, 0.1),
         kept(deck, 54, "基礎ｺﾝ厚", "0.001 ～ 1")},
        {"deck foundation stone", BracedSheetPile(), foundation(3, 0, 0.1, 2),
         kept(deck, 55, "基礎石厚", "0.001 ～ 1")},
    };
    project->OpenDataFile(Example("closed_sheet_pile"), false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DovraneResults r = c.results;
        ShaftDrawingData current = project->records.data;
        c.edit(r, current);
        const QStringList lines = Map(r, current).needsChange;
        // Looks for the one line among all of them, since an edit can cause others too: the 30 m
        // deck of the shifted cases is itself beyond the limit of 20.
        EXPECT_TRUE(lines.contains(c.line)) << lines.join(u'\n').toStdString();
    }
}

// A new project has neither width nor length; a sheet-pile calculation gives neither: both boxes are named.
TEST_F(ImportTest, BothEmptySidesOfANewProjectAreNamed)
{
    // Starts from a new file made from the template instead of the example, so width and length
    // are still empty.
    project->OpenDataFile(project->CreateNewDataFile(env->TemplatePath()), true);
    const QStringList lines = Map(BracedSheetPile(), project->records.data).needsChange;
    const QString change = QStringLiteral("作図の前に変更して下さい。|");
    // Guards the two index accesses that follow.
    ASSERT_GE(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0],
              QStringLiteral("● 初期データの入力 の項目 4：掘削幅 の入力値が範囲外です。(1 ～ 40) ") + change);
    EXPECT_EQ(lines[1],
              QStringLiteral("● 初期データの入力 の項目 5：掘削長 の入力値が範囲外です。(1 ～ 40) ") + change);
    // Four Latin letters in a row would give away a field name such as Haba or Naga. Short labels
    // such as GL pass, and the calculation's own values are all in range here, so no line quoting
    // one of its field names is expected.
    for (const QString& line : lines) {
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("[A-Za-z]{4}"))))
            << "no box by its internal name: " << line.toStdString();
    }
}

// Follows the same sizes from writer to reader to mapping. If 6.5 mm were rounded on the way
// instead of becoming 65, the member would no longer match its list entry and would show up as
// unmatched.
TEST_F(ImportTest, HalfMillimetreMembersOfTheWriterAreFound)
{
    const std::optional<DovraneResults> r = ReadDovraneFile(DovraneFile(HalfMillimetreResult()), DovranePassword());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->pile, H(175, 175, 75, 110));
    EXPECT_EQ(r->Oyb, 175);
    // Must hold before levels[0] is read.
    ASSERT_EQ(r->levels.size(), 1);
    EXPECT_EQ(r->levels[0].Kr1, H(300, 150, 65, 90));
    EXPECT_EQ(r->levels[0].Kr2, MemberSpec{});  // one strut case: nothing stored
    EXPECT_EQ(r->lagging, (QList<ImportedLagging>{{2.5, 3.5}, {5.0, 4.5}}));
    EXPECT_EQ(r->KIJUN, 6);
    EXPECT_EQ(r->Date, QDateTime(QDate(2026, 12, 14), QTime(10, 30)));

    const ImportedProject imported = Map(*r);
    EXPECT_EQ(imported.unmatched, QStringList{});
    EXPECT_EQ(imported.data.YkYtT, 45);  // the thicker of 3.5 and 4.5 cm
    // 1.2 m less half of 175 mm is 1112.5, rounded to the even 1112.
    EXPECT_EQ(imported.data.YkYtL, 1112);
}

// A stored standard of 0 or Null has no label, as a standard outside the choices; a stored type of 0 or Null
// is the braced one the earth-retaining program calculated with.
TEST_F(ImportTest, StoredCodesAsTheSummaryShowsThem)
{
    // Each set is the assignment part of an UPDATE on the stored initial data, followed by the
    // codes the reader must return. A 7 is returned as it is and merely has no label, whereas a
    // type of 0 or Null is turned into 1.
    const struct {
        const char* set;
        std::int16_t kijun;
        std::int16_t type;
    } cases[] = {
        {"KIJUN = 0", 0, 1},           {"KIJUN = NULL", 0, 1},           {"KIJUN = 7", 7, 1},
        {"KIJUN = 2, Type = 0", 2, 1}, {"KIJUN = 2, Type = NULL", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const QString sql = QStringLiteral("UPDATE 初期データ SET ") + QString::fromLatin1(c.set);
        // The statement runs inside DovraneFile, before the password is added, so the captured sql
        // is still alive and the database still open for writing.
        const std::optional<DovraneResults> r = ReadDovraneFile(
            DovraneFile(HalfMillimetreResult(), [&](platform::Database& db) { db.Execute(sql); }), DovranePassword());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->KIJUN, c.kijun);
        EXPECT_EQ(r->Type, c.type);
        EXPECT_EQ(ImportKijunLabel(r->KIJUN), c.kijun == 2 ? QStringLiteral("日本道路協会") : QString());
    }
}

TEST_F(ImportTest, FilesThatCannotBeImportedAreRefused)
{
    // No result tables: nothing, for the refusal message.
    EXPECT_FALSE(ReadDovraneFile(DovraneFile(std::nullopt), DovranePassword()));

    // One level and eight copies of it make nine.
    dovrane::CalcResultRecord nine = HalfMillimetreResult();
    for (int i = 0; i < 8; ++i) {
        nine.levels.append(nine.levels.first());
    }
    // All the files are written while this table is built, before the first one is read. Each
    // differs from a readable file in one respect, so the error number points to that respect
    // alone.
    const struct {
        const char* name;
        QString path;
        QString password;
        int number;
    } cases[] = {
        {"wrong password", DovraneFile(HalfMillimetreResult()), QStringLiteral("wrong"), platform::kDbBadPassword},
        {"nine levels", DovraneFile(nine), DovranePassword(), platform::kErrSubscript},
        {"fewer level rows than announced",
         DovraneFile(HalfMillimetreResult(),
                     [](platform::Database& db) { db.Execute(QStringLiteral("UPDATE 計算結果１ SET NDan = 3")); }),
         DovranePassword(), platform::kDbNoCurrentRecord},
        {"level table missing",
         DovraneFile(HalfMillimetreResult(),
                     [](platform::Database& db) { db.Execute(QStringLiteral("DROP TABLE 計算結果２")); }),
         DovranePassword(), platform::kDbTableNotFound},
        {"a text where a number belongs",
         DovraneFile(HalfMillimetreResult(),
                     [](platform::Database& db) { db.Execute(QStringLiteral("UPDATE 計算結果１ SET Depth = 'x'")); }),
         DovranePassword(), platform::kErrTypeMismatch},
        {"a wall kind the drawing has none of",
         DovraneFile(HalfMillimetreResult(),
                     [](platform::Database& db) { db.Execute(QStringLiteral("UPDATE 初期データ SET kind = 9")); }),
         DovranePassword(), platform::kErrInvalidCall},
        {"a newer version",
         DovraneFile(
             HalfMillimetreResult(),
             [](platform::Database& db) { db.Execute(QStringLiteral("UPDATE 制御データ SET Version = 99999")); }),
         DovranePassword(), platform::kDbUnrecognisedFormat},
        {"a thickness beyond the record",
         DovraneFile(HalfMillimetreResult(),
                     [](platform::Database& db) { db.Execute(QStringLiteral("UPDATE 計算結果２ SET Kr1Wt = 1e9")); }),
         DovranePassword(), platform::kErrOverflow},
    };
    for (const auto& c : cases) {
        // Reading must throw. A normal return is reported as a failure, and so is an error with
        // another number, together with its description; an exception of another type would leave
        // the loop and fail the test.
        try {
            ReadDovraneFile(c.path, c.password);
            ADD_FAILURE() << c.name << ": read";
        } catch (const platform::VbError& e) {
            EXPECT_EQ(e.number(), c.number) << c.name << ": " << e.description().toStdString();
        }
    }
    // The number and the system's text go into the last line of the message; the vertical bars are
    // part of the expected string.
    EXPECT_EQ(ImportErrorMessage(13, QStringLiteral("型が一致しません。")),
              QStringLiteral("エラーが発生しました。インポートは行えません｡|データを確認して見て下さい。| |Error 13 : "
                             "型が一致しません。"));
}

// Runs the whole path in the order it depends on: open the project, read the file, build the
// import information, map, apply, save.
TEST_F(ImportTest, ImportChangesTheProjectAtOnceAndSurvivesSaving)
{
    project->OpenDataFile(Example("closed_sheet_pile"), false);
    // A copy, because ApplyImport changes the project's records and the kept values are compared
    // with the old ones below.
    const ProjectRecords before = project->records;
    const std::optional<DovraneResults> r = ReadDovraneFile(DovraneFile(HalfMillimetreResult()), DovranePassword());
    ASSERT_TRUE(r);
    // The time is passed in rather than taken from the clock, so the stored import date can be
    // compared exactly.
    const QDateTime now(QDate(2026, 12, 15), QTime(1, 2, 3));
    const ControlData info = WithImportInformation(before.control, *r, QStringLiteral("/calc/a.qd2"), now);
    ApplyImport(*project, Map(*r, before.data), info);

    // The areas the import writes to count as changed at once, before anything is saved.
    for (ChangeArea area : {kAreaInitialData, kAreaSectionLevels, kAreaMembers, kAreaImport}) {
        EXPECT_TRUE(project->flags[area]) << area;
    }
    // Areas the import does not write to must stay unmarked, even though their values may no
    // longer agree with the new ones.
    for (ChangeArea area : {kAreaPlanStruts, kAreaCornerStruts, kAreaDeck, kAreaOptions, kAreaPlotPositions}) {
        EXPECT_FALSE(project->flags[area]) << area;
    }
    // The project's working values must follow the new records without the file being opened
    // again.
    EXPECT_EQ(project->values.WallType, kWallSoldierPile);
    EXPECT_EQ(project->values.ShaftDepth, 5.0);
    EXPECT_EQ(project->values.StageCount, 1);
    EXPECT_EQ(project->values.ShapeType, kShapeShaft);
    EXPECT_EQ(project->records.data.TateSpan, before.data.TateSpan);
    EXPECT_EQ(project->records.data.FkBanShu, before.data.FkBanShu);
    EXPECT_EQ(project->records.options, before.options);

    const QString saved = QDir(dir.path()).filePath(QStringLiteral("imported.ksd"));
    project->SaveAs(saved);
    const ControlData& c = project->records.control;
    EXPECT_EQ(c.ImportFile, QStringLiteral("/calc/a.qd2"));
    EXPECT_EQ(c.InportDate, now);
    EXPECT_EQ(c.ImpTitle, QStringLiteral("山留 工事"));
    EXPECT_EQ(c.ImpType, 1);
    EXPECT_EQ(c.ImpKind, 2);
    EXPECT_EQ(c.ImpKijun, 6);
    EXPECT_EQ(c.ImpDepth, 5.0);
    EXPECT_EQ(c.ImpDansu, 1);
    // Two dates are kept apart: CalcData is when the calculation ran, InportDate when it was
    // imported.
    EXPECT_EQ(c.CalcData, QDateTime(QDate(2026, 12, 14), QTime(10, 30)));
    EXPECT_EQ(project->LastImportPath(), QStringLiteral("/calc/a.qd2"));
    EXPECT_EQ(project->records.data.DanKrT[1], H(300, 150, 65, 90));

    // Cleared information is saved as cleared.
    project->records.control = WithoutImportInformation(project->records.control);
    // Saved under a second name, so the file with the import information is not overwritten.
    project->SaveAs(saved + QStringLiteral("2.ksd"));
    EXPECT_FALSE(project->records.control.InportDate.isValid());
    EXPECT_EQ(project->records.control.ImportFile, QString());
}

TEST_F(ImportTest, FileChoiceCompletesNamesAndStartsWhereTheLastImportWas)
{
    const QString base = QDir(dir.path()).filePath(QStringLiteral("calc"));
    // Neither file exists yet, and the name gets .qdd.
    EXPECT_EQ(CompleteDovraneFileName(base), base + QStringLiteral(".qdd"));
    // Opening for writing creates an empty file, and the temporary closes it at once. Only its
    // existence matters here.
    QFile(base + QStringLiteral(".qdd")).open(QIODevice::WriteOnly);
    EXPECT_EQ(CompleteDovraneFileName(base), base + QStringLiteral(".qdd"));
    QFile(base + QStringLiteral(".qd2")).open(QIODevice::WriteOnly);
    // Now both files exist, and .qd2 is preferred.
    EXPECT_EQ(CompleteDovraneFileName(base), base + QStringLiteral(".qd2"));
    // A name that already has an extension is left alone, even one that is neither of the two.
    EXPECT_EQ(CompleteDovraneFileName(base + QStringLiteral(".txt")), base + QStringLiteral(".txt"));

    // The last import decides both folder and name when there is one. Otherwise the name is the
    // project's without its extension (/p/k.ksd gives k), and the folder is the one from the
    // settings or, when that is empty, the program's.
    const struct {
        QString last, project, setting, folder, name;
    } cases[] = {
        {QStringLiteral("/a/b/x.qd2"), QStringLiteral("/p/k.ksd"), QStringLiteral("/s"), QStringLiteral("/a/b"),
         QStringLiteral("x.qd2")},
        {QString(), QStringLiteral("/p/k.ksd"), QStringLiteral("/s"), QStringLiteral("/s"), QStringLiteral("k")},
        {QString(), QStringLiteral("/p/k.ksd"), QString(), QStringLiteral("/prog"), QStringLiteral("k")},
    };
    for (const auto& c : cases) {
        const DovraneFileChoiceStart start =
            DovraneFileChoiceStartOf(c.last, c.project, c.setting, QStringLiteral("/prog"));
        EXPECT_EQ(start.folder, c.folder);
        EXPECT_EQ(start.fileName, c.name);
    }
}

// The import holds copied values to the earth-retaining program's boxes; a box it cannot find is a fault of
// the import, not of the file, and must not pass as a bound of 0.
TEST(ImportBounds, TheEarthRetainingBoxesGiveTheirBoundsOrFailLoudly)
{
    const dovrane::NumberFieldBounds depth = dovrane::NumberFieldBoundsOf("nmbDepth");
    EXPECT_EQ(depth.caption, QStringLiteral("床付け深さ H"));
    // These are the calculation's limits, wider below and narrower above than the drawing's 1 to
    // 30. That is why a depth of 0.5 is imported and named, while 25 is refused.
    EXPECT_EQ(depth.min, 0.1);
    EXPECT_EQ(depth.max, 20);
    // Two letters are swapped on purpose: an unknown name must throw.
    EXPECT_THROW(dovrane::NumberFieldBoundsOf("nmbDepht"), std::logic_error);
    EXPECT_THROW(dovrane::NumberFieldBoundsOf("nmbDrN"), std::logic_error);  // a box without bounds
}

// The labels belong to the codes stored in the earth-retaining file, so they must match its
// numbering. A standard without a label, such as 7, gives an empty text and not an error.
TEST(ImportLabels, SummaryTexts)
{
    EXPECT_EQ(ImportTypeLabel(1), QStringLiteral("支保工タイプ"));
    EXPECT_EQ(ImportTypeLabel(2), QStringLiteral("自立タイプ"));
    EXPECT_EQ(ImportKindLabel(2), QStringLiteral("親杭横矢板"));
    EXPECT_EQ(ImportKindLabel(3), QStringLiteral("ＳＭＷ"));
    EXPECT_EQ(ImportKijunLabel(3), QStringLiteral("首都高高速道路公団"));
    EXPECT_EQ(ImportKijunLabel(5), QStringLiteral("建設省（近畿地建）"));
    EXPECT_EQ(ImportKijunLabel(6), QStringLiteral("日本下水道事業団"));
    EXPECT_EQ(ImportKijunLabel(7), QString());
}

}  // namespace
}  // namespace pelmarin
