/*
 * Tests the single rules of the braced-wall calculation at their limits: virtual support depth,
 * splitting of pressure rows, embedment limits, section selection, soil cement stresses and
 * subgrade reaction, and finally how RunCalculation reports failures. Most tests skip the full
 * run: they write the stages, forces or diagram that earlier steps would have left in the result,
 * call one function and compare values and message texts. Because messages and results accumulate
 * in the fixture, a test that makes several calls resets the messages or takes a fresh fixture
 * where it needs a clean start.
 */
#include "calc_fixture.h"
#include "dovrane/calc/braced_embedment.h"
#include "dovrane/calc/depth_list.h"
#include "dovrane/calc/design_pressure.h"
#include "dovrane/calc/run_calculation.h"
#include "dovrane/calc/section_selection.h"
#include "dovrane/calc/smw_checks.h"
#include "dovrane/calc/subgrade_reaction.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// Each row feeds a computed depth hk0 through the limits for its wall kind and standard. The note
// names the limit that replaced hk0 and is empty when none did. With dMin 3.0 the half-minimum
// limit is 1.5, and 0.75 and 5.0 are the fixed lower and upper positions. A zero hk0 comes back as
// 2e-11, so the depth stays above zero even where no limit applies.
TEST(VirtualSupport, RuleTable)
{
    struct Case {
        std::int16_t wall;
        std::int16_t standard;
        double depth;
        double userMin;
        bool gesKaso;
        double hk0;
        double expected;
        const char* note;
    };
    // dMin 3.0 and dReq 2.0 throughout.
    const Case cases[] = {
        {2, 1, 10, kNoUserMinimum, true, 1.0, 1.5, "最小根入長×1/2"},
        {2, 6, 10, kNoUserMinimum, false, 0.0, 2e-11, ""},
        {2, 4, 10, kNoUserMinimum, false, 0.5, 0.5, ""},
        {2, 2, 10, kNoUserMinimum, false, 0.5, 0.75, "最小仮想支持点位置"},
        {2, 2, 10, 2.5, false, 0.5, 1.5, "最小根入長×1/2"},
        {2, 2, 3, kNoUserMinimum, false, 0.5, 1.5, "最小根入長×1/2"},
        {2, 3, 10, kNoUserMinimum, false, 0.5, 2.0, "根入長"},
        {2, 3, 10, kNoUserMinimum, false, 2.5, 2.5, ""},
        {2, 5, 10, kNoUserMinimum, false, 0.5, 1.5, "最小根入長×1/2"},
        {1, 1, 10, kNoUserMinimum, true, 1.0, 1.5, "最小根入長×1/2"},
        {1, 6, 10, kNoUserMinimum, false, 1.0, 1.0, ""},
        {1, 2, 10, kNoUserMinimum, false, 0.5, 0.75, "最小仮想支持点位置"},
        {3, 2, 10, kNoUserMinimum, false, 6.0, 5.0, "最大仮想支持点位置"},
        {1, 2, 3, kNoUserMinimum, false, 6.0, 6.0, ""},
        {1, 2, 3, kNoUserMinimum, false, 1.0, 1.5, "最小根入長×1/2"},
        {1, 5, 10, kNoUserMinimum, false, 1.0, 1.5, "最小根入長×1/2"},
        {1, 5, 10, kNoUserMinimum, false, 6.0, 5.0, "最大仮想支持点位置"},
        {3, 3, 10, kNoUserMinimum, true, 0.1, 0.1, ""},
        {1, 4, 10, kNoUserMinimum, true, 9.0, 9.0, ""},
    };
    for (const Case& c : cases) {
        CalcInput in;
        in.WallKind = c.wall;
        in.DesignStandard = c.standard;
        in.Structure.Depth = c.depth;
        // A user minimum changes which lower limit applies: under standard 2 at 10 m depth, hk0
        // 0.5 is raised to 0.75 without one, but to half of dMin, 1.5, when 2.5 is entered.
        in.Structure.MinNeire = c.userMin;
        OptionSettings o;
        o.GesKaso = c.gesKaso;
        const VirtualSupport v = LimitVirtualSupport(in, o, c.hk0, 3.0, 2.0);
        EXPECT_DOUBLE_EQ(v.Depth, c.expected) << c.wall << " std " << c.standard << " hk0 " << c.hk0;
        EXPECT_EQ(v.Note, QString::fromUtf8(c.note)) << c.wall << " std " << c.standard;
    }
}

