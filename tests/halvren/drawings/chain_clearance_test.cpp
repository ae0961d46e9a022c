#include "halvren/drawings/chain_clearance.h"

#include "drawing/core/text_placement.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <vector>

namespace halvren {
namespace {

// A line or a text of a chain or of a label, in the segment's coordinates.
struct Stroke {
    double x1, y1, x2, y2;
    QString text;  // a text at (x1, y1), left end on its base line, upright where x2 is 90
};

struct ClearanceCase {
    const char* name;
    std::vector<Stroke> chains;
    std::vector<Stroke> labels;
    int meetings;
};

constexpr double kSize = 2.5;

void Draw(drawing::PlotSub& plot, const Stroke& s)
{
    if (s.text.isEmpty()) {
        plot.GpLine(s.x1, s.y1, 1);
        plot.GpLine(s.x2, s.y2, 2);
    } else {
        plot.GPMoji(s.x1, s.y1, s.text, kSize, s.x2, 0, 0, QStringLiteral("ＭＳ ゴシック"), false, false);
    }
}

class ChainClearanceCases : public ::testing::TestWithParam<ClearanceCase> {};

// A label's text or shelf meets a chain's upright line or value where they share a height; stepped out by the
// clearing step, each chain part stands a millimetre left of what it met, and nothing meets.
TEST_P(ChainClearanceCases, StepsTheChainsPastTheLabelsTheyMeet)
{
    const ClearanceCase& c = GetParam();
    drawing::PlotSub plot;
    plot.GpOpen(false, 1, 0);
    plot.GpAddSegment(4, true, 30, 0, 0, 0, true);
    ChainClearance clearance;
    const std::size_t chainsFrom = PrimitivesDrawn(plot);
    for (const Stroke& s : c.chains)
        Draw(plot, s);
    clearance.AddChains(plot, chainsFrom);
    const std::size_t labelsFrom = PrimitivesDrawn(plot);
    for (const Stroke& s : c.labels)
        Draw(plot, s);
    clearance.AddLabels(plot, labelsFrom);

    EXPECT_EQ(clearance.Meetings(0), c.meetings);
    const double step = clearance.ClearingStep();
    EXPECT_EQ(clearance.Meetings(step), 0);
    if (c.meetings == 0) {
        EXPECT_EQ(step, 0);
        return;
    }
    // The least step: the chain's part nearest the label stands 1 mm clear of it.
    const drawing::PlotSegment& segment = plot.Segment(1);
    double labelsLeft = 1e9;
    for (std::size_t i = labelsFrom; i < segment.Prims.size(); ++i) {
        const drawing::PlotPrimitive& p = segment.Prims[i];
        labelsLeft = std::min(labelsLeft, p.Kind == drawing::kPrimText ? drawing::TextBox(segment, p).left()
                                                                       : std::min(p.Coords[0], p.Coords[2]));
    }
    double chainsRight = -1e9;
    for (std::size_t i = chainsFrom; i < labelsFrom; ++i) {
        const drawing::PlotPrimitive& p = segment.Prims[i];
        chainsRight = std::max(chainsRight, p.Kind == drawing::kPrimText ? drawing::TextBox(segment, p).right()
                                                                         : std::max(p.Coords[0], p.Coords[2]));
    }
    EXPECT_NEAR(chainsRight - step, labelsLeft - 1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainClearanceCases,
    ::testing::Values(
        ClearanceCase{
            "TextAcrossTheLine", {{-20, -10, -20, -30, {}}}, {{-25, -20, 0, 0, QStringLiteral("切梁 H-300")}}, 1},
        ClearanceCase{"TextBesideTheLineBelowIt",
                      {{-20, -10, -20, -30, {}}},
                      {{-25, -40, 0, 0, QStringLiteral("切梁 H-300")}},
                      0},
        ClearanceCase{"TextLeftOfTheLine", {{-20, -10, -20, -30, {}}}, {{-60, -20, 0, 0, QStringLiteral("切梁")}}, 0},
        ClearanceCase{"ShelfAcrossTheLine", {{-20, -10, -20, -30, {}}}, {{-25, -20, -5, -20, {}}}, 1},
        // A shelf ending on the line's end is no crossing; the leader's slanted part is no shelf.
        ClearanceCase{"ShelfAtTheLinesEnd", {{-20, -10, -20, -30, {}}}, {{-25, -10, -5, -10, {}}}, 0},
        ClearanceCase{"LeaderAcrossTheLine", {{-20, -10, -20, -30, {}}}, {{-25, -25, -5, -15, {}}}, 0},
        ClearanceCase{"ValueUnderTheText",
                      {{-21, -22, 90, 0, QStringLiteral("2900")}},
                      {{-25, -20, 0, 0, QStringLiteral("切梁 H-300")}},
                      1},
        // An extension line runs level to the wall: it is no part of the chain a label must keep clear of.
        ClearanceCase{"ExtensionLine", {{-20, -20, 0, -20, {}}}, {{-25, -20.5, 0, 0, QStringLiteral("腹起し")}}, 0},
        ClearanceCase{"TwoChainsTheFurtherSteppedPastToo",
                      {{-20, -10, -20, -30, {}}, {-27, -10, -27, -30, {}}},
                      {{-30, -20, 0, 0, QStringLiteral("切梁 H-300")}},
                      2}),
    [](const ::testing::TestParamInfo<ClearanceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvren
