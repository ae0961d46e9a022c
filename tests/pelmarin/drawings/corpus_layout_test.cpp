// The sheet as a checking engineer reads it, on the examples and on projects of the kinds that strain the
// layout (deep, large at 1:200, small at 1:50, soldier piles under a deck, a deck not centred, a deep
// soldier-pile shaft with a deck at 1:200, a shaft 2 m wide): no two
// texts share any part of their boxes, no text lies across a wall, and nothing leaves the drawing area.

#include "../../drawing/core/sheet_labels.h"
#include "../../drawing/core/sheet_texts.h"
#include "drawing_fixture.h"
#include "drawing/core/text_placement.h"
#include "drawing/core/annotation_format.h"
#include "pelmarin/drawings/deck.h"
#include "pelmarin/drawings/designations.h"
#include "pelmarin/drawings/section_views.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

namespace pelmarin::testing {
namespace {

struct CorpusProject {
    const char* name;
    bool example;  // built from examples/, else from the test corpus
};

const CorpusProject kProjects[] = {
    {"closed_sheet_pile", true},         {"closed_soldier_pile", true},
    {"continuous_sheet_pile", true},     {"deep_five_levels", false},
    {"large_plan_1to200", false},        {"small_1to50", false},
    {"soldier_channel_deck", false},     {"deck_off_centre", false},
    {"deep_soldier_deck_1to200", false}, {"narrow_2m", false},
    {"trench_soldier_piles", false},     {"short_spans_deck_overhang", false},
    {"long_shaft_short_deck", false},
};

// The projects whose labels crowd: beside those above, a 22 m shaft of seven levels at 1:300 and the sheet-pile
// example as the import of a stability calculation leaves it, at 1:200.
const CorpusProject kCrowdedProjects[] = {
    {"deep_seven_levels", false},
    {"imported_stability", false},
};

const char* PartName(int part)
{
    static const char* const kNames[] = {"", "枠", "タイトル", "平面図", "断面A", "断面B", "覆工平面図", "部材表"};
    return part >= 1 && part <= 7 ? kNames[part] : "?";
}

using drawing::testing::SheetText;
using drawing::testing::SheetTexts;

constexpr int kCutPen = 5;

// The lines of the cut marks that lie along a cut: the mark's 10 mm stroke that a 2 mm dash continues
// (its leg and arrow turn away from the cut).
std::vector<QLineF> CutLines(const drawing::PlotSegment& s)
{
    std::vector<QLineF> marks;
    for (const drawing::PlotPrimitive& p : s.Prims)
        if (p.Kind == drawing::kPrimLine && p.PenNmb == kCutPen)
            marks.emplace_back(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
    const auto along = [](const QLineF& a, const QLineF& b) {
        const bool flat = std::fabs(a.dy()) < 1e-6 && std::fabs(b.dy()) < 1e-6 && std::fabs(a.y1() - b.y1()) < 1e-6;
        const bool upright = std::fabs(a.dx()) < 1e-6 && std::fabs(b.dx()) < 1e-6 && std::fabs(a.x1() - b.x1()) < 1e-6;
        return flat || upright;
    };
    std::vector<QLineF> cuts;
    for (const QLineF& stroke : marks)
        if (std::fabs(stroke.length() - 10) < 0.01)
            for (const QLineF& dash : marks)
                if (std::fabs(dash.length() - 2) < 0.01 && along(stroke, dash)) {
                    cuts.push_back(stroke);
                    cuts.push_back(dash);
                    break;
                }
    return cuts;
}

std::string Where(const SheetText& t)
{
    std::ostringstream o;
    o << "\"" << t.text.toStdString() << "\" at (" << t.sheet.left() << ", " << t.sheet.bottom() << ")";
    return o.str();
}

// The bands the walls take in a part's own frame: in the sections the two walls from their top to the
// drawn toe, in the plan and the deck plan the ring of piles around the excavation (the long sides only
// in the continuous type).
std::vector<QRectF> WallBands(const Sheet& sheet, int part)
{
    const ShaftPlotParams& p = sheet.p;
    const double ph = p.PileHeightPaper;
    std::vector<QRectF> bands;
    if (part == 4 || part == 5) {
        const double span = (part == 4 ? p.Length : p.Width) * p.MmPerMetre;
        const SectionFrame f = SectionFrameOf(sheet, span);
        const double top = -p.TopSpace * p.MmPerMetre;
        for (double x : {f.wallLeft, f.wallRight})
            bands.push_back(QRectF(QPointF(x - ph, f.toe), QPointF(x + ph, top)));
    } else if (part == 3 || part == 6) {
        const double L = sheet.plan.L;
        const double W = sheet.plan.W;
        // Sheet piles stand outside the excavation line, soldier piles on it with the boards outside.
        const double in = p.IsSheetPile() ? 0 : -ph;
        const double out = p.IsSheetPile() ? 2 * ph : ph + 1.2;
        bands.push_back(QRectF(QPointF(-out, in), QPointF(L + out, out)));
        bands.push_back(QRectF(QPointF(-out, -W - out), QPointF(L + out, -W - in)));
        if (p.IsShaft()) {
            bands.push_back(QRectF(QPointF(-out, -W - out), QPointF(-in, out)));
            bands.push_back(QRectF(QPointF(L + in, -W - out), QPointF(L + out, out)));
        }
    }
    return bands;
}

class CorpusLayoutTest : public DrawingFixture {
protected:
    void Load(const CorpusProject& c)
    {
        if (c.example) {
            LoadExample(c.name);
            return;
        }
        const QString built =
            QDir(QStringLiteral(SUITE_TEST_DATA_DIR)).filePath(QStringLiteral("pelmarin/corpus/%1.ksd").arg(c.name));
        project->OpenDataFile(CopyOf(built, QString::fromLatin1(c.name) + ".ksd"), false);
    }
};

TEST_F(CorpusLayoutTest, EveryTextStandsClearOfTheOthersAndOfTheWallsInsideTheDrawingArea)
{
    for (const CorpusProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        Load(c);
        const drawing::PlotSub plot = Draw();
        const std::vector<SheetText> texts = SheetTexts(plot);
        ASSERT_FALSE(texts.empty());

        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(drawing::BoxesOverlap(texts[i].sheet, texts[j].sheet))
                    << c.name << ": " << PartName(texts[i].part) << " " << Where(texts[i]) << " and "
                    << PartName(texts[j].part) << " " << Where(texts[j]);

        // The plan's cut-mark letters are struck by no line (an extension line beside the plan runs close),
        // and no text of the plan lies across a cut line.
        for (const drawing::PlotSegment& s : plot.Segments()) {
            if (s.Id != 3 || !s.IsVisible())
                continue;
            const std::vector<QLineF> cuts = CutLines(s);
            for (const drawing::PlotPrimitive& p : s.Prims) {
                if (p.Kind != drawing::kPrimLine)
                    continue;
                const QLineF line = QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
                const bool cut = std::find(cuts.begin(), cuts.end(), line) != cuts.end();
                for (const SheetText& t : texts) {
                    const bool letter = t.text == QStringLiteral("Ａ") || t.text == QStringLiteral("Ｂ");
                    if (t.part != 3 || !(letter || cut))
                        continue;
                    EXPECT_FALSE(drawing::LineCrossesBox(line, t.local.adjusted(0.1, 0.1, -0.1, -0.1)))
                        << c.name << ": " << PartName(t.part) << " " << Where(t) << " struck by the line (" << line.x1()
                        << ", " << line.y1() << ") – (" << line.x2() << ", " << line.y2() << ")";
                }
            }
        }

        // The plan's cut lines cross no line of a label or a dimension beside the plan.
        for (const drawing::PlotSegment& s : plot.Segments())
            if (s.Id == 3 && s.IsVisible())
                for (const QLineF& cut : CutLines(s))
                    for (const drawing::PlotPrimitive& other : s.Prims) {
                        if (other.Kind != drawing::kPrimLine || other.PenNmb == kCutPen)
                            continue;
                        const QLineF b(other.Coords[0], other.Coords[1], other.Coords[2], other.Coords[3]);
                        EXPECT_NE(cut.intersects(b, nullptr), QLineF::BoundedIntersection)
                            << c.name << ": the cut line (" << cut.x1() << ", " << cut.y1() << ") – (" << cut.x2()
                            << ", " << cut.y2() << ") crosses (" << b.x1() << ", " << b.y1() << ") – (" << b.x2()
                            << ", " << b.y2() << ")";
                    }

        drawing::PlotSub scratch(drawing::PlotVariant::BracedShaft());
        const std::unique_ptr<Sheet> sheet = SheetFor(scratch);
        for (int part = 3; part <= 6; ++part) {
            const std::vector<QRectF> walls = WallBands(*sheet, part);
            for (const SheetText& t : texts) {
                if (t.part != part)
                    continue;
                for (const QRectF& wall : walls)
                    EXPECT_FALSE(drawing::BoxesOverlap(t.local, wall))
                        << c.name << ": " << PartName(part) << " " << Where(t) << " lies across a wall";
            }
        }

        const common::PaperSize& paper = Options().drawing.DrawingPaper;
        const QRectF area(0, 0, paper.Width - paper.LeftMargin - paper.RightMargin,
                          paper.Height - paper.TopMargin - paper.BottomMargin);
        std::vector<std::pair<int, QRectF>> parts;
        for (const drawing::PlotSegment& s : plot.Segments()) {
            if (!s.IsVisible() || s.Prims.empty())
                continue;
            const QRectF box(QPointF(s.MinX + s.OriginX, s.MinY + s.OriginY),
                             QPointF(s.MaxX + s.OriginX, s.MaxY + s.OriginY));
            EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box))
                << c.name << ": " << PartName(s.Id) << " reaches (" << box.left() << ", " << box.top() << ") – ("
                << box.right() << ", " << box.bottom() << ") beyond the drawing area";
            if (s.Id >= 3)
                parts.emplace_back(s.Id, box);
        }
        // The views stand apart from each other.
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(drawing::BoxesOverlap(parts[i].second, parts[j].second))
                    << c.name << ": " << PartName(parts[i].first) << " and " << PartName(parts[j].first) << " overlap";
    }
}

// Two labels of a section that share a row stand a clear gap apart, so that they never read as one. A
// label is its word followed on its base line by the designation, the only one of the two with digits.
TEST_F(CorpusLayoutTest, LabelsSharingARowOfASectionStandAClearGapApart)
{
    const auto hasDigit = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
    };
    for (const CorpusProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        Load(c);
        const std::vector<SheetText> texts = SheetTexts(Draw());
        for (const SheetText& a : texts)
            for (const SheetText& b : texts) {
                if (a.part != b.part || (a.part != 4 && a.part != 5) || std::fabs(a.local.top() - b.local.top()) > 0.05)
                    continue;
                const double gap = b.local.left() - a.local.right();
                const bool ownDesignation = !hasDigit(a.text) && hasDigit(b.text);
                EXPECT_FALSE(gap >= 0 && gap < kSectionLabelGap && !ownDesignation)
                    << c.name << ": " << PartName(a.part) << " " << Where(a) << " and " << Where(b) << " only " << gap
                    << " mm apart";
            }
    }
}

