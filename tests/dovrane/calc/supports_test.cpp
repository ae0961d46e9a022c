/*
 * Checks the design of struts, wales and corner braces, the section names and the length rounding
 * against hand-worked numbers. A test fills the input and options of a RunFixture, calls the
 * function and reads the outcome from the same fixture. The member tests set the reactions
 * directly through BracedLevels instead of running the stages. Struts have to be designed before
 * wales when bearing is checked, because the wales take the strut axial forces.
 */
#include "calc_fixture.h"
#include "dovrane/calc/hbeam_name.h"
#include "dovrane/calc/support_allowables.h"
#include "dovrane/calc/support_members.h"
#include "dovrane/calc/wall_length.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// H-300×300×10×15 and H-400×400×13×21 (area cm², Zy cm³, iy and iz cm).
const HBeamSection kH300 = test::HSection(300, 300, 10, 15, 118.4, 1360, 13.1, 7.51);
const HBeamSection kH400 = test::HSection(400, 400, 13, 21, 218.7, 3330, 17.5, 10.1);

TEST(SupportAllowables, SlendernessBoundaries)
{
    struct Case {
        bool calRound;
        double l2;  // m, against iz = 10 cm
        double sigmaCaz;
        int band;
    };
    const Case cases[] = {
        {true, 1.80, 210, 1},           // λ 18
        {true, 1.81, 209.88, 2},        // λ 18.1
        {true, 9.20, 118.98, 2},        // λ 92: (140 − 0.82 × 74) × 1.5
        {true, 9.21, 118.56, 3},        // λ 92.1: 1.8e6 / (6700 + 8482.41)
        {true, 1.8004, 210, 1},         // λ 18.004 rounds to 18.0 ...
        {false, 1.8004, 209.99508, 2},  // ... and unrounded is past the boundary
    };
    for (int standard : {1, 5}) {
        for (const Case& c : cases) {
            test::RunFixture f;
            f.in.DesignStandard = static_cast<std::int16_t>(standard);
            f.opt.CalRound = c.calRound;
            // Equal radii of 10 cm and equal lengths give both axes the same slenderness, ten
            // times the length in metres: 9.2 m gives λ = 92.
            const HBeamSection h = test::HSection(300, 100, 10, 15, 100, 1000, 10, 10);
            const MemberCheckResult a = standard == 5 ? CalcAllowableStressesStd5(f.run, h, c.l2, c.l2, 10, 100)
                                                      : CalcAllowableStresses(f.run, h, c.l2, c.l2, 10, 100);
            SCOPED_TRACE(testing::Message() << standard << " " << c.l2);
            EXPECT_NEAR(a.SigmaCaz, c.sigmaCaz, 1e-5);
            // The digits of RangeCode are separate bands: hundreds for the flange ratio, tens for
            // the weak axis, ones for the strong axis. A code of 322 means flange band 3 and band
            // 2 on both axes.
            EXPECT_EQ(a.RangeCode / 10 % 10, c.band);
            if (standard == 5) {
                // The strong axis has the same slenderness here.
                EXPECT_NEAR(a.SigmaCay, c.sigmaCaz, 1e-5);
                EXPECT_EQ(a.RangeCode % 10, c.band);
            } else {
                EXPECT_EQ(a.RangeCode % 10, 0);
            }
        }
    }
}

