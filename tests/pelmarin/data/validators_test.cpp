/*
 * Tests the checks run on a shaft drawing record, and the warning about sides that do not fit
 * whole sheet piles. Most tests load an example project, change a few fields, derive the published
 * values from the changed record and compare the first failure found with the expected item, cell
 * and message. Item 0 with an empty message means that the record passes. The order matters: the
 * published values have to be derived after the change, or the checks would work from the old
 * record.
 */
#include "pelmarin_fixture.h"

#include "pelmarin/data/corner_layout.h"
#include "pelmarin/data/corner_strut_groups.h"

#include <functional>

namespace pelmarin::testing {
namespace {

// One change to an example and the first failure it should cause. What row and col mean depends on
// the item: for item 36 the row is the stage, for item 58 the row is the girder spacing and col
// the plate within it. Passing cases have item 0.
struct ValidatorCase {
    const char* name;
    const char* example;
    std::function<void(ShaftDrawingData&)> change;
    CheckArea area;
    int item;
    int row;
    int col;
    // Compared as a whole, so the limits printed in it, their decimals and the | marks are part of
    // the expectation.
    QString message;
};

class Validators : public PelmarinFixture {
protected:
    // Reads the file anew on each call and returns the record by value, so a test can change its
    // copy without touching another case.
    ShaftDrawingData Load(const char* example)
    {
        ProjectRecords r;
        LoadDataFile(ExamplePath(example), *env, r);
        return r.data;
    }

