// The plan: where its struts, piles and cuts fall, its dimension rows, title and break lines.

#include "drawing/core/annotation_draw.h"
#include "drawing/core/model_dump.h"
#include "drawing/core/text_placement.h"
#include "drawing_fixture.h"
#include "pelmarin/drawings/plan_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace pelmarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class PlanTest : public DrawingFixture {
protected:
    // The parameters and the plan layout as the driver computes them.
    PlanLayout Layout(ShaftPlotParams& p)
    {
        p = ComputePlotParams(Data(), Options(), project->values, Catalogue());
        return ComputePlanLayout(Data(), p);
    }

    void SoldierShaft(double length, double width, double spacing, int scale = 50)
    {
        LoadExample("closed_soldier_pile");
        Data().Naga = length;
        Data().Haba = width;
        Data().OY = MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
        Data().OySpn = spacing;
        Data().YkYtL = 1400;
        Options().drawing.ScaleMain = scale;
        Publish();
    }
};

TEST_F(PlanTest, SoldierPilesStandInEqualBaysWithEqualEndBays)
{
    SoldierShaft(10, 6, 1.5);
    ShaftPlotParams p;
    const PlanLayout plan = Layout(p);
    // Top row at 1:50: piles at 3, 25, 55, ..., 175, 197.
    EXPECT_EQ(plan.soldier.nL, 5);
    EXPECT_DOUBLE_EQ(plan.soldier.qL, 22);
    EXPECT_EQ(plan.soldier.nW, 3);
    EXPECT_DOUBLE_EQ(plan.soldier.qW, 30);

    // The top row read from left to right: the half piles at its corners, the bays between.
    const std::vector<TextPrim> texts = TextsOf(Draw(), 3);
    const auto first = std::find_if(texts.begin(), texts.end(), [](const TextPrim& t) { return t.text == "150"; });
    ASSERT_NE(first, texts.end());
    std::vector<TextPrim> row;
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(row),
                 [&](const TextPrim& t) { return t.angle == 0 && std::fabs(t.y - first->y) <= 0.5 + 1e-9; });
    std::sort(row.begin(), row.end(), [](const TextPrim& a, const TextPrim& b) { return a.x < b.x; });
    std::vector<QString> values;
    for (const TextPrim& t : row)
        values.push_back(t.text);
    EXPECT_THAT(values, ElementsAre("150", "1100", "1500", "1500", "1500", "1500", "1500", "1100", "150"));
}