// The ratio is ℓ2 / b. Up to 4.5 the allowable is 210, then (140 − 2.4 × (ratio − 4.5)) × 1.5, so
// 30 gives 78.8 × 1.5 = 118.2. Past 30 a tiny positive number is left, 1e-20 or 1e-9 depending on
// the function, which keeps a division by it finite.
TEST(SupportAllowables, FlangeRatioBoundaries)
{
    struct Case {
        int standard;
        double ratio;
        double sigmaBa;
        int band;
    };
    const Case cases[] = {
        {1, 4.5, 210, 1}, {1, 4.6, 209.64, 2}, {1, 30, 118.2, 2},  {1, 30.1, 1e-20, 3},
        {5, 4.5, 210, 1}, {5, 30, 118.2, 2},   {5, 30.1, 1e-9, 3},
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        f.in.DesignStandard = static_cast<std::int16_t>(c.standard);
        f.opt.CalRound = true;
        const HBeamSection h = test::HSection(300, 100, 10, 15, 100, 1000, 10, 10);
        const double l2 = c.ratio * 0.1;  // b = 100 mm
        const MemberCheckResult a = c.standard == 5 ? CalcAllowableStressesStd5(f.run, h, 3, l2, 10, 100)
                                                    : CalcAllowableStresses(f.run, h, 3, l2, 10, 100);
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.ratio);
        EXPECT_DOUBLE_EQ(a.FlangeRatio, c.ratio);
        // The tolerance scales with the expected value; a fixed one of 1e-9 would let zero pass
        // for 1e-20.
        EXPECT_NEAR(a.SigmaBa, c.sigmaBa, c.sigmaBa * 1e-9);
        EXPECT_EQ(a.RangeCode / 100, c.band);
    }
}

TEST(SupportAllowables, WorkingStressesEulerAndRejection)
{
    test::RunFixture f;
    f.opt.CalRound = true;
    // σc = 10 N / A, σbcy = 1000 M / Zy, σeay = 12×10⁵ / (ℓ1/iy)², σeay′ with ℓ2.
    const MemberCheckResult a = CalcAllowableStresses(f.run, kH300, 6.0, 3.0, 13.6, 1184);
    EXPECT_DOUBLE_EQ(a.SigmaC, 100.0);
    EXPECT_DOUBLE_EQ(a.SigmaBcy, 10.0);
    // The slenderness is not rounded before squaring, even with CalRound on: 45.8 would give
    // 572.07.
    EXPECT_DOUBLE_EQ(a.SigmaEay, 572.03);  // 1.2e6 / (600 / 13.1)²
    EXPECT_DOUBLE_EQ(a.SigmaEay2, 2288.13);
    EXPECT_DOUBLE_EQ(a.SigmaCal, 210);
    const CombinedCheck c = CheckCombined(f.run, a, 2);
    EXPECT_FALSE(c.Rejected);
    EXPECT_NEAR(c.InPlane, 100 + 10 / (1 - 100 / 572.03), 1e-9);

    // An axial stress at the Euler stress forms no ratio.
    const MemberCheckResult b = CalcAllowableStresses(f.run, kH300, 30.0, 3.0, 0, 118.4 * 14);
    // At ℓ1 = 30 m the Euler stress is only 22.88, far below σc = 140. The factor 1 − σc / σeay
    // would be negative, so the section is rejected and InPlane stays 0.
    const CombinedCheck d = CheckCombined(f.run, b, 2);
    EXPECT_TRUE(d.Rejected);
    EXPECT_FALSE(d.Passed);
    EXPECT_EQ(d.InPlane, 0);
}

// Refills the strut levels and the support results together, so that entry i of both belongs to
// the same level, and stores the given reactions in place of calculated ones. Old entries are
// dropped, so call it before the design functions.
test::RunFixture& BracedLevels(test::RunFixture& f, std::initializer_list<double> reactions)
{
    f.in.StrutLevels.clear();
    f.r.SupportMembers.clear();
    for (double r : reactions) {
        f.in.StrutLevels.push_back({1.0, 0});
        StageSupportMembers s;
        s.Reaction = r;
        f.r.SupportMembers.push_back(s);
    }
    return f;
}

