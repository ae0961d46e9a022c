// The sweep: generated projects of the kinds users draw, each sheet judged as the corpus is, held to the faults
// recorded for it. The projects are shared out among shards, each a ctest entry of its own, run side by side.

#include "../../drawing/sweep/sweep_judges.h"
#include "drawing_fixture.h"
#include "halvren/data/validators.h"
#include "sheet_members.h"
#include "sweep_projects.h"

#include <gtest/gtest.h>

namespace halvren::testing {
namespace {

// The shards, as many as tests/drawing/sweep's ctest entries (a new count needs UPDATE_GOLDEN=1).
constexpr int kShards = 8;

class SweepTest : public DrawingFixture, public ::testing::WithParamInterface<int> {
protected:
    // Whether the program's checks before a drawing let the project pass, in the batch tool's order.
    bool Accepted()
    {
        QString message;
        int row = 0;
        int col = 0;
        return CheckInitialData(*project, project->shaft, message, true) == 0 &&
               CheckPlateData(*project, project->shaft, message, row, col) == 0 &&
               (project->shaft.Type != 1 ||
                CheckBracingData(*project, project->shaft, message, row, col, false) == 0) &&
               CheckDeckData(*project, project->shaft, message, row, col, true) == 0 &&
               DrawingRefusal(project->plotPositions).isEmpty();
    }
};

// Every sheet of the shard's projects at 1:50, 1:100 and 1:200, its parts that fit the paper judged, shows no
// fault a judge did not find in it before; most projects are valid ones.
TEST_P(SweepTest, NoSheetGainsAFault)
{
    const auto drawProject = [&](int id, drawing::testing::SweepBaseline& baseline) {
        const drawing::testing::SweepProject p = SweepProjectOf(id);
        const QString file = QDir(dir.path()).filePath(p.name + QStringLiteral(".hvd"));
        drawing::testing::WriteSweepProject(p, BinPath(QStringLiteral("examples/") + p.example), Password(), file);
        project->LoadDataFile(file);
        project->CopyCurrentValues();
        if (!Accepted())
            return false;
        for (const int scale : kSweepScales) {
            project->options.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const SheetValues v = ComputeSheetValues(project->shaft, project->options);
            const std::vector<int> parts =
                drawing::testing::PartsFittingPaper(plot, QRectF(0, 0, v.PlotAreaW, v.PlotAreaH));
            // The title and the member table hold numbers that are no dimension values.
            std::vector<int> views = parts;
            std::erase_if(views, [](int part) { return part < 3 || part > 7; });
            if (views.empty())
                continue;
            const auto mmPerPaperMm = [&](int part) { return part == 6 ? project->options.ScaleSub : scale; };
            std::vector<drawing::testing::SheetMember> members = SectionMembers(project->shaft, v, plot);
            for (const drawing::testing::SheetMember& m :
                 PlanAndDeckMembers(project->shaft, v, Catalogue().deckPlates, plot))
                members.push_back(m);
            baseline.Judge(p.name.toStdString() + " 1:" + std::to_string(scale),
                           drawing::testing::JudgeSheet(plot, parts, views, mmPerPaperMm, members, PartName));
        }
        return true;
    };
    drawing::testing::SweepShard(GetParam(), kShards, kSweepProjects,
                                 QStringLiteral("halvren/drawings/sweep/shard%1.txt").arg(GetParam()), drawProject);
}

INSTANTIATE_TEST_SUITE_P(Shard, SweepTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace halvren::testing