// No label of a section stands on the ground line beside the walls, where the line would read as its
// underline, or hangs just below it: each keeps 1 mm off. A label is a word in text height 3 or a
// designation (with "×"); the dimension values and the level beside the ground mark are not labels.
TEST_F(CorpusLayoutTest, SectionLabelsKeepOffTheGroundLine)
{
    for (const CorpusProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        Load(c);
        const drawing::PlotSub plot = Draw();
        const double labelSize = Options().drawing.MjhBuzai;
        const std::vector<SheetText> texts = SheetTexts(plot);
        for (const drawing::PlotSegment& s : plot.Segments()) {
            if ((s.Id != 4 && s.Id != 5) || !s.IsVisible())
                continue;
            for (const drawing::PlotPrimitive& p : s.Prims) {
                const QLineF line(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]);
                const bool ground = p.Kind == drawing::kPrimLine && p.PenNmb == 2 && line.y1() == 0 && line.y2() == 0 &&
                                    std::fabs(line.dx()) > 40;
                if (!ground)
                    continue;
                const double x1 = std::min(line.x1(), line.x2());
                const double x2 = std::max(line.x1(), line.x2());
                for (const SheetText& t : texts) {
                    const bool label = std::fabs(t.size - labelSize) < 1e-9 || t.text.contains(QChar(0x00D7));
                    if (t.part != s.Id || !label || t.local.right() < x1 + 0.05 || t.local.left() > x2 - 0.05)
                        continue;
                    EXPECT_TRUE(t.local.top() >= 1 - 1e-9 || t.local.bottom() <= -1 + 1e-9)
                        << c.name << ": " << PartName(t.part) << " " << Where(t) << " within 1 mm of the ground line";
                }
            }
        }
    }
}