// A 4 m cohesive row loaded over its lower 3 m: tension -10 at the top falls to 0 at 1 m, then the active
// pressure rises to 30 at the bottom.
TEST(SplitPressureRow, PartsKeepThePressureOfTheRow)
{
    struct Case {
        double loaded;  // of the old row
        double tensionBottom;
        double y;
        double upperLoaded;
        double upperActive;
        double upperTension;
    };
    // Expected values are interpolated along the row's own lines. Active pressure grows by 30 / 3
    // = 10 per metre below the zero point, so a cut at 2 m gives 10. In the last row it grows over
    // all 4 m, giving 30 / 4 = 7.5 at 1 m, while the tension goes from -10 to -2 and stands at -8.
    const Case cases[] = {
        {3, 0, 0.5, 0, 0, -5},     // above the zero point: unloaded, tension from its line
        {3, 0, 1.0, 0, 0, 0},      // at the zero point
        {3, 0, 2.0, 1, 10, 0},     // in the loaded part: no tension left
        {4, -2, 1.0, 1, 7.5, -8},  // loaded throughout, tension over the whole row
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        test::SetLayers(f.in, {test::Layer(30, 18, 20, 0, 2)});
        PressureRow row;
        row.BottomDepth = row.Thickness = 4;
        row.Layer = 1;
        row.ActiveTop = 0;
        row.ActiveBottom = 30;
        row.ActiveLoadedLength = c.loaded;
        row.TensionTop = -10;
        row.TensionBottom = c.tensionBottom;
        row.PassiveTop = 40;
        row.PassiveBottom = 80;
        f.r.PressureTable = {row};
        SplitPressureRowAt(f.run, c.y);
        ASSERT_EQ(f.r.PressureTable.size(), 2u) << c.y;
        const PressureRow& upper = f.r.PressureTable[0];
        const PressureRow& lower = f.r.PressureTable[1];
        EXPECT_DOUBLE_EQ(upper.Thickness, c.y);
        EXPECT_DOUBLE_EQ(upper.ActiveLoadedLength, c.upperLoaded) << c.y;
        EXPECT_DOUBLE_EQ(upper.ActiveBottom, c.upperActive) << c.y;
        EXPECT_DOUBLE_EQ(upper.TensionBottom, c.upperTension) << c.y;
        // Passive pressure runs over the full 4 m, whatever part is loaded: (80 − 40) / 4 = 10 per
        // metre.
        EXPECT_DOUBLE_EQ(upper.PassiveBottom, 40 + 10 * c.y);
        EXPECT_DOUBLE_EQ(lower.Thickness, 4 - c.y);
        // The loaded length is counted from the bottom of the row, so the lower part keeps what
        // the upper one does not take. The two lengths add up to the old one.
        EXPECT_DOUBLE_EQ(lower.ActiveLoadedLength, c.loaded - c.upperLoaded) << c.y;
        EXPECT_LE(lower.ActiveLoadedLength, lower.Thickness) << c.y;
        // Both parts must share one value at the cut, otherwise the split itself would put a step
        // into the pressure diagram.
        EXPECT_DOUBLE_EQ(lower.ActiveTop, c.upperActive) << c.y;
        EXPECT_DOUBLE_EQ(lower.ActiveBottom, 30);
        EXPECT_DOUBLE_EQ(lower.TensionTop, c.upperTension) << c.y;
    }
}

// Combines the gtest fixture with RunFixture, so test bodies reach in, r, msg and run directly.
struct LimitsFixture : ::testing::Test, test::RunFixture {
    void Stages(std::initializer_list<StageResult> stages)
    {
        r.Stages.assign(stages);
        // One strut level per stage keeps the two lists the same length, since a stage belongs to
        // the strut of the same index.
        in.StrutLevels.assign(stages.size(), StrutLevel{});
    }
};