    // Derives the published values from s on every call, so a changed record is never checked
    // against values of the unchanged one.
    CheckFailure Check(const ShaftDrawingData& s)
    {
        const PublishedValues values = PublishedValues::Of(s);
        return CheckProjectRecord(Context(s, values));
    }
};

TEST_F(Validators, TheExamplesPassEveryCheckAndFitTheirPiles)
{
    // These examples are the starting point of the cases below. As they pass unchanged, a failure
    // there comes from the change alone.
    for (const char* example : {"closed_sheet_pile", "closed_soldier_pile", "continuous_sheet_pile"}) {
        const ShaftDrawingData s = Load(example);
        const CheckFailure f = Check(s);
        EXPECT_EQ(f.item, 0) << example << ": " << f.message.toStdString();
    }
    const ShaftDrawingData s = Load("closed_sheet_pile");
    EXPECT_EQ(CheckSheetPileFit(s, PublishedValues::Of(s), catalogue.sheetPiles).result, 0);
}

TEST_F(Validators, FirstFailureNamesItsItemCellAndMessage)
{
    const QString range = kRangeMessage;
    // Several cases sit close to a limit to fix where it lies. Lagging of 1495 is over the 1490.0
    // allowed, and 1100 is under the 1200.0 needed to reach the flanges. A deck of 6.0 m over a
    // 6.000 m shaft is refused, since it has to be wider, and a deck size of 12 m is refused
    // because the spacings add up to 11.000 m.
    const ValidatorCase cases[] = {
        {"no shape", "closed_sheet_pile", [](ShaftDrawingData& s) { s.Type = 0; }, CheckArea::InitialData, 2, 0, 0,
         QStringLiteral("形状が選択されていません。")},
        {"empty depth", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // An empty field is a zero together with its flag, and the flag's index is the item
             // number reported, here 6.
             s.Dpth = 0;
             s.EmptyFlags[6] = true;
         },
         CheckArea::InitialData, 6, 0, 0, range},
        {"ground level out of range", "closed_soldier_pile", [](ShaftDrawingData& s) { s.GLHig = 5000; },
         CheckArea::InitialData, 11, 0, 0, range},
        {"a ground level not given is not checked", "closed_soldier_pile", [](ShaftDrawingData& s) { s.GLHig = -999; },
         CheckArea::InitialData, 0, 0, 0, QString()},
        {"struts beyond the length", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // The spans add up to 2.0 + 3.0 + 5.0 = 10.0 m, over the 9.5 m length. The failure is
             // put on the third span, where the total first passes the limit.
             s.Naga = 9.5;
             s.TateKiriCount = 3;
             s.TateSpan[1] = 2.0;
             s.TateSpan[2] = 3.0;
             s.TateSpan[3] = 5.0;
         },
         CheckArea::PlanStruts, 12, 3, 2, QStringLiteral("掘削長を超えています。| Ｌ ≦ 9.5")},
        {"an empty strut position", "closed_sheet_pile",
         [](ShaftDrawingData& s) { s.YokoSpan[1] = BlankOrValue::Blank(); }, CheckArea::PlanStruts, 13, 1, 1,
         QStringLiteral("数値が入力されていません。")},
        {"struts that fill the length exactly in decimals", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // 3.3 + 3.3 + 3.4 is exactly the length of 10.0 m, which is allowed. None of the
             // three has an exact binary form, so rounding must not turn this into a failure.
             s.Naga = 10.0;
             s.TateKiriCount = 3;
             s.TateSpan[1] = 3.3;
             s.TateSpan[2] = 3.3;
             s.TateSpan[3] = 3.4;
         },
         CheckArea::InitialData, 0, 0, 0, QString()},
        {"two stages at one level", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // Each stage has to lie deeper than the one before. Equal levels fail, and the second
             // stage is the one reported, with the first stage's 2.000 as its lower limit.
             s.DanDepth[1] = 2.0;
             s.DanDepth[2] = 2.0;
         },
         CheckArea::SectionLevels, 15, 2, 1, QStringLiteral("位置が不正です。Ｈ＞ 2.000")},
        {"a stage below the excavation", "closed_sheet_pile", [](ShaftDrawingData& s) { s.DanDepth[2] = 7.8; },
         CheckArea::SectionLevels, 15, 2, 1, QStringLiteral("掘削深さを超えています。| Hm≦ 7.700")},
        {"an empty corner-strut size", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             s.Hiuchi[1].Szh = 0;
             s.EmptyFlags[18] = true;
         },
         CheckArea::CornerStruts, 18, 0, 0, range},
        {"corner 右下 of a type of another corner", "closed_sheet_pile", [](ShaftDrawingData& s) { s.CnrRD = 5; },
         CheckArea::Members, 29, 3, 0, QStringLiteral("右下端部のタイプが不正です。")},
        {"corner 左上 without a type", "closed_sheet_pile", [](ShaftDrawingData& s) { s.CnrLU = 0; },
         CheckArea::Members, 29, 1, 0, QStringLiteral("左上コーナーのタイプが|入力されていません。")},
        {"a sheet pile that is not in the table", "closed_sheet_pile",
         [](ShaftDrawingData& s) { s.YtNm = QStringLiteral("Ⅸ"); }, CheckArea::Members, 26, 0, 0,
         QStringLiteral("矢板種別が不正です。")},
        {"lagging longer than the clear spacing", "closed_soldier_pile", [](ShaftDrawingData& s) { s.YkYtL = 1495; },
         CheckArea::Members, 33, 0, 0, QStringLiteral("横矢板長が 親杭間隔-ウェブ厚/2 を超えています。| Ｌ ≦ 1490.0")},
        {"lagging that misses the flanges", "closed_soldier_pile", [](ShaftDrawingData& s) { s.YkYtL = 1100; },
         CheckArea::Members, 33, 0, 0, QStringLiteral("横矢板長が短く親杭フランジにかかりません。| Ｌ ＞ 1200.0")},
        {"a wale typed but not listed", "closed_sheet_pile", [](ShaftDrawingData& s) { s.DanHr[2].H = -1; },
         CheckArea::Members, 36, 2, 2, QStringLiteral("腹起しの入力項目は選択リストに|有りません。")},
        {"a plain corner strut missing in the continuous type", "continuous_sheet_pile",
         [](ShaftDrawingData& s) { s.DanHiT[2] = MemberSpec{}; }, CheckArea::Members, 36, 2, 6,
         QStringLiteral("火打部材が入力されていません。")},
        // The continuous type draws its struts in every view: they are checked as the closed type's are.
        {"a continuous strut of no height", "continuous_sheet_pile", [](ShaftDrawingData& s) { s.DanKrT[1].H = 0; },
         CheckArea::Members, 36, 1, 3, QStringLiteral("切梁部材が入力されていません。")},
        {"a continuous strut typed but not listed", "continuous_sheet_pile",
         [](ShaftDrawingData& s) { s.DanKrT[2].H = -1; }, CheckArea::Members, 36, 2, 3,
         QStringLiteral("切梁の入力項目は選択リストに|有りません。")},
        {"a continuous strut given without a spacing is still drawn along the trench", "continuous_sheet_pile",
         [](ShaftDrawingData& s) {
             // Without a spacing the strut is still checked, because it is drawn along the trench.
             // A web thickness of 0 then counts as a member not entered, just as a height of 0
             // does.
             s.KiriSpn = 0;
             s.DanKrT[1].Tw = 0;
         },
         CheckArea::Members, 36, 1, 3, QStringLiteral("切梁部材が入力されていません。")},
        {"no continuous strut and no spacing: nothing to check", "continuous_sheet_pile",
         [](ShaftDrawingData& s) {
             // The counterpart of the case above: the missing strut is accepted only when both
             // stages say no member and no spacing is given.
             s.KiriSpn = 0;
             for (int stage = 1; stage <= 2; ++stage)
                 s.DanKrT[stage].H = kNoMember;
         },
         CheckArea::InitialData, 0, 0, 0, QString()},
        {"no plate laid", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             for (int n = 1; n <= s.FkKetaCount; ++n) {
                 for (int j = 1; j <= 7; ++j) {
                     // Adding 100 to a plate code marks the plate as not laid, so after the loops
                     // no plate is left to lay. The sum is an int and is cast back to the byte
                     // that the array holds.
                     s.FkBanShu[n][j] = std::uint8_t(s.FkBanShu[n][j] + 100);
                 }
             }
         },
         CheckArea::Deck, 58, 1, 1, QStringLiteral("設置される覆工板が有りません。")},
        {"codes after the end of a spacing are ignored", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // Code 101 is plate 1 not laid and is accepted. The 0 in third place ends the
             // spacing, so the 99 behind it is never looked at, although it is no plate kind.
             s.FkBanShu[1][2] = 101;
             s.FkBanShu[1][3] = 0;
             s.FkBanShu[1][4] = 99;
         },
         CheckArea::InitialData, 0, 0, 0, QString()},
        {"a plate kind that does not exist", "closed_sheet_pile", [](ShaftDrawingData& s) { s.FkBanShu[2][3] = 9; },
         CheckArea::Deck, 58, 2, 3, QStringLiteral("第 2 主桁間、3 番目の覆工板は|タイプが不正です。")},
        {"a plate that does not fit its spacing", "closed_sheet_pile",
         [](ShaftDrawingData& s) { s.FkBanShu[4][1] = 1; }, CheckArea::Deck, 58, 4, 1,
         QStringLiteral("第 4 主桁間、1 番目の覆工板は|この位置には配置できません。")},
        {"spacings that do not add up to the deck", "closed_sheet_pile", [](ShaftDrawingData& s) { s.FkSizeH = 12; },
         CheckArea::Deck, 57, 4, 1, QStringLiteral("主桁間隔のトータル（11.000m）が|覆工横方向サイズと違っています｡ ")},
        {"a foundation under missing end girder supports", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // Kind 2 puts the foundation under the girders, while a height of -999 says that no
             // end girder support is used. Each is valid alone; only the pair is refused.
             s.FkKsKind = 2;
             s.FkTUK.H = -999;
         },
         CheckArea::Deck, 52, 1, 0,
         QStringLiteral("端部受桁で［使用しない］が選択されて|基礎種別が［桁下］が選択されています。|"
                        "[なし］か［全面］にして下さい。")},
        {"a deck no wider than the shaft", "closed_sheet_pile", [](ShaftDrawingData& s) { s.FkSizeV = 6.0; },
         CheckArea::Deck, 40, 0, 0,
         QStringLiteral("縦方向覆工サイズが小さすぎます。|立坑より大きくして下さい。| Ｌ> 6.000")},
        {"the continuous type has no deck to check", "continuous_sheet_pile",
         [](ShaftDrawingData& s) {
             // The deck is switched on with a type of 0, and the record still passes, since the
             // deck is not checked for the continuous type.
             s.FkUmu = true;
             s.FkKUType = 0;
         },
         CheckArea::InitialData, 0, 0, 0, QString()},
    };
    for (const ValidatorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded again for each case, so that no change carries over to the next.
        ShaftDrawingData s = Load(c.example);
        c.change(s);
        const CheckFailure f = Check(s);
        EXPECT_EQ(f.item, c.item);
        EXPECT_EQ(f.message, c.message);
        // A passing record has no failing cell, so the area, row and column listed for item 0
        // cases are fillers and are not compared.
        if (c.item != 0) {
            EXPECT_EQ(int(f.area), int(c.area));
            EXPECT_EQ(f.row, c.row);
            EXPECT_EQ(f.col, c.col);
        }
    }
}

