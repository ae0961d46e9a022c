/*
 * Reads project tables together with the member database into a CalcInput and checks what the
 * reader derives, splits, filters or refuses. The fixture holds a valid project; a test changes a
 * few fields, then calls Read for the result or Refusal for the error text. Table changes, the
 * prepared answer and the question count persist through a test, so later reads build on earlier
 * ones.
 */
#include "dovrane/calc/calc_readers.h"
#include "dovrane/calc/calc_run.h"
#include "platform/db/database.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

namespace dovrane {
namespace {

// A braced sheet-pile project in the tables' own form, read against the built member database.
struct ReaderFixture : ::testing::Test {
    InputTables t;
    OptionSettings options;
    // The database must already exist in the suite's binary directory. It is opened read-only, and
    // anew for each test, because GoogleTest constructs a fresh fixture every time.
    platform::Database members =
        platform::Database::Open(QStringLiteral(SUITE_BIN_DIR "/DovrBuzai.db"), {}, platform::Database::ReadOnly);
    int questions = 0;
    QuestionAnswer answer = QuestionAnswer::No;

    ReaderFixture()
    {
        t.initial.Title = QStringLiteral("試験  ");
        t.initial.Type = 1;
        t.initial.kind = 1;
        t.initial.KIJUN = 2;
        t.structure.Depth = 6;
        t.structure.SuiiFlag = false;
        t.structure.SuiGamma1 = 9;
        t.structure.JousaiType = 2;
        t.structure.JousaiW = 10;
        t.structure.JousaiT = 100;
        t.structure.SecchiA = 0.2;
        t.structure.SecchiB = 0.5;
        // The layer bottoms lie at 3 m and 13 m, so the 6 m excavation ends inside the second
        // layer. The water level cases rely on these depths.
        t.soilLayers = {Layer(3, 18, 1, 10), Layer(10, 17, 2, 3)};
        t.strutPositions = {{1.0, 0.5}, {3.5, 0.5}};
        t.members.Dd.SelType = 1;
        t.members.Dd.Kind1 = true;
        t.members.Dd.Kind3 = true;
    }

    static SoilLayerRow Layer(double thickness, double gamma, std::int16_t kind, std::int16_t n)
    {
        // The S and J fields get equal values, so the expected numbers are the same whichever set
        // is read.
        SoilLayerRow r;
        r.Thickness = thickness;
        r.SGamma = r.JGamma = gamma;
        r.SfrictAng = r.JfrictAng = 30;
        r.SKindNumb = r.JKindNumb = kind;
        r.SNValue = r.JNValue = n;
        return r;
    }

    CalcInput Read()
    {
        // The callback looks up the answer when it is asked, so a test can change it between
        // reads.
        return ReadCalcInput(t, members, options, [this](const QString&) {
            ++questions;
            return answer;
        });
    }