TEST_F(LimitsFixture, EmbedmentLimitTexts)
{
    in.WallKind = kWallSoldierPile;
    in.DesignStandard = 1;
    in.Structure.Depth = 2;
    // Last stage: A = 1.2 × 3.0 = 3.6 > 1.5 H = 3.0; the stage before: A = 1.2 × 1.0 = 1.2 < 1.5.
    Stages({{0.5, 1.5, 2.5, 0, 0, 0, {}}, {1.0, 2.0, 5.0, 0, 0, 0, {}}});
    // The stage before the last has 1.2 m, more than this user minimum of 1.0 m, and is still
    // reported against the standard 1.5 m.
    in.Structure.MinNeire = 1.0;
    CheckBracedEmbedmentLimits(run);
    EXPECT_EQ(Texts(), (std::vector<QString>{
                           QStringLiteral("最終切梁設置直前で根入長(1.200m)が標準最小根入長(1.500m)以下です。"),
                           QStringLiteral("[要弾塑性法検討 !!]"),
                           QStringLiteral("掘削完了時で根入長(3.600m)が掘削深さの1.5倍(3.000m)を"),
                           QStringLiteral("超えます。 [要弾塑性法検討 !!]"),
                       }));
    // Four texts but two warnings: each warning is spread over two lines.
    EXPECT_EQ(msg.GetWarningCount(), 2);
}

TEST_F(LimitsFixture, SheetPileLimitsAndFailedStagesAreSkipped)
{
    in.WallKind = kWallSheetPile;
    in.DesignStandard = 5;
    in.Structure.Depth = 2;
    // The 99 values mark a first stage for which no balance was found. Taken as a real depth, 99
    // would give an embedment of 1.2 × 97 = 116.4 m. The last stage gives 1.2 × (6 − 2) = 4.8 m
    // against 1.8 × 2 = 3.6 m.
    Stages({{0.5, 2.0, 99, 99, 99, 99, {}}, {1.0, 2.0, 6.0, 0, 0, 0, {}}});
    CheckBracedEmbedmentLimits(run);
    EXPECT_EQ(Texts(), (std::vector<QString>{QStringLiteral("掘削完了時で根入長(4.800m)が掘削深さの1.8倍(3.600m)を"),
                                             QStringLiteral("超えます。 [要弾塑性法検討 !!]")}));
    msg.Reset();
    in.DesignStandard = 6;
    r.Stages[1].BalanceDepth = 4.0;  // A = 2.4 < 3.0
    CheckBracedEmbedmentLimits(run);
    EXPECT_EQ(Texts(), (std::vector<QString>{QStringLiteral("掘削完了時で根入長(2.400m)が最小根入長(3.000m)以下です。"),
                                             QStringLiteral("[要弾塑性法検討 !!]")}));
}

struct SelectionFixture : ::testing::Test, test::RunFixture {
    SelectionFixture()
    {
        in.WallKind = kWallSoldierPile;
        in.DesignStandard = 2;
        in.StrutLevels = {{1, 0}, {3, 0}};
        // Stages, forces and stress checks get one entry for each of the two strut levels, because
        // selection is called here without the steps that normally size them.
        r.Stages.assign(2, StageResult{0, 0, 5, 1, 3, 1, {}});
        r.Forces.assign(2, SectionForces{});
        r.StressChecks.assign(2, {});
    }

    void Beams(std::initializer_list<HBeamSection> beams)
    {
        in.Candidates.HBeams.assign(beams);
        // Count has to follow the list, as it tells the selection how many candidates there are.
        in.Members.Wall.Count = static_cast<std::int16_t>(beams.size());
    }

    static HBeamSection Beam(double zy, double tw = 10)
    {
        HBeamSection b;
        b.h = 300;
        b.b = 300;
        b.WT = tw;
        b.FT = 15;
        b.zy = zy;
        return b;
    }
};

