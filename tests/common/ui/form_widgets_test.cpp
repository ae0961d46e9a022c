/*
 * Checks a throttle that draws on the first request and once more for those that follow inside the
 * interval, and the step from a typed character to a position in a list.
 */
#include "common/ui/grid_cell_editor.h"
#include "common/ui/redraw_throttle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace common {
namespace {

void WaitFor(int ms)
{
    QElapsedTimer t;
    t.start();
    // Events are handled between short sleeps, because a Qt timer on this thread fires from its
    // event loop.
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

TEST(RedrawThrottle, DrawsAtOnceThenTheLastRequestAfterTheInterval)
{
    int draws = 0;
    RedrawThrottle throttle(100, [&draws] { ++draws; });
    throttle.Request();
    EXPECT_EQ(draws, 1) << "the first request draws at once";
    throttle.Request();
    throttle.Request();
    EXPECT_EQ(draws, 1) << "inside the interval nothing is drawn yet";
    EXPECT_TRUE(throttle.Pending());
    WaitFor(250);
    EXPECT_EQ(draws, 2) << "one trailing draw for the requests inside the interval";
    EXPECT_FALSE(throttle.Pending());
    throttle.Request();
    EXPECT_EQ(draws, 3) << "after a quiet interval a request draws at once";
}

TEST(GridCellEditor, ListEntryOfATypedCharacter)
{
    // Letters go on from the digits, A being 10, so among 12 entries C gives 12 and D, which would
    // be 13, gives -1.
    const struct {
        const char* typed;
        int entries;
        int index;
    } cases[] = {{"3", 12, 3},  {"9", 12, 9},  {"A", 12, 10}, {"a", 12, 10}, {"C", 12, 12}, {"D", 12, -1},
                 {"0", 12, -1}, {"Z", 40, 35}, {"-", 12, -1}, {"", 12, -1},  {"2", 2, 2},   {"3", 2, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GridCellEditor::ListIndexOfKey(QString::fromLatin1(c.typed), c.entries), c.index) << c.typed;
}

}  // namespace
}  // namespace common
