// The driver: the sheet's parameters, the continuous type's length cut, the title block, the parts and the
// records it refuses to draw.

#include "drawing_fixture.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

namespace pelmarin::testing {
namespace {

// Params computes the parameters without drawing and returns a snapshot: a test that edits the
// records afterwards has to call it again.
class SheetTest : public DrawingFixture {
protected:
    ShaftPlotParams Params() { return ComputePlotParams(Data(), Options(), project->values, Catalogue()); }
    // Publishes after the change. Tests that also alter options or positions do so before calling
    // this, so that one Publish follows all their edits.
    void SetTitle(const QString& title)
    {
        Data().TITL = title;
        Publish();
    }
};

TEST_F(SheetTest, ClosedShaftDrawsFrameTitleAndPlan)
{
    LoadExample("closed_sheet_pile");
    const drawing::PlotSub plot = Draw();
    for (int part : {1, 2, 3})
        EXPECT_NE(FindPart(plot, part), nullptr) << part;
    EXPECT_FALSE(FindPart(plot, 1)->Selectable);
    EXPECT_TRUE(FindPart(plot, 3)->Selectable);
}

TEST_F(SheetTest, TitlePitchShrinksAsTheTitleGrows)
{
    LoadExample("closed_sheet_pile");
    Options().drawing.MjhMainTitle = 10;
    // The lengths sit on both sides of each step: the pitch drops between 10 and 11 characters and
    // again between 16 and 17.
    const struct {
        int characters;
        double pitch;
    } cases[] = {{10, 1.5}, {11, 0.5}, {16, 0.5}, {17, 0}};
    for (const auto& c : cases) {
        SetTitle(QString(c.characters, QChar(0x5751)));
        const drawing::PlotSub plot = Draw();
        const std::vector<TextPrim> texts = TextsOf(plot, 2);
        ASSERT_EQ(texts.size(), 2u) << c.characters;
        EXPECT_DOUBLE_EQ(texts[0].pitch, c.pitch) << c.characters;
        // Characters have one gap fewer than their number: 11 of 10 mm at pitch 0.5 give (110 + 5)
        // / 2 = 57.5. The title is laid out from -half, and the part's shift of the same amount
        // brings its start to 0.
        const double half = (10.0 * c.characters + c.pitch * (c.characters - 1)) / 2;
        EXPECT_DOUBLE_EQ(FindPart(plot, 2)->ShiftX, half) << c.characters;
        EXPECT_DOUBLE_EQ(texts[0].x, 0) << c.characters;  // -half + the shift
    }
}

// The title starts at its stored origin, the one the position dialog shows, however long it is: a title
// that runs past the frame is the user's to move.
TEST_F(SheetTest, ATitleStartsAtItsStoredOriginAlsoPastTheFrame)
{
    LoadExample("closed_sheet_pile");
    const double area = FindPart(Draw(), 1)->MaxX;
    // Read before the loop, which overwrites this position in every case. Positions are indexed by
    // part number, 2 being the title.
    const double stored = project->records.plotPositions[2].XOgn;
    const struct {
        int characters;
        double origin;
    } cases[] = {
        {20, stored},  // 140 mm: it fits
        {21, stored},  // 147 mm: past the frame
        {30, stored},
        {10, area - 30.0},  // moved near the right edge by the user
    };
    // In the last case ten characters of 7 mm need at least 70 mm but start 30 mm before the
    // frame's right edge, so a title moved by the user also runs past the frame and must stay put.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters);
        project->records.plotPositions[2].XOgn = c.origin;
        SetTitle(QString(c.characters, QChar(0x5751)));
        const drawing::PlotSub plot = Draw();
        const std::vector<TextPrim> texts = TextsOf(plot, 2);
        ASSERT_EQ(texts.size(), 2u);
        // Text coordinates are relative to the part, so the part's origin is added to get the
        // place on the sheet.
        EXPECT_NEAR(texts[0].x + FindPart(plot, 2)->OriginX, c.origin, 1e-9);
    }
}

TEST_F(SheetTest, EmptyTitleHasNoTitleSegment)
{
    LoadExample("closed_sheet_pile");
    SetTitle(QString());
    const drawing::PlotSub plot = Draw();
    // The scale text belongs to the same part, so an empty title removes it as well.
    EXPECT_EQ(FindPart(plot, 2), nullptr);
    EXPECT_NE(FindPart(plot, 3), nullptr);
}

TEST_F(SheetTest, ScaleTextIsCentredUnderAShortTitleAndEndsUnderALongOne)
{
    LoadExample("closed_sheet_pile");
    Options().drawing.MjhMainTitle = 5;
    Options().drawing.MjhBuzai = 3;
    Options().drawing.ScaleMain = 100;
    const QString scale = QStringLiteral("S=1:100");
    // "S=1:100" has 7 characters of 3 mm and 6 gaps of 0.1 mm, 21.6 mm together.
    const double scaleLength = 7 * 3 + 6 * 0.1;
    for (const QString& title : {QStringLiteral("立坑"), QStringLiteral("○○下水道築造工事 発進立坑")}) {
        SetTitle(title);
        const drawing::PlotSub plot = Draw();
        const std::vector<TextPrim> texts = TextsOf(plot, 2);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].text, scale);
        // The shift is half the title's length, so the title runs from 0 to 2 * shift with its
        // middle at shift. A centred scale text therefore starts at shift - 10.8, one that ends
        // with the title at 2 * shift - 21.6.
        const double shift = FindPart(plot, 2)->ShiftX;
        const bool shortTitle = title.size() == 2;
        // Centred: it starts half its length left of the title's middle; else it ends at the title's end.
        const double expected = shortTitle ? shift - scaleLength / 2 : 2 * shift - scaleLength;
        EXPECT_NEAR(texts[1].x, expected, 1e-9) << title.toStdString();
    }
}

