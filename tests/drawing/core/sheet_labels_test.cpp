// The label judge reads a sheet as a checking engineer does: a leader or shelf through another text strikes
// it out, a line that only ends at or touches a text's box does not.

#include "sheet_labels.h"

#include "drawing/core/annotation_draw.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace drawing::testing {
namespace {

const char* Part(int)
{
    return "part";
}

TEST(SheetLabelsTest, ALeaderOrShelfThroughAnotherTextStrikesIt)
{
    // A label whose leader rises from its tip at (0, 0) to its foot at (10, 10), its shelf on to (30, 10).
    const struct {
        const char* name;
        QPointF at;  // where the value "1500" starts on its base line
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
        const std::vector<std::string> faults = LabelFaults(plot, {1}, {}, Part);
        const bool struck = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.find("crosses \"1500\"") != std::string::npos;
        });
        EXPECT_EQ(struck, c.struck) << c.name;
    }
}

}  // namespace
}  // namespace drawing::testing