// The faults the corpus is known to have still, each by the text it starts with; every other text is judged.
const std::vector<drawing::testing::KnownFault> kKnownFaults = {};

// The sheet drawn at its stored scale and at the scales users pick for a shaft (1:100 to 1:300), in every
// part that fits its paper, reads as a checking engineer needs it: no text overprints another, every value
// reads as its own bay, every run of equal bays carries its total and adds up to it, and no whole value
// ends in ".0". Only the known faults above are let pass, and each of them must still be there.
TEST_F(CorpusLayoutTest, TextsStayReadableAtTheScalesUsersPick)
{
    drawing::testing::KnownFaults known(kKnownFaults);
    for (const CorpusProject& c : kProjects) {
        Load(c);
        const int stored = Options().drawing.ScaleMain;
        for (const int scale : std::set<int>{stored, 100, 200, 300}) {
            Options().drawing.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const common::PaperSize& paper = Options().drawing.DrawingPaper;
            const QRectF area(0, 0, paper.Width - paper.LeftMargin - paper.RightMargin,
                              paper.Height - paper.TopMargin - paper.BottomMargin);
            const std::vector<int> parts = drawing::testing::PartsFittingPaper(plot, area);
            std::vector<std::string> all = drawing::testing::TextFaults(plot, parts, PartName);
            const auto mmPerPaperMm = [&](int) { return double(scale); };
            // The title and the member table hold numbers that are no dimension values.
            std::vector<int> views = parts;
            std::erase_if(views, [](int part) { return part < 3 || part > 6; });
            for (const std::string& fault : drawing::testing::ValueFaults(plot, views, mmPerPaperMm, PartName))
                all.push_back(fault);
            const std::string faults = known.NewFaults(all, c.name, scale);
            EXPECT_TRUE(faults.empty()) << c.name << " at 1:" << scale << faults;
        }
        Options().drawing.ScaleMain = static_cast<std::int16_t>(stored);
    }
    EXPECT_EQ(known.Unseen(), "");
}

