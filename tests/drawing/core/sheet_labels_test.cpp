// The label judge reads a sheet's labels as a checking engineer does: top to bottom in their members' order,
// a leader or shelf through another text strikes it out, where a line that only ends at or touches a text's
// box does not, and a label over a dimension reads as part of it.

#include "model_dump.h"
#include "sheet_labels.h"

#include "drawing/core/annotation_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace drawing::testing {
namespace {

const char* PartName(int)
{
    return "断面";
}

// A label whose leader rises from its tip to the shelf at `row`, its word and designation on the shelf.
void DrawLabel(PlotSub& plot, const QPointF& tip, double row, const QString& word, const QString& name)
{
    const double o = DrawLeaderLine(plot, tip.x(), tip.y(), row - tip.y(), 25, 0, 75);
    WriteText(plot, tip.x() + o, row + 0.5, word, 2.5, 0, 0, 0);
    WriteText(plot, tip.x() + o + 8, row + 0.5, name, 2, 0, 0, 0);
}

// A deck plate lying on a girder, labelled in one column: the plate's label reads above the girder's; members
// whose heights overlap stand at one level and read in either order.
TEST(SheetLabelsTest, LabelsReadTopToBottomInTheirMembersOrder)
{
    const QRectF plate(QPointF(-10, -1), QPointF(10, 0));
    const struct {
        const char* name;
        QRectF girder;
        bool plateAbove;
        bool fault;
    } cases[] = {
        {"the plate's label above, the girder below it", QRectF(QPointF(-10, -2.5), QPointF(10, -1)), true, false},
        {"the girder's label above the plate lying on it", QRectF(QPointF(-10, -2.5), QPointF(10, -1)), false, true},
        {"the girder's label above the plate lying above it", QRectF(QPointF(-10, -4), QPointF(10, -2)), false, true},
        {"the girder's label above a plate whose height it shares", QRectF(QPointF(-10, -2.5), QPointF(10, -0.5)),
         false, false},
    };
    for (const auto& c : cases) {
        PlotSub plot = OneSegmentPlot();
        const double girderTip = c.girder.center().y();
        DrawLabel(plot, QPointF(0, 0), c.plateAbove ? 12 : 6, QStringLiteral("覆工板"), QStringLiteral("2000"));
        DrawLabel(plot, QPointF(-3, girderTip), c.plateAbove ? 6 : 12, QStringLiteral("主桁"), QStringLiteral("H-300"));
        const std::vector<SheetMember> members{{1, QStringLiteral("覆工板"), QStringLiteral("2000"), plate},
                                               {1, QStringLiteral("主桁"), QStringLiteral("H-300"), c.girder}};
        const std::vector<std::string> faults = LabelFaults(plot, {1}, members, PartName);
        const bool ordered = std::none_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.find("reads below") != std::string::npos;
        });
        EXPECT_EQ(!ordered, c.fault) << c.name;
        EXPECT_EQ(SheetLabels(plot, {1}).size(), 2u) << c.name;
    }
}

// A label whose leader rises from its tip at (0, 0) to its foot at (10, 10), its shelf on to (30, 10), and a
// value "1500" about it.
TEST(SheetLabelsTest, ALeaderOrShelfThroughAnotherTextStrikesIt)
{
    const struct {
        const char* name;
        QPointF at;  // where the value starts on its base line
        bool struck;
    } cases[] = {
        {"a value across the leader", {3, 4}, true},
        {"a value across the shelf", {18, 9}, true},
        {"a value the shelf ends at", {30, 9}, false},
        {"a value whose top the leader's tip touches", {-2, -2.5}, false},
        {"a value clear of both", {40, 0}, false},
    };
    for (const auto& c : cases) {
        PlotSub plot = OneSegmentPlot();
        DrawLeaderLine(plot, 0, 0, 10, 20, 0, 45);
        DrawLabelText(plot, 11, 10.5, QStringLiteral("切梁"), 0, 2.5, 0);
        DrawLabelText(plot, c.at.x(), c.at.y(), QStringLiteral("1500"), 0, 2.5, 0);
        ASSERT_EQ(SheetLabels(plot, {1}).size(), 1u) << c.name;
        const std::vector<std::string> faults = LabelFaults(plot, {1}, {}, PartName);
        const bool struck = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.find("crosses \"1500\"") != std::string::npos;
        });
        EXPECT_EQ(struck, c.struck) << c.name;
    }
}

// The label of the case above (its word from (11, 10.5)) beside an upright dimension chain or a value: a chain
// line across its shelf reads as one more level, one through its word strikes it, a value on its shelf reads
// as the label's; a chain its shelf ends at or one clear of it is no fault.
TEST(SheetLabelsTest, ALabelOverADimensionReadsAsPartOfIt)
{
    const struct {
        const char* name;
        double chainAt;  // where an upright chain stands, or 0 for none
        QPointF value;   // where a value starts on its base line, or (0, 0) for none
        const char* fault;
    } cases[] = {
        {"a chain across the shelf", 20, {}, "meets the dimension line"},
        {"a chain through the word", 13, {}, "is printed across the dimension line"},
        {"a chain the shelf ends at", 30, {}, nullptr},
        {"a chain clear of the label", 40, {}, nullptr},
        {"a value on the shelf", 0, {18, 10.5}, "stands with the value"},
        {"a value the word overprints", 0, {12, 11.5}, "is over the value"},
        {"a value clear of the label", 0, {40, 10.5}, nullptr},
    };
    for (const auto& c : cases) {
        PlotSub plot = OneSegmentPlot();
        DrawLeaderLine(plot, 0, 0, 10, 20, 0, 45);
        DrawLabelText(plot, 11, 10.5, QStringLiteral("切梁"), 0, 2.5, 0);
        if (c.chainAt != 0) {
            DrawDimensionLine(plot, c.chainAt, -10, c.chainAt, 4);
            DrawDimensionLine(plot, c.chainAt, 4, c.chainAt, 24);
        }
        if (!c.value.isNull())
            DrawLabelText(plot, c.value.x(), c.value.y(), QStringLiteral("1500"), 0, 2.5, 0);
        ASSERT_EQ(SheetLabels(plot, {1}).size(), 1u) << c.name;
        const std::vector<std::string> faults = LabelDimensionFaults(plot, {1}, PartName);
        if (!c.fault) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << (faults.empty() ? "" : faults.front());
            continue;
        }
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.find(c.fault) != std::string::npos;
        })) << c.name;
    }
}

}  // namespace
}  // namespace drawing::testing