TEST_F(Validators, SidesThatAreNotWholePilesAreWarnedOfBeforeADrawing)
{
    // An empty warning means there is nothing to tell the user before drawing.
    struct Case {
        const char* name;
        const char* example;
        std::function<void(ShaftDrawingData&)> change;
        QString warning;
    };
    const Case cases[] = {
        {"whole piles", "closed_sheet_pile", [](ShaftDrawingData&) {}, QString()},
        {"a length off by 20 mm", "closed_sheet_pile", [](ShaftDrawingData& s) { s.Naga = 10.04; },
         QStringLiteral("立坑寸法 6.000×10.040 は矢板幅の整数倍ではありません。|"
                        "割り切るためには立坑寸法を 6.000×10.060 としなければなりません。|"
                        "部材表のＵ型矢板の本数は空欄になります。")},
        {"whole sides whose T corners do not close keep their count", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // Both sides are whole multiples of the pile width, but these corner types leave the
             // piles facing the wrong way where they meet. The size proposed is 0.4 m longer on
             // each side, and unlike the 10.040 case the pile count is kept, not left blank.
             s.Haba = 12.0;
             s.Naga = 8.06;
             s.CnrLU = 2;
             s.CnrRU = 2;
             s.CnrRD = 4;
             s.CnrLD = 4;
         },
         QStringLiteral("立坑寸法 12.000×8.060 は矢板幅の整数倍ですが、コーナーで矢板の向きが合いません。|"
                        "合わせるためには立坑寸法を 12.400×8.460 としなければなりません。|"
                        "部材表のＵ型矢板の本数は現在の立坑寸法で数えます。")},
        {"soldier piles are not counted in sheet-pile widths", "closed_soldier_pile",
         [](ShaftDrawingData& s) { s.Naga = 8.07; }, QString()},
        {"the continuous type has no closing sides", "continuous_sheet_pile",
         [](ShaftDrawingData& s) { s.Naga = 20.07; }, QString()},
        {"a pile that is not listed is the checks' to refuse", "closed_sheet_pile",
         [](ShaftDrawingData& s) {
             // The length is off as in the second case, but with an unlisted pile no warning is
             // given. The project checks already refuse that name under item 26.
             s.Naga = 10.04;
             s.YtNm = QStringLiteral("Ⅸ");
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShaftDrawingData s = Load(c.example);
        c.change(s);
        const PublishedValues values = PublishedValues::Of(s);
        EXPECT_EQ(SheetPileFitWarning(Context(s, values)), c.warning);
    }
}

TEST_F(Validators, GirderSpacingsAddUpInWholeMillimetres)
{
    ShaftDrawingData s = Load("closed_sheet_pile");
    // A plate of 1.1 m: three spacings of it are 3.3 m, though not in binary doubles.
    CheckCatalogue plates = catalogue;
    // Added to a copy, so the fixture's own catalogue stays as it is. The codes set below refer to
    // this plate by its 3.
    plates.deckPlates.Append(common::DeckPlateSpec{3, 1100, 1000, 200});
    s.FkKetaCount = 3;
    // In doubles 1.1 + 1.1 + 1.1 comes to slightly more than 3.3, so a direct comparison would
    // fail. Counted in millimetres it is 3 × 1100 = 3300, which matches.
    s.FkSizeH = 3.3;
    for (int n = 1; n <= 3; ++n) {
        s.FkKetaSpan[n] = 1.1;
        for (int j = 1; j <= 7; ++j) {
            s.FkBanShu[n][j] = 3;
        }
    }
    const PublishedValues values = PublishedValues::Of(s);
    QString message;
    int row = 0;
    int col = 0;
    // The context is put together by hand so that the check sees the extended plate list.
    EXPECT_EQ(CheckDeckData(CheckContext{s, values, env->ranges, plates}, message, row, col, true), 0)
        << message.toStdString();
}

TEST_F(Validators, CornerTypeSetsAndBeamGroups)
{
    // The corner types allowed at each corner, by index from 0. Type 5, refused above for the
    // lower right corner, is absent from the third set.
    const std::array<int, 4> expected[] = {{1, 2, 5, 6}, {2, 3, 6, 7}, {3, 4, 7, 8}, {1, 4, 5, 8}};
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(GetCornerTypeSet(corner), expected[corner]) << corner;
    }
    // Only 0 to 3 are corners; the next index throws.
    EXPECT_THROW(GetCornerTypeSet(4), platform::VbError);

    ShaftDrawingData s = Load("closed_sheet_pile");
    const PublishedValues values = PublishedValues::Of(s);
    auto groups = GetBeamGroupsPresent(s, values, false);
    EXPECT_TRUE(groups[1] && groups[2] && groups[3]);
    // With true as the last argument only the first group remains of the three found before.
    groups = GetBeamGroupsPresent(s, values, true);
    EXPECT_TRUE(groups[1]);
    EXPECT_FALSE(groups[2]);
    EXPECT_FALSE(groups[3]);
    // With no stages there are no beams, so every group must be absent. The published values are
    // not derived again here.
    s.DanCount = 0;
    groups = GetBeamGroupsPresent(s, values, false);
    EXPECT_FALSE(groups[1] || groups[2] || groups[3]);
}

}  // namespace
}  // namespace pelmarin::testing
