#include "../../drawing/core/sheet_texts.h"
#include "drawing_fixture.h"
#include "halvren/drawings/deck.h"
#include "halvren/drawings/lining_helpers.h"
#include "drawing/core/sheet_view.h"
#include "halvren/drawings/section_components.h"

#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace halvren::testing {
namespace {

TEST(VerticalBeamPositionsTest, SpacingsInWholeMillimetres)
{
    struct Case {
        double a, B;
        int n, mode;
        std::vector<double> positions;
    } const cases[] = {
        {3.0, 300, 4, 2, {0.15, 1.05, 1.95, 2.85}},
        {2.0, 300, 4, 1, {0, 0.667, 1.333, 2.0}},
        {1.57, 300, 2, 1, {0, 1.57}},
        {2.0, 301, 3, 2, {0.1505, 1.0, 1.8495}},  // odd flange, three beams: exactly half the length apart
        {2.0, 300, 1, 1, {0}},
        {2.0, 300, 7, 1, {0, 0.334, 0.667, 1.0, 1.333, 1.666, 2.0}},
    };
    for (const Case& c : cases) {
        const std::vector<double> p = GetVerticalBeamPositions(c.a, c.B, c.n, c.mode);
        ASSERT_EQ(p.size(), c.positions.size()) << c.a << " " << c.n;
        for (std::size_t i = 0; i < p.size(); ++i)
            EXPECT_NEAR(p[i], c.positions[i], 1e-9) << c.n << " " << i;
    }
}

TEST(JointPositionsTest, RingsStopAtHalfTheirRound)
{
    // A circle of 3 m: rows of 10 curved plates (1.5708 m); the third ends at the semicircle, 4.7124 m,
    // which rounded to 4.712 is still below it; the fourth passes it.
    const std::vector<PlatePitches> rows(6, PlatePitches{0, 10});
    const std::vector<double> circle = GetCircleJointPositions(3.0, rows, 0);
    ASSERT_EQ(circle.size(), 3u);
    EXPECT_NEAR(circle[0], (1 - std::cos(10 * kCurvePitch / 1.5)) * 1.5, 1e-12);
    EXPECT_TRUE(GetCircleJointPositions(3.0, {}, 0).empty());

    // An oval of 3 m with 1.57 m straight: straight rows end on the straight part, curved rows follow it.
    const std::vector<PlatePitches> oval = {{5, 0}, {5, 0}, {0, 10}, {0, 10}};
    const std::vector<double> p = GetOvalJointPositions(3.0, 1.57, oval, 0);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0], 1.5 + 10 * kStraightPitch, 1e-12);
    EXPECT_NEAR(p[1], 1.5 + 1.57 + 1.5 * std::sin((1.57 + 10 * kCurvePitch - 1.57) / 1.5), 1e-12);
}

TEST(PlateProfileTest, WaveOfSixArcsPerHalfMetre)
{
    drawing::PlotSub plot = [] {
        drawing::PlotSub p;
        p.GpOpen(false, 0, 1);
        p.GpAddSegment(1, true, 0, 0, 0, 0, true);
        return p;
    }();
    DrawPlateProfile(plot, 0, 0, 1.2, true, 1.05, 20);
    int arcs = 0, lines = 0;
    for (const drawing::PlotPrimitive& p : plot.Segment(1).Prims) {
        arcs += p.Kind == drawing::kPrimCircle;
        lines += p.Kind == drawing::kPrimLine;
    }
    EXPECT_EQ(arcs, 12);
    EXPECT_EQ(lines, 1);
    const drawing::PlotPrimitive& last = plot.Segment(1).Prims.back();
    EXPECT_NEAR(last.Coords[3], -24, 1e-9);
    // From the centre of the last arc (half a metre and eleven half-arcs down) to the bottom.
    EXPECT_NEAR(last.Coords[1], -10 - 11 * 0.25 * 20 / 6, 1e-9);
}

class PartsTest : public DrawingFixture {};

