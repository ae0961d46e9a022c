/*
 * Records small plots through PlotSub, exports them as DXF and compares the result line by line,
 * so the padding of group codes and the number formats are pinned too. The entity cases share one
 * path: OnePart opens a plot with one part, the case's callback records into it, and
 * WrittenEntities writes the file, has ezdxf read it and cuts out the entity lines. Other tests
 * cover the whole sample sheet, the fixed head and tables, and the number maps of DXFClass, which
 * need no file.
 */
#include "drawing/core/dxf_writer.h"
#include "drawing/core/plot_sub.h"
#include "export_check.h"
#include "sample_model.h"
#include "support/golden.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace drawing {
namespace {

using ::testing::ElementsAreArray;
using namespace drawing::testing;

// Writes the plot to a DXF file, has ezdxf read and audit it, and returns the lines of the ENTITIES
// section (without its head and end).
QStringList WrittenEntities(const PlotSub& plot, const QString& name)
{
    // The name serves as directory and file name, and ScratchDir empties that directory first, so
    // two cases with the same name would delete each other's output.
    const QString path = ScratchDir("dxf_" + name) + "/" + name + ".dxf";
    plot.MakeDXFFile(path, DxfLayerNames(), 420, 297);
    const DxfCheck check = CheckWithEzdxf(path);
    EXPECT_TRUE(check.ran) << check.output.toStdString();
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_EQ(check.entities, ExpectedDxfEntityCount(plot)) << check.output.toStdString();
    const QStringList lines = ReadLines(path);
    const qsizetype head = lines.indexOf(QStringLiteral("ENTITIES"));
    // The lines up to and including the section name number head + 1 and the closing ones four, so
    // a shorter file has no complete section to cut out.
    if (head < 0 || lines.size() < head + 5)
        return {};
    // Drops the closing "  0", ENDSEC, "  0", EOF. With head at 100 in a file of 121 lines, 16
    // lines remain, which is exactly one LINE entity.
    return lines.mid(head + 1, lines.size() - head - 1 - 4);
}

// The part, pen 1 and layer 1 are set before the callback runs, so a case that sets nothing itself
// gets layer Kouzo and colour "  0". The origin belongs to the part and is added to the
// coordinates the callback records.
PlotSub OnePart(const std::function<void(PlotSub&)>& record, double originX = 0, double originY = 0)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, originX, originY, true);
    plot.SetPenNmb(1);
    plot.SetLayer(1);
    record(plot);
    return plot;
}

TEST(DxfWriter, SampleSheetMatchesTheGoldenFileAndReadsBack)
{
    const PlotSub plot = SampleModel();
    const QString path = ScratchDir("dxf_golden") + "/sample.dxf";
    ExportJob job;
    plot.MakeDXFFile(path, DxfLayerNames(), 420, 297, job);
    const QByteArray written = ReadBytes(path);
    // Compared as raw bytes, before any decoding, so a change of text encoding or line ends fails
    // here even if the decoded lines would look the same.
    EXPECT_EQ(written, suite_testing::Golden(QStringLiteral("drawing/core/sample.dxf"), written))
        << "written to " << path.toStdString();
    EXPECT_FALSE(written.contains("\n\n"));
    // Equal counts mean that no line feed stands without a carriage return before it; ReadLines
    // splits on the pair and relies on this.
    EXPECT_EQ(written.count("\r\n"), written.count('\n'));

    const DxfCheck check = CheckWithEzdxf(path);
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_EQ(check.entities, ExpectedDxfEntityCount(plot)) << check.output.toStdString();
    // The texts come back whole through a CP932 reader; a spaced text as one entity per character.
    EXPECT_EQ(check.texts.join(u'|'), "PLAN 1:50|平面図|断|面|①|H|=|1|2|.|5|m|ｾｸｼｮﾝ図|A|寸法 2,500");
    // The total counts every primitive, the hidden part's too; the count only the written ones.
    EXPECT_EQ(job.Total(), plot.TotalPrimitiveCount());
    // The sample's hidden part accounts for the 2 primitives that are in the total but never
    // written.
    EXPECT_EQ(job.Count(), plot.TotalPrimitiveCount() - 2);
}

TEST(DxfWriter, HeaderAndTablesAsFixed)
{
    const QString path = ScratchDir("dxf_head") + "/head.dxf";
    PlotSub empty;
    // The plot is opened but gets no part, so what is written is the fixed frame of the file
    // alone.
    empty.GpOpen(false, 1, 0);
    empty.MakeDXFFile(path, DxfLayerNames(), 389.5, 277);
    const QStringList lines = ReadLines(path);
    // Stops the test when the file is missing or cut short, before the slices below are compared.
    ASSERT_GT(lines.size(), 40);
    // The sheet size appears twice, as $EXTMAX and $LIMMAX, each with three decimals: 389.5
    // becomes 389.500. The current layer is the first of the layer names.
    EXPECT_THAT(lines.mid(0, 42),
                ElementsAreArray({"0",   "SECTION",      "2",   "HEADER",   "9",   "$ACADVER", "  1", "AC1009",
                                  "9",   "$DWGCODEPAGE", "  3", "ANSI_932", "9",   "$EXTMIN",  " 10", "0.000",
                                  " 20", "0.000",        "9",   "$EXTMAX",  " 10", "389.500",  " 20", "277.000",
                                  "9",   "$LIMMIN",      " 10", "0.000",    " 20", "0.000",    "9",   "$LIMMAX",
                                  " 10", "389.500",      " 20", "277.000",  "9",   "$CLAYER",  "8",   "Kouzo",
                                  "0",   "ENDSEC"}));
    EXPECT_THAT(
        lines.mid(42, 28),
        ElementsAreArray({"0",   "SECTION", "2",   "TABLES", "0",   "TABLE",  "2",   "LTYPE",       "70",  "     7",
                          "  0", "LTYPE",   "  2", "DASHED", " 70", "    64", "  3", "__ __ __ __", " 72", "    65",
                          " 73", "     2",  " 40", "0.475",  " 49", "0.3",    " 49", "-0.125"}));
    // The entry is located by its name, which is the fourth of its lines, hence the step back of
    // three. The last of the 15 lines is already the "  0" that opens what follows.
    const qsizetype continuous = lines.indexOf(QStringLiteral("CONTINUOUS"));
    EXPECT_THAT(lines.mid(continuous - 3, 15),
                ElementsAreArray({"  0", "LTYPE", "  2", "CONTINUOUS", "70", "64", "3", "SOLID LINE", " 72", "    65",
                                  " 73", "     0", " 40", "0.0", "  0"}));
    // Even without primitives the BLOCKS and ENTITIES sections are written, both empty. The last
    // four lines are the ones WrittenEntities cuts off.
    EXPECT_THAT(lines.mid(lines.size() - 14),
                ElementsAreArray({"  0", "SECTION", " 2", "BLOCKS", "  0", "ENDSEC", "  0", "SECTION", "  2",
                                  "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
    const DxfCheck check = CheckWithEzdxf(path);
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
    EXPECT_EQ(check.entities, 0);
}

struct EntityCase {
    // Becomes the suffix of the test name and the scratch directory, so it must be unique and hold
    // only characters GoogleTest accepts in a name.
    const char* name;
    std::function<void(PlotSub&)> record;
    // Code and value alternate, one element per file line, with the padding exactly as written.
    std::vector<const char*> expected;
    double originX = 0;
    double originY = 0;
};

class DxfEntities : public ::testing::TestWithParam<EntityCase> {};

TEST_P(DxfEntities, AreWrittenPairByPair)
{
    const EntityCase& c = GetParam();
    const PlotSub plot = OnePart(c.record, c.originX, c.originY);
    EXPECT_THAT(WrittenEntities(plot, c.name), ElementsAreArray(c.expected));
}

// A sweep from 0 to 360 becomes a CIRCLE without angles, while 330 to 390 stays an ARC whose end
// is not reduced to 30. Spaced text is split: with height 4 and pitch 1, "B" starts at 10 + 4 + 1
// = 15, while codes 11 and 21 stay at the start of the whole text. A single character is not
// fitted even without pitch, so it carries code 73 instead of 72.
INSTANTIATE_TEST_SUITE_P(
    Cases, DxfEntities,
    ::testing::Values(
        EntityCase{"LineOnLayerZeroTakesTheFirstName",
                   [](PlotSub& p) {
                       p.SetLayer(0);
                       // A call ending in 1 sets the start point and one ending in 2 draws to the
                       // next, so the two calls give a single LINE.
                       p.GpLine(0, 0, 1);
                       p.GpLine(10, 0, 2);
                   },
                   {"  0", "LINE", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 10", "0.000", " 20", "0.000",
                    " 11", "10.000", " 21", "0.000"}},
        EntityCase{"LayerAboveTheNamesAndPenSeven",
                   [](PlotSub& p) {
                       // Layer 5 lies above the layer names and falls back to the first one. Pen 7
                       // is written as colour 6, since pens 2 to 7 are stored one lower.
                       p.SetLayer(5);
                       p.SetPenNmb(7);
                       p.SetPenStyle(3);
                       p.GpLine(0, 0, 1);
                       p.GpLine(0, -2.5, 2);
                   },
                   {"  0", "LINE", "  8", "Kouzo", " 62", "  6", "  6", "CENTER", " 10", "0.000", " 20", "0.000", " 11",
                    "0.000", " 21", "-2.500"}},
        EntityCase{"CoordinateRoundedAfterTheOrigin",
                   [](PlotSub& p) {
                       p.SetLayer(2);
                       p.SetPenNmb(2);
                       p.SetPenStyle(7);
                       // The part's origin of 100 is added in full precision: 112.3456789 is
                       // written as 112.346.
                       p.GpLine(12.3456789, 1, 1);
                       p.GpLine(12.3456789, 2, 2);
                   },
                   {"  0", "LINE", "  8", "Sunpo", " 62", "  1", "  6", "HIDDEN", " 10", "112.346", " 20", "1.000",
                    " 11", "112.346", " 21", "2.000"},
                   100, 0},
        EntityCase{"FullCircle",
                   [](PlotSub& p) { p.GpCircle(5, 6, 2.5, 0, 360); },
                   {"  0", "CIRCLE", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 10", "5.000", " 20", "6.000",
                    " 40", "2.500"}},
        EntityCase{"ArcBeyond360KeepsItsAngles",
                   [](PlotSub& p) { p.GpCircle(5, 6, 2.5, 330, 390); },
                   {"  0", "ARC", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 10", "5.000", " 20", "6.000",
                    " 40", "2.500", " 50", "330.000", " 51", "390.000"}},
        EntityCase{"HalfWidthFittedText",
                   [](PlotSub& p) {
                       p.SetMojiColorNmb(9);
                       // Three half-width characters of height 5 span 15, so the fitted text ends
                       // at 10 + 15 = 25 (code 11). Half-width text gets the width factor 0.800
                       // and the style STANDARD.
                       p.GPMoji(10, 20, "ABC", 5, 0, 0, 0, "Arial", false, false);
                   },
                   {"  0", "TEXT", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 40", "5.000", " 41", "0.800",
                    " 10", "10.000", " 20", "20.000", " 72", "5", " 11", "25.000", " 21", "20.000", "  1", "ABC", "  7",
                    "STANDARD"}},
        EntityCase{"DoubleByteTextUpright",
                   [](PlotSub& p) {
                       p.SetMojiColorNmb(12);
                       p.SetLayer(3);
                       // At 90 degrees the span of 3 * 5 runs along Y, so the end point is 10, 35.
                       // Double-byte text has no width factor, takes the style KANJI, and its
                       // angle is written as code 50.
                       p.GPMoji(10, 20, "平面図", 5, 90, 0, 0, "ＭＳ 明朝", false, false);
                   },
                   {"  0", "TEXT", "  8", "Title", " 62", "  0", "  6", "CONTINUOUS", " 40", "5.000", " 50", "90.000",
                    " 10", "10.000", " 20", "20.000", " 72", "5", " 11", "10.000", " 21", "35.000", "  1", "平面図",
                    "  7", "KANJI"}},
        EntityCase{"SpacedTextOneEntityPerCharacter",
                   [](PlotSub& p) { p.GPMoji(10, 20, "AB", 4, 0, 1, 0, "Arial", false, false); },
                   {"  0", "TEXT", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 40", "4.000", " 41", "0.800",
                    " 10", "10.000", " 20", "20.000", " 73", "0", " 11", "10.000", " 21", "20.000", "  1", "A", "  7",
                    "STANDARD", "  0", "TEXT", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 40", "4.000",
                    " 41", "0.800", " 10", "15.000", " 20", "20.000", " 73", "0", " 11", "10.000", " 21", "20.000",
                    "  1", "B", "  7", "STANDARD"}},
        EntityCase{"OneCharacterWithoutPitch",
                   [](PlotSub& p) { p.GPMoji(1, 2, "A", 3, 0, 0, 0, "Arial", false, false); },
                   {"  0", "TEXT", "  8", "Kouzo", " 62", "  0", "  6", "CONTINUOUS", " 40", "3.000", " 41", "0.800",
                    " 10", "1.000", " 20", "2.000", " 73", "0", " 11", "1.000", " 21", "2.000", "  1", "A", "  7",
                    "STANDARD"}},
        EntityCase{"HiddenAndEmptyPartsWriteNothing",
                   [](PlotSub& p) {
                       // Three parts yield nothing here: the one OnePart opened stays empty, this
                       // one is hidden although it holds a line, and the last is visible but
                       // empty.
                       p.GpAddSegment(4, false, 0, 0, 0, 0, true);
                       p.GpLine(0, 0, 1);
                       p.GpLine(1, 1, 2);
                       p.GpAddSegment(5, true, 0, 0, 0, 0, true);
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxfClass, PenLineTypeAndLayerMaps)
{
    ExportText out;
    DXFClass dxf(out);
    // The layer names are handed over here, so this call has to come before SetLayer.
    dxf.OpenDXF(0, 0, 1, 1, {"A", "B"});
    const std::vector<std::pair<int, const char*>> pens = {{0, "  0"}, {1, "  0"},  {2, "  1"}, {3, "  2"},
                                                           {4, "  3"}, {5, "  4"},  {6, "  5"}, {7, "  6"},
                                                           {9, "  0"}, {11, "  0"}, {12, "  0"}};
    // Pens 0 and 1 share the first colour, 2 to 7 map to one less, and higher numbers fall back to
    // "  0". As 9 follows 7, the fallback must replace the earlier "  6".
    for (const auto& [pen, value] : pens) {
        dxf.SetPen(pen);
        EXPECT_EQ(dxf.Pen(), value) << pen;
    }
    const std::vector<std::pair<int, const char*>> types = {{0, "CONTINUOUS"}, {1, "DASHED"},    {2, "DOT"},
                                                            {3, "CENTER"},     {4, "PHANTOM"},   {5, "DASHDOT"},
                                                            {7, "HIDDEN"},     {6, "CONTINUOUS"}};
    // Style 6 comes last, straight after HIDDEN, so CONTINUOUS must be set again for an unmapped
    // style and not merely be left from the start.
    for (const auto& [style, value] : types) {
        dxf.SetLineType(style);
        EXPECT_EQ(dxf.LineType(), value) << style;
    }
    // Layers count from 1: 2 gives the second name, while 0 and the too high 3 both give the
    // first.
    for (const auto& [layer, value] :
         std::vector<std::pair<int, const char*>>{{0, "A"}, {1, "A"}, {2, "B"}, {3, "A"}}) {
        dxf.SetLayer(layer);
        EXPECT_EQ(dxf.Layer(), value) << layer;
    }
}

}  // namespace
}  // namespace drawing
