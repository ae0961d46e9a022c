// The sheets a checking engineer reads: the examples and projects that strain the layout (a deep circular
// shaft, an oval braced at seven close levels), drawn at their stored scale and at the scales users pick.

#include "../../drawing/core/sheet_labels.h"
#include "../../drawing/core/sheet_texts.h"
#include "../../drawing/sweep/sweep_project.h"
#include "drawing/core/text_placement.h"
#include "drawing_fixture.h"
#include "sheet_members.h"
#include "sweep_projects.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace halvren::testing {
namespace {

struct CorpusProject {
    const char* file;
    bool example;  // built from examples/, else from the test corpus
};

const CorpusProject kProjects[] = {
    {"oval.hvd", true},
    {"circle.hvd", true},
    {"footing.hvd", true},
    {"deep_circle.hvd", false},
    {"oval_seven_levels.hvd", false},
};

// Projects judged for their labels: an oval braced at nine levels of three sizes at 1:200, whose levels crowd
// their labels, and the oval with its deck over the plan, where the foundation strips' label joins the lining
// plate's (the deck's chains beside that plan still overprint at 1:200 and 1:300).
const CorpusProject kLabelProjects[] = {
    {"oval_nine_levels.hvd", false},
    {"oval_deck_in_plan.hvd", false},
};

class CorpusTest : public DrawingFixture {
protected:
    void Load(const CorpusProject& c)
    {
        const QString name = QString::fromLatin1(c.file);
        if (c.example) {
            LoadExample(name);
            return;
        }
        const QString built =
            QDir(QStringLiteral(SUITE_TEST_DATA_DIR)).filePath(QStringLiteral("halvren/corpus/") + name);
        project->LoadDataFile(CopyOf(built, name));
        project->CopyCurrentValues();
    }
    // Sweep project `id` written as a data file and opened, at 1:scale; what it is, for the trace.
    std::string LoadSweepProject(int id, int scale)
    {
        const drawing::testing::SweepProject p = SweepProjectOf(id);
        const QString file = QDir(dir.path()).filePath(p.name + QStringLiteral(".hvd"));
        drawing::testing::WriteSweepProject(p, BinPath(QStringLiteral("examples/") + p.example), Password(), file);
        project->LoadDataFile(file);
        project->CopyCurrentValues();
        project->options.ScaleMain = static_cast<std::int16_t>(scale);
        return p.name.toStdString() + " at 1:" + std::to_string(scale);
    }
    // What reads wrongly in sections A and B drawn at 1:scale: a text over another, a value that reads as no bay of
    // its own.
    // The members of the sheet's sections, plan and deck, by which its labels are judged.
    std::vector<drawing::testing::SheetMember> Members(const drawing::PlotSub& plot)
    {
        const SheetValues v = ComputeSheetValues(project->shaft, project->options);
        std::vector<drawing::testing::SheetMember> members = SectionMembers(project->shaft, v, plot);
        for (const drawing::testing::SheetMember& m :
             PlanAndDeckMembers(project->shaft, v, Catalogue().deckPlates, plot))
            members.push_back(m);
        return members;
    }

