#include "../../drawing/core/sheet_labels.h"
#include "../../drawing/core/sheet_texts.h"
#include "../../drawing/sweep/sweep_project.h"
#include "drawing/core/part_moves.h"
#include "drawing/core/text_placement.h"
#include "drawing_fixture.h"
#include "pelmarin/drawings/deck.h"
#include "pelmarin/drawings/member_table.h"
#include "pelmarin/drawings/section_views.h"
#include "sheet_members.h"
#include "sweep_projects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace pelmarin::testing {
namespace {

using drawing::PlotPrimitive;
using drawing::PlotSegment;

// A sheet of the sweep's generated projects: the project's number and the scale it is drawn at.
struct SweepSheet {
    int project;
    int scale;
};

// The texts of a segment with their primitives.
std::vector<std::pair<QString, PlotPrimitive>> TextsOf(const PlotSegment& s)
{
    std::vector<std::pair<QString, PlotPrimitive>> texts;
    for (const PlotPrimitive& p : s.Prims) {
        if (p.Kind == drawing::kPrimText)
            texts.emplace_back(s.TextOf(p), p);
    }
    return texts;
}

bool HasText(const PlotSegment& s, const QString& text)
{
    for (const auto& [t, p] : TextsOf(s)) {
        if (t == text)
            return true;
    }
    return false;
}

// The level texts standing on the same base line as the text `anchor` (its occurrence-th one), left to
// right.
QStringList RowOf(const PlotSegment& s, const QString& anchor, int occurrence = 0)
{
    const auto texts = TextsOf(s);
    double y = 0;
    bool found = false;
    for (const auto& [t, p] : texts) {
        if (t == anchor && occurrence-- == 0) {
            y = p.Coords[4];
            found = true;
            break;
        }
    }
    QStringList row;
    if (!found)
        return row;
    std::vector<std::pair<double, QString>> cells;
    for (const auto& [t, p] : texts) {
        if (std::fabs(p.Coords[4] - y) < 1e-6 && p.Coords[1] == 0)
            cells.emplace_back(p.Coords[3], t);
    }
    std::sort(cells.begin(), cells.end());
    for (const auto& c : cells)
        row << c.second;
    return row;
}

int CountLines(const PlotSegment& s, const std::function<bool(const PlotPrimitive&)>& match)
{
    int n = 0;
    for (const PlotPrimitive& p : s.Prims)
        n += p.Kind == drawing::kPrimLine && match(p);
    return n;
}

bool Near(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// A line between the two points, either way round.
bool HasLine(const PlotSegment& s, double x1, double y1, double x2, double y2)
{
    return CountLines(s, [&](const PlotPrimitive& p) {
               const auto& c = p.Coords;
               return (Near(c[0], x1) && Near(c[1], y1) && Near(c[2], x2) && Near(c[3], y2)) ||
                      (Near(c[0], x2) && Near(c[1], y2) && Near(c[2], x1) && Near(c[3], y1));
           }) > 0;
}

class ViewsTest : public DrawingFixture {
protected:
    // Writes the sweep's project `number` into the test's folder and opens it with its sheet at 1:`scale`: its name,
    // or none where it did not open.
    std::string OpenSweepProject(int number, int scale)
    {
        const drawing::testing::SweepProject generated = SweepProjectOf(number);
        const QString file = QDir(dir.path()).filePath(generated.name + QStringLiteral(".ksd"));
        drawing::testing::WriteSweepProject(generated, BinPath(QStringLiteral("examples/") + generated.example),
                                            Password(), file);
        if (!project->OpenDataFile(file, false).isEmpty())
            return {};
        Options().drawing.ScaleMain = static_cast<std::int16_t>(scale);
        return generated.name.toStdString();
    }

    // What a reader would misread in the labels of the sheet's sections.
    // The section labels' faults in the parts given; with `onLines`, those printed on a line too.
    std::vector<std::string> SectionLabelFaults(const drawing::PlotSub& plot, const std::vector<int>& parts = {4, 5},
                                                bool onLines = false)
    {
        drawing::PlotSub scratch(drawing::PlotVariant::BracedShaft());
        const std::unique_ptr<Sheet> sheet = SheetFor(scratch);
        const std::vector<drawing::testing::SheetMember> members = DrawnMembers(*sheet, plot);
        std::vector<std::string> faults = drawing::testing::LabelFaults(plot, parts, members, PartName);
        if (onLines) {
            const std::vector<std::string> lines = drawing::testing::LabelLineFaults(plot, parts, members, PartName);
            faults.insert(faults.end(), lines.begin(), lines.end());
        }
        return faults;
    }

    // The section labels' faults with those of labels over a dimension line or value.
    std::vector<std::string> SectionLabelAndDimensionFaults(const drawing::PlotSub& plot)
    {
        std::vector<std::string> faults = drawing::testing::LabelDimensionFaults(plot, {4, 5}, PartName);
        const std::vector<std::string> labels = SectionLabelFaults(plot);
        faults.insert(faults.end(), labels.begin(), labels.end());
        return faults;
    }
};

TEST_F(ViewsTest, DeepWallsAreCutBelowTheBottomUnlessTheOptionsKeepThemWhole)
{
    LoadExample("closed_sheet_pile");
    struct Case {
        double depth, embed;
        int scale;
        bool keepWhole;
        double cut, toe;
    } const cases[] = {
        {10, 5, 50, false, -215, -235},
        {10, 5, 50, true, -300, -300},
        {8, 1.5, 50, false, -190, -190},   // 30 mm below the bottom: drawn whole
        {8, 1.75, 50, false, -195, -195},  // exactly 35 mm: still whole
    };
    for (const Case& c : cases) {
        Data().Dpth = c.depth;
        Data().YtL = c.embed;
        Options().drawing.ScaleMain = static_cast<std::int16_t>(c.scale);
        Options().YaitaNoCut = c.keepWhole;
        Publish();
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        const auto sheet = SheetFor(plot);
        const SectionFrame f = SectionFrameOf(*sheet, 100);
        EXPECT_NEAR(f.cut, c.cut, 1e-9) << c.depth << " " << c.embed << " " << c.keepWhole;
        EXPECT_NEAR(f.toe, c.toe, 1e-9) << c.depth << " " << c.embed << " " << c.keepWhole;
        EXPECT_NEAR(f.bottom, -c.depth * 1000 / c.scale, 1e-9);
    }
}

// Where the webs of the wale cross-sections at the first wall of a section stand, on average: the
// centre of the cross-section (single or double) whatever its count.
double WaleCrossSectionCentre(const PlotSegment& s, double waleH, double top, double bottom)
{
    double sum = 0;
    int n = 0;
    for (const PlotPrimitive& p : s.Prims) {
        const auto& c = p.Coords;
        const bool web = p.Kind == drawing::kPrimLine && p.Layer == 1 && p.PenNmb == 2 && Near(c[1], c[3]) &&
                         std::min(c[0], c[2]) > 0.1 && std::max(c[0], c[2]) < waleH - 0.1;
        if (web && c[1] < top && c[1] > bottom) {
            sum += c[1];
            ++n;
        }
    }
    return n == 0 ? 0 : sum / n;
}

TEST_F(ViewsTest, EndWallWalesSitBelowTheLongWallWalesByTheirWidthWhenStrutsRunBothWays)
{
    // Stage 1 of the example: H-300×300 at 1.5 m, 1:100 (y -15, B' 3). Section A lowers the end-wall
    // wales by one flange width, by two for a double wale, and not at all without struts both ways;
    // section B keeps its wale cross-sections at the stage level.
    struct Case {
        int count;
        bool bothWays;
        double centreA;
    } const cases[] = {
        {1, true, -18},
        {2, true, -21},
        {1, false, -15},
        {2, false, -15},
    };
    for (const Case& c : cases) {
        LoadExample("closed_sheet_pile");
        Data().DanHr[1].Count = static_cast<std::int16_t>(c.count);
        if (!c.bothWays)
            Data().YokoKiriCount = 0;
        Publish();
        const drawing::PlotSub plot = Draw();
        ASSERT_NE(FindPart(plot, 4), nullptr);
        ASSERT_NE(FindPart(plot, 5), nullptr);
        EXPECT_NEAR(WaleCrossSectionCentre(*FindPart(plot, 4), 3, -10, -25), c.centreA, 1e-9)
            << c.count << " " << c.bothWays;
        EXPECT_NEAR(WaleCrossSectionCentre(*FindPart(plot, 5), 3, -10, -25), -15, 1e-9) << c.count << " " << c.bothWays;
    }
}

TEST_F(ViewsTest, BaseLayerThicknessesTooThinForTheirTextsAreWrittenOutsideTheLayers)
{
    // Section A of the example, 8 m deep: the values stand upwards beside the thickness arrows, inside
    // their layer when it is longer than the text (3 characters: 6.5 mm) by 1 mm, else the concrete's
    // above the concrete and the stone's below the excavation bottom. With concrete the stone's value
    // stands right of the arrows, a column of its own.
    enum Where { kInside, kAbove, kBelow };
    struct Case {
        int scale;
        double concrete, stone;
        const char *concreteText, *stoneText;
        Where concreteAt, stoneAt;
    } const cases[] = {
        {100, 0.1, 0.2, "100", "200", kAbove, kBelow},
        {50, 0.4, 0.6, "400", "600", kInside, kInside},
        {50, 0.1, 0.6, "100", "600", kAbove, kInside},
        {20, 0.4, 0.1, "400", "100", kInside, kBelow},
        // Both layers thinner than a millimetre.
        {300, 0.1, 0.15, "100", "150", kAbove, kBelow},
    };
    for (const Case& c : cases) {
        LoadExample("closed_sheet_pile");
        Options().drawing.ScaleMain = static_cast<std::int16_t>(c.scale);
        Data().KsCnT = c.concrete;
        Data().KsIsT = c.stone;
        Publish();
        const drawing::PlotSub plot = Draw();
        const double k = 1000.0 / c.scale;
        const double bottom = -8 * k;
        const double ys = bottom + c.stone * k;
        const double yc = ys + c.concrete * k;
        const auto check = [&](const char* text, Where where, double lower, double upper) {
            int found = 0;
            TextPrim placed;
            for (const TextPrim& t : testing::TextsOf(plot, 4)) {
                if (t.text != QString::fromUtf8(text) || t.angle != 90)
                    continue;
                ++found;
                placed = t;
                const double length = 3 * t.size + 2 * t.pitch;
                if (where == kInside) {
                    EXPECT_GE(t.y, lower - 1e-9) << c.scale << " " << text;
                    EXPECT_LE(t.y + length, upper + 1e-9) << c.scale << " " << text;
                } else if (where == kAbove) {
                    EXPECT_GT(t.y, yc) << c.scale << " " << text;
                } else {
                    EXPECT_LT(t.y + length, bottom) << c.scale << " " << text;
                }
            }
            EXPECT_EQ(found, 1) << c.scale << " " << text;
            return placed;
        };
        const TextPrim concrete = check(c.concreteText, c.concreteAt, ys, yc);
        const TextPrim stone = check(c.stoneText, c.stoneAt, bottom, ys);
        EXPECT_NEAR(stone.x - concrete.x, stone.size + 2, 1e-9) << c.scale;
    }
}

TEST_F(ViewsTest, WaleLabelsStayBelowTheDeck)
{
    // A first stage close under the deck (1 m at 1:100 in the soldier-pile example) turns its wale label
    // downwards in both sections rather than writing it into the girders.
    for (const char* example : {"closed_sheet_pile", "closed_soldier_pile"}) {
        LoadExample(example);
        drawing::PlotSub scratch(drawing::PlotVariant::BracedShaft());
        const auto sheet = SheetFor(scratch);
        const double underside = -sheet->catalogue.deckPlates.Get(1).thickness * sheet->p.MmPerMetre -
                                 MemberDepth(sheet->d.FkSG, sheet->p.ScaleFactor);
        const drawing::PlotSub plot = Draw();
        for (const int part : {4, 5}) {
            int labels = 0;
            for (const TextPrim& t : testing::TextsOf(plot, part)) {
                if (t.text != QStringLiteral("腹起し"))
                    continue;
                ++labels;
                EXPECT_LT(t.y + t.size, underside) << example << " part " << part;
            }
            EXPECT_GT(labels, 0) << example << " part " << part;
        }
    }
}

TEST_F(ViewsTest, TopClearanceTooLowForItsValueHasItAboveTheGround)
{
    // The example's 0.3 m clearance above the wall tops; its value "300" is 7.5 mm long.
    struct Case {
        int scale;
        double clearance;
        const char* text;
        bool above;
    } const cases[] = {
        {100, 0.3, "300", true},
        {50, 0.3, "300", true},
        {20, 0.3, "300", false},
        {50, 0.9, "900", false},
    };
    for (const Case& c : cases) {
        LoadExample("closed_sheet_pile");
        Options().drawing.ScaleMain = static_cast<std::int16_t>(c.scale);
        Data().TpSpc = c.clearance;
        Publish();
        const drawing::PlotSub plot = Draw();
        const double top = -c.clearance * 1000 / c.scale;
        int found = 0;
        for (const TextPrim& t : testing::TextsOf(plot, 4)) {
            if (t.text != QString::fromUtf8(c.text) || t.angle != 90)
                continue;
            ++found;
            if (c.above) {
                EXPECT_GT(t.y, 0) << c.scale << " " << c.clearance;
            } else {
                EXPECT_GE(t.y, top) << c.scale << " " << c.clearance;
                EXPECT_LE(t.y + 3 * t.size, 0) << c.scale << " " << c.clearance;
            }
        }
        EXPECT_EQ(found, 1) << c.scale << " " << c.clearance;
    }
}

TEST(LaggingBoardsTest, BoardsCoverTheExcavatedWall)
{
    struct Case {
        double depth, top;
        int board, count;
    } const cases[] = {
        {10, 0.5, 300, 32},
        {6, 0, 300, 20},  // boards that fill the height exactly take no extra board
        {6, 0.2, 150, 39},
        {6, 0.2, 0, 0},  // a board width the checks would refuse: nothing, no division
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaggingBoardCount(c.depth, c.top, c.board), c.count) << c.depth << " " << c.board;
}

TEST_F(ViewsTest, SectionsNameTheirCutsAndLabelTheWall)
{
    LoadExample("closed_sheet_pile");
    drawing::PlotSub plot = Draw();
    const PlotSegment* a = FindPart(plot, 4);
    const PlotSegment* b = FindPart(plot, 5);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(HasText(*a, QStringLiteral("Ａ－Ａ断面図")));
    EXPECT_TRUE(HasText(*b, QStringLiteral("Ｂ－Ｂ断面図")));
    // Overall sizes between the wall lines: the excavation plus two pile heights (Ⅳ: h 170).
    EXPECT_TRUE(HasText(*a, QStringLiteral("10400")));
    EXPECT_TRUE(HasText(*b, QStringLiteral("6340")));
    for (const PlotSegment* s : {a, b}) {
        EXPECT_TRUE(HasText(*s, QStringLiteral("鋼矢板 Ⅳ 型")));
        EXPECT_TRUE(HasText(*s, QStringLiteral("L=11700")));  // 8 + 4 - 0.3 m
    }

    // With section A hidden, section B is the only cut and takes its letter.
    project->records.plotPositions[4].flg = false;
    plot = Draw();
    EXPECT_TRUE(HasText(*FindPart(plot, 5), QStringLiteral("Ａ－Ａ断面図")));

    LoadExample("continuous_sheet_pile");
    plot = Draw();
    EXPECT_EQ(FindPart(plot, 4), nullptr);
    ASSERT_NE(FindPart(plot, 5), nullptr);
    EXPECT_TRUE(HasText(*FindPart(plot, 5), QStringLiteral("Ａ－Ａ断面図")));
    EXPECT_FALSE(HasText(*FindPart(plot, 5), QStringLiteral("Ｂ－Ｂ断面図")));
}

TEST_F(ViewsTest, SoldierPileSectionsShowLaggingOnlyOnACutWall)
{
    LoadExample("closed_soldier_pile");
    const auto boardLines = [&](bool deep) {
        Data().YtL = deep ? 6.0 : 1.0;
        Options().YaitaNoCut = false;
        Publish();
        drawing::PlotSub plot = Draw();
        const PlotSegment* b = FindPart(plot, 5);
        EXPECT_NE(b, nullptr);
        return b == nullptr ? 0 : b->PrimCount();
    };
    // A cut wall adds the lower piece, two break lines and the boards of both walls.
    EXPECT_GT(boardLines(true), boardLines(false) + 2 * LaggingBoardCount(6.0, 0.2, 150));
}

TEST_F(ViewsTest, PlatesNotLaidShowInTheSectionButNotInTheDeckPlan)
{
    LoadExample("closed_sheet_pile");
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    const auto sheet = SheetFor(plot);
    // Girders along y: section A crosses them; the cut lies 1.5 m below the top wall, 2.0 m below the
    // deck's edge, in every bay's third plate.
    const std::vector<drawing::DeckPlateOnLine> cut = GetDeckPlatesAtCut(*sheet, 1);
    ASSERT_EQ(cut.size(), 4u);
    const double k = sheet->p.MmPerMetre;
    const double xd1 = -sheet->p.DeckShiftH * k;
    const double yt = sheet->p.DeckShiftV * k;
    const auto phantom = [](const PlotSegment& s) {
        return CountLines(s, [](const PlotPrimitive& p) { return p.PenStyle == drawing::kStylePhantom; });
    };
    // The plate of bay 2 at position 3: its diagonal in the deck plan.
    const auto diagonal = [&](const PlotSegment& s) {
        return HasLine(s, xd1 + 3 * k, yt - 2 * k, xd1 + 6 * k, yt - 3 * k) ||
               HasLine(s, xd1 + 3 * k, yt - 3 * k, xd1 + 6 * k, yt - 2 * k);
    };

    plot = Draw();
    ASSERT_NE(FindPart(plot, 4), nullptr);
    ASSERT_NE(FindPart(plot, 6), nullptr);
    EXPECT_EQ(phantom(*FindPart(plot, 4)), 0);
    EXPECT_TRUE(diagonal(*FindPart(plot, 6)));
    const auto texts = TextsOf(*FindPart(plot, 6));

    Data().FkBanShu[2][3] = 101;
    plot = Draw();
    EXPECT_GT(phantom(*FindPart(plot, 4)), 0);
    EXPECT_FALSE(diagonal(*FindPart(plot, 6)));
    // The chains still count the plate.
    const auto after = TextsOf(*FindPart(plot, 6));
    ASSERT_EQ(after.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(after[i].first, texts[i].first);
}

TEST_F(ViewsTest, DeckInSectionLabelsEachKindOnceAndTheFoundationOnlyWhenThereIsOne)
{
    // Section A crosses the girders: plates of kind 1 in three bays and of kind 2 in the fourth.
    LoadExample("closed_sheet_pile");
    const auto count = [](const PlotSegment& s, const QString& text) {
        int n = 0;
        for (const auto& [t, p] : TextsOf(s))
            n += t == text;
        return n;
    };
    drawing::PlotSub plot = Draw();
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("覆工板")), 2);
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("3000×1000×200")), 1);
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("2000×1000×200")), 1);
    // "200" stands alone only for the base stone: no foundation, no plate depth beside the wall.
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("200")), 1);

    Data().FkKsKind = 2;
    Data().FkKsW = 0.5;
    Data().FkKsCnT = 0.1;
    Data().FkKsIsT = 0.15;
    plot = Draw();
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("200")), 2);
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("150")), 1);
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("コンクリート基礎")), 2);  // the deck's and the base's
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("500")), 1);               // the foundation's width

    // Without a deck nothing of it is drawn.
    Data().FkUmu = false;
    plot = Draw();
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("覆工板")), 0);
    EXPECT_EQ(count(*FindPart(plot, 4), QStringLiteral("200")), 1);
    EXPECT_EQ(FindPart(plot, 6), nullptr);
}