// A line of the sheet in sheet coordinates, with its part.
struct SheetLine {
    int part = 0;
    QLineF line;
};

std::vector<SheetLine> SheetLines(const drawing::PlotSub& plot)
{
    std::vector<SheetLine> lines;
    for (const drawing::PlotSegment& s : plot.Segments()) {
        if (!s.IsVisible())
            continue;
        for (const drawing::PlotPrimitive& p : s.Prims)
            if (p.Kind == drawing::kPrimLine)
                lines.push_back(
                    {s.Id,
                     QLineF(p.Coords[0], p.Coords[1], p.Coords[2], p.Coords[3]).translated(s.OriginX, s.OriginY)});
    }
    return lines;
}

// A line strikes a text where it runs through the text's box shrunk by the strike margin: the text's own
// underline, dimension line or the line it stands on touch the box's edge, not its inside.
TEST_F(CorpusLayoutTest, NoLineOfTheSheetStrikesAText)
{
    for (const CorpusProject& c : kProjects) {
        SCOPED_TRACE(c.name);
        Load(c);
        const drawing::PlotSub plot = Draw();
        const std::vector<SheetText> texts = SheetTexts(plot);
        const std::vector<SheetLine> lines = SheetLines(plot);
        for (const SheetText& t : texts) {
            const QRectF inner = drawing::StruckPart(t.sheet);
            for (const SheetLine& l : lines)
                EXPECT_FALSE(drawing::LineCrossesBox(l.line, inner))
                    << c.name << ": " << PartName(t.part) << " " << Where(t) << " struck by " << PartName(l.part)
                    << " line (" << l.line.x1() << ", " << l.line.y1() << ") – (" << l.line.x2() << ", " << l.line.y2()
                    << ")";
        }
    }
}

