// The sheet as a checking engineer reads it, on the examples and on projects of the kinds that strain the
// layout (deep, large at 1:200, small at 1:50, soldier piles under a deck, a deck not centred, a deep
// soldier-pile shaft with a deck at 1:200, a shaft 2 m wide): no two
// texts share any part of their boxes, no text lies across a wall, and nothing leaves the drawing area.

#include "../../drawing/core/sheet_labels.h"
#include "../../drawing/core/sheet_texts.h"
#include "drawing_fixture.h"
#include "sheet_members.h"
#include "drawing/core/text_placement.h"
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
            const std::vector<drawing::testing::SheetMember> members = DrawnMembers(*sheet, plot);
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