TEST_F(PartsTest, SheetValuesFollowScalesZonesAndDeckGaps)
{
    LoadExample(QStringLiteral("oval.hvd"));
    ShaftInputData d = project->shaft;
    OptionSettings o = project->options;
    struct Case {
        int scale;
        double plotScale, memberScale, plateDepth;
    } const scales[] = {{50, 20, 0.02, 1.05}, {100, 10, 0.01, 0.525}};
    for (const Case& c : scales) {
        o.ScaleMain = static_cast<std::int16_t>(c.scale);
        const SheetValues v = ComputeSheetValues(d, o);
        EXPECT_DOUBLE_EQ(v.PlotScale, c.plotScale);
        EXPECT_DOUBLE_EQ(v.MemberScale, c.memberScale);
        EXPECT_NEAR(v.PlateDepth, c.plateDepth, 1e-12);
    }
    // Equal reinforcement depths keep the first zone; no reinforcement gives 0.
    SheetValues v = ComputeSheetValues(d, o);
    EXPECT_EQ(v.MaxReinforcedZone, 1);
    EXPECT_EQ(v.MinReinforcedZone, 1);
    d.Hky[2].H = 150;
    v = ComputeSheetValues(d, o);
    EXPECT_EQ(v.MaxReinforcedZone, 2);
    EXPECT_EQ(v.MinReinforcedZone, 1);
    for (int i = 1; i <= 3; ++i)
        d.Hky[i].H = i == 2 ? -999 : 0;
    v = ComputeSheetValues(d, o);
    EXPECT_EQ(v.MaxReinforcedZone, 0);
    EXPECT_EQ(v.MinReinforcedZone, 0);

    d.FkCenter = false;
    d.FkShiftH = 0.12345;
    d.FkShiftV = 0.5;
    v = ComputeSheetValues(d, o);
    EXPECT_DOUBLE_EQ(v.DeckGapH, 0.123);
    EXPECT_DOUBLE_EQ(v.DeckGapV, 0.5);
    d.FkCenter = true;
    d.Type = 2;
    v = ComputeSheetValues(d, o);
    EXPECT_DOUBLE_EQ(v.DeckGapH, (6.0 - 3.0) / 2);  // a circular shaft is Tnki wide
    EXPECT_DOUBLE_EQ(v.StraightLength, 0);
    EXPECT_DOUBLE_EQ(v.VerticalBeamLength, 9.5);
}

TEST_F(PartsTest, TitlePitchFollowsItsLengthAndAnEmptyTitleHasNoPart)
{
    LoadExample(QStringLiteral("oval.hvd"));
    struct Case {
        int length;
        double pitchPerSize;
    } const cases[] = {{10, 0.15}, {11, 0.05}, {16, 0.05}, {17, 0}};
    for (const Case& c : cases) {
        project->shaft.TITL = QString(c.length, QChar(0x5DE5));
        const drawing::PlotSub plot = Draw();
        const drawing::PlotSegment* title = FindPart(plot, 2);
        ASSERT_NE(title, nullptr);
        const drawing::PlotPrimitive& text = title->Prims.front();
        EXPECT_DOUBLE_EQ(text.Coords[2], c.pitchPerSize * project->options.MjhMainTitle) << c.length;
    }
    project->shaft.TITL = QStringLiteral("   ");
    project->options.FrameLine = false;
    const drawing::PlotSub plot = Draw();
    EXPECT_EQ(FindPart(plot, 2), nullptr);
    ASSERT_NE(FindPart(plot, 1), nullptr);
    EXPECT_FALSE(FindPart(plot, 1)->IsVisible());
    EXPECT_NE(FindPart(plot, 3), nullptr);
}

// The title starts at its stored origin, the one the position dialog shows, also where it runs past the
// frame: a long title is the user's to move.
TEST_F(PartsTest, TheTitleStartsAtItsStoredOriginAlsoPastTheFrame)
{
    LoadExample(QStringLiteral("oval.hvd"));
    const double area = FindPart(Draw(), 1)->MaxX;
    const double size = project->options.MjhMainTitle;
    struct Case {
        int length;
        double origin;
    } const cases[] = {{10, 20}, {17, area - 10 * size}, {30, area - 5 * size}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        project->shaft.TITL = QString(c.length, QChar(0x5DE5));
        project->plotPositions[2].XOgn = c.origin;
        const drawing::PlotSub plot = Draw();
        const drawing::PlotSegment* title = FindPart(plot, 2);
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(title->OriginX, c.origin);
        // The title is drawn from minus its half length: the shift by that half puts its start on the origin.
        EXPECT_DOUBLE_EQ(title->ShiftX, drawing::TitleHalfWidth(project->shaft.TITL, size));
    }
}

TEST_F(PartsTest, StoredFlagsShowThePartsAndAHiddenSectionALettersTheOtherCut)
{
    // The template stores 1 for every part: every part shows.
    LoadExample(QStringLiteral("oval.hvd"));
    for (int id = 2; id <= 8; ++id) {
        ASSERT_NE(FindPart(Draw(), id), nullptr) << id;
        EXPECT_TRUE(FindPart(Draw(), id)->IsVisible()) << id;
    }
    project->plotPositions[4].flg = false;
    const drawing::PlotSub plot = Draw();
    EXPECT_FALSE(FindPart(plot, 4)->IsVisible());
    QStringList planTexts;
    for (const drawing::PlotPrimitive& p : FindPart(plot, 3)->Prims)
        if (p.Kind == drawing::kPrimText)
            planTexts << FindPart(plot, 3)->TextOf(p);
    EXPECT_EQ(planTexts.count(QStringLiteral("Ａ")), 2);
    EXPECT_EQ(planTexts.count(QStringLiteral("Ｂ")), 0);
    QStringList sectionTexts;
    for (const drawing::PlotPrimitive& p : FindPart(plot, 5)->Prims)
        if (p.Kind == drawing::kPrimText)
            sectionTexts << FindPart(plot, 5)->TextOf(p);
    EXPECT_TRUE(sectionTexts.contains(QStringLiteral("Ａ－Ａ断面図")));
}

TEST_F(PartsTest, DeckPlatesAreDrawnAsThickAsTheirCatalogueRow)
{
    LoadExample(QStringLiteral("oval.hvd"));
    {
        platform::Database db = OpenCatalogue();
        db.Execute(QStringLiteral("UPDATE \"覆工板\" SET Thickness = 250 WHERE FkID = 2"));
    }
    const drawing::PlotSub plot = Draw();
    for (int id : {4, 5}) {
        const drawing::PlotSegment* s = FindPart(plot, id);
        ASSERT_NE(s, nullptr);
        QStringList texts;
        for (const drawing::PlotPrimitive& p : s->Prims)
            if (p.Kind == drawing::kPrimText)
                texts << s->TextOf(p);
        EXPECT_TRUE(texts.contains(QStringLiteral("2000×1000×250"))) << id;
        // The plates hang 250 mm (5 mm at 1:50) from the ground line.
        bool plateSide = false;
        for (const drawing::PlotPrimitive& p : s->Prims)
            plateSide = plateSide || (p.Kind == drawing::kPrimLine && p.Layer == 1 && p.PenNmb == 2 &&
                                      std::fabs(p.Coords[1] - p.Coords[3]) > 4.999 &&
                                      std::fabs(p.Coords[1] - p.Coords[3]) < 5.001 && std::fabs(p.Coords[1]) < 1e-9);
        EXPECT_TRUE(plateSide) << id;
    }
}

TEST_F(PartsTest, MemberTableRowsAndTexts)
{
    SheetValues v;
    v.TextSize3 = 3.5;
    v.TextSize4 = 2.5;
    EXPECT_DOUBLE_EQ(MemberTableGeometry(v, 3, true).a, 6);
    v.TextSize3 = 4.9 / 1.2;  // ft + 1.4 = 6.3
    EXPECT_DOUBLE_EQ(MemberTableGeometry(v, 3, true).a, 7);
    const TableGeometry one = MemberTableGeometry(v, 1, false);
    EXPECT_DOUBLE_EQ(one.x2, 15);
    EXPECT_DOUBLE_EQ(one.x3, 15);
    EXPECT_DOUBLE_EQ(one.G, 3 * 7);

    LoadExample(QStringLiteral("oval.hvd"));
    const drawing::PlotSub plot = Draw();
    const drawing::PlotSegment* table = FindPart(plot, 8);
    ASSERT_NE(table, nullptr);
    QStringList texts;
    for (const drawing::PlotPrimitive& p : table->Prims)
        if (p.Kind == drawing::kPrimText)
            texts << table->TextOf(p);
    // Wales 1.57 + 2 × 0.5 + 0.3 m, two per level; struts two per level; 2 × 4 vertical beams of 9.5 m.
    EXPECT_EQ(texts.count(QStringLiteral("2.87")), 3);
    EXPECT_EQ(texts.count(QStringLiteral("  2")), 6);
    EXPECT_TRUE(texts.contains(QStringLiteral("  8")));
    EXPECT_TRUE(texts.contains(QStringLiteral("9.5")));
    EXPECT_TRUE(texts.contains(QStringLiteral("第3段")));

    project->shaft.Type = 2;
    EXPECT_EQ(FindPart(Draw(), 8), nullptr);
    project->shaft.Type = 1;
    project->options.FukkoDraw = 2;
    EXPECT_EQ(FindPart(Draw(), 7), nullptr);
}

