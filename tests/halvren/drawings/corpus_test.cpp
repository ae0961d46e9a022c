// The sheets a checking engineer reads: the examples and projects that strain the layout (a deep circular
// shaft, an oval braced at seven close levels), drawn at their stored scale and at the scales users pick.

#include "../../drawing/core/sheet_labels.h"
#include "../../drawing/core/sheet_texts.h"
#include "drawing_fixture.h"
#include "drawing/core/annotation_format.h"
#include "halvren/drawings/section_components.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cmath>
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

// Levels that crowd their labels: an oval braced at nine levels of three sizes at 1:200.
const CorpusProject kCrowdedProjects[] = {
    {"oval_nine_levels.hvd", false},
};

const char* PartName(int part)
{
    static const char* const kNames[] = {
        "", "枠", "タイトル", "平面図", "断面A", "断面B", "セクション構成図", "覆工平面図", "部材表"};
    return part >= 1 && part <= 8 ? kNames[part] : "?";
}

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
            for (const std::string& fault : drawing::testing::ValueFaults(plot, parts, mmPerPaperMm, PartName))
                all.push_back(fault);
            std::string faults;
            for (const std::string& fault : known.NewFaults(all, c.file, scale))
                faults += "\n  " + fault;
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    EXPECT_EQ(known.Unseen(), "");
}

// The members the labels of the sections point at, in each section's stored coordinates: every level's
// wale and strut across the shaft, from its centre up and down by its depth (by both depths where two
// stand together), and the foundation's layers.
std::vector<drawing::testing::SheetMember> SectionMembers(const ShaftInputData& d, const SheetValues& v)
{
    std::vector<drawing::testing::SheetMember> members;
    const double s = v.PlotScale;
    const double m = v.MemberScale;
    const double R = d.Tnki * s / 2;
    const double yT = -d.TpSpc * s;
    const double yB = -d.Dpth * s;
    const double F = std::fabs(d.KsCnT) > 0.0001 ? std::fabs(d.KsCnT) * s : 0;
    // Section A spans the shaft's length and is shifted by R; section B spans its width.
    const struct {
        int part;
        double left, right, stone;
    } sections[] = {{4, R, R + 2 * R + v.StraightLength * s, std::fabs(d.KsIsT) * s},
                    {5, 0, 2 * R, d.KsIsT > 0 ? d.KsIsT * s : 0}};
    const auto named = [](const QString& text) { return QString(text).replace(u'*', QChar(0x00D7)); };
    for (const auto& c : sections) {
        const int levels = d.Type == 1 ? std::clamp<int>(d.LevelCount, 0, kMaxLevels) : 0;
        for (int i = 1; i <= levels; ++i) {
            drawing::SectionSizes ws;
            drawing::SectionSizes ks;
            const QString wale = named(drawing::FormatSectionName(d.HR[i], &ws));
            const QString strut = named(drawing::FormatSectionName(d.KR[i], &ks));
            const double y = yT - d.Depth[i].Value() * s;
            const double reach = std::max(ws.H * m * std::max(1, int(ws.count)), ks.H * m * std::max(1, int(ks.count)));
            const QRectF area(QPointF(c.left, y - reach), QPointF(c.right, y + reach));
            if (!wale.isEmpty())
                members.push_back({c.part, QStringLiteral("腹起し"), wale, area});
            if (!strut.isEmpty())
                members.push_back({c.part, QStringLiteral("切梁"), strut, area});
        }
        if (F > 0)
            members.push_back({c.part, QStringLiteral("コンクリート基礎"), QString(),
                               QRectF(QPointF(c.left, yB + c.stone), QPointF(c.right, yB + c.stone + F))});
        if (c.stone > 0)
            members.push_back(
                {c.part, StoneName(d.KsIsKd), QString(), QRectF(QPointF(c.left, yB), QPointF(c.right, yB + c.stone))});
    }
    return members;
}

// Ovals whose seven and nine levels stand 5 mm apart at 1:200. Section B: its labels, 42 mm long, fit neither
// the 39 mm between the wall and the depth chain nor beside the plate chains, and a column below the section
// would lead along the wall across every lower level. Section A: two wale labels stacked left of the section
// cross leaders, and the last strut label, stacked below the right, crosses the foundation labels' leaders.
// Any other part, or a new scale, is judged in full.
const std::vector<drawing::testing::KnownFault> kKnownLabelFaults = {
    {"oval_seven_levels.hvd", 200, nullptr, "断面A"},
    {"oval_seven_levels.hvd", 200, nullptr, "断面B"},
    {"oval_nine_levels.hvd", 200, nullptr, "断面A"},
    {"oval_nine_levels.hvd", 200, nullptr, "断面B"},
};

// Every part that fits the paper at 1:50, 1:100 and 1:200 reads as its members stand: each leader ends on a
// member of its label's name, the labels of a column keep their members' order top to bottom, no leader
// crosses another, a level mark or a text, and each level stands beside its own ▽.
TEST_F(CorpusTest, LabelsAndLevelsReadAsTheirMembersStand)
{
    drawing::testing::KnownFaults known(kKnownLabelFaults);
    std::vector<CorpusProject> projects(std::begin(kProjects), std::end(kProjects));
    projects.insert(projects.end(), std::begin(kCrowdedProjects), std::end(kCrowdedProjects));
    for (const CorpusProject& c : projects) {
        Load(c);
        const std::int16_t stored = project->options.ScaleMain;
        for (const int scale : std::set<int>{stored, 50, 100, 200}) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const std::vector<int> parts =
                drawing::testing::PartsFittingPaper(plot, QRectF(0, 0, v.PlotAreaW, v.PlotAreaH));
            std::string faults;
            for (const std::string& fault : known.NewFaults(
                     drawing::testing::LabelFaults(plot, parts, SectionMembers(project->shaft, v), PartName), c.file,
                     scale))
                faults += "\n  " + fault;
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    EXPECT_EQ(known.Unseen(), "");
}

}  // namespace
}  // namespace halvren::testing