// The search runs through the whole list with one section, then with two, up to MaxNH. For R = 500
// one H-300 carries 1650 kN, which is 139.4 N/mm² and fails; H-400 takes it at 75.4, and without
// H-400 two H-300 share it at 825 kN each.
TEST(SupportSearch, OrderCountsAndFailure)
{
    struct Case {
        std::int16_t maxNH;
        std::vector<HBeamSection> list;
        double reaction;
        std::int16_t member;
        std::int16_t count;
    };
    HBeamSection narrow = kH300;
    narrow.Type = QStringLiteral("M");
    // Struts of 6 m with a share width of 3 m: N = 3R + 150 per section (3R/2 + 75 for two).
    const Case cases[] = {
        {3, {kH300, kH400}, 100, 1, 1},
        {3, {kH300, kH400}, 500, 2, 1},
        {3, {kH300}, 500, 1, 2},  // the list is tried in full before two members
        {1, {kH300}, 500, kNotFoundIndex, 1},
        {3, {narrow}, 500, kNotFoundIndex, 1},  // counts 2 and 3 evaluate nothing but wide flanges
        {3, {}, 100, kNotFoundIndex, 0},
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        f.opt.MaxNH = c.maxNH;
        f.opt.CalRound = true;
        BracedLevels(f, {c.reaction});
        f.in.DesignStandard = 1;
        f.in.StrutCaseCount = 1;
        f.in.StrutCases[0] = {1, 6.0, 6.0, 3.0};
        f.in.Supports.Struts = c.list;
        DesignStruts(f.run, true);
        SCOPED_TRACE(c.reaction);
        const StageSupportMembers& s = f.r.SupportMembers[0];
        EXPECT_EQ(s.StrutMember[0], c.member);
        // After a failed search the count stays at the last one that was evaluated: 1 for the
        // narrow section although MaxNH is 3, and 0 for the empty list.
        EXPECT_EQ(s.StrutCount[0], c.count);
        EXPECT_EQ(f.msg.GetFatalErrorCount(), c.member == kNotFoundIndex ? 1 : 0);
    }
}

TEST(Struts, WorkedValuesAndPasses)
{
    test::RunFixture f;
    f.opt.CalRound = true;
    f.opt.MaxNH = 3;
    BracedLevels(f, {700});
    f.in.DesignStandard = 3;
    f.in.StrutCaseCount = 1;
    f.in.StrutCases[0] = {1, 6.0, 6.0, 3.0};
    f.in.Supports.Struts = {kH300};
    DesignStruts(f.run, false);
    const StageSupportMembers& s = f.r.SupportMembers[0];
    // Two sections: w = 350, ΔN = 120 / 2, N = 3 × 350 + 60, M = 5 × 36 / 8 / 2.
    EXPECT_EQ(s.StrutCount[0], 2);
    EXPECT_DOUBLE_EQ(s.Struts[0].W, 350);
    EXPECT_DOUBLE_EQ(s.Struts[0].TempForce, 60);
    EXPECT_DOUBLE_EQ(s.Struts[0].N, 1110);
    EXPECT_DOUBLE_EQ(s.Struts[0].M, 11.2);  // 11.25 to even
    // StrutAxialForce is the load of the whole strut, 2 × 1110, while Struts[0].N is the share of
    // one section.
    EXPECT_DOUBLE_EQ(s.StrutAxialForce[0], 2220);
    EXPECT_EQ(f.msg.GetFatalErrorCount(), 0);

    // The silent pass adds no message about a missing member; the announcing one adds it once.
    test::RunFixture g;
    g.opt.MaxNH = 1;
    BracedLevels(g, {5000});
    g.in.StrutCaseCount = 1;
    g.in.StrutCases[0] = {1, 6.0, 6.0, 3.0};
    g.in.Supports.Struts = {kH300};
    DesignStruts(g.run, false);
    EXPECT_EQ(g.msg.GetFatalErrorCount(), 0);
    DesignStruts(g.run, true);
    DesignStruts(g.run, true);
    ASSERT_EQ(g.msg.GetFatalErrorCount(), 1);
    EXPECT_EQ(g.msg.Messages()[0].Text, QStringLiteral("CASE 1 の 1 段目切梁しが求まりません。"));
}

