// Text dumps of the sheet, one line per primitive, for one fixture per drawing switch.

#include "drawing/core/export_check.h"
#include "drawing/core/export_profile.h"
#include "drawing/core/model_dump.h"
#include "drawing_fixture.h"
#include "support/golden.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace halvren::testing {
namespace {

struct GoldenCase {
    const char* name;
    const char* example;
    std::function<void(ShaftInputData&, OptionSettings&)> change;
    std::set<int> parts;  // empty: all
};

void Deck(ShaftInputData& d, int direction, int foundation)
{
    d.FkSG_Hoko = static_cast<std::int16_t>(direction);
    d.FkKsKind = static_cast<std::int16_t>(foundation);
}

const GoldenCase kCases[] = {
    {"circle", "circle.hvd", [](ShaftInputData&, OptionSettings&) {}, {}},
    // Four beams with an overhang; girders across section A; footings under the supports.
    {"oval_4beams", "oval.hvd", [](ShaftInputData&, OptionSettings&) {}, {}},
    // Two beams without overhang (no wales); wave lines, symbol dimensions, rings one above the other;
    // girders along section A; no deck foundation.
    {"oval_2beams",
     "oval.hvd",
     [](ShaftInputData& d, OptionSettings& o) {
         d.NTBr = 2;
         d.HariL = 0;
         o.PlateDrawType = 2;
         o.SunpoType = 2;
         o.SectionArrange = 2;
         Deck(d, 2, 1);
     },
     {}},
    // Seven beams set in by their flanges, the lowest plate row left out, rings overlaid, the deck over half
    // the plan with strip foundations.
    {"oval_7beams",
     "oval.hvd",
     [](ShaftInputData& d, OptionSettings& o) {
         d.NTBr = 7;
         d.HariL = 0;
         d.TBIch = 2;
         d.PtEndOmit = true;
         o.SectionArrange = 3;
         o.FukkoDraw = 2;
         Deck(d, 1, 3);
     },
     {}},
    {"deck_along_footings", "oval.hvd", [](ShaftInputData& d, OptionSettings&) { Deck(d, 2, 2); }, {4, 5, 7}},
    {"deck_along_strips", "oval.hvd", [](ShaftInputData& d, OptionSettings&) { Deck(d, 2, 3); }, {4, 5, 7}},
    {"deck_across_bare", "oval.hvd", [](ShaftInputData& d, OptionSettings&) { Deck(d, 1, 1); }, {4, 5, 7}},
};

class GoldenTest : public DrawingFixture {};

TEST_F(GoldenTest, SheetsMatchTheirDumps)
{
    for (const GoldenCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LoadExample(QString::fromLatin1(c.example));
        c.change(project->shaft, project->options);
        const drawing::PlotSub plot = Draw();
        const QByteArray dump = drawing::testing::DumpSheet(plot, c.parts);
        suite_testing::ExpectGolden(QStringLiteral("halvren/drawings/%1.txt").arg(QLatin1String(c.name)), dump);

        // The whole sheet of every fixture makes a DXF that ezdxf reads and audits.
        const QString dxf = dir.filePath(QStringLiteral("sheet.dxf"));
        const QStringList names = drawing::ExportProfile::LiningPlate().dxfLayerNames;
        const SheetValues v = ComputeSheetValues(project->shaft, project->options);
        plot.MakeDXFFile(dxf, names, v.PlotAreaW, v.PlotAreaH);
        const drawing::testing::DxfCheck check = drawing::testing::CheckWithEzdxf(dxf);
        ASSERT_TRUE(check.ran);
        EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
        EXPECT_EQ(check.layerEntities, drawing::testing::ModelLayerCounts(plot, names));
    }
}

}  // namespace
}  // namespace halvren::testing