TEST_F(PlanTest, PileRowValuesTooLongForTheirBaysStandApartFromEachOther)
{
    // At 1:300 a short shaft's pile bays are 3 to 5 mm long, its values 6.5 to 8.5 mm and its half piles' values
    // stand just past the row's ends: the values crowd the row on both sides of its line.
    const struct {
        double length;
        std::vector<QString> values;  // the row's values, half piles and bays
    } cases[] = {
        {4.5, {"150", "1350", "1500", "1350", "150"}},
        {5.0, {"150", "850", "2@1500=3000", "850", "150"}},
    };
    for (const auto& c : cases) {
        SoldierShaft(c.length, 4, 1.5, 300);
        drawing::PlotSub plot = Draw();
        const drawing::PlotSegment* part = FindPart(plot, 3);
        ASSERT_NE(part, nullptr);
        // The row's texts: those within two rows of values (3.3 mm each) and a text height of its right half pile's.
        std::vector<std::pair<QRectF, QString>> texts;
        for (const drawing::PlotPrimitive& prim : part->Prims)
            if (prim.Kind == drawing::kPrimText && prim.Coords[1] == 0)
                texts.emplace_back(drawing::TextBox(*part, prim), part->TextOf(prim));
        double row = 0;
        double right = -1e9;
        for (const auto& [box, text] : texts)
            if (text == "150" && box.left() > right) {
                right = box.left();
                row = box.top();
            }
        // As a checking engineer reads them: no two values on one base line closer than 1 mm end to end, or they
        // read as one number.
        std::vector<std::pair<QRectF, QString>> values;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(values),
                     [&](const auto& t) { return std::fabs(t.first.top() - row) <= 2 * 3.3 + 2.5; });
        std::sort(values.begin(), values.end(),
                  [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
        std::vector<QString> read;
        for (std::size_t i = 0; i < values.size(); ++i) {
            read.push_back(values[i].second);
            for (std::size_t j = i + 1; j < values.size(); ++j) {
                if (std::fabs(values[i].first.top() - values[j].first.top()) < 0.05) {
                    EXPECT_GE(values[j].first.left() - values[i].first.right(), 1)
                        << c.length << ": " << values[i].second.toStdString() << " and "
                        << values[j].second.toStdString();
                }
            }
        }
        EXPECT_THAT(read, ::testing::UnorderedElementsAreArray(c.values)) << c.length;
    }
}

TEST_F(PlanTest, PileCountsFollowTheDrawnBays)
{
    const struct {
        double length;
        double width;
        int piles;
    } cases[] = {{10, 6, 22}, {9.2, 6, 20}};
    for (const auto& c : cases) {
        SoldierShaft(c.length, c.width, 1.5);
        ShaftPlotParams p;
        const PlanLayout plan = Layout(p);
        EXPECT_EQ(SoldierPileCount(p, plan.soldier), c.piles) << c.length;
    }
}

TEST_F(PlanTest, ContinuousStrutsLeaveEndBaysForTheirTexts)
{
    const struct {
        int wall;
        std::vector<double> x;  // the struts
    } cases[] = {
        {kWallSoldierPile, {25, 55, 85, 115, 145, 175}},
        {kWallSheetPile, {23, 53, 83, 113, 143, 173}},  // the length first cut to 19.6 m
    };
    for (const auto& c : cases) {
        LoadExample("continuous_sheet_pile");
        Data().Yaita = static_cast<std::int16_t>(c.wall);
        Data().YtNm = QStringLiteral("Ⅳ");
        Data().OY = MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
        Data().OySpn = 2.0;
        Data().YkYtB = 150;
        Data().Naga = 20;
        Data().KiriSpn = 3;
        Data().Hiuchi[2].Szh = 1.0;
        Options().drawing.ScaleMain = 100;
        Options().drawing.MjhSunpo = 2.5;
        Publish();
        ShaftPlotParams p;
        const PlanLayout plan = Layout(p);
        EXPECT_EQ(p.VStrutCount, 5);
        EXPECT_EQ(DrawnVerticalStruts(p), 6);
        ASSERT_EQ(plan.X.size(), 7u);
        for (std::size_t i = 0; i < c.x.size(); ++i)
            EXPECT_NEAR(plan.X[i + 1], c.x[i], 1e-9) << i;
    }
}

TEST_F(PlanTest, LongTrenchCountsCornerStrutsAtEveryDrawnStrut)
{
    LoadExample("continuous_sheet_pile");
    Data().Yaita = kWallSoldierPile;
    Data().OY = MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
    Data().OySpn = 2.0;
    Data().YkYtB = 150;
    Data().Naga = 40;
    Data().KiriSpn = 2;
    Data().Hiuchi[2] = CornerStrutKind{true, 0.5, 0.5};
    Options().drawing.ScaleMain = 100;
    Options().drawing.MjhSunpo = 2.5;
    Publish();
    ShaftPlotParams p;
    Layout(p);
    ASSERT_TRUE(p.CornerKinds[2]);
    EXPECT_EQ(p.VStrutCount, 18);
    EXPECT_EQ(DrawnCornerStruts(Data(), p, 2), 4 * 19);
    EXPECT_NO_THROW(Draw());
}

TEST_F(PlanTest, CutsCrossTheFirstBayFromTheTopAndTheLastBayAtTheRight)
{
    LoadExample("closed_sheet_pile");
    Data().Haba = 6;
    Data().Naga = 10;
    Data().TateKiriCount = 2;
    Data().TateSpan[1] = 3.0;
    Data().TateSpan[2] = 3.0;
    Data().YokoKiriCount = 0;
    Publish();
    ShaftPlotParams p;
    Layout(p);
    EXPECT_DOUBLE_EQ(p.CutPosA, 3.0);
    EXPECT_DOUBLE_EQ(p.CutPosB, 8.0);
}

TEST_F(PlanTest, DimensionRowsTitleAndBreakLinesSitWhereTheSheetPutsThem)
{
    LoadExample("closed_sheet_pile");
    drawing::PlotSub plot = Draw();
    ShaftPlotParams p;
    const PlanLayout plan = Layout(p);
    const std::vector<TextPrim> texts = TextsOf(plot, 3);
    const auto text = [&](const QString& s) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const TextPrim& t) { return t.text == s; });
        return it == texts.end() ? TextPrim{} : *it;
    };
    // The outer rows lie 50 from the excavation whatever the pile height: g + A = 50.
    const TextPrim width = text(QStringLiteral("6340"));  // 6000 + 2 × 170
    EXPECT_DOUBLE_EQ(width.x, -50);
    EXPECT_DOUBLE_EQ(width.angle, 90);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("10400")).y, 50);
    const TextPrim title = text(QStringLiteral("平面図"));
    EXPECT_DOUBLE_EQ(title.x, plan.L / 2 - 16);
    EXPECT_DOUBLE_EQ(title.y, 66);

    LoadExample("continuous_sheet_pile");
    plot = Draw();
    const PlanLayout trench = Layout(p);
    double low = 1e9;
    double high = -1e9;
    for (const drawing::PlotPrimitive& prim : FindPart(plot, 3)->Prims) {
        if (prim.Kind == drawing::kPrimLine && prim.PenNmb == 1 && prim.Layer == 1 && prim.PenStyle == 0 &&
            prim.Coords[0] == 0 && prim.Coords[2] == 0) {
            low = std::min({low, prim.Coords[1], prim.Coords[3]});
            high = std::max({high, prim.Coords[1], prim.Coords[3]});
        }
    }
    EXPECT_NEAR(high - low, trench.W + 2 * p.PileHeightPaper + 14, 1e-9);
}