TEST_F(SelectionFixture, AllowablesAreInclusive)
{
    // Web (300 − 30) × 10 = 2700 mm²: Q = 324 kN gives τ = 120 exactly; M = 210 kN·m on Zy 1000 gives 210.
    r.Forces[0] = {324, 0, 100, 2, 0};
    // Candidate 1 fails by a hair: 210 × 1000 / 999.9 = 210.02 is over 210. Candidate 2 meets both
    // limits exactly, which shows that equality passes. Moment and shear govern in different rows,
    // and the rows are numbered from 1.
    r.Forces[1] = {0, 100, 210, 4, 0};
    Beams({Beam(999.9), Beam(1000)});
    std::int16_t c = 1;
    SelectBracedSection(run, c);
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(r.CheckFlags.StressSelectionFailed);
    EXPECT_DOUBLE_EQ(r.StressChecks[0].Tau, 120);
    EXPECT_DOUBLE_EQ(r.StressChecks[1].Sigma, 210);
    EXPECT_EQ(r.CheckFlags.MomentRow, 2);
    EXPECT_EQ(r.CheckFlags.ShearRow, 1);

    // A shear just over 120 fails every candidate: the last one stays with its stresses and the flag.
    r.Forces[0].Resultant = 324.1;
    // The selection writes its choice back into c, so it is set to 1 again to make the search
    // cover both candidates.
    c = 1;
    SelectBracedSection(run, c);
    EXPECT_EQ(c, 2);
    EXPECT_TRUE(r.CheckFlags.StressSelectionFailed);
    EXPECT_GT(r.StressChecks[0].Tau, 120);
    ReportSectionOutcome(run);
    EXPECT_EQ(Texts().back(), QStringLiteral("親杭Ｈ鋼の断面が決定できません。"));
}

TEST_F(SelectionFixture, MinimumSections)
{
    struct Case {
        std::int16_t wall;
        double depth;
        double z;
        std::int16_t b;
        const char* kind;
        const char* text;
        std::int16_t code;
    };
    // A section passes when it equals the minimum and is reported one unit below it. The depth of
    // exactly 3.0 m still belongs to the shallow class: there Z 870 is enough, or 170 for kind L,
    // and a 150 mm flange, where 3.5 m asks for 1300 and 300 mm. The code tells a note from a
    // warning.
    const Case cases[] = {
        {1, 3.5, 1300, 0, "N", "", 0},
        {1, 3.5, 1299, 0, "N", "矢板部材が最小部材Ⅲ型以下になります。", kMsgWarning},
        {1, 3.0, 869, 0, "N", "矢板部材が最小部材Ⅱ型以下になります。", kMsgNote},
        {1, 3.0, 870, 0, "N", "", 0},
        {1, 3.0, 169, 0, "L", "矢板部材が最小部材軽量鋼矢板3B型以下になります。", kMsgNote},
        {1, 3.0, 170, 0, "L", "", 0},
        {2, 3.5, 0, 299, "", "親杭部材が最小部材H-300×300以下になります。", kMsgWarning},
        {2, 3.0, 0, 150, "", "", 0},
        {2, 3.0, 0, 149, "", "親杭部材が最小部材H-150×150以下になります。", kMsgWarning},
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        f.in.WallKind = c.wall;
        f.in.DesignStandard = 2;
        f.in.Structure.Depth = c.depth;
        YaitaSection y;
        y.Z = c.z;
        y.kind = QString::fromUtf8(c.kind);
        f.in.Candidates.SheetPiles = {y};
        HBeamSection h;
        h.b = c.b;
        f.in.Candidates.HBeams = {h};
        CheckMinimumSection(f.run, 1);
        if (*c.text == 0) {
            EXPECT_TRUE(f.msg.Messages().empty()) << c.z << " " << c.b;
        } else {
            ASSERT_EQ(f.msg.Messages().size(), 1u) << c.z << " " << c.b;
            EXPECT_EQ(f.msg.Messages()[0].Text, QString::fromUtf8(c.text));
            EXPECT_EQ(f.msg.Messages()[0].Code, c.code);
        }
    }
}

TEST_F(SelectionFixture, OutcomeMessages)
{
    // SelType 2 selects the wording for a search confined to the specified H sections.
    in.Members.Wall.SelType = 2;
    r.CheckFlags.DisplacementSelectionFailed = true;
    ReportSectionOutcome(run);
    EXPECT_EQ(Texts().back(), QStringLiteral("変位により指定されたＨ鋼内での断面が決定できません。"));

    test::RunFixture f;
    f.in.WallKind = kWallSheetPile;
    f.in.Wall.AllowableDisp = 3;
    // The text rounds to two decimals, so 3.456 prints as 3.46. No failure flag is set here; the
    // displacement alone triggers the message.
    f.r.Displacement.Delta = 3.456;
    ReportSectionOutcome(f.run);
    EXPECT_EQ(f.Texts().back(), QStringLiteral("変位量が許容値以上 3.46cm ≧3.00 cm"));
    f.msg.Reset();
    // With HeniChng on, the same excess displacement is no longer reported. The reset above keeps
    // the earlier text from hiding that.
    f.opt.HeniChng = true;
    ReportSectionOutcome(f.run);
    EXPECT_TRUE(f.msg.Messages().empty());
}

// The soil cement between the cores: ω is the net load just above the excavation level; the second shear
// plane counts only with a core in every other hole, and a compression failure outranks a shear failure.
TEST(SoilCement, PlanesMessagesAndOutcome)
{
    struct Case {
        std::int16_t arrangement;
        double tauA, sigmaA;
        std::vector<QString> messages;
        double outcome;
    };
    const QString shear = QStringLiteral("ソイルセメントのセン断応力度が許容応力度を越えます。");
    const QString compression = QStringLiteral("ソイルセメントの圧縮応力度が許容応力度を越えます。");
    // ω = 40: τ1 = 40·400/2 / (1000·(√(650²/4 − 250²/4) + 170)) = 0.01702, τ2 = 40·450/2 / (1000·404.52)
    // = 0.02225, σ = 2·8000 / (1000·250) = 0.064.
    const Case cases[] = {
        {1, 0.02, 0.1, {}, 0},       // τ2 over τa does not count with a core in every hole
        {2, 0.02, 0.1, {shear}, 2},  // it does with one in every other hole
        {2, 0.03, 0.064, {}, 0},     // σ equal to its allowable passes
        {1, 0.01, 0.05, {shear, compression}, 1},
    };
    for (const Case& k : cases) {
        test::RunFixture f;
        for (const double depth : {0.0, 5.0, 6.0}) {
            DiagramPoint p;
            p.Depth = depth;
            p.LoadingAbove = depth == 5.0 ? 40 : 99;
            // Only the 5 m point carries the excavation bit, and 99 elsewhere would show up in ω
            // if another point were read. The added strut bit checks that the kinds are tested as
            // bits and not compared as a whole.
            p.Kinds = static_cast<std::int16_t>(depth == 5.0 ? BitValue(kPointExcavation) | BitValue(kPointStrut) : 0);
            f.r.Diagram.push_back(p);
        }
        // The allowables go in as compression first, then shear, the reverse of their order in
        // Case.
        CheckSoilCement(f.run, 250, 340, 650, 450, 0.65, k.arrangement, k.sigmaA, k.tauA);
        const SoilCementResult& r = f.r.SoilCement;
        EXPECT_EQ(r.Omega, 40);
        // The clear distance between cores: 0.65 m spacing less the 250 mm flange, 650 − 250 = 400
        // mm.
        EXPECT_EQ(r.L2, 400);
        EXPECT_NEAR(r.De1, 470, 1e-9);
        EXPECT_NEAR(r.Tau1, 8000 / (1000 * 470.0), 1e-12);
        EXPECT_NEAR(r.Tau2, 9000 / (1000 * r.De2), 1e-12);
        EXPECT_NEAR(r.Sigma, 0.064, 1e-12);
        EXPECT_EQ(f.Texts(), k.messages) << k.arrangement << " " << k.tauA;
        EXPECT_EQ(r.Outcome, k.outcome);
    }
}