TEST_F(PartsTest, RingChainTextsCountTheBaysTheSectionDraws)
{
    // The example's zones end at 3, 6 and 9.5 m, reinforced every 1.5, 1 and 1 m. The section stands the
    // rings from each zone's top at its pitch, so a zone that is no whole number of pitches ends in a
    // shorter bay, and one shorter than its pitch has no whole bay at all.
    struct Case {
        double secondBottom, lastPitch;
        bool lastRowLeftOut;
        QStringList texts;
    } const cases[] = {
        {6, 1, false, {"2@1500=3000", "3@1000=3000", "3@1000+500=3500"}},
        {6, 1, true, {"2@1500=3000", "3@1000=3000", "3@1000=3000"}},
        {6, 2.5, false, {"2@1500=3000", "3@1000=3000", "1@2500+1000=3500"}},
        {9, 2, false, {"2@1500=3000", "6@1000=6000", "500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.join(u' ').toStdString());
        LoadExample(QStringLiteral("oval.hvd"));
        project->shaft.PtLoc[2] = c.secondBottom;
        project->shaft.Pich[3] = c.lastPitch;
        project->shaft.PtEndOmit = c.lastRowLeftOut;
        const drawing::PlotSub plot = Draw();
        const drawing::PlotSegment* section = FindPart(plot, 4);
        ASSERT_NE(section, nullptr);
        // The chain is the column of the first zone's text, read from the top.
        std::vector<std::pair<double, QString>> column;
        const drawing::PlotPrimitive* first = nullptr;
        for (const drawing::PlotPrimitive& p : section->Prims)
            if (p.Kind == drawing::kPrimText && section->TextOf(p) == c.texts.front())
                first = &p;
        ASSERT_NE(first, nullptr);
        for (const drawing::PlotPrimitive& p : section->Prims)
            if (p.Kind == drawing::kPrimText && p.Coords[1] == 90 && std::fabs(p.Coords[3] - first->Coords[3]) < 1e-9)
                column.emplace_back(-p.Coords[4], section->TextOf(p));
        std::sort(column.begin(), column.end());
        QStringList texts;
        for (const auto& [y, text] : column)
            texts << text;
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(PartsTest, AnUnknownDeckPlateKindIsAClearError)
{
    LoadExample(QStringLiteral("oval.hvd"));
    project->shaft.DeckPlates[1][1] = 57;
    try {
        Draw();
        FAIL() << "no error";
    } catch (const platform::VbError& e) {
        EXPECT_EQ(e.number(), 9);
        EXPECT_EQ(e.description(), QStringLiteral("覆工板の種別 57 は表「覆工板」にありません。"));
    }
}

}  // namespace
}  // namespace halvren::testing

namespace halvren::testing {
namespace {

TEST_F(PartsTest, GridShadeDefaultsByTheDisplay)
{
    LoadExample(QStringLiteral("circle.hvd"));
    const auto gridColour = [&](DrawingDisplay display) {
        drawing::PlotSub plot;
        MakeDrawing(project->shaft, project->options, project->plotPositions, Catalogue(), plot, display);
        return plot.GridColor();
    };
    EXPECT_EQ(gridColour({true, std::nullopt}), drawing::GridColorForShade(3));
    EXPECT_EQ(gridColour({false, std::nullopt}), drawing::GridColorForShade(1));
    EXPECT_EQ(gridColour({true, 2}), drawing::GridColorForShade(2));
}

}  // namespace
}  // namespace halvren::testing

namespace halvren::testing {
namespace {

TEST_F(PartsTest, DeckWindowsCoverTheLaidPlatesAndTheirGirders)
{
    // The example's deck: three bays of 2 m across, six plates of 1 m down each; the sixth plate of the
    // middle bay is switched off. Centred on the 4.57 m × 3 m shaft.
    LoadExample(QStringLiteral("oval.hvd"));
    drawing::PlotSub plot;
    plot.GpOpen(false, 0, 1);
    plot.GpAddSegment(3, true, 0, 0, 0, 0, true);
    const Sheet sheet{plot,
                      project->shaft,
                      project->options,
                      project->plotPositions,
                      Catalogue(),
                      ComputeSheetValues(project->shaft, project->options)};
    const double k = sheet.v.PlotScale;
    const double xd = -sheet.v.DeckGapH * k;
    const double yd = sheet.v.DeckGapV * k;

    SetDeckClipWindows(sheet, 3, 0, 0);
    const std::vector<drawing::ClipWindow> plates = plot.ClipWindows();
    // Bays 1 and 3 join into one run each side of the middle bay's shorter run: the runs of equal extent
    // merge across bays, the middle one stops a plate short.
    ASSERT_EQ(plates.size(), 3u);
    EXPECT_NEAR(plates[0].XMin, xd, 1e-9);
    EXPECT_NEAR(plates[0].YMin, yd - 6 * k, 1e-9);
    EXPECT_NEAR(plates[1].YMin, yd - 5 * k, 1e-9);
    EXPECT_NEAR(plates[2].XMax, xd + 6 * k, 1e-9);

    SetDeckClipWindows(sheet, 4, 0, 0);
    // The outer girders lie inside the end runs' windows; the two inner ones straddle two runs.
    EXPECT_EQ(plot.ClipWindows().size(), 3u + 2u);

    // The plan keeps to the right of the short axis.
    SetDeckClipWindows(sheet, 2, 0, 0);
    const double axis = sheet.ShaftWidth() * k / 2;
    ASSERT_FALSE(plot.ClipWindows().empty());
    for (const drawing::ClipWindow& w : plot.ClipWindows())
        EXPECT_GE(w.XMin, axis - 1e-9);
}

// The deck plan's column of the shaft's place: a deck edge flush with the shaft's still has the shaft's 3000
// beside it (flush at both ends, the deck's own size), never a gap of 0 over the shaft or the rest written over
// the whole deck.
TEST_F(PartsTest, ADeckFlushWithTheShaftShowsTheShaftsSizeBesideIt)
{
    const struct {
        const char* name;
        double sizeV;
        bool centred;
        double shiftV;
    } cases[] = {
        {"flush top and bottom", 3.0, true, 0},
        {"flush top", 4.0, false, 0},
        {"flush bottom", 4.0, false, 1.0},
    };
    for (const auto& c : cases) {
        LoadExample(QStringLiteral("oval.hvd"));
        project->shaft.FkSizeV = c.sizeV;
        project->shaft.FkCenter = c.centred;
        project->shaft.FkShiftV = c.shiftV;
        const drawing::PlotSub plot = Draw();
        const drawing::PlotSegment* deck = FindPart(plot, 7);
        ASSERT_NE(deck, nullptr) << c.name;
        QStringList texts;
        for (const drawing::PlotPrimitive& p : deck->Prims)
            if (p.Kind == drawing::kPrimText)
                texts << deck->TextOf(p);
        EXPECT_TRUE(texts.contains(QStringLiteral("3000"))) << c.name;
        EXPECT_FALSE(texts.contains(QStringLiteral("0"))) << c.name;
    }
}

// The plates' rise above the ground, too short for arrows inside: its value, between the arrows outside, still
// has the line through its bay beside it, so that it reads as that bay and not as the plate height's below.
TEST_F(PartsTest, APlateRiseTooShortForItsArrowsHasItsLineBesideItsValue)
{
    LoadExample(QStringLiteral("oval.hvd"));
    project->shaft.TpSpc = 0.5;
    for (const int scale : {100, 200}) {
        project->options.ScaleMain = static_cast<std::int16_t>(scale);
        const drawing::PlotSub plot = Draw();
        int values = 0;
        for (const drawing::testing::SheetText& t : drawing::testing::SheetTexts(plot)) {
            if (t.text != QStringLiteral("500") || t.angle != 90)
                continue;
            const drawing::PlotSegment* part = FindPart(plot, t.part);
            ASSERT_NE(part, nullptr);
            const double middle = t.local.center().y();
            const auto beside = [&](const QLineF& l) {
                return l.x1() == l.x2() && l.x1() >= t.local.right() - 0.5 && l.x1() <= t.local.right() + 1.5 &&
                       std::min(l.y1(), l.y2()) <= middle && std::max(l.y1(), l.y2()) >= middle;
            };
            const std::vector<QLineF> lines = drawing::testing::ChainLines(*part);
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), beside)) << scale << " part " << t.part;
            ++values;
        }
        EXPECT_GT(values, 0) << scale;
    }
}

}  // namespace
}  // namespace halvren::testing
