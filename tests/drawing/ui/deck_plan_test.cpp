#include "drawing/ui/deck_plate_editor.h"

#include <gtest/gtest.h>

namespace drawing {
namespace {

TEST(DeckPlanFrame, ShaftAndDeckFitCentred)
{
    struct Case {
        const char* name;
        double L, W, SH, SV, shiftH, shiftV;
        double canvasW, canvasH;
        // extents of the shown area (m) left, right, top, bottom
        double left, right, top, bottom;
    };
    const Case cases[] = {
        {"deck round the shaft", 10, 6, 11, 7, 0.5, 0.5, 3000, 2000, 5.5, 5.5, 3.5, 3.5},
        {"deck five times the shaft from its corner", 2, 2, 10, 10, 0, 0, 3000, 2000, 1, 9, 1, 9},
        {"deck inside the shaft", 10, 6, 4, 3, -2, -1, 3000, 2000, 5, 5, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = FitDeckPlan(c.L, c.W, c.SH, c.SV, c.shiftH, c.shiftV, c.canvasW, c.canvasH);
        ASSERT_TRUE(f.has_value());
        const double k = 0.9 * std::min(c.canvasW / (c.left + c.right), c.canvasH / (c.top + c.bottom));
        EXPECT_DOUBLE_EQ(f->k, k);
        // The shown area is centred: as much free on the left as on the right, and above as below.
        EXPECT_NEAR(f->origin.x() - c.left * k, c.canvasW - (f->origin.x() + c.right * k), 1e-9);
        EXPECT_NEAR(f->origin.y() - c.top * k, c.canvasH - (f->origin.y() + c.bottom * k), 1e-9);
        EXPECT_DOUBLE_EQ(f->deckCorner.x(), -(c.L / 2 + c.shiftH) * k);
        EXPECT_DOUBLE_EQ(f->deckCorner.y(), -(c.W / 2 + c.shiftV) * k);
    }
    // The tighter direction keeps 5 % free on each side.
    const auto f = FitDeckPlan(2, 2, 10, 10, 0, 0, 3000, 2000);
    EXPECT_NEAR(f->origin.y() - f->k, 0.05 * 2000, 1e-9);
    EXPECT_FALSE(FitDeckPlan(0, 0, 0, 0, 0, 0, 3000, 2000).has_value());
}

TEST(DeckPlanFrame, GirdersStandAtTheEdgeFlushInsideOrCentred)
{
    const double k = 100;
    const double g = 30;
    EXPECT_DOUBLE_EQ(GirderStart(0, 11, k, g), 0);
    EXPECT_DOUBLE_EQ(GirderStart(3, 11, k, g), 300 - 15);
    EXPECT_DOUBLE_EQ(GirderStart(11, 11, k, g), 1100 - 30) << "flush inside the far edge";
    EXPECT_DOUBLE_EQ(GirderStart(11.000001, 11, k, g), 1100 - 30);
    EXPECT_DOUBLE_EQ(GirderStart(11.1, 11, k, g), 1110 - 15);
}

}  // namespace
}  // namespace drawing