// Generated decks of 2000×1000×200 and 3000×1000×200 plates over closed sheet-pile shafts, reaching past the left
// wall: the plate label's leader crosses none of the labels left of the deck (angle, top connector, girder
// support), and where the deck's labels stand in a column they read plates, girders, supports top to bottom.
TEST_F(ViewsTest, DeckLabelsReadInTheirMembersOrderAndThePlateLeaderCrossesNone)
{
    for (const SweepSheet c : {SweepSheet{46, 100}, SweepSheet{46, 300}, SweepSheet{60, 200}, SweepSheet{79, 100},
                               SweepSheet{154, 300}, SweepSheet{207, 200}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot)) {
            const QString f = QString::fromStdString(fault);
            EXPECT_FALSE(f.contains(QStringLiteral("覆工板")) ||
                         (f.contains(QStringLiteral("reads below")) && f.contains(QStringLiteral("桁"))))
                << name << " 1:" << c.scale << ": " << fault;
        }
    }
}

// Generated decks whose foundation fills a 200 mm overhang left of the wall, the angle on the wall over the block's
// wall side: the concrete's and the stone's leaders start where they cross not the angle's, so the three read at
// their own rows in their members' order, clear of the deck's height value left of them.
TEST_F(ViewsTest, DeckFoundationLabelsLeftOfTheWallCrossNotTheAnglesLeader)
{
    for (const int project : {83, 234}) {
        for (const int scale : {100, 200, 300}) {
            const std::string name = OpenSweepProject(project, scale);
            ASSERT_FALSE(name.empty()) << project;
            const drawing::PlotSub plot = Draw();
            for (const std::string& fault : SectionLabelFaults(plot))
                EXPECT_FALSE(QString::fromStdString(fault).contains(QStringLiteral("基礎")))
                    << name << " 1:" << scale << ": " << fault;
        }
    }
}