TEST(Wales, BendingOnlyShearAndMinimumMember)
{
    test::RunFixture f;
    f.opt.CalRound = true;
    BracedLevels(f, {100});
    f.in.DesignStandard = 2;
    f.in.Structure.Depth = 8;
    f.in.WaleCaseCount = 1;
    f.in.WaleCases[0] = {false, 0, 4.0};
    HBeamSection small = test::HSection(250, 250, 9, 14, 91.43, 867, 10.8, 6.29, "M");
    f.in.Supports.Wales = {small};
    DesignWales(f.run);
    const SupportMemberCheck& c = f.r.SupportMembers[0].Wales[0];
    EXPECT_EQ(f.r.SupportMembers[0].WaleMember[0], kNotFoundIndex);
    EXPECT_DOUBLE_EQ(c.M, 200);    // 100 × 4² / 8
    EXPECT_DOUBLE_EQ(c.Q, 200);    // 100 × 4 / 2
    EXPECT_DOUBLE_EQ(c.Aw, 1998);  // (250 − 28) × 9
    EXPECT_DOUBLE_EQ(c.Tau, 100.1);
    EXPECT_DOUBLE_EQ(c.Allow.SigmaBcy, 230.68);  // over 210: bending alone fails ...
    EXPECT_EQ(f.msg.GetFatalErrorCount(), 1);
    const std::vector<QString> texts = f.Texts();
    EXPECT_EQ(texts[0], QStringLiteral("CASE 1 の 1 段目腹起しが求まりません。"));

    // Standard 2 with HrNF on and no share width still carries the temperature force into the search.
    test::RunFixture g;
    g.opt.CalRound = true;
    BracedLevels(g, {50});
    g.in.DesignStandard = 2;
    g.in.Structure.Depth = 8;
    g.in.WaleCaseCount = 1;
    g.in.WaleCases[0] = {true, 0, 4.0};
    g.in.Supports.Wales = {small};
    DesignWales(g.run);
    const SupportMemberCheck& d = g.r.SupportMembers[0].Wales[0];
    EXPECT_DOUBLE_EQ(d.N, 150);
    EXPECT_DOUBLE_EQ(d.TempForce, 150);
    EXPECT_GT(d.OutOfPlane, 0);  // the combined checks decided
    // A section below the minimum size is still chosen; its size only adds a note to the messages.
    EXPECT_EQ(g.r.SupportMembers[0].WaleMember[0], 1);
    const std::vector<QString> notes = g.Texts();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], QStringLiteral("CASE 1 の 1 段目腹起しは最小部材以下です。  H-250 < H-300"));
}

// The 3 mm web fails in shear while bending passes: M = 250 × 2² / 8 = 125, or 41.67 N/mm².
// HRSndnChng decides what follows. Switched on, the search moves on to H-400; switched off, the
// section stays and a message is added.
TEST(Wales, ShearMessageOrRankUp)
{
    for (bool rankUp : {false, true}) {
        test::RunFixture f;
        f.opt.CalRound = true;
        f.opt.HRSndnChng = rankUp;
        BracedLevels(f, {10, 250});
        f.in.DesignStandard = 3;
        f.in.WaleCaseCount = 1;
        f.in.WaleCases[0] = {false, 0, 2.0};
        HBeamSection thin = test::HSection(300, 300, 3, 15, 118.4, 3000, 13.1, 7.51);
        f.in.Supports.Wales = {thin, kH400};
        DesignWales(f.run);
        // Level 2: Q = 250, Aw = 810 mm², τ = 308.64.
        EXPECT_EQ(f.r.SupportMembers[1].WaleMember[0], rankUp ? 2 : 1);
        const std::vector<QString> texts = f.Texts();
        if (rankUp) {
            EXPECT_TRUE(texts.empty());
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0], QStringLiteral("CASE 1 の ２段目腹起しのせん断力が許容値を越えています。"));
        }
    }
}