TEST(SubgradeReaction, Cases)
{
    test::RunFixture f;
    test::SetLayers(f.in, {test::Layer(1, 18, 0, 30), test::Layer(1, 18, 0, 30)});
    f.in.SoilLayers[0].JEo = 10000;
    f.in.SoilLayers[1].JEo = 20000;
    f.in.Wall.KhKind = 2;
    f.in.Wall.Eo = 3000;
    f.in.Wall.BB = 0.3;
    f.in.Wall.Alpha = 1;
    f.opt.CalRound = true;
    double eo = -1;
    f.opt.EoType = 1;
    // With EoType 1 the entered Eo is used and the layers are ignored: 3000 / 0.3 = 10000. eo is
    // an output, and starting it at -1 shows that it was written.
    EXPECT_DOUBLE_EQ(CalcSubgradeReaction(f.run, 0, 2, 1, eo, true), 10000);
    EXPECT_EQ(eo, 3000);
    f.opt.EoType = 3;
    CalcSubgradeReaction(f.run, 0, 2, 1, eo, true);
    // EoType 3 averages the layers over the given length: 0 to 2 m covers 1 m of each, (10000 +
    // 20000) / 2 = 15000. From 1.2 m on, only the second layer is met.
    EXPECT_DOUBLE_EQ(eo, 15000);
    CalcSubgradeReaction(f.run, 1.2, 0.5, 1, eo, true);
    EXPECT_DOUBLE_EQ(eo, 20000);
    f.opt.EoType = 2;
    // EoType 2 takes the value of the layer at the given depth, so a length of 0 does no harm.
    CalcSubgradeReaction(f.run, 0.5, 0, 1, eo, true);
    EXPECT_DOUBLE_EQ(eo, 10000);
    // Below the deepest layer its Eo goes on (the layer search finds none there).
    eo = -1;
    CalcSubgradeReaction(f.run, 5, 2, 1, eo, true);
    EXPECT_DOUBLE_EQ(eo, 20000);
    EXPECT_DOUBLE_EQ(CalcSubgradeReaction(f.run, 5, 2, 1, eo, false), 10000);  // the standard value
    f.in.Wall.KhKind = 1;
    f.in.Wall.Kh = 12345.6;
    eo = 7;
    // KhKind 1 returns the entered Kh, rounded to a whole number because CalRound is on, and
    // leaves eo as it was.
    EXPECT_DOUBLE_EQ(CalcSubgradeReaction(f.run, 0, 1, 1, eo, true), 12346);
    EXPECT_EQ(eo, 7);
}

TEST(RunCalculation, FailuresAreReportedNotThrown)
{
    test::RunFixture f;
    f.in.CalcMethod = kMethodBraced;
    f.in.Structure.Depth = 5;
    test::SetLayers(f.in, {test::Layer(20, 18, 0, 30)});
    f.in.StrutLevels = {{1, 0.5}};
    // No candidate: a clear message of its own, no unexpected-error text.
    CalcOutcome o = RunCalculation(f.in, f.opt, f.r, f.msg, f.memory);
    EXPECT_FALSE(o.Completed);
    EXPECT_TRUE(o.CalcErrorFlag);
    // ErrorText is kept for unexpected errors; a failure the calculation recognises itself appears
    // in the message list only.
    EXPECT_TRUE(o.ErrorText.isEmpty());
    EXPECT_EQ(f.msg.GetFatalErrorCount(), 1);

    // A heavy vehicle without a contact area divides 0 by 0 at the surface: the unexpected-error text.
    f.in.Candidates.SheetPiles = {YaitaSection{}};
    f.in.Members.Wall.Count = 1;
    f.in.Surcharge.SurchargeKind = 2;
    f.in.Surcharge.SurchargeLoad = 100;
    o = RunCalculation(f.in, f.opt, f.r, f.msg, f.memory);
    EXPECT_FALSE(o.Completed);
    EXPECT_FALSE(o.CalcCancelFlag);
    EXPECT_TRUE(o.ErrorText.startsWith(
        QStringLiteral("計算中に予期せぬエラーが発生しました。|データを確認して見て下さい。| |Error 11 : ")))
        << o.ErrorText.toStdString();

    // Asks for cancellation from the first query on, so the run stops at whichever check comes
    // first.
    struct Cancelled : platform::JobContext {
        bool CancelRequested() const override { return true; }
    } cancel;
    // The surcharge is switched off so that the division error cannot end the run in place of the
    // cancellation.
    f.in.Surcharge.SurchargeKind = 0;
    o = RunCalculation(f.in, f.opt, f.r, f.msg, f.memory, cancel);
    EXPECT_TRUE(o.CalcCancelFlag);
    EXPECT_FALSE(o.CalcErrorFlag);
}

}  // namespace
}  // namespace dovrane