// A deck covering 18 m of a 28 m shaft at 1:300: the covered length's 60 mm span is crossed every 10 mm
// by the girder spacings' extension lines, yet its value stays between the deck's edges, as the deck's
// size above it does, rather than outside the span.
TEST_F(CorpusLayoutTest, TheCoveredLengthOfADeckStandsBetweenItsEdges)
{
    Load({"long_shaft_short_deck", false});
    const drawing::PlotSub plot = Draw();
    constexpr int kDeckPlan = 6;
    // The deck's edges: the extension lines that reach up to the outer row.
    double top = -1e9;
    std::vector<QLineF> upright;
    for (const SheetLine& l : SheetLines(plot))
        if (l.part == kDeckPlan && std::fabs(l.line.dx()) < 1e-9) {
            upright.push_back(l.line);
            top = std::max({top, l.line.y1(), l.line.y2()});
        }
    double left = 1e9;
    double right = -1e9;
    for (const QLineF& l : upright)
        if (std::fabs(std::max(l.y1(), l.y2()) - top) < 1e-6) {
            left = std::min(left, l.x1());
            right = std::max(right, l.x1());
        }
    ASSERT_NEAR(right - left, 60, 1e-6);
    int values = 0;
    for (const SheetText& t : SheetTexts(plot))
        if (t.part == kDeckPlan && t.text == QStringLiteral("18000")) {
            ++values;
            EXPECT_TRUE(t.sheet.left() >= left && t.sheet.right() <= right) << Where(t);
        }
    EXPECT_EQ(values, 2);
}