// Each wale case takes the axial force of the strut case with the same number. Share widths of 10
// and 1 m set the two forces far apart, 3120 against 420 kN, so a mix-up would show.
TEST(Wales, BearingUsesTheForceOfItsOwnStrutCase)
{
    test::RunFixture f;
    f.opt.CalRound = true;
    BracedLevels(f, {300});
    f.in.DesignStandard = 3;
    f.in.WaleCaseCount = 2;
    f.in.WaleCases[0] = {false, 0, 2.0};
    f.in.WaleCases[1] = {false, 0, 2.0};
    f.in.StrutCaseCount = 2;
    f.in.StrutCases[0] = {1, 6.0, 6.0, 10.0};
    f.in.StrutCases[1] = {1, 6.0, 6.0, 1.0};
    f.in.Supports.Struts = {kH300, kH400};
    HBeamSection wale = test::HSection(300, 300, 6, 15, 118.4, 3000, 13.1, 7.51);
    f.in.Supports.Wales = {wale};
    DesignStruts(f.run, false);
    DesignWales(f.run);
    const StageSupportMembers& s = f.r.SupportMembers[0];
    ASSERT_LT(s.StrutMember[0], kNotFoundIndex);
    ASSERT_LT(s.StrutMember[1], kNotFoundIndex);
    // Case 1: 10 × 300 + 120 per strut; case 2: 1 × 300 + 120.
    EXPECT_DOUBLE_EQ(s.Wales[0].BearingForce, s.StrutAxialForce[0] / s.WaleCount[0]);
    EXPECT_DOUBLE_EQ(s.Wales[1].BearingForce, s.StrutAxialForce[1] / s.WaleCount[1]);
    EXPECT_NE(s.Wales[0].BearingForce, s.Wales[1].BearingForce);
    EXPECT_DOUBLE_EQ(s.Wales[1].BearingStress,
                     f.run.RoundValue(1000 * s.Wales[1].BearingForce / (s.Wales[1].BearingWidth * 6), 2));
    // Only case 1 is over 315 N/mm².
    EXPECT_GT(s.Wales[0].BearingStress, 315);
    EXPECT_LT(s.Wales[1].BearingStress, 315);
    const std::vector<QString> texts = f.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        QStringLiteral("CASE 1 の １段目腹起しの支圧応力が許容値を越えています。")),
              texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(),
                        QStringLiteral("CASE 2 の １段目腹起しの支圧応力が許容値を越えています。")),
              texts.end());
}

// N is the reaction times the share width of 2 m over sin 45°: 200 / 0.7071 = 282.84, rounded to
// 282.8. At 3000 kN two sections still get 1500 × 2 / 0.7071 = 4243 kN each, about 358 N/mm², so
// the search ends at MaxNH without a member.
TEST(CornerBraces, WorkedForceAndCounts)
{
    test::RunFixture f;
    f.opt.CalRound = true;
    BracedLevels(f, {100, 3000});
    f.in.CornerBrace = {true, 2.0, 3.0, 45};
    f.opt.MaxNH = 2;
    f.in.Supports.CornerBraces = {kH300};
    DesignCornerBraces(f.run);
    const StageSupportMembers& a = f.r.SupportMembers[0];
    EXPECT_EQ(a.CornerMember, 1);
    EXPECT_EQ(a.CornerCount, 1);
    EXPECT_DOUBLE_EQ(a.Corner.N, 282.8);
    EXPECT_DOUBLE_EQ(a.Corner.Allow.SigmaBcy, 0);
    const StageSupportMembers& b = f.r.SupportMembers[1];
    EXPECT_EQ(b.CornerMember, kNotFoundIndex);
    EXPECT_EQ(b.CornerCount, 2);
    EXPECT_DOUBLE_EQ(b.Corner.W, 1500);
    ASSERT_EQ(f.msg.GetFatalErrorCount(), 1);
    EXPECT_EQ(f.Texts()[0], QStringLiteral("2段目火打が求まりません"));
}