    // Returns an empty string when the read succeeds, which makes a comparison with an expected
    // message fail. Exceptions of other types pass through to the test.
    QString Refusal()
    {
        try {
            Read();
        } catch (const platform::VbError& e) {
            EXPECT_EQ(e.number(), kErrCalcStopped);
            return e.description();
        }
        return {};
    }
};

TEST_F(ReaderFixture, ScalarsSurchargeAndUnitWeights)
{
    options.SICnvrt = 0;  // no old units: the unit weights are still those of the factor 10
    t.initial.KIJUN = 4;
    t.wall.DbSui = 2;
    const CalcInput in = Read();
    EXPECT_EQ(in.ReportTitle, QStringLiteral("試験"));
    EXPECT_EQ(in.Structure.WaterPressureGamma, 10);
    EXPECT_EQ(in.Apparent.DbGamma[0], 17);
    EXPECT_EQ(in.Apparent.DbGamma[2], 16);
    EXPECT_TRUE(in.Apparent.WaterSeparate);
    EXPECT_EQ(in.Surcharge.SurchargeKind, 1);
    EXPECT_EQ(in.Surcharge.JousaiW, 10);
    EXPECT_EQ(in.Surcharge.SurchargeLoad, 0);  // the vehicle fields belong to kind 2 only
    EXPECT_EQ(in.Structure.SuiiH, kNoWaterLevel);
    ASSERT_EQ(in.StageCount(), 2);
    EXPECT_EQ(in.SoilLayers[1].SGammaEff, 17);  // no water level: nothing reduced
}

TEST_F(ReaderFixture, WaterLevelSplitsALayer)
{
    t.initial.KIJUN = 4;
    t.structure.SuiiFlag = true;
    // Level 5 cuts the layer from 3 to 13 m into 2 m above the water and 8 m below it.
    t.structure.SuiiH = 5;
    const CalcInput in = Read();
    ASSERT_EQ(in.SoilLayerCount(), 3);
    EXPECT_DOUBLE_EQ(in.SoilLayers[1].Thickness, 2);
    EXPECT_DOUBLE_EQ(in.SoilLayers[1].BottomDepth, 5);
    EXPECT_DOUBLE_EQ(in.SoilLayers[2].Thickness, 8);
    EXPECT_TRUE(in.Structure.WaterAboveBottom);
    // Cohesive soil under standard 4 keeps its total unit weight below the water level.
    EXPECT_EQ(in.SoilLayers[2].SGammaEff, 17);
    EXPECT_EQ(in.SoilLayers[0].SGammaEff, 18);

    t.initial.KIJUN = 1;
    // The level is only 0.00005 m below the boundary and is taken as lying on it, which avoids a
    // sliver of a layer. The whole second layer then counts as submerged.
    t.structure.SuiiH = 3.00005;  // at a layer bottom: no split
    const CalcInput other = Read();
    ASSERT_EQ(other.SoilLayerCount(), 2);
    EXPECT_EQ(other.SoilLayers[1].SGammaEff, 17 - 9);
    EXPECT_EQ(other.SoilLayers[1].SKindNumb, 0);  // standard 1 keeps no soil classes
}

TEST_F(ReaderFixture, MinimumEmbedmentQuestion)
{
    // A user minimum below the standard raises a question. Yes discards the user's value, No keeps
    // it, and Cancel ends the read with the user-cancel error, not the error number that Refusal
    // expects.
    t.structure.MinNeire = 2.0;  // the standard is 3.0 at H = 6
    answer = QuestionAnswer::Yes;
    EXPECT_EQ(Read().Structure.MinNeire, kNoUserMinimum);
    answer = QuestionAnswer::No;
    EXPECT_EQ(Read().Structure.MinNeire, 2.0);
    answer = QuestionAnswer::Cancel;
    try {
        Read();
        ADD_FAILURE();
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), platform::kErrUserCancel);
    }
    EXPECT_EQ(questions, 3);
    // The next two reads stay silent for different reasons: first the option suppresses the
    // question, then, with the option off again, 3.0 equals the standard and is not below it. The
    // total therefore stays at 3.
    options.NirInp = true;
    t.structure.MinNeire = 2.0;
    Read();
    t.structure.MinNeire = 3.0;
    options.NirInp = false;
    Read();
    EXPECT_EQ(questions, 3);
}

TEST_F(ReaderFixture, WallCandidatesByKindAndByListedIds)
{
    CalcInput in = Read();
    // Light piles need LspOk in the braced method: kind 3 is cleared, the ordinary table is used.
    EXPECT_EQ(in.Members.Wall.Kind[2], 0);
    ASSERT_GT(in.Members.Wall.Count, 0);
    for (const YaitaSection& y : in.Candidates.SheetPiles) {
        EXPECT_EQ(y.kind, QStringLiteral("F"));
    }
    EXPECT_EQ(in.Candidates.SheetPiles[0].T, 10);  // 105 tenths, to the nearest even
    // Candidates come in order of rising I, at least for the first two.
    EXPECT_LE(in.Candidates.SheetPiles[0].I, in.Candidates.SheetPiles[1].I);

    // With SelType 2 the listed numbers decide, although the fixture's kind flags are still set.
    // Blanks around a number are accepted.
    t.members.Dd.SelType = 2;
    t.members.Dd.SelNmb = QStringLiteral("10002; 1 ");
    in = Read();
    ASSERT_EQ(in.Candidates.SheetPiles.size(), 2u);
    EXPECT_EQ(in.Candidates.SheetPiles[0].Name, QStringLiteral("Ⅱ"));
    EXPECT_EQ(in.Candidates.SheetPiles[1].Name, QStringLiteral("Ⅲ"));
}