TEST_F(SheetTest, ContinuousTypeCutsTheDrawnLengthOnlyAndTheSameSheetComesTwice)
{
    LoadExample("continuous_sheet_pile");
    // Sheet piles are cut to a whole, odd number of piles: 9.9 / 0.4 gives 24, then 23, so 9.2 m.
    // Soldier piles are cut to whole bays, odd or even: 20 / 1.5 gives 13 bays, 19.5 m, while 10
    // bays of 2 m stay. A length below one pile or bay is raised to one.
    const struct {
        int wall;
        double length;
        double spacing;  // soldier piles
        double drawn;
    } cases[] = {
        {kWallSheetPile, 9.9, 0, 9.2},    // 24 piles of 400 → 23: an odd count
        {kWallSheetPile, 20.0, 0, 19.6},  // 50 → 49
        {kWallSoldierPile, 20.0, 1.5, 19.5}, {kWallSoldierPile, 20.0, 2.0, 20.0},
        {kWallSheetPile, 0.3, 0, 0.4},  // never less than one pile
        {kWallSoldierPile, 1.0, 1.5, 1.5},
    };
    for (const auto& c : cases) {
        Data().Yaita = static_cast<std::int16_t>(c.wall);
        Data().YtNm = QStringLiteral("Ⅳ");  // 400 wide
        // The soldier-pile fields are filled for both walls; the sheet-pile cases draw although
        // their spacing is 0.
        Data().OY = MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
        Data().OySpn = c.spacing;
        Data().YkYtB = 150;
        Data().Naga = c.length;
        Publish();
        EXPECT_NEAR(Params().Length, c.drawn, 1e-9) << c.length;
        const drawing::PlotSub first = Draw();
        const drawing::PlotSub second = Draw();
        // After two drawings the project must still hold the length entered, 9.9 and not the drawn
        // 9.2; otherwise drawing would change the user's data.
        EXPECT_DOUBLE_EQ(project->values.ShaftLength, c.length);
        EXPECT_DOUBLE_EQ(Data().Naga, c.length);
        // Must stop the test on a mismatch, because the loop indexes the second sheet by the first
        // one's count.
        ASSERT_EQ(first.SegmentCount(), second.SegmentCount());
        for (int i = 1; i <= first.SegmentCount(); ++i)
            EXPECT_EQ(first.Segment(i).Prims.size(), second.Segment(i).Prims.size());
    }
}

