// The sheets a checking engineer reads: the examples and projects that strain the layout (a deep circular
// shaft, an oval braced at seven close levels), drawn at their stored scale and at the scales users pick.

#include "../../drawing/core/sheet_texts.h"
#include "drawing_fixture.h"

#include <gtest/gtest.h>

#include <QDir>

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
const std::vector<drawing::testing::KnownFault> kKnownFaults = {
    // The deck section's thin layers: their values stand past the thickness column's top, by the end bay.
    {"oval.hvd", 200, "100"},
    {"oval.hvd", 300, "100"},
    {"footing.hvd", 200, "100"},
    {"footing.hvd", 300, "100"},
    {"oval_seven_levels.hvd", 200, "100"},
    {"oval_seven_levels.hvd", 300, "100"},
    // The ring zones' runs at 1:300 overprint one another up the column.
    {"oval.hvd", 300, "2@1500=3000"},
    {"footing.hvd", 300, "2@1500=3000"},
    {"footing.hvd", 300, "3@1000=3000"},
    {"oval_seven_levels.hvd", 300, "2@1500=3000"},
    {"oval_seven_levels.hvd", 300, "3@1000=3000"},
    // Level spans' values that find no place beside their spans stand on the level column's further row,
    // against the overall depth's line, and read as that line's bay.
    {"oval_seven_levels.hvd", 300, "1000"},
    {"oval_seven_levels.hvd", 300, "1500"},
};

// Every part that fits the paper at 1:50 to 1:300 reads clearly: no text overprints another, every value
// reads as its own bay, every run of equal bays carries its total and adds up to it, and no whole value
// ends in ".0". At 1:200 and 1:300 every part of every project fits. Only the known faults above are let
// pass, and each of them must still be there.
TEST_F(CorpusTest, TextsStayReadableAtTheScalesUsersPick)
{
    std::vector<bool> found(kKnownFaults.size(), false);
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
            for (const std::string& fault : drawing::testing::NewFaults(all, kKnownFaults, c.file, scale, found))
                faults += "\n  " + fault;
            EXPECT_TRUE(faults.empty()) << c.file << " at 1:" << scale << faults;
        }
        project->options.ScaleMain = stored;
    }
    for (std::size_t k = 0; k < kKnownFaults.size(); ++k)
        EXPECT_TRUE(found[k]) << "known fault no longer found: " << kKnownFaults[k].project
                              << " at 1:" << kKnownFaults[k].scale << " \"" << kKnownFaults[k].text << "\"";
}

}  // namespace
}  // namespace halvren::testing