// The members the labels of the sections point at: every stage's wale and crossing strut across the
// section between the walls' outer faces, from the stage's level up and down by the larger of the
// members' sizes for each member of a pair and one more (a wale lowered below the other direction's), and
// the base layers.
std::vector<drawing::testing::SheetMember> SectionMembers(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    std::vector<drawing::testing::SheetMember> members;
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    const double bottom = -p.Depth * p.MmPerMetre;
    const double ts = std::fabs(p.BaseStoneT) * p.MmPerMetre;
    const double tc = std::fabs(p.BaseConcreteT) > 0.0001 ? std::fabs(p.BaseConcreteT) * p.MmPerMetre : 0;
    for (const int part : {4, 5}) {
        if (part == 4 && !p.IsShaft())
            continue;
        const double span = (part == 4 ? p.Length : p.Width) * p.MmPerMetre;
        const double left = -2 * p.PileHeightPaper;
        const double right = span + 2 * p.PileHeightPaper;
        for (int i = 1; i <= p.StageCount && i <= static_cast<int>(p.StageDepths.size()); ++i) {
            const MemberSpec& strut = part == 5 && p.IsShaft() ? sheet.HStrut(i) : sheet.VStrut(i);
            double reach = 0;
            for (const MemberSpec* m : {&sheet.Wale(i), &strut}) {
                drawing::SectionSizes z;
                FormatSectionName(*m, true, &z);
                reach = std::max(reach, std::max(z.H, z.B) * p.ScaleFactor * (std::max(1, int(z.count)) + 1));
            }
            const double y = -p.StageDepths[static_cast<std::size_t>(i - 1)] * p.MmPerMetre;
            const QRectF area(QPointF(left, y - reach), QPointF(right, y + reach));
            const QString wale = named(FormatSectionName(sheet.Wale(i), true));
            const QString crossing = named(FormatSectionName(strut, true));
            if (!wale.isEmpty())
                members.push_back({part, QStringLiteral("腹起し"), wale, area});
            if (!crossing.isEmpty())
                members.push_back({part, QStringLiteral("切梁"), crossing, area});
        }
        if (tc > 0)
            members.push_back({part, QStringLiteral("コンクリート基礎"), QString(),
                               QRectF(QPointF(0, bottom + ts), QPointF(span, bottom + ts + tc))});
        if (ts > 0)
            members.push_back(
                {part, StoneName(sheet.d.KsIsKd), QString(), QRectF(QPointF(0, bottom), QPointF(span, bottom + ts))});
    }
    return members;
}

// A label's text as the judge splits it: the designation is the text with digits, the word the one without.
drawing::testing::SheetMember LabelledMember(int part, const QString& text, const QRectF& area)
{
    const bool digits = std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); });
    return {part, digits ? QString() : text, digits ? text : QString(), area};
}