// Mode 1 joins the sizes with ×, mode 2 with a middle dot, and mode 3 gives a short form. In modes
// 1 and 2 the lease mark appears for material 2 with kind B; kind R shows as a suffix in the short
// form.
TEST(HBeamNames, ModesLeaseAndNotFound)
{
    struct Case {
        std::int16_t material;
        const char* kind;
        std::int16_t mode;
        const char* text;
    };
    const Case cases[] = {
        {2, "B", 2, "Ｈ-300･300･10･15 <リース材>"},
        {2, "R", 3, "H-300R"},
        {2, "B", 1, "H-300×300×10×15 \\Z06<ﾘ-ｽ>%Z"},
        {2, "S", 2, "Ｈ-300･300･10･15"},
        {1, "B", 2, "Ｈ-300･300･10･15"},
        {1, "B", 3, "H-300"},
    };
    for (const Case& c : cases) {
        test::RunFixture f;
        f.opt.CalRound = true;
        f.in.DesignStandard = 3;
        HBeamSection h = kH300;
        h.kind = QString::fromLatin1(c.kind);
        f.in.Supports.Struts = {h};
        HBeamName name;
        FormatHBeamName(f.run.in, f.run.opt, 1, c.material, SectionList::Strut, c.mode, name);
        EXPECT_EQ(name.Text, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(name.Aw, 27.0);  // (300 − 30) × 10 / 100
    }
    test::RunFixture f;
    f.in.DesignStandard = 6;
    f.opt.CalRound = true;
    HBeamSection odd = test::HSection(294, 200, 8, 12, 71.05, 756, 12.5, 4.71);
    // A WT of 6.5 replaces the web thickness of 8, both in the name and in Aw.
    odd.WT = 6.5;
    f.in.Supports.Wales = {odd};
    HBeamName name;
    FormatHBeamName(f.run.in, f.run.opt, 1, 1, SectionList::Wale, 2, name);
    EXPECT_EQ(name.Text, QStringLiteral("Ｈ-294･200･6.5･12"));
    EXPECT_DOUBLE_EQ(name.Aw, 16.24);  // 0.85 × 294 × 6.5 / 100
    // The value set here must survive: an index without a section replaces the text and sets zy to
    // 1e-9, a divisor that is not zero, but does not touch b.
    name.b = 200;
    FormatHBeamName(f.run.in, f.run.opt, kNotFoundIndex, 1, SectionList::Wale, 2, name);
    EXPECT_EQ(name.Text, QStringLiteral("????????"));
    EXPECT_DOUBLE_EQ(name.zy, 1e-9);
    EXPECT_DOUBLE_EQ(name.b, 200);
    // Section numbers start at 1, so 0 is treated like kNotFoundIndex.
    FormatHBeamName(f.run.in, f.run.opt, 0, 1, SectionList::Wale, 2, name);
    EXPECT_EQ(name.Text, QStringLiteral("????????"));
}

// The code yt selects the step: 1 is 0.01, 2 is 0.05, 3 is 0.1, 4 is 0.5 and 5 is 1 m; 0 rounds up
// at the fifth decimal. A length already on a step stays.
TEST(RoundUpToStep, Steps)
{
    struct Case {
        double length;
        std::int16_t yt;
        double expected;
    };
    const Case cases[] = {
        {12.30, 3, 12.30}, {12.301, 3, 12.40}, {12.3, 0, 12.3},    {12.300001, 0, 12.30001},
        {12.01, 4, 12.5},  {12.0, 5, 12.0},    {12.001, 1, 12.01}, {12.26, 2, 12.30},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RoundUpToStep(c.length, c.yt), c.expected, 1e-9) << c.length << " " << c.yt;
    }
}

}  // namespace
}  // namespace dovrane