// Generated shafts 21 to 38 m long at 1:100, whose section A spans nearly to section B's place or past it (135, and
// by far 67, 211 and 229, where B steps right under the member table): section A's labels in their column right of it
// print over none of section B's texts and lines, section B standing further right for them, and the member table
// clear of B inside the frame; a shorter shaft with its column clear of section B keeps section B in its place.
TEST_F(ViewsTest, SectionALabelsStandClearOfSectionB)
{
    struct Case {
        int project;
        bool moves;
    };
    for (const Case c : {Case{105, true}, Case{126, true}, Case{135, true}, Case{185, true}, Case{67, true},
                         Case{211, true}, Case{229, true}, Case{10, false}}) {
        const std::string name = OpenSweepProject(c.project, 100);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        EXPECT_EQ(plot.SegShiftX(5) > 0, c.moves) << c.project;
        const auto segment = [&](int id) -> const PlotSegment& {
            return *std::find_if(plot.Segments().begin(), plot.Segments().end(),
                                 [&](const PlotSegment& s) { return s.Id == id; });
        };
        const PlotSegment& a = segment(4);
        const PlotSegment& b = segment(5);
        const QRectF table = drawing::SheetBox(segment(7));
        EXPECT_FALSE(table.intersects(drawing::SheetBox(b))) << c.project;
        EXPECT_TRUE(drawing::SheetBox(segment(1)).contains(table)) << c.project;
        // On the sheet: each segment's stored coordinates from its origin.
        std::vector<QRectF> bTexts;
        std::vector<QLineF> bLines;
        for (const PlotPrimitive& p : b.Prims) {
            if (p.Kind == drawing::kPrimText)
                bTexts.push_back(drawing::TextBox(b, p).translated(b.OriginX, b.OriginY));
            else if (p.Kind == drawing::kPrimLine)
                bLines.push_back(
                    QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]).translated(b.OriginX, b.OriginY));
        }
        for (const PlotPrimitive& p : a.Prims) {
            if (p.Kind != drawing::kPrimText)
                continue;
            const QRectF t = drawing::TextBox(a, p).translated(a.OriginX, a.OriginY);
            for (const QRectF& other : bTexts)
                EXPECT_FALSE(drawing::BoxesOverlap(t, other)) << c.project << " " << a.TextOf(p).toStdString();
            for (const QLineF& line : bLines)
                EXPECT_FALSE(drawing::LineCrossesBox(line, t)) << c.project << " " << a.TextOf(p).toStdString();
        }
    }
}