    std::vector<std::string> SectionFaults(int scale)
    {
        const drawing::PlotSub plot = Draw();
        const std::vector<int> sections{4, 5};
        std::vector<std::string> faults = drawing::testing::TextFaults(plot, sections, PartName);
        for (std::string& fault : drawing::testing::ValueFaults(
                 plot, sections, [&](int) { return double(scale); }, PartName))
            faults.push_back(std::move(fault));
        return faults;
    }
};

// The faults the corpus is known to have still, each by the text it starts with; every other text is judged.
const std::vector<drawing::testing::KnownFault> kKnownFaults = {};

// Every part that fits the paper at 1:50 to 1:300 reads clearly: no text overprints another, every value
// reads as its own bay, every run of equal bays carries its total and adds up to it, and no whole value
// ends in ".0". At 1:200 and 1:300 every part of every project fits. Only the known faults above are let
// pass, and each of them must still be there.
TEST_F(CorpusTest, TextsStayReadableAtTheScalesUsersPick)
{
    drawing::testing::KnownFaults known(kKnownFaults);
    for (const CorpusProject& c : kProjects) {
        Load(c);
        const std::int16_t stored = project->options.ScaleMain;
        for (const int scale : std::set<int>{stored, 50, 100, 200, 300}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const std::vector<int> parts =
                drawing::testing::PartsFittingPaper(plot, QRectF(0, 0, v.PlotAreaW, v.PlotAreaH));
            if (scale >= 200) {
                EXPECT_EQ(parts.size(), plot.Segments().size() - 1) << c.file << " at 1:" << scale;
            }
            const auto mmPerPaperMm = [&](int part) { return part == 6 ? project->options.ScaleSub : scale; };
            std::vector<std::string> all = drawing::testing::TextFaults(plot, parts, PartName);
            // The title and the member table hold numbers that are no dimension values.
            std::vector<int> views = parts;
            std::erase_if(views, [](int part) { return part < 3 || part > 7; });
            for (const std::string& fault : drawing::testing::ValueFaults(plot, views, mmPerPaperMm, PartName))
                all.push_back(fault);
            const std::string faults = known.NewFaults(all, c.file, scale);
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    EXPECT_EQ(known.Unseen(), "");
}

// The label faults the corpus is known to have still, by project, scale and part; every other part is judged in
// full.
const std::vector<drawing::testing::KnownFault> kKnownLabelFaults = {};

// Every part that fits the paper at 1:50, 1:100 and 1:200 reads as its members stand: each leader ends on a
// member of its label's name, the labels of a column keep their members' order top to bottom, no leader
// crosses another, a level mark or another text, no shelf runs along another line and no label is printed on
// one, and each level stands beside its own ▽.
TEST_F(CorpusTest, LabelsAndLevelsReadAsTheirMembersStand)
{
    drawing::testing::KnownFaults known(kKnownLabelFaults);
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kLabelProjects), std::end(kLabelProjects));
    for (const CorpusProject& c : projects) {
        Load(c);
        const std::int16_t stored = project->options.ScaleMain;
        for (const int scale : std::set<int>{stored, 50, 100, 200}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const std::vector<int> parts =
                drawing::testing::PartsFittingPaper(plot, QRectF(0, 0, v.PlotAreaW, v.PlotAreaH));
            const std::vector<drawing::testing::SheetMember> members = Members(plot);
            std::vector<std::string> all = drawing::testing::LabelFaults(plot, parts, members, PartName);
            for (const std::string& fault : drawing::testing::LabelLineFaults(plot, parts, members, PartName))
                all.push_back(fault);
            const std::string faults = known.NewFaults(all, c.file, scale);
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    EXPECT_EQ(known.Unseen(), "");
}

// A circular shaft has no levels to fan out: section B's foundation labels stand left of the shaft, where
// their own leaders from 0.3R lead, at every scale.
TEST_F(CorpusTest, ACircularShaftsFoundationLabelsKeepTheirSide)
{
    for (const CorpusProject& c : kProjects) {
        Load(c);
        if (project->shaft.Type == 1)
            continue;
        const double R = project->shaft.Tnki / 2;
        for (const int scale : {50, 100, 200}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const double centre = R * ComputeSheetValues(project->shaft, project->options).PlotScale;
            int seen = 0;
            for (const drawing::testing::SheetText& t : drawing::testing::SheetTexts(plot))
                if (t.part == 5 && t.text.contains(QStringLiteral("基礎"))) {
                    ++seen;
                    EXPECT_LT(t.local.right(), centre) << c.file << " at 1:" << scale << " " << t.text.toStdString();
                }
            EXPECT_GT(seen, 0) << c.file << " at 1:" << scale;
        }
    }
}

// The sections' labels are placed before the level marks and values drawn after them, yet no label's text stands
// over one of those, nor over any other text of its section, whether the labels hold at their own places, stand
// in a column or only keep clear of texts.
TEST_F(CorpusTest, SectionLabelsCoverNoLevelMarkNorText)
{
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kLabelProjects), std::end(kLabelProjects));
    for (const CorpusProject& c : projects) {
        Load(c);
        const std::int16_t stored = project->options.ScaleMain;
        for (const int scale : std::set<int>{stored, 50, 100, 200, 300}) {
            SCOPED_TRACE(std::string(c.file) + " at 1:" + std::to_string(scale));
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const std::vector<drawing::testing::SheetText> texts = drawing::testing::SheetTexts(plot);
            const std::vector<drawing::testing::LevelMark> marks = drawing::testing::LevelMarks(plot, {4, 5});
            for (const drawing::testing::SheetLabel& l : drawing::testing::SheetLabels(plot, {4, 5})) {
                const std::string label = l.word.toStdString() + " " + l.name.toStdString();
                const auto over = [&](const QRectF& box) {
                    return std::any_of(l.texts.begin(), l.texts.end(),
                                       [&](const QRectF& b) { return drawing::BoxesOverlap(b, box); });
                };
                for (const drawing::testing::LevelMark& m : marks)
                    EXPECT_FALSE(m.part == l.part && over(m.Box())) << label;
                for (const drawing::testing::SheetText& t : texts) {
                    const bool own = std::find(l.texts.begin(), l.texts.end(), t.local) != l.texts.end();
                    EXPECT_FALSE(t.part == l.part && !own && over(t.local))
                        << label << " over " << t.text.toStdString();
                }
            }
        }
        project->options.ScaleMain = stored;
    }
}

// The sheets are laid out for their stored scale: at 1:100 to 1:300 the stored origin puts the first section's
// depth chains up to 20 mm past the frame's left edge. A column of labels left of that section must not push it
// further: with the whole sheet laid out 20 mm further right, as a user moves the parts, the section stands inside
// the frame at every scale, and where its column moves it right it runs into no other part.
TEST_F(CorpusTest, ASectionsLabelColumnKeepsItInsideTheFrame)
{
    constexpr double kMoved = 20;
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kLabelProjects), std::end(kLabelProjects));
    int moved = 0;
    for (const CorpusProject& c : projects) {
        Load(c);
        for (PlotPosition& p : project->plotPositions)
            p.XOgn += kMoved;
        for (const int scale : {50, 100, 200, 300}) {
            SCOPED_TRACE(std::string(c.file) + " at 1:" + std::to_string(scale));
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const drawing::PlotSegment* section = FindPart(plot, 4);
            ASSERT_NE(section, nullptr);
            const QRectF box = SheetBox(*section);
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), v.PlotAreaW);
            // Its own shift is R; further right it stands for its column.
            if (section->ShiftX < project->shaft.Tnki * v.PlotScale / 2 + 0.01)
                continue;
            ++moved;
            for (const drawing::PlotSegment& other : plot.Segments())
                if (other.Id > 2 && other.Id != 4 && other.IsVisible() && !other.Prims.empty())
                    EXPECT_FALSE(box.intersects(SheetBox(other))) << PartName(other.Id);
        }
    }
    // The oval sheets at 1:200 take the column left of the section.
    EXPECT_GT(moved, 0);
}

