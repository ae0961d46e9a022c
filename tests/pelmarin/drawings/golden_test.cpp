// Text dumps of the whole sheet per fixture, the DXF of each example kept as a golden file, and the checks
// of both exports: ezdxf reads and audits the DXF, its Japanese texts decode, the ZEP-compatible file
// names the drawing, the project and the layers.

#include "drawing/core/export_check.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/model_dump.h"
#include "drawing_fixture.h"
#include "support/golden.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelmarin::testing {
namespace {

// One dump case: the example named by example is opened, change edits its records in memory, and
// name picks the golden file. Several cases can therefore start from one example and still keep
// separate dumps.
struct GoldenCase {
    const char* name;
    const char* example;
    std::function<void(ShaftDrawingData&, OptionSettings&)> change;
};

// Writes a header line for each segment, then one line for each entry DescribeSegment returns. The
// header carries visibility, selectability, shift and origin, so a view that merely moves or is
// hidden changes the dump even when its primitives stay the same.
QByteArray Dump(const drawing::PlotSub& plot)
{
    QByteArray text;
    // Segments are numbered from 1, so the loop includes SegmentCount() itself; the same number
    // goes to DescribeSegment.
    for (int i = 1; i <= plot.SegmentCount(); ++i) {
        const drawing::PlotSegment& s = plot.Segment(i);
        text += QStringLiteral("segment %1 visible %2 selectable %3 shift (%4,%5) origin (%6,%7)\n")
                    .arg(s.Id)
                    .arg(s.Visible)
                    .arg(s.Selectable)
                    .arg(s.ShiftX)
                    .arg(s.ShiftY)
                    .arg(s.OriginX)
                    .arg(s.OriginY)
                    .toUtf8();
        for (const std::string& line : drawing::testing::DescribeSegment(plot, i))
            text += QByteArray::fromStdString(line) + '\n';
    }
    return text;
}

// Gives the unmodified examples something to call: invoking an empty std::function would throw,
// and the test calls change without testing it.
void NoChange(ShaftDrawingData&, OptionSettings&) {}

const GoldenCase kCases[] = {
    {"closed_sheet_pile", "closed_sheet_pile", NoChange},
    {"closed_soldier_pile", "closed_soldier_pile", NoChange},
    {"continuous_sheet_pile", "continuous_sheet_pile", NoChange},
    // C corners; corner struts at the vertical and horizontal struts of other sizes, measured from the
    // members' inner faces; the corner at the right end only.
    {"closed_c_corners_inner_sizes", "closed_sheet_pile",
     [](ShaftDrawingData& d, OptionSettings&) {
         d.CnrTp = kCornerC;
         d.KjnPt = 2;
         d.Hiuchi[2] = CornerStrutKind{true, 0.8, 1.2};
         d.Hiuchi[3] = CornerStrutKind{true, 0.6, 0.6};
         d.TateUmu[0] = false;
         d.TateUmu[1] = true;
         d.YokoUmu[0] = true;
     }},
    // Soldier piles along a trench with corner struts at every strut.
    {"continuous_soldier_pile", "continuous_sheet_pile",
     [](ShaftDrawingData& d, OptionSettings&) {
         // The trench example is a sheet-pile one, so switching the wall kind goes together with
         // setting the pile section, its spacing and the boards. 1400, 150 and 40 are the numbers
         // the closed soldier-pile example prints as 1400×150×40.
         d.Yaita = kWallSoldierPile;
         d.OY = MemberSpec{QStringLiteral("H"), 300, 300, 100, 150, 1, false};
         d.OySpn = 1.5;
         d.YkYtL = 1400;
         d.YkYtB = 150;
         d.YkYtT = 40;
         d.Hiuchi[2] = CornerStrutKind{true, 0.5, 0.5};
     }},
};

class GoldenTest : public DrawingFixture {};

TEST_F(GoldenTest, SheetsMatchTheirDumps)
{
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LoadExample(c.example);
        c.change(Data(), Options());
        // Must follow the change and precede Draw(), which passes both the records and
        // project->values to MakeDrawing; without it the drawing would mix edited records with the
        // values published before the edit.
        Publish();
        const drawing::PlotSub plot = Draw();
        suite_testing::ExpectGolden(QStringLiteral("pelmarin/drawings/%1.txt").arg(QLatin1String(c.name)), Dump(plot));
    }
}