// The members the labels of the plan, the deck plan and the deck in the sections point at, in each part's
// own coordinates: in the plan the bottom wall's sheet piles or lagging boards; in the deck plan the
// foundation strips under the end girders; in the sections the deck's plates (by each plate kind laid),
// girders, supports, end members, top connectors, angles and the supports' foundation layers.
std::vector<drawing::testing::SheetMember> PlanAndDeckMembers(const Sheet& sheet)
{
    const ShaftPlotParams& p = sheet.p;
    const ShaftDrawingData& d = sheet.d;
    std::vector<drawing::testing::SheetMember> members;
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    const double L = sheet.plan.L;
    const double W = sheet.plan.W;
    const double ph = p.PileHeightPaper;
    const double sf = p.ScaleFactor;
    const double k = p.MmPerMetre;
    constexpr int kPlan = 3;
    constexpr int kDeckPlan = 6;

    // The plan: sheet piles stand outside the excavation line; the boards of a soldier-pile wall hang
    // outside the piles' flanges.
    if (p.IsSheetPile()) {
        members.push_back(LabelledMember(kPlan, QStringLiteral("鋼矢板 ") + d.YtNm + QStringLiteral(" 型"),
                                         QRectF(QPointF(-2 * ph, -W - 2 * ph), QPointF(L + 2 * ph, -W))));
    } else {
        const LaggingBoards boards = LaggingBoardsOf(d, sf);
        members.push_back(
            {kPlan, QStringLiteral("横矢板"),
             named(drawing::JoinNumbers({double(d.YkYtL), double(d.YkYtB), double(d.YkYtT)})),
             QRectF(QPointF(0, -W - boards.Offset() - boards.thickness), QPointF(L, -W - boards.Offset()))});
    }
    if (!p.DeckOn)
        return members;

    const drawing::DeckBays deck = DeckOf(sheet);
    const double yt = p.DeckShiftV * k;
    const double yb = yt - p.DeckSizeV * k;
    const double xd1 = -p.DeckShiftH * k;
    const double xd2 = xd1 + p.DeckSizeH * k;
    const bool foundation = d.FkKsKind != 1 && (d.FkKsCnT != 0 || d.FkKsIsT != 0);
    const QString concrete = QStringLiteral("コンクリート基礎");
    const QString stone = StoneName(d.FkKsIsKd);
    const bool channel = p.DeckSupportType == 1;

    // The deck plan: strips FkKsW wide under the end girders, whose half width they are inset by.
    if (p.IsShaft() && foundation && d.FkKsW != 0 && d.FkKsCnT != 0) {
        const double w = d.FkKsW * k;
        const double b = MemberWidth(channel ? d.FkTUK : d.FkSG, sf);
        const double total = deck.SpanSum(deck.Count()) * k;
        for (const double at : {b / 2, total - b / 2}) {
            const QRectF strip = p.GirderDirection == 1
                                     ? QRectF(QPointF(xd1 + at - w / 2, yb), QPointF(xd1 + at + w / 2, yt))
                                     : QRectF(QPointF(xd1, yt - at - w / 2), QPointF(xd2, yt - at + w / 2));
            members.push_back({kDeckPlan, concrete, QString(), strip});
        }
    }

    // The deck in the sections, from the ground down: plates, girders, supports (or end members and top
    // connectors), foundation.
    std::set<QString> plates;
    for (int i = 1; i <= deck.Count(); ++i)
        for (int j = 1; j <= deck.plates.Positions(); ++j)
            if (const int code = deck.plates(i, j); code % 100 != 0) {
                const drawing::DeckPlateSize size = sheet.catalogue.deckPlates.Get(code % 100);
                plates.insert(named(drawing::JoinNumbers({size.length * 1000, size.breadth * 1000, 200})));
            }
    const double tp = sheet.catalogue.deckPlates.Get(1).thickness * k;
    const double girderH = MemberDepth(d.FkSG, sf);
    drawing::SectionSizes sizes;
    const QString girder = named(FormatSectionName(d.FkSG, true));
    const QString end = HasMember(d.FkTUK) ? named(FormatSectionName(d.FkTUK, false, &sizes)) : QString();
    const double endH = end.isEmpty() ? 0 : sizes.H * sf;
    const QString channelName = named(FormatChannelName(d.FkKUC, &sizes));
    const double channelH = channelName.isEmpty() ? 0 : sizes.H * sf;
    const QString connector = named(FormatChannelName(d.FkTTZ, &sizes));
    const double connectorH = connector.isEmpty() ? 0 : sizes.H * sf;
    const QString support = named(FormatSectionName(d.FkKUH, true, &sizes));
    const double supportH = support.isEmpty() ? 0 : sizes.H * sf;
    const double top = channel ? -tp - endH : -(tp + girderH) - supportH;
    const double tc = d.FkKsCnT > 0 ? d.FkKsCnT * k : 0;
    const double ts = std::fabs(d.FkKsIsT) * k;
    const double block = std::max(d.FkKsW * k, 0.0);
    for (const int part : {4, 5}) {
        if (part == 4 && !p.IsShaft())
            continue;
        const double span = (part == 4 ? p.Length : p.Width) * k;
        const double x1 = -(part == 4 ? p.DeckShiftH : p.DeckShiftV) * k;
        const double x2 = x1 + (part == 4 ? p.DeckSizeH : p.DeckSizeV) * k;
        // Supports, angles and foundations reach out past the deck's ends and the walls.
        const double outerLeft = std::min(x1, -2 * ph) - block - 2 * ph;
        const double outerRight = std::max(x2, span + 2 * ph) + block + 2 * ph;
        const auto band = [&](double y1, double y2, bool deckOnly = false) {
            return QRectF(QPointF(deckOnly ? x1 : outerLeft, y1), QPointF(deckOnly ? x2 : outerRight, y2));
        };
        for (const QString& plate : plates)
            members.push_back({part, QStringLiteral("覆工板"), plate, band(-0.2 * k, 0, true)});
        if (!girder.isEmpty())
            members.push_back({part, QStringLiteral("主桁"), girder, band(-tp - girderH, -tp, true)});
        if (channel) {
            if (!end.isEmpty())
                members.push_back({part, QStringLiteral("端部受桁"), QString(), band(-tp - endH, -tp)});
            if (!channelName.isEmpty())
                members.push_back(
                    {part, QStringLiteral("桁受"), channelName, band(-(tp + girderH) - channelH, -(tp + girderH))});
            if (!connector.isEmpty())
                members.push_back({part, QStringLiteral("天端継材"), connector, band(-tp - connectorH, -tp)});
            // The angle at the walls' outer faces: with the top connector under the plates where the girders
            // cross the section, else at the support.
            const bool cross = (part == 4) == (p.GirderDirection == 1);
            const AngleSpec& angle = cross ? d.FkAG2 : d.FkAG1;
            if (const QString name = named(FormatAngleName(angle)); !name.isEmpty()) {
                const double ya = cross ? -tp : -(tp + girderH);
                members.push_back({part, QString(), name, band(ya - angle.H * sf, ya)});
            }
        } else if (!support.isEmpty()) {
            members.push_back(
                {part, QStringLiteral("桁受"), support, band(-(tp + girderH) - supportH, -(tp + girderH))});
        }
        if (!foundation)
            continue;
        if (tc > 0)
            members.push_back({part, concrete, QString(), band(top - tc, top)});
        if (ts > 0)
            members.push_back({part, stone, QString(), band(top - tc - ts, top - tc)});
    }
    return members;
}

