/*
 * Checks the text records a plot is exported as, from whole files down to single fields. Most
 * tests build a small plot, write it through MakeZEPFile into a scratch folder and compare the
 * lines read back; the pen test asks ZEPClass directly and writes no file. One larger sample is
 * held byte for byte against a golden file, while the small plots pin down the header, arcs, lines
 * and texts one at a time. An ExportJob passed along reports how many primitives there were and
 * how many were written.
 */
#include "drawing/core/plot_sub.h"
#include "drawing/core/zep_writer.h"
#include "export_check.h"
#include "sample_model.h"
#include "support/golden.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace drawing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace drawing::testing;

// The name gives both the folder and the file, so tests with different names do not write over
// each other.
QStringList WriteZepLines(const PlotSub& plot, const QString& name, ExportJob& job)
{
    const QString path = ScratchDir("zep_" + name) + "/" + name + ".jpl";
    plot.MakeZEPFile(path, "ライナープレート", "○○工事 立坑", 1, ZepLayerNames(), job);
    return ReadLines(path);
}

QStringList WriteZepLines(const PlotSub& plot, const QString& name)
{
    const QString path = ScratchDir("zep_" + name) + "/" + name + ".jpl";
    plot.MakeZEPFile(path, "ライナープレート", "○○工事 立坑", 1, ZepLayerNames());
    return ReadLines(path);
}

// The records after the header (ZEP_OPEN … the layers) and before ZEP_CLOSE.
QStringList Body(const QStringList& lines)
{
    // The header is 24 lines: the opening, 16 line types, two for the picture, the layer count and
    // 4 layers. With the closing line that makes 25 lines that are not drawing, so a plot without
    // visible primitives gives an empty list. Another layer or line type shifts both numbers.
    return lines.mid(24, lines.size() - 25);
}

TEST(ZepWriter, SampleSheetMatchesTheGoldenFile)
{
    const PlotSub plot = SampleModel();
    const QString path = ScratchDir("zep_golden") + "/sample.jpl";
    ExportJob job;
    plot.MakeZEPFile(path, "ライナープレート", "○○工事 立坑", 1, ZepLayerNames(), job);
    const QByteArray written = ReadBytes(path);
    EXPECT_EQ(written, suite_testing::Golden(QStringLiteral("drawing/core/sample.jpl"), written))
        << "written to " << path.toStdString();
    // Equal counts mean that no line feed stands without a carriage return before it.
    EXPECT_EQ(written.count("\r\n"), written.count('\n'));
    EXPECT_EQ(job.Total(), plot.TotalPrimitiveCount());
}

TEST(ZepWriter, HeaderIsFixedApartFromTheTitlesEvenWhenEveryPartIsHidden)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, false, 0, 0, 0, 0, true);
    plot.GpLine(0, 0, 1);
    plot.GpLine(1, 1, 2);
    ExportJob job;
    // The part is added as hidden, and its two GpLine calls are the start and end of a single
    // line.
    const QStringList lines = WriteZepLines(plot, "header", job);
    EXPECT_THAT(lines, ElementsAreArray({"\"ZEP_OPEN\",\"ライナープレート\"",
                                         "\"ZEP_LTYPE_TABLE\",0,0,1",
                                         "\"ZEP_LTYPE_TABLE\",1,1,1",
                                         "\"ZEP_LTYPE_TABLE\",2,2,1",
                                         "\"ZEP_LTYPE_TABLE\",3,3,1",
                                         "\"ZEP_LTYPE_TABLE\",4,4,1",
                                         "\"ZEP_LTYPE_TABLE\",5,0,2",
                                         "\"ZEP_LTYPE_TABLE\",6,1,2",
                                         "\"ZEP_LTYPE_TABLE\",7,2,2",
                                         "\"ZEP_LTYPE_TABLE\",8,3,2",
                                         "\"ZEP_LTYPE_TABLE\",9,4,2",
                                         "\"ZEP_LTYPE_TABLE\",10,0,3",
                                         "\"ZEP_LTYPE_TABLE\",11,1,3",
                                         "\"ZEP_LTYPE_TABLE\",12,2,3",
                                         "\"ZEP_LTYPE_TABLE\",13,3,3",
                                         "\"ZEP_LTYPE_TABLE\",14,4,3",
                                         "\"ZEP_LTYPE_TABLE\",15,0,4",
                                         "\"ZEP_PICTURE_MAX\",1",
                                         "\"ZEP_PICTURE\",\"○○工事 立坑\"",
                                         "\"ZEP_LAYER_MAX\",4",
                                         "\"ZEP_LAYER\",1,1,1,0,0,0,0,\"構造\"",
                                         "\"ZEP_LAYER\",2,1,1,0,0,0,0,\"寸法\"",
                                         "\"ZEP_LAYER\",3,1,1,0,0,0,0,\"タイトル\"",
                                         "\"ZEP_LAYER\",4,1,1,0,0,0,0,\"プレート線\"",
                                         "\"ZEP_CLOSE\""}));
    // Nothing written, so the count stays 0 while the total counts the hidden line.
    EXPECT_EQ(job.Total(), 1);
    EXPECT_EQ(job.Count(), 0);
}