TEST_F(ReaderFixture, UnusableMemberChoicesGiveClearMessages)
{
    t.members.Dd.Kind1 = false;
    t.members.Dd.Kind3 = false;
    EXPECT_EQ(Refusal(), QStringLiteral("土留め部材の種類が選択されていません。部材データを確認して下さい。"));
    // SelNmb has not been filled yet, so this step reaches the empty-list message; it must come
    // before the assignments below.
    t.members.Dd.SelType = 2;
    EXPECT_EQ(Refusal(), QStringLiteral("土留め部材が指定されていません。部材データを確認して下さい。"));
    // One malformed entry refuses the whole list, even though it starts with a valid number.
    t.members.Dd.SelNmb = QStringLiteral("1;2) OR 1=1 --");
    EXPECT_EQ(Refusal(), QStringLiteral("土留め部材の指定部材番号が正しくありません。部材データを確認して下さい。"));
    t.members.Dd.SelNmb = QStringLiteral("11");  // a light pile, not in the ordinary table
    EXPECT_EQ(Refusal(), QStringLiteral("土留め部材の候補がありません。部材データを確認して下さい。"));
    t.members.Dd.SelNmb = QStringLiteral("20002 ");  // an H section, not sheet pile 2
    EXPECT_EQ(Refusal(), QStringLiteral("土留め部材の候補がありません。部材データを確認して下さい。"));
}

TEST_F(ReaderFixture, OnlyWaleCaseTwo)
{
    // Only the second case is switched on, yet the count is 2 and the first slot stays zero. The
    // index thus remains the case number minus one, and code walking the cases must expect an
    // empty one.
    t.support.Hrcase2 = true;
    t.support.HrW2 = 4;
    t.support.HrL2 = 6;
    t.members.Hr.SelType = 1;
    t.members.Hr.Kind1 = true;
    const CalcInput in = Read();
    EXPECT_EQ(in.WaleCaseCount, 2);
    EXPECT_EQ(in.WaleCases[0].HrL, 0);
    EXPECT_EQ(in.WaleCases[1].HrL, 6);
    EXPECT_FALSE(in.Supports.Wales.empty());
    EXPECT_EQ(in.Members.Wale.Count, static_cast<std::int16_t>(in.Supports.Wales.size()));
    EXPECT_TRUE(in.Supports.Struts.empty());
}

TEST_F(ReaderFixture, SmwSpacingAndInsertableCores)
{
    t.initial.kind = 3;
    t.wall.SMWSakkouKei = 550;
    t.wall.SMWWari = 2;
    t.wall.SMWJiban = 1;
    t.wall.SMWSounyu = 1;
    const CalcInput in = Read();
    EXPECT_EQ(in.Smw.HoleSpan, 450);
    // Two hole spans of 450 mm make 900 mm, given here in metres.
    EXPECT_DOUBLE_EQ(in.Smw.CoreSpacing, 0.9);
    ASSERT_GE(in.InsertableCores.size(), 3u);
    EXPECT_EQ(in.InsertableCores[0].ID, 10);
    EXPECT_EQ(in.InsertableCores[0].MaxLength, 35);
    // Starts at -1 so that the check for 0 proves the function writes the output even when it
    // finds no spacing.
    double span = -1;
    EXPECT_EQ(GetSmwCoreSpacing(members, 700, 1, span), 0);
    EXPECT_EQ(span, 0);
    // When nothing matches, the result is a single entry with ID 0, not an empty vector, so
    // empty() does not detect this case.
    const std::vector<InsertableCore> none = LoadInsertableCores(members, 700, 2, 2);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].ID, 0);
}

}  // namespace
}  // namespace dovrane