// A generated shaft at 1:300 whose section B's column, headed by the deck support's label, ran below the paper at its
// rows nearest the members (201): its labels lift to rows on the paper, the wall's label giving way below the column,
// and they read in their members' order.
TEST_F(ViewsTest, ASectionsLabelColumnStaysOnThePaper)
{
    const std::string name = OpenSweepProject(201, 300);
    ASSERT_FALSE(name.empty());
    const drawing::PlotSub plot = Draw();
    for (const PlotSegment& s : plot.Segments()) {
        if (s.Id != 4 && s.Id != 5)
            continue;
        for (const PlotPrimitive& p : s.Prims) {
            if (p.Kind == drawing::kPrimText)
                EXPECT_GE(drawing::TextBox(s, p).top() + s.OriginY, 0) << s.Id << " " << s.TextOf(p).toStdString();
            else if (p.Kind == drawing::kPrimLine)
                EXPECT_GE(std::min(p.Coords[1], p.Coords[3]) + s.OriginY, 0) << s.Id;
        }
    }
    for (const std::string& fault : SectionLabelFaults(plot))
        ADD_FAILURE() << name << ": " << fault;
}

// Generated shafts whose section fans its labels from beside the struts into a column that reaches down past the
// wall's label, with no room for that label lower down the wall above its toe (section B, or A on 150), and a trench
// whose column does so (131): the wall's label stands in the column below the members' labels, so no leader runs
// through it and every label reads in its member's order.
TEST_F(ViewsTest, AWallLabelWithNoRoomBelowTheColumnStandsLastInIt)
{
    struct Case {
        int project;
        int scale;
        int part;
    };
    for (const Case c : {Case{2, 200, 5}, Case{29, 300, 5}, Case{72, 300, 5}, Case{82, 300, 5}, Case{86, 300, 5},
                         Case{131, 300, 5}, Case{150, 200, 4}, Case{229, 300, 5}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
        // Heights of the texts' feet: the wall's length stands under every member's word.
        const PlotSegment& section = *FindPart(plot, c.part);
        std::optional<double> wallLength;
        double lowestWord = std::numeric_limits<double>::infinity();
        for (const auto& [text, prim] : TextsOf(section)) {
            const double foot = drawing::TextBox(section, prim).top();
            if (text.startsWith(QStringLiteral("L=")))
                wallLength = foot;
            else if (text == QStringLiteral("腹起し") || text == QStringLiteral("切梁"))
                lowestWord = std::min(lowestWord, foot);
        }
        ASSERT_TRUE(wallLength) << name << " 1:" << c.scale;
        EXPECT_LT(*wallLength, lowestWord) << name << " 1:" << c.scale;
    }
}

// Generated decks reaching past the right wall, their girders just above the first wale, whose levels' labels (or the
// channel support's, 70 and 79) stand in a column right of the section: the first label stands below the deck's
// girders and supports there, not printed on their lines, and the deck's labels lead down to their members past it.
TEST_F(ViewsTest, AColumnBesideADeckPastTheWallStandsBelowItsGirders)
{
    struct Case {
        int project;
        int scale;
        int part;
    };
    for (const Case c : {Case{35, 100, 4}, Case{70, 100, 4}, Case{79, 100, 5}, Case{95, 100, 5}, Case{95, 200, 5},
                         Case{151, 100, 5}, Case{224, 100, 5}, Case{235, 100, 5}, Case{235, 200, 5}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot, {c.part}, true))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated decks on channel supports reaching past the right wall, the end support above the ground beside it and
// the channel support, lower and nearer the section, labelled in the levels' column: below the first wale's label
// where their members lie level and its leader starts left of the wale's (234), heading the column with the wales'
// leaders from beside their struts where the levels crowd (12, 22) and at 1:100, where the struts' leaders find no
// rows beside the wales' below it (12, 22, 30, 209), there too where the deck's width is dimensioned, the leaders kept
// off its value and the wall's label last (30, 188, 209), and with the wall's label last in the column where it finds
// no room below (121, 226). The end support's label reads above it, and no leader crosses another.
TEST_F(ViewsTest, AChannelSupportBesideTheWallReadsBelowTheEndSupportInTheLevelsColumn)
{
    for (const SweepSheet c :
         {SweepSheet{234, 200}, SweepSheet{12, 200}, SweepSheet{22, 200}, SweepSheet{12, 100}, SweepSheet{22, 100},
          SweepSheet{30, 100}, SweepSheet{209, 100}, SweepSheet{30, 200}, SweepSheet{30, 300}, SweepSheet{188, 300},
          SweepSheet{209, 200}, SweepSheet{121, 300}, SweepSheet{226, 300}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated shafts of six and four close levels under a deck whose foundation block beside the right wall has its
// width dimensioned, at 1:200 and 1:300: section B's crowded labels stand in a column whose wales' leaders start
// beside their struts, clear of the width's value, so no strut's leader crosses the next level's wale leader and
// every label reads in its member's order.
TEST_F(ViewsTest, CrowdedLevelsBesideADeckFoundationsWidthReadInOrder)
{
    for (const SweepSheet c : {SweepSheet{35, 200}, SweepSheet{35, 300}, SweepSheet{188, 300}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot))
            EXPECT_FALSE(QString::fromStdString(fault).contains(QStringLiteral("断面B")))
                << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated decks whose foundation block beside the right wall has its width dimensioned under it, the levels' labels
// in a column right of the section (35 at 1:100 in section B, 203 at 1:200 in A): their leaders fanned across the
// width's value, written after them, and a shelf ran on from its dimension line. The column leaves the value a place
// by its line, and every label still reads in its member's order.
TEST_F(ViewsTest, LevelLeadersLeaveADeckFoundationsWidthValueItsPlace)
{
    for (const SweepSheet c : {SweepSheet{35, 100}, SweepSheet{203, 200}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot, {4, 5}, true))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated shafts of close levels under a deck at 1:100, whose levels' column starts below the deck's labels and
// values beside the wall, so that its rows fall below the next level's members: each strut's leader, from inside the
// shaft, crossed the next level's wale leader from the wall. The wales' leaders start beside their struts, as where
// the levels crowd at smaller scales, and no level's leader crosses another's.
TEST_F(ViewsTest, LevelsColumnPushedBelowItsMembersByADeckCrossesNoLeaders)
{
    for (const int project : {12, 61, 87, 215}) {
        const std::string name = OpenSweepProject(project, 100);
        ASSERT_FALSE(name.empty()) << project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot)) {
            const QString f = QString::fromStdString(fault);
            EXPECT_FALSE(f.contains(QStringLiteral("the leaders of")) && f.contains(QStringLiteral("切梁")))
                << name << ": " << fault;
        }
    }
}

// Generated shafts at 1:300 whose levels' column runs down past the wall's label at its own place:
// - one that finds no row for every label (9): drawn as it stands, its last shelf struck the top of the wall's label,
//   which now gives way down the wall below it;
// - ones whose column reaches below the wall's toe beside a deck whose width is dimensioned there, its leaders across
//   that width already (46, and 95 of soldier piles): the wall's label, with no room below, stands last in the column
//   though that column's leaders cross the width too, its shelves clear of it.
// No leader strikes the wall's designation or its length.
TEST_F(ViewsTest, ALevelsColumnStrikesNotTheWallsLabel)
{
    struct Case {
        int project;
        QString wall;
    };
    for (const Case& c : {Case{9, QStringLiteral("鋼矢板")}, Case{46, QStringLiteral("鋼矢板")},
                          Case{95, QStringLiteral("\"H-300×300×10×15\"")}}) {
        const std::string name = OpenSweepProject(c.project, 300);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot)) {
            const QString f = QString::fromStdString(fault);
            EXPECT_FALSE(f.contains(QStringLiteral("crosses")) &&
                         (f.contains(c.wall) || f.contains(QStringLiteral("L="))))
                << name << ": " << fault;
        }
    }
}

// Generated shafts whose base concrete's and stone's labels read wrongly at their own places:
// - where the levels' labels fan into a column right of the section that reaches below the excavation's bottom, past
//   the wall's label (1:200, 1:300), their leaders crossed the lowest levels' leaders on their way down (the shaft too
//   narrow for their texts left of where those leaders pass): they stand in the column below its rows, in their
//   layers' order, and no leader crosses another;
// - where the concrete's own row lies at a wall's lower end, on the break of a cut wall, the left one (8) or the right
//   one (96), or on the toe of a whole wall (235): its shelf stands clear of that end's lines, not along one of them,
//   where it would read as the break or the toe.
TEST_F(ViewsTest, BaseLayerLabelsReadInTheirLayersOrderClearOfTheLevelsAndTheWallsEnds)
{
    for (const SweepSheet c : {SweepSheet{7, 300}, SweepSheet{72, 200}, SweepSheet{105, 200}, SweepSheet{149, 300},
                               SweepSheet{205, 300}, SweepSheet{8, 100}, SweepSheet{96, 100}, SweepSheet{235, 300}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated shafts whose strut label in section A had its own row on a line of another level or of the base: on the
// next wale's top (232 and 93 at 1:100, 191 at 1:200) or on the base stone's (52 at 1:200): its shelf stands clear of
// that line, where it read as underlining it.
TEST_F(ViewsTest, LevelLabelShelvesStandOffTheOtherLevelsAndTheBasesLines)
{
    for (const SweepSheet c : {SweepSheet{232, 100}, SweepSheet{93, 100}, SweepSheet{191, 200}, SweepSheet{52, 200}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelFaults(plot))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated decks with a foundation block beside the right wall, whose thickness values beside it are longer than
// their layers, where a strut's or a wale's label at its own row crosses their column (1:100): the values overprint
// neither the label nor each other nor run together, and the labels keep their members' order. So do the values
// where the end support and both layers are each thinner than their values, more than the values' two rows hold,
// and a level's leader takes the place past the column's lower end (121 at 1:300, its labels not judged here).
TEST_F(ViewsTest, DeckThicknessValuesBesideTheWallStandOverTheirLayersClearOfTheLabels)
{
    struct Case {
        int project;
        int scale;
        bool labelsJudged;
    };
    for (const Case c : {Case{10, 100, true}, Case{21, 100, true}, Case{40, 100, true}, Case{121, 300, false}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : drawing::testing::TextFaults(plot, {4, 5}, PartName))
            ADD_FAILURE() << name << ": " << fault;
        if (!c.labelsJudged)
            continue;
        for (const std::string& fault : SectionLabelFaults(plot))
            ADD_FAILURE() << name << ": " << fault;
    }
}

// Generated decks on channel supports whose end support alone stands in the thickness column beside the right wall,
// with no foundation under it (0, and 186 under the plates' thickness): its value reads as its own bay, and at 1:300
// the wale's label stands clear of it.
TEST_F(ViewsTest, AnEndSupportAloneInTheThicknessColumnReadsAsItsBay)
{
    for (const SweepSheet c : {SweepSheet{0, 100}, SweepSheet{0, 300}, SweepSheet{186, 200}, SweepSheet{186, 300}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : drawing::testing::ValueFaults(
                 plot, {4, 5}, [&](int) { return double(c.scale); }, PartName))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
        for (const std::string& fault : drawing::testing::TextFaults(plot, {4, 5}, PartName))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
        for (const std::string& fault : drawing::testing::LabelDimensionFaults(plot, {4, 5}, PartName))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated shafts with a base stone layer whose lowest strut's label finds its own rows left of section B only across
// the arrow under the stone's thickness below the excavation bottom (1:200 and 1:300): the label stands clear of the
// arrow, in its members' order, still left of the section rather than sending the section's labels to a column right
// of it.
TEST_F(ViewsTest, SectionLabelsStandClearOfTheArrowUnderTheBase)
{
    for (const SweepSheet c :
         {SweepSheet{31, 200}, SweepSheet{31, 300}, SweepSheet{78, 300}, SweepSheet{104, 200}, SweepSheet{146, 300}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelAndDimensionFaults(plot))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
        const PlotSegment& section = *FindPart(plot, 5);
        for (const auto& [text, prim] : TextsOf(section))
            if (text == QStringLiteral("切梁"))
                EXPECT_LT(drawing::TextBox(section, prim).right(), 0) << name << " 1:" << c.scale;
    }
}

// Foundation labels whose places ran through what is drawn beside them: a stone label beside a fanned column,
// started further along its layer with its foot inside the shaft (163 at 1:200), its shelf starting outside the first
// wall instead of running through it; a deck's labels left of the wall in a column whose lowest row lay just over the
// top clearance's value written above the ground later (201 at 1:100), the texts and shelf keeping off the value.
TEST_F(ViewsTest, FoundationLabelsKeepOffTheWallAndTheValuesAboveTheGround)
{
    for (const SweepSheet c : {SweepSheet{163, 200}, SweepSheet{201, 100}}) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : SectionLabelAndDimensionFaults(plot))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// Generated shafts at 1:100 whose corner strut's value along the wale has the places the plan gives it first (on its row
// and the next) crossed by a wale or a corner strut: each value still stands beside
// its own dimension line and reads as its bay, not stepped out across the members to read as no line's.
TEST_F(ViewsTest, CornerStrutValuesStandBesideTheirOwnLines)
{
    const SweepSheet cases[] = {{202, 100}, {219, 100}, {224, 100}};
    for (const SweepSheet c : cases) {
        const std::string name = OpenSweepProject(c.project, c.scale);
        ASSERT_FALSE(name.empty()) << c.project;
        const drawing::PlotSub plot = Draw();
        for (const std::string& fault : drawing::testing::ValueFaults(
                 plot, {3}, [&](int) { return double(c.scale); }, PartName))
            ADD_FAILURE() << name << " 1:" << c.scale << ": " << fault;
    }
}

// A small shaft at 1:300 with two corner struts along one wall, each value along the wale too long for its line and
// the rows of both over the far wall (0): the later value stands clear of the first, beside its own line.
TEST_F(ViewsTest, CornerStrutValuesOnOneRowStandClearOfEachOther)
{
    const std::string name = OpenSweepProject(0, 300);
    ASSERT_FALSE(name.empty());
    const drawing::PlotSub plot = Draw();
    for (const std::string& fault : drawing::testing::TextFaults(plot, {3}, PartName))
        ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : drawing::testing::ValueFaults(
             plot, {3}, [](int) { return 300.0; }, PartName))
        ADD_FAILURE() << name << ": " << fault;
}

// A small shaft at 1:300 whose corner strut's value along the strut has every place beside its line taken and the place
// just past its end crossed by the side chain's extension lines (179): it stands upright past them, along its line,
// not level beside the line, where it read as the side chain's.
TEST_F(ViewsTest, ACornerStrutValueAlongTheStrutStandsAlongItsLine)
{
    const std::string name = OpenSweepProject(179, 300);
    ASSERT_FALSE(name.empty());
    const drawing::PlotSub plot = Draw();
    const PlotSegment& plan = *FindPart(plot, 3);
    int upright = 0;
    int level = 0;
    for (const PlotPrimitive& p : plan.Prims)
        if (p.Kind == drawing::kPrimText && plan.TextOf(p) == QStringLiteral("1400"))
            ++(std::fabs(std::remainder(p.Coords[1], 360.0)) > 45 ? upright : level);
    EXPECT_EQ(upright, 1);  // along the strut
    EXPECT_EQ(level, 1);    // along the wale
}

TEST_F(ViewsTest, DeckFoundationsShowOnlyInTheSectionsThatCutThem)
{
    // Strips under the end girders (kind 2) lie across the girders: the section along them passes between
    // the strips. Over the whole overhang (kind 3) the foundation shows in both. The foundation's concrete
    // (130) and stone (170) thicknesses are written only beside blocks that are drawn.
    struct Case {
        const char* example;  // channel supports with girders crossing A; H supports with girders crossing B
        int kind;
        int crossing;
        int along;
        bool inAlong;
    };
    const Case cases[] = {
        {"closed_sheet_pile", 2, 4, 5, false},
        {"closed_sheet_pile", 3, 4, 5, true},
        {"closed_soldier_pile", 2, 5, 4, false},
        {"closed_soldier_pile", 3, 5, 4, true},
    };
    const auto count = [](const PlotSegment& s, const QString& text) {
        int n = 0;
        for (const auto& [t, p] : TextsOf(s))
            n += t == text;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " kind " + std::to_string(c.kind));
        LoadExample(c.example);
        Data().FkKsKind = c.kind;
        Data().FkKsW = 0.6;
        Data().FkKsCnT = 0.13;
        Data().FkKsIsT = 0.17;
        const drawing::PlotSub plot = Draw();
        const PlotSegment& crossing = *FindPart(plot, c.crossing);
        const PlotSegment& along = *FindPart(plot, c.along);
        EXPECT_EQ(count(crossing, QStringLiteral("130")), 1);
        EXPECT_EQ(count(crossing, QStringLiteral("170")), 1);
        EXPECT_EQ(count(crossing, QStringLiteral("コンクリート基礎")), 2);  // the deck's and the base's
        EXPECT_EQ(count(along, QStringLiteral("130")), c.inAlong ? 1 : 0);
        EXPECT_EQ(count(along, QStringLiteral("170")), c.inAlong ? 1 : 0);
        EXPECT_EQ(count(along, QStringLiteral("コンクリート基礎")), c.inAlong ? 2 : 1);
    }
}

TEST_F(ViewsTest, DeckPlanColumnsOverhangsAndTitle)
{
    LoadExample("closed_sheet_pile");
    struct Case {
        int direction;
        int bays;
        bool total;  // the deck size across y on the outer column
    } const cases[] = {{1, 4, true}, {2, 4, true}, {2, 2, false}};
    for (const Case& c : cases) {
        Data().FkSG_Hoko = static_cast<std::int16_t>(c.direction);
        Data().FkKetaCount = static_cast<std::int16_t>(c.bays);
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        const auto sheet = SheetFor(plot);
        const double k = sheet->p.MmPerMetre;
        const double x0 = std::max((-sheet->p.DeckShiftH + sheet->p.DeckSizeH) * k,
                                   sheet->p.Length * k + 2 * sheet->p.PileHeightPaper) +
                          1;
        plot = Draw();
        const PlotSegment* s = FindPart(plot, 6);
        ASSERT_NE(s, nullptr);
        const auto onColumn = [&](double x) {
            return CountLines(*s, [&](const PlotPrimitive& p) {
                return Near(p.Coords[0], x) && Near(p.Coords[2], x) && !Near(p.Coords[1], p.Coords[3]);
            });
        };
        EXPECT_EQ(onColumn(x0 + 39) > 0, c.total) << c.direction << " " << c.bays;
        EXPECT_GT(onColumn(x0 + 32), 0) << c.direction << " " << c.bays;
        EXPECT_GT(onColumn(x0 + 25), 0) << c.direction << " " << c.bays;
    }

    // Overhangs of (11 - 10.06) / 2 and (7 - 6) / 2 m; none when the deck covers the shaft exactly.
    LoadExample("closed_sheet_pile");
    drawing::PlotSub plot = Draw();
    EXPECT_TRUE(HasText(*FindPart(plot, 6), QStringLiteral("470")));
    EXPECT_TRUE(HasText(*FindPart(plot, 6), QStringLiteral("500")));
    Data().FkSizeH = 10.06;
    Data().FkSizeV = 6.0;
    plot = Draw();
    for (const QString& t : {QStringLiteral("470"), QStringLiteral("500"), QStringLiteral("0")})
        EXPECT_FALSE(HasText(*FindPart(plot, 6), t)) << t.toStdString();
    EXPECT_TRUE(HasText(*FindPart(plot, 6), QStringLiteral("10060")));

    // The title keeps above the highest dimension row, and at 65 at least.
    for (const double shift : {0.0, 4.0}) {
        Data().FkCenter = false;
        Data().FkShiftH = 0;
        Data().FkShiftV = shift;
        plot = Draw();
        double title = 0;
        double highest = -1e9;
        for (const auto& [t, p] : TextsOf(*FindPart(plot, 6))) {
            if (t == QStringLiteral("覆工平面図"))
                title = p.Coords[4];
            else if (p.Coords[1] == 0)
                highest = std::max(highest, p.Coords[4]);
        }
        EXPECT_NEAR(title - 1, std::max(65.0, highest + Options().drawing.MjhSunpo), 1e-9) << shift;
    }
}

TEST_F(ViewsTest, DeckOverhangsTooShortForTheirValuesHaveThemOutsideTheDeck)
{
    // The example's deck overhangs the shaft by 0.47 m left and right and 0.5 m at the top and bottom.
    // At 1:50 the values (6.5 mm long) fit their pieces; at 1:100 they stand beyond the deck's edges:
    // left of its left edge, right of its right one, above its top and below its bottom.
    for (const int scale : {50, 100}) {
        LoadExample("closed_sheet_pile");
        Options().drawing.ScaleMain = static_cast<std::int16_t>(scale);
        Publish();
        const drawing::PlotSub plot = Draw();
        const double k = 1000.0 / scale;
        const double xd1 = -0.47 * k;
        const double xd2 = xd1 + 11 * k;
        const double yt = 0.5 * k;
        const double yb = yt - 7 * k;
        std::vector<TextPrim> across, along;
        for (const TextPrim& t : testing::TextsOf(plot, 6)) {
            if (t.text == QStringLiteral("470"))
                across.push_back(t);
            else if (t.text == QStringLiteral("500"))
                along.push_back(t);
        }
        ASSERT_EQ(across.size(), 2u) << scale;
        ASSERT_EQ(along.size(), 2u) << scale;
        std::sort(across.begin(), across.end(), [](const TextPrim& a, const TextPrim& b) { return a.x < b.x; });
        std::sort(along.begin(), along.end(), [](const TextPrim& a, const TextPrim& b) { return a.y > b.y; });
        const double length = 3 * across[0].size + 2 * across[0].pitch;
        if (scale == 50) {
            EXPECT_GT(across[0].x, xd1);
            EXPECT_LT(across[1].x + length, xd2);
            EXPECT_LT(along[0].y + length, yt);
            EXPECT_GT(along[1].y, yb);
        } else {
            EXPECT_LT(across[0].x + length, xd1);
            EXPECT_GT(across[1].x, xd2);
            EXPECT_GT(along[0].y, yt);
            EXPECT_LT(along[1].y + length, yb);
        }
    }
}

TEST_F(ViewsTest, DeckPlanDimensionsTheFirstBayOnlyWhenItDiffersFromTheLast)
{
    LoadExample("closed_sheet_pile");
    const auto leftTexts = [&] {
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        const auto sheet = SheetFor(plot);
        const double xd1 = -sheet->p.DeckShiftH * sheet->p.MmPerMetre;
        plot = Draw();
        QStringList texts;
        for (const auto& [t, p] : TextsOf(*FindPart(plot, 6))) {
            if (p.Coords[1] == 90 && p.Coords[3] < xd1 - 20)
                texts << t;
        }
        return texts;
    };
    EXPECT_TRUE(leftTexts().isEmpty());
    // A first bay of 1 m takes the plates with their lengths along the girders.
    Data().FkKetaSpan[1] = BlankOrValue(1.0);
    const std::uint8_t firstBay[] = {2, 2, 1, 0, 0, 0, 0};
    for (int j = 1; j <= 7; ++j)
        Data().FkBanShu[1][j] = firstBay[j - 1];
    EXPECT_EQ(leftTexts(), QStringList({QStringLiteral("2000"), QStringLiteral("2000"), QStringLiteral("3000"),
                                        QStringLiteral("7000")}));
}

TEST_F(ViewsTest, WithoutStagesTheSectionsShowNoMembersAndThereIsNoTable)
{
    for (const char* example : {"closed_sheet_pile", "continuous_sheet_pile"}) {
        LoadExample(example);
        Data().DanCount = 0;
        Publish();
        drawing::PlotSub plot = Draw();
        EXPECT_EQ(FindPart(plot, 7), nullptr) << example;
        const PlotSegment* b = FindPart(plot, 5);
        ASSERT_NE(b, nullptr) << example;
        EXPECT_FALSE(HasText(*b, QStringLiteral("腹起し"))) << example;
        EXPECT_FALSE(HasText(*b, QStringLiteral("切梁"))) << example;
        EXPECT_TRUE(HasText(
            *b, QStringLiteral("L=") +
                    (std::string(example) == "closed_sheet_pile" ? QStringLiteral("11700") : QStringLiteral("10000"))))
            << example;
    }
}

TEST(MemberTableGridTest, RowsGrowWithTheHeadingText)
{
    struct Case {
        double textSize3;
        double rowHeight;
    } const cases[] = {{2.5, 6}, {3.75, 6}, {4.0, 7}, {5.0, 8}};
    for (const Case& c : cases) {
        ShaftPlotParams p;
        p.TextSize3 = c.textSize3;
        p.TextSize4 = 2.5;
        p.StageCount = 2;
        const MemberTableGrid g = ComputeMemberTableGrid(p, 2, 3);
        EXPECT_DOUBLE_EQ(g.rowHeight, c.rowHeight) << c.textSize3;
        EXPECT_DOUBLE_EQ(g.height, c.rowHeight * (2 * 3 + 2 + 1)) << c.textSize3;
    }
    // One stage: the stage column collapses; the continuous type has no length and count columns.
    ShaftPlotParams p;
    p.TextSize3 = 2.5;
    p.TextSize4 = 2.5;
    p.StageCount = 1;
    MemberTableGrid g = ComputeMemberTableGrid(p, 2, 2);
    EXPECT_EQ(g.c2, 25);
    EXPECT_EQ(g.c3, g.c2);
    EXPECT_EQ(g.c7, 10);
    p.Shape = kShapeContinuous;
    g = ComputeMemberTableGrid(p, 0, 1);
    EXPECT_EQ(g.c5, g.c4);
    EXPECT_EQ(g.c6, g.c4);
}

TEST(CornerStrutLengthTest, CentreLineSizesLoseThePartsInsideTheMembers)
{
    struct Case {
        double h, v;
        int ref;
        double depthH, depthV, length;
    } const cases[] = {
        {1.0, 1.0, 1, 300, 300, 0.990},
        {1.0, 1.0, 2, 300, 300, 1.414},
        {1.0, 2.0, 1, 300, 400, 1.621},  // each member's depth counts at its own end
        {2.0, 1.0, 1, 300, 400, 1.677},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CornerStrutLength(c.h, c.v, c.ref, c.depthH, c.depthV), c.length) << c.h << " " << c.v;
}

TEST_F(ViewsTest, MemberTableCountsThePilesThePlanDraws)
{
    LoadExample("closed_soldier_pile");
    struct Case {
        double width, length;
        QString count;
    } const soldiers[] = {
        {6.0, 10.0, QStringLiteral("22")}, {6.0, 9.2, QStringLiteral("20")},  // a rule of whole spacings would say 22
    };
    for (const Case& c : soldiers) {
        Data().Haba = c.width;
        Data().Naga = c.length;
        Publish();
        drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
        const auto sheet = SheetFor(plot);
        ASSERT_EQ(QString::number(SoldierPileCount(sheet->p, sheet->plan.soldier)), c.count);
        plot = Draw();
        const QStringList row = RowOf(*FindPart(plot, 7), QStringLiteral("親  杭"));
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.back(), c.count) << row.join(QLatin1Char('|')).toStdString();
    }

    LoadExample("closed_sheet_pile");
    Data().CnrTp = kCornerC;
    Data().Haba = 6.06;
    Publish();
    drawing::PlotSub plot = Draw();
    const QStringList row = RowOf(*FindPart(plot, 7), QStringLiteral("W400"));
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.back(), QStringLiteral("80"));
    const QStringList ends = RowOf(*FindPart(plot, 7), QStringLiteral("Ⅳ"), 1);
    EXPECT_EQ(ends,
              QStringList({QStringLiteral("Ⅳ"), QStringLiteral("型"), QStringLiteral("11.700"), QStringLiteral("4")}));

    // A side that is not a whole number of piles: the U piles get no count.
    Data().Haba = 6.05;
    Publish();
    plot = Draw();
    EXPECT_EQ(RowOf(*FindPart(plot, 7), QStringLiteral("W400")).back(), QStringLiteral("11.700"));
}

TEST_F(ViewsTest, MemberTableRowsFollowThePlan)
{
    LoadExample("closed_sheet_pile");
    drawing::PlotSub plot(drawing::PlotVariant::BracedShaft());
    auto sheet = SheetFor(plot);
    std::vector<MemberTableGroup> groups = MemberTableGroups(*sheet);
    QStringList names;
    for (const MemberTableGroup& g : groups)
        names << g.name;
    EXPECT_EQ(names, QStringList({QStringLiteral("腹起し"), QStringLiteral("縦切梁"), QStringLiteral("横切梁"),
                                  QStringLiteral("火打")}));
    // Two stages, each with the long and the short wale; two vertical struts and one horizontal one per
    // stage; end corner struts at both end walls, two at each.
    ASSERT_EQ(groups[0].rows.size(), 4u);
    EXPECT_DOUBLE_EQ(groups[0].rows[0].length, 10.06);
    EXPECT_DOUBLE_EQ(groups[0].rows[1].length, 6.0);  // struts both ways: the wale runs the whole width
    EXPECT_EQ(groups[1].rows[0].count, 2);
    EXPECT_DOUBLE_EQ(groups[1].rows[1].length, 6.0 - 0.7);
    EXPECT_EQ(groups[2].rows[0].count, 1);
    EXPECT_EQ(groups[3].rows[0].count, 4);
    EXPECT_DOUBLE_EQ(groups[3].rows[0].length, 0.990);

    // The continuous type: one strut more than its strut count, one at each end of every bay.
    LoadExample("continuous_sheet_pile");
    sheet = SheetFor(plot);
    groups = MemberTableGroups(*sheet);
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups[1].name, QStringLiteral("切梁"));
    EXPECT_EQ(groups[1].rows[0].count, sheet->p.VStrutCount + 1);
    EXPECT_EQ(groups[0].rows.size(), 2u);  // one wale row per stage

    // One stage: no stage texts.
    LoadExample("closed_soldier_pile");
    plot = Draw();
    for (const auto& [t, p] : TextsOf(*FindPart(plot, 7)))
        EXPECT_FALSE(t.startsWith(QStringLiteral("第"))) << t.toStdString();
}

}  // namespace
}  // namespace pelmarin::testing