// Sections A and B stand side by side at the example's places. Where the columns facing each other would print over
// each other (the short oval at 1:50: section B's labels in a column left of its wall, its depth chains stepped out
// into section A's plate chains), B steps right until no text of either stands over a text of the other, inside the
// frame; where they read apart, B keeps its place. Where the full gap between the columns would run B into another
// part (sweep project 2 at 1:100: the section diagram right of B), B still steps as far as its columns stand clear.
TEST_F(CorpusTest, SectionsSideBySideKeepTheirColumnsApart)
{
    const struct {
        int project;  // a sweep project, else the short oval
        int scale;
        bool steps;
    } cases[] = {{0, 50, true}, {0, 100, false}, {0, 200, false}, {2, 100, true}};
    for (const auto& c : cases) {
        if (c.project == 0)
            Load({"short_oval.hvd", false});
        SCOPED_TRACE(c.project != 0 ? LoadSweepProject(c.project, c.scale)
                                    : "short_oval at 1:" + std::to_string(c.scale));
        project->options.ScaleMain = static_cast<std::int16_t>(c.scale);
        const drawing::PlotSub plot = Draw();
        std::vector<drawing::testing::SheetText> a;
        std::vector<drawing::testing::SheetText> b;
        for (const drawing::testing::SheetText& t : drawing::testing::SheetTexts(plot))
            if (t.part == 4 || t.part == 5)
                (t.part == 4 ? a : b).push_back(t);
        for (const drawing::testing::SheetText& ta : a)
            for (const drawing::testing::SheetText& tb : b)
                EXPECT_FALSE(drawing::BoxesOverlap(ta.sheet, tb.sheet))
                    << ta.text.toStdString() << " over " << tb.text.toStdString();
        const drawing::PlotSegment* sectionB = FindPart(plot, 5);
        ASSERT_NE(sectionB, nullptr);
        EXPECT_EQ(sectionB->ShiftX > 0, c.steps);
        EXPECT_LE(SheetBox(*sectionB).right(), ComputeSheetValues(project->shaft, project->options).PlotAreaW);
        for (const drawing::PlotSegment& other : plot.Segments())
            if (c.steps && other.Id > 2 && other.Id != 4 && other.Id != 5 && other.IsVisible() && !other.Prims.empty())
                EXPECT_FALSE(SheetBox(*sectionB).intersects(SheetBox(other))) << PartName(other.Id);
    }
}