TEST_F(SheetTest, SoldierPileSizesAreHalfTheDepthAndTheFlangeWidth)
{
    LoadExample("closed_soldier_pile");
    // Depth and width differ so that a mix-up shows: 300 is halved to 150, while 250 stays whole.
    Data().OY.H = 300;
    Data().OY.B = 250;
    const ShaftPlotParams p = Params();
    EXPECT_DOUBLE_EQ(p.PileHeightMm, 150);
    EXPECT_DOUBLE_EQ(p.PileWidthMm, 250);
    EXPECT_DOUBLE_EQ(p.PileHeightPaper, 150 * p.ScaleFactor);
}

TEST_F(SheetTest, ContinuousTypeHasNoDeckAndNoHorizontalStruts)
{
    LoadExample("continuous_sheet_pile");
    // The deck and the horizontal cuts are switched on deliberately: the continuous type has to
    // override them, not merely find them absent.
    Data().FkUmu = true;
    Data().YokoKiriCount = 2;
    const ShaftPlotParams p = Params();
    EXPECT_FALSE(p.DeckOn);
    EXPECT_EQ(p.HStrutCount, 0);
    EXPECT_FALSE(p.BothDirections);
}

TEST_F(SheetTest, WithoutStagesThePlanHasNoMembers)
{
    LoadExample("closed_sheet_pile");
    Data().DanCount = 0;
    Publish();
    const drawing::PlotSub plot = Draw();
    const drawing::PlotSegment* plan = FindPart(plot, 3);
    ASSERT_NE(plan, nullptr);
    int members = 0;
    int wall = 0;
    for (const drawing::PlotPrimitive& p : plan->Prims) {
        // Each comparison adds 0 or 1. Members are the lines of layer 1 drawn with pen 2, and
        // whatever lies on layer 4 counts as wall; the wall count proves that the plan was drawn,
        // so that zero members means something.
        members += p.Kind == drawing::kPrimLine && p.Layer == 1 && p.PenNmb == 2;
        wall += p.Layer == 4;
    }
    EXPECT_EQ(members, 0);
    EXPECT_GT(wall, 0);
}

TEST_F(SheetTest, RecordsThatCannotBeDrawnAreRefusedWithAMessage)
{
    const struct {
        const char* name;
        const char* example;
        // Each change spoils one value. The position 10000.5 lies half a millimetre beyond ten
        // metres, and -1e12 tries the other direction.
        std::function<void(ProjectRecords&)> change;
    } cases[] = {
        {"scale", "closed_sheet_pile", [](ProjectRecords& r) { r.options.drawing.ScaleMain = 0; }},
        {"unknown sheet pile", "closed_sheet_pile", [](ProjectRecords& r) { r.data.YtNm = "XX"; }},
        {"pile spacing", "closed_soldier_pile", [](ProjectRecords& r) { r.data.OySpn = 0; }},
        {"lagging width", "closed_soldier_pile", [](ProjectRecords& r) { r.data.YkYtB = 0; }},
        {"part beyond ten metres", "closed_sheet_pile", [](ProjectRecords& r) { r.plotPositions[3].YOgn = 10000.5; }},
        {"part far to the left", "closed_soldier_pile", [](ProjectRecords& r) { r.plotPositions[7].XOgn = -1e12; }},
    };
    // Reloading the example for every case keeps one spoiled record from causing the next refusal.
    for (const auto& c : cases) {
        LoadExample(c.example);
        c.change(project->records);
        Publish();
        // DrawingRefusal reports the reason as text, whereas Draw must throw a VbError with that
        // same text. ADD_FAILURE is reached if Draw returns normally.
        const QString refusal =
            DrawingRefusal(Data(), Options(), project->records.plotPositions, project->values, Catalogue());
        EXPECT_TRUE(refusal.contains(QStringLiteral("作図できません"))) << c.name;
        try {
            Draw();
            ADD_FAILURE() << c.name;
        } catch (const platform::VbError& e) {
            EXPECT_EQ(e.description(), refusal) << c.name;
        }
    }
}

}  // namespace
}  // namespace pelmarin::testing