// Draws each example once and writes both exports from that same plot, so the DXF and the ZEP file
// are judged against one model.
TEST_F(GoldenTest, ExamplesExportAsTheirGoldenDxfAndAZepFile)
{
    const drawing::ExportProfile profile = drawing::ExportProfile::BracedShaft();
    // Texts written with a positive pitch come one character per entity.
    const struct {
        const char* example;
        std::vector<const char*> texts;
    } cases[] = {
        {"closed_sheet_pile", {"平", "図", "鋼矢板 Ⅳ 型", "L=11700"}},
        {"closed_soldier_pile", {"平", "図", "横矢板", "1400×150×40"}},
        {"continuous_sheet_pile", {"平", "図", "鋼矢板 Ⅲ 型"}},
    };
    for (const auto& [example, expectedTexts] : cases) {
        SCOPED_TRACE(example);
        LoadExample(example);
        const drawing::PlotSub plot = Draw();
        // Needed only for the plot area handed to the DXF writer; Draw() returns the plot without
        // its parameters.
        const ShaftPlotParams p = ComputePlotParams(Data(), Options(), project->values, Catalogue());

        const QString dxf = dir.filePath(QStringLiteral("%1.dxf").arg(QLatin1String(example)));
        plot.MakeDXFFile(dxf, profile.dxfLayerNames, p.PlotAreaW, p.PlotAreaH);
        const QByteArray bytes = drawing::testing::ReadBytes(dxf);
        suite_testing::ExpectGolden(QStringLiteral("pelmarin/drawings/%1.dxf").arg(QLatin1String(example)), bytes);
        const drawing::testing::DxfCheck check = drawing::testing::CheckWithEzdxf(dxf);
        // Stops the test here if the checker could not run, since the exit code, layer counts and
        // texts below come from its result.
        ASSERT_TRUE(check.ran);
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_EQ(check.layerEntities, drawing::testing::ModelLayerCounts(plot, profile.dxfLayerNames));
        // Equal counts alone would also pass for a layer empty in both the model and the file, so
        // each layer must hold at least one entity.
        for (const QString& layer : profile.dxfLayerNames)
            EXPECT_GT(check.layerEntities.value(layer), 0) << layer.toStdString();
        for (const char* text : expectedTexts)
            EXPECT_TRUE(check.texts.contains(QString::fromUtf8(text))) << text;

        const QString zep = dir.filePath(QStringLiteral("%1.jpm").arg(QLatin1String(example)));
        plot.MakeZEPFile(zep, profile.zepTitle, project->values.ProjectTitle, 1, profile.zepLayerNames);
        const QStringList lines = drawing::testing::ReadLines(zep);
        // Guards the index below: at least 25 lines must be there before lines[0] is read.
        ASSERT_GT(lines.size(), 24);
        EXPECT_EQ(lines[0], QStringLiteral("\"ZEP_OPEN\",\"仮設立坑\""));
        EXPECT_TRUE(lines.contains(QStringLiteral("\"ZEP_PICTURE\",\"%1\"").arg(project->values.ProjectTitle)));
        // The layer lines are joined into one string and searched for each name, so neither the
        // order of the layers nor the rest of their lines matters here.
        for (const char* layer : {"構造", "寸法", "タイトル", "矢板"})
            EXPECT_TRUE(
                lines.filter(QStringLiteral("\"ZEP_LAYER\"")).join(QLatin1Char(' ')).contains(QString::fromUtf8(layer)))
                << layer;
    }
}

}  // namespace
}  // namespace pelmarin::testing
