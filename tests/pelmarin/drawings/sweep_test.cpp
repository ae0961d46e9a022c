// The sweep: generated projects of the kinds users draw, each sheet judged as the corpus is, held to the faults
// recorded for it. The projects are shared out among shards, each a ctest entry of its own, run side by side.

#include "../../drawing/sweep/sweep_judges.h"
#include "drawing_fixture.h"
#include "sheet_members.h"
#include "sweep_projects.h"

#include <gtest/gtest.h>

#include <set>

namespace pelmarin::testing {
namespace {

// The shards, as many as tests/drawing/sweep's ctest entries (a new count needs UPDATE_GOLDEN=1).
constexpr int kShards = 8;

class SweepTest : public DrawingFixture, public ::testing::WithParamInterface<int> {
protected:
    // Whether the program's checks before a drawing let the project pass.
    bool Accepted()
    {
        const CheckFailure f = CheckBeforeDrawing(Context(Data(), project->values), Options());
        return f.item == 0 &&
               DrawingRefusal(Data(), Options(), project->records.plotPositions, project->values, Catalogue())
                   .isEmpty();
    }
};

// Every sheet of the shard's projects at its stored scale, 1:200 and 1:300, its parts that fit the paper
// judged, shows no fault a judge did not find in it before; most projects are valid ones.
TEST_P(SweepTest, NoSheetGainsAFault)
{
    const auto drawProject = [&](int id, drawing::testing::SweepBaseline& baseline) {
        const drawing::testing::SweepProject p = SweepProjectOf(id);
        const QString file = QDir(dir.path()).filePath(p.name + QStringLiteral(".ksd"));
        drawing::testing::WriteSweepProject(p, BinPath(QStringLiteral("examples/") + p.example), Password(), file);
        if (!project->OpenDataFile(file, false).isEmpty() || !Accepted())
            return false;
        std::set<int> scales(std::begin(kSweepScales), std::end(kSweepScales));
        scales.insert(Options().drawing.ScaleMain);
        for (const int scale : scales) {
            Options().drawing.ScaleMain = static_cast<std::int16_t>(scale);
            const drawing::PlotSub plot = Draw();
            const common::PaperSize& paper = Options().drawing.DrawingPaper;
            const QRectF area(0, 0, paper.Width - paper.LeftMargin - paper.RightMargin,
                              paper.Height - paper.TopMargin - paper.BottomMargin);
            const std::vector<int> parts = drawing::testing::PartsFittingPaper(plot, area);
            // The title and the member table hold numbers that are no dimension values.
            std::vector<int> views = parts;
            std::erase_if(views, [](int part) { return part < 3 || part > 6; });
            if (views.empty())
                continue;
            drawing::PlotSub scratch(drawing::PlotVariant::BracedShaft());
            const std::unique_ptr<Sheet> sheet = SheetFor(scratch);
            const std::vector<drawing::testing::SheetMember> members = DrawnMembers(*sheet, plot);
            const auto mmPerPaperMm = [&](int) { return double(scale); };
            baseline.Judge(p.name.toStdString() + " 1:" + std::to_string(scale),
                           drawing::testing::JudgeSheet(plot, parts, views, mmPerPaperMm, members, PartName));
        }
        return true;
    };
    drawing::testing::SweepShard(GetParam(), kShards, kSweepProjects,
                                 QStringLiteral("pelmarin/drawings/sweep/shard%1.txt").arg(GetParam()), drawProject);
}

INSTANTIATE_TEST_SUITE_P(Shard, SweepTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace pelmarin::testing
