// The value judge on a dimension line of 20 mm at 1:100 (a bay of 2000) along x at y = 0, values 2.5 high.

#include "sheet_texts.h"

#include "drawing/core/annotation_draw.h"
#include "model_dump.h"

#include <gtest/gtest.h>

namespace drawing::testing {
namespace {

TEST(SheetTextsTest, AValueReadsAsTheDimensionLineBesideItOrAsNone)
{
    const struct {
        const char* name;
        const char* text;
        double y;           // the value's base line
        double angle;       // 90 stands it up beside the line's end
        const char* fault;  // what the judge reads, empty where the value reads as its bay
    } cases[] = {
        {"on its line", "2000", 0.5, 0, ""},
        {"on its line, another length", "1500", 0.5, 0, "reads as the bay of 2000"},
        {"three text heights off", "2000", 8, 0, "read as no chain's"},
        // Off every line by more than four text heights: before, not judged at all.
        {"far from every line", "2000", 20, 0, "read as no chain's"},
        // Beside no line parallel to it: the row's line does not carry an upright value.
        {"upright beside a row", "2000", 0.5, 90, "beside no dimension line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotSub plot = OneSegmentPlot();
        DrawDimensionLine(plot, 0, 0, 20, 0);
        WriteText(plot, 10, c.y, QString::fromLatin1(c.text), 2.5, c.angle, 0, 1);
        const std::vector<std::string> faults = ValueFaults(
            plot, {1}, [](int) { return 100.0; }, [](int) { return "view"; });
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        }
    }
}

// A member's edge drawn on the dimension line's place past its end, that place a rounding off: the line still
// carries its value.
TEST(SheetTextsTest, ALineSharingTheDimensionLinesPlaceByRoundingLeavesItsValue)
{
    PlotSub plot = OneSegmentPlot();
    DrawStroke(plot, 21, -1e-13, 22, -1e-13);
    DrawDimensionLine(plot, 0, 0, 20, 0);
    WriteText(plot, 10, 0.5, QStringLiteral("2000"), 2.5, 0, 0, 1);
    const std::vector<std::string> faults = ValueFaults(
        plot, {1}, [](int) { return 100.0; }, [](int) { return "view"; });
    EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace drawing::testing