TEST_F(PlanTest, CornerStrutDimensionsGoIntoTheQuadrantOfTheirCode)
{
    LoadExample("closed_sheet_pile");
    const struct {
        int code;
        double t;  // +1 right, -1 left
        double u;  // +1 up, -1 down
    } cases[] = {{1, 1, -1}, {2, 1, 1}, {3, -1, -1}, {4, -1, 1}};
    for (const auto& c : cases) {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        const auto sheet = SheetFor(plot);
        plot.GpAddSegment(3, true, 0, 0, 0, 0, true);
        DrawCornerStrutDimensions(*sheet, 100, -100, 1.5, 1.0, 1, c.code, sheet->Wale(1), sheet->Wale(1));
        const std::vector<TextPrim> texts = TextsOf(plot, 3);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, QStringLiteral("1500"));
        EXPECT_EQ(texts[1].text, QStringLiteral("1000"));
        EXPECT_EQ(texts[1].angle, 90);
        // Along the wale: centred beside the point on the code's side, beyond the strut size.
        const double middle = texts[0].x + (4 * texts[0].size + 3 * texts[0].pitch) / 2;
        EXPECT_GT(c.t * (middle - 100), 5) << c.code;
        EXPECT_GT(c.u * (texts[0].y + 100), 10) << c.code;
        // Along the strut: beyond the wale size on the code's side.
        EXPECT_GT(c.t * (texts[1].x - 100), 15) << c.code;
    }
}

TEST_F(PlanTest, CornerStrutValueTooLongForItsBayStandsBesideItsLineOverOtherChainsExtensionLines)
{
    LoadExample("closed_sheet_pile");
    Options().drawing.ScaleMain = 300;
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    const auto sheet = SheetFor(plot);
    plot.GpAddSegment(3, true, 0, 0, 0, 0, true);
    plot.SetLayer(2);
    // Other chains' extension lines, 1 mm apart, across every place beside the strut's dimension line.
    for (double y = -115; y <= -80; y += 1)
        drawing::DrawStroke(plot, 60, y, 99, y);
    DrawCornerStrutDimensions(*sheet, 100, -100, 1.5, 1.0, 1, 4, sheet->Wale(1), sheet->Wale(1));
    const double k = sheet->p.MmPerMetre;
    const double line = 100 - 1.5 * k - 7;
    const double end = -100 + k;
    const drawing::PlotSegment& segment = *FindPart(plot, 3);
    const auto value = std::find_if(segment.Prims.begin(), segment.Prims.end(), [&](const drawing::PlotPrimitive& p) {
        return p.Kind == drawing::kPrimText && segment.TextOf(p) == QStringLiteral("1000");
    });
    ASSERT_NE(value, segment.Prims.end());
    EXPECT_EQ(value->Coords[1], 90);
    const QRectF box = drawing::TextBox(segment, *value);
    const double size = value->Coords[0];
    // Up its line, within a row of it, over its bay or just past its end, the lines through it broken around it.
    EXPECT_LE(std::max(box.left() - line, line - box.right()), size);
    EXPECT_LE(box.top(), end + 2);
    EXPECT_GE(box.bottom(), -100);
    for (const drawing::PlotPrimitive& p : segment.Prims) {
        if (p.Kind == drawing::kPrimLine) {
            EXPECT_FALSE(drawing::LineCrossesBox(QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]),
                                                 drawing::StruckPart(box)));
        }
    }
}

}  // namespace
}  // namespace pelmarin::testing