// The parts read with a known fault: none; every part at every scale is judged in full.
const std::vector<drawing::testing::KnownFault> kKnownLabelFaults = {};

// At the stored scale, 1:200 and 1:300, every part that fits its paper reads as its members stand: each
// leader ends on a member of its label's name, the labels of a column keep their members' order top to
// bottom, no leader crosses another, a level mark or another text, no shelf runs along another line and no
// label is printed on one, and each level stands beside its own ▽.
TEST_F(CorpusLayoutTest, LabelsAndLevelsReadAsTheirMembersStand)
{
    drawing::testing::KnownFaults known(kKnownLabelFaults);
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kCrowdedProjects), std::end(kCrowdedProjects));
    for (const CorpusProject& c : projects) {
        Load(c);
        const int stored = Options().drawing.ScaleMain;
        for (const int scale : std::set<int>{stored, 200, 300}) {
            Options().drawing.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            drawing::PlotSub scratch(drawing::PlotVariant::BracedShaft());
            const std::unique_ptr<Sheet> sheet = SheetFor(scratch);
            const common::PaperSize& paper = Options().drawing.DrawingPaper;
            const QRectF area(0, 0, paper.Width - paper.LeftMargin - paper.RightMargin,
                              paper.Height - paper.TopMargin - paper.BottomMargin);
            const std::vector<int> parts = drawing::testing::PartsFittingPaper(plot, area);
            std::vector<drawing::testing::SheetMember> members = SectionMembers(*sheet);
            for (const drawing::testing::SheetMember& m : PlanAndDeckMembers(*sheet))
                members.push_back(m);
            std::vector<std::string> all = drawing::testing::LabelFaults(plot, parts, members, PartName);
            for (const std::string& fault : drawing::testing::LabelLineFaults(plot, parts, members, PartName))
                all.push_back(fault);
            const std::string faults = known.NewFaults(all, c.name, scale);
            EXPECT_TRUE(faults.empty()) << c.name << " at 1:" << scale << faults;
        }
        Options().drawing.ScaleMain = static_cast<std::int16_t>(stored);
    }
    EXPECT_EQ(known.Unseen(), "");
}

}  // namespace
}  // namespace pelmarin::testing