// The section diagram stands where the project puts it, over other parts (sweep projects: over section B's
// plate-thickness column on h130 at 1:50, over the member table and the deck plan's chain on h101 at 1:50, over the
// member table on h002 at 1:200). Its "P-" labels stand along their plates where they print over no text of another
// part.
TEST_F(CorpusTest, TheSectionDiagramsPlateLabelsKeepOffTheTextsOfThePartsUnderIt)
{
    const struct {
        int project;
        int scale;
    } cases[] = {{130, 50}, {101, 50}, {2, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LoadSweepProject(c.project, c.scale));
        const drawing::PlotSub plot = Draw();
        const std::vector<drawing::testing::SheetText> texts = drawing::testing::SheetTexts(plot);
        int labels = 0;
        for (const drawing::testing::SheetText& label : texts) {
            if (label.part != 6 || !label.text.startsWith(QStringLiteral("P-")))
                continue;
            ++labels;
            for (const drawing::testing::SheetText& t : texts)
                EXPECT_TRUE(t.part == 6 || !drawing::BoxesOverlap(label.sheet, t.sheet))
                    << label.text.toStdString() << " over " << t.text.toStdString() << " of " << PartName(t.part);
        }
        EXPECT_GT(labels, 0);
    }
}

// Sections A and B of deep ovals at 1:200, whose short ring zones (500 to 1500 between longer ones) hold their values
// nowhere in the column, two of them side by side on some: each value stays beside its own zone, over no other text
// and not end to end with one, and reads as its zone's bay; each word clear of the values, also where a zone too short
// for a word of its own lies just above one with its word (sweep projects 5, 55, 56, 69, 90, 113, 155, 156).
TEST_F(CorpusTest, ARingZonesValueTheColumnHoldsNowhereStillReadsAsItsZone)
{
    for (const int id : {5, 55, 56, 69, 90, 113, 155, 156}) {
        SCOPED_TRACE(LoadSweepProject(id, 200));
        EXPECT_EQ(SectionFaults(200), std::vector<std::string>{});
    }
}

// Sections A and B whose plate-thickness runs are short beside their values (1000 to 2000 between longer runs at
// 1:200): each run's value staggers beside its own run, over no other text and not end to end with one, and reads
// as its run's bay (sweep projects 63 at 1:100, 63, 72, 98 and 139 at 1:200).
TEST_F(CorpusTest, AThicknessRunsValueStaggersClearOfItsNeighbours)
{
    const struct {
        int project;
        int scale;
    } cases[] = {{63, 100}, {63, 200}, {72, 200}, {98, 200}, {139, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LoadSweepProject(c.project, c.scale));
        EXPECT_EQ(SectionFaults(c.scale), std::vector<std::string>{});
    }
}

// A ground level's value that the deck foundation's leaders send before its mark, where a top clearance too short
// for its value has that value reach up past the ground beside it: both read, over no other text, the clearance's
// value as its own bay (sweep project 82 at 1:100).
TEST_F(CorpusTest, AGroundLevelsValueBeforeItsMarkAndAShortClearancesValueBothRead)
{
    SCOPED_TRACE(LoadSweepProject(82, 100));
    EXPECT_EQ(SectionFaults(100), std::vector<std::string>{});
}

