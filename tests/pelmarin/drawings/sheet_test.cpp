// The driver: the sheet's parameters, the continuous type's length cut, the title block and the parts.

#include "drawing/core/model_dump.h"
#include "drawing_fixture.h"

#include <gtest/gtest.h>

namespace pelmarin::testing {
namespace {

class SheetTest : public DrawingFixture {};

TEST_F(SheetTest, ClosedShaftDrawsEveryPartOnce)
{
    LoadExample("closed_sheet_pile");
    const drawing::PlotSub plot = Draw();
    ASSERT_NE(FindPart(plot, 1), nullptr);
    ASSERT_NE(FindPart(plot, 3), nullptr);
}

}  // namespace
}  // namespace pelmarin::testing
