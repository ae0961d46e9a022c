#include "drawing_fixture.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <set>

namespace halvren::testing {
namespace {

class SheetTest : public DrawingFixture {};

struct ExampleParts {
    const char* file;
    std::set<int> parts;
};

TEST_F(SheetTest, ExamplesDrawTheirPartsInsideTheAreaWithoutOverlap)
{
    const ExampleParts cases[] = {{"oval.hvd", {1, 2, 3, 4, 5, 6, 7, 8}}, {"circle.hvd", {1, 2, 3, 4, 5, 6}}};
    for (const ExampleParts& c : cases) {
        SCOPED_TRACE(c.file);
        LoadExample(QString::fromLatin1(c.file));
        const drawing::PlotSub plot = Draw();
        std::set<int> ids;
        for (const drawing::PlotSegment& s : plot.Segments()) ids.insert(s.Id);
        EXPECT_EQ(ids, c.parts);

        const SheetValues v = ComputeSheetValues(project->shaft, project->options);
        const QRectF area(0, 0, v.PlotAreaW, v.PlotAreaH);
        const QRectF stamp(v.PlotAreaW - project->options.StampW, 0, project->options.StampW, project->options.StampH);
        std::vector<std::pair<int, QRectF>> boxes;
        for (const drawing::PlotSegment& s : plot.Segments()) {
            if (s.Id == 1) continue;
            const QRectF box = SheetBox(s);
            EXPECT_TRUE(area.contains(box)) << "part " << s.Id << " box " << box.left() << "," << box.top() << " "
                                            << box.right() << "," << box.bottom();
            EXPECT_FALSE(stamp.intersects(box)) << "part " << s.Id << " covers the title block";
            boxes.emplace_back(s.Id, box);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                    << "parts " << boxes[i].first << " and " << boxes[j].first << " overlap";
    }
}

}  // namespace
}  // namespace halvren::testing