// Sections of shallow ovals with seven close levels whose deck foundation lies below the first level, their levels'
// labels in a column left of the wall continuing below the bottom (sweep projects 79 at 1:200 and 101 at 1:100): the
// foundation's labels stand above the ground beyond the column, left of every level's label, so that they read in no
// column with the levels' labels and their leaders cross none. Where one of its layers lies above the first level
// (project 157 at 1:200), the column holds with them at their own places, over it. No label reads out of its
// member's order, no leader crosses another and no label lies on a line.
TEST_F(CorpusTest, ADeckFoundationBelowTheFirstLevelIsLabelledBeyondTheLevelsColumn)
{
    const struct {
        int project;
        int scale;
        bool beyond;
    } cases[] = {{79, 200, true}, {101, 100, true}, {157, 200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LoadSweepProject(c.project, c.scale));
        const drawing::PlotSub plot = Draw();
        const std::vector<drawing::testing::SheetMember> members = Members(plot);
        for (const int part : {4, 5}) {
            SCOPED_TRACE(PartName(part));
            const std::vector<int> section{part};
            EXPECT_EQ(drawing::testing::LabelFaults(plot, section, members, PartName), std::vector<std::string>{});
            EXPECT_EQ(drawing::testing::LabelLineFaults(plot, section, members, PartName), std::vector<std::string>{});
            double levelsLeft = std::numeric_limits<double>::infinity();
            std::vector<QRectF> foundation;
            for (const drawing::testing::SheetLabel& l : drawing::testing::SheetLabels(plot, section)) {
                if (l.word == QStringLiteral("腹起し") || l.word == QStringLiteral("切梁"))
                    levelsLeft = std::min(levelsLeft, l.box.left());
                else if (l.word.contains(QStringLiteral("基礎")) && l.box.top() > 0)
                    foundation.push_back(l.box);
            }
            EXPECT_EQ(foundation.size(), 2u);
            for (const QRectF& box : foundation)
                EXPECT_EQ(box.right() < levelsLeft, c.beyond);
        }
    }
}

// The girder's and the support's labels right of the shaft in section A reach their members clear of the column of
// the deck's depths beside them: the support's leader moves back along it where the values leave its end no clear
// place (sweep projects 40 and 48 at 1:100, 69 and 75 at 1:50, 83 at 1:100), the girder's depth stands right of its
// line where the girder's leader would strike it from every tip along the end girder, and the support's leader keeps
// clear of the foundation's depths below it (82 and 84 at 1:100).
TEST_F(CorpusTest, TheDeckLabelsRightOfTheShaftReachTheirMembersClearOfTheDepths)
{
    const struct {
        int project;
        int scale;
    } cases[] = {{40, 100}, {48, 100}, {69, 50}, {75, 50}, {83, 100}, {82, 100}, {84, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(LoadSweepProject(c.project, c.scale));
        const drawing::PlotSub plot = Draw();
        EXPECT_EQ(drawing::testing::LabelFaults(plot, {4}, Members(plot), PartName), std::vector<std::string>{});
    }
}

// A section's level labels continue below the excavation bottom only where close levels leave them too few rows
// beside it: where a column holds there (the examples and the oval with its deck over the plan at 1:200, the
// seven close levels at 1:100 in section B), every level's label stands above it, and section A's foundation
// labels keep their side left of the shaft.
TEST_F(CorpusTest, ASectionsLabelsGoBelowTheBottomOnlyWhereTheyMust)
{
    const struct {
        CorpusProject project;
        int scale;
        int part;
    } cases[] = {
        {{"oval.hvd", true}, 200, 4},
        {{"footing.hvd", true}, 200, 4},
        {{"oval_deck_in_plan.hvd", false}, 200, 4},
        {{"oval.hvd", true}, 200, 5},
        {{"footing.hvd", true}, 200, 5},
        {{"oval_deck_in_plan.hvd", false}, 200, 5},
        {{"oval_seven_levels.hvd", false}, 100, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.project.file) + " at 1:" + std::to_string(c.scale) + " " + PartName(c.part));
        Load(c.project);
        project->options.ScaleMain = static_cast<std::int16_t>(c.scale);
        const drawing::PlotSub plot = Draw();
        const SheetValues v = ComputeSheetValues(project->shaft, project->options);
        const double bottom = -project->shaft.Dpth * v.PlotScale;
        int levels = 0;
        for (const drawing::testing::SheetLabel& l : drawing::testing::SheetLabels(plot, {c.part}))
            if (l.word == QStringLiteral("腹起し") || l.word == QStringLiteral("切梁")) {
                ++levels;
                EXPECT_GT(l.box.top(), bottom) << l.word.toStdString() << " " << l.name.toStdString();
            }
        EXPECT_GT(levels, 0);
        if (c.part != 4)
            continue;
        // Section A's shaft starts at its shift; its foundation labels stand left of its middle.
        const double middle = plot.SegShiftX(4) + (project->shaft.Tnki / 2 + v.StraightLength / 2) * v.PlotScale;
        int foundation = 0;
        for (const drawing::testing::SheetText& t : drawing::testing::SheetTexts(plot))
            if (t.part == 4 && t.text.contains(QStringLiteral("基礎")) && t.local.bottom() < bottom) {
                ++foundation;
                EXPECT_LT(t.local.right(), middle) << t.text.toStdString();
            }
        EXPECT_GT(foundation, 0);
    }
}

}  // namespace
}  // namespace halvren::testing