// A pen and style as the plot knows them, with the colour and line type numbers expected in the
// export.
struct PenCase {
    int pen;
    int style;
    int colour;
    int lineType;
};

class ZepPens : public ::testing::TestWithParam<PenCase> {};

TEST_P(ZepPens, MapToColourAndLineType)
{
    ExportText out;
    ZEPClass zep(out);
    zep.SetZEPPen(GetParam().pen, GetParam().style);
    EXPECT_EQ(zep.Colour(), GetParam().colour);
    // The line type is an entry of the header's table, where 5 to 9 repeat the patterns of 0 to 4
    // at the next width. Pen 7 with style 3 therefore gives 5 + 3 = 8, while pen 3 with style 2
    // stays at 2. Styles above 4 are brought back to a listed pattern: 7 gives 1 on pen 1, and 5
    // gives 8 on pen 5.
    EXPECT_EQ(zep.LineType(), GetParam().lineType);
}

// Dimension line, hidden line, centre line, and every pen with its width class.
INSTANTIATE_TEST_SUITE_P(Cases, ZepPens,
                         ::testing::Values(PenCase{2, 0, 26, 5}, PenCase{1, 7, 4, 1}, PenCase{7, 3, 8, 8},
                                           PenCase{3, 2, 3, 2}, PenCase{4, 4, 1, 4}, PenCase{5, 5, 0, 8},
                                           PenCase{6, 1, 0, 1}, PenCase{7, 4, 8, 9}, PenCase{1, 0, 4, 0}));

TEST(ZepWriter, ArcIsWrittenAsBoxStartAndEndWithYDownwards)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 100, 50, true);
    plot.SetPenNmb(1);
    plot.SetLayer(1);
    plot.GpCircle(0, 0, 10, 0, 90);
    plot.GpCircle(0, 0, 10, 0, 360);
    // The part's origin (100, 50) is added in. The arc's box runs from (90, 60) to (110, 40), its
    // start is (110, 50) and its end at 90 degrees is (100, 40), so y falls as the angle grows. A
    // full turn becomes a circle record with centre and radius instead.
    EXPECT_THAT(Body(WriteZepLines(plot, "arc")),
                ElementsAre("\"ZEP_ARC\",1,4,0,90,60,110,40,110,50,100,40", "\"ZEP_CIRCLE\",1,4,0,100,50,10"));
}

TEST(ZepWriter, LinesAndTextsWithTheirFields)
{
    PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(3, true, 0, 0, 0.5, 0, true);
    plot.SetPenNmb(2);
    plot.SetLayer(2);
    plot.GpLine(12.3456789, -1.25, 1);
    plot.GpLine(20, 0.000004, 2);
    plot.SetLayer(3);
    plot.SetMojiColorNmb(9);
    plot.GPMoji(10, 20, "H=2.5m", 3.5, 0, 0.25, 0, "ＭＳ ゴシック", false, false);
    plot.SetMojiColorNmb(12);
    plot.GPMoji(10, 30, "断面①", 5, 90, 0, 0, "ＭＳ 明朝", false, false);
    // The part's origin adds 0.5 to each x. Coordinates are rounded to five decimals: 12.8456789
    // becomes 12.84568, and 0.000004 becomes a plain 0. Text colours are written one lower, 9 as 8
    // and 12 as 11. The font name appears in neither text record.
    EXPECT_THAT(Body(WriteZepLines(plot, "fields")), ElementsAre("\"ZEP_LINE\",2,26,5,12.84568,-1.25,20.5,0",
                                                                 "\"ZEP_TEXT\",3,8,1,10.5,20,3.5,0.8,0.25,0,\"H=2.5m\"",
                                                                 "\"ZEP_TEXT\",3,11,1,10.5,30,5,1,0,90,\"断面①\""));
}

}  // namespace
}  // namespace drawing
