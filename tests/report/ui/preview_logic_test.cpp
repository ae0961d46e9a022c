/*
 * Checks the plain functions behind the print preview: stepping the zoom, choosing the first
 * thumbnail page, building the status text, limiting the paging and naming a print job. Each test
 * passes numbers straight in and compares the return value, so no window, host or printer is
 * involved.
 */
#include "report/ui/preview_logic.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(StepZoom, FollowsTheStepsAndStaysBetweenFitAnd400)
{
    struct Case {
        int zoom, fit, direction, expected;
    };
    const Case cases[] = {
        {60, 60, +1, 75},                        // from the fit to the first step above it
        {75, 60, -1, 60},                        // back to the fit, never lower
        {75, 60, +1, 100},  {100, 80, -1, 80},   // the 75 step lies below the fit: the fit
        {80, 80, +1, 100},                       // the 75 step lies below the zoom: passed over
        {90, 90, +1, 100},  {120, 60, -1, 100},  // between steps: to the one below
        {300, 60, +1, 400}, {400, 60, +1, 400}, {60, 60, -1, 60}, {400, 60, -1, 300},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepZoom(c.zoom, c.fit, c.direction), c.expected)
            << "zoom " << c.zoom << " fit " << c.fit << " direction " << c.direction;
}

TEST(ThumbnailStartPage, KeepsTheLastScreenFull)
{
    // With 12 pages and 6 to a screen, the last full screen starts at 12 - 6 + 1 = 7. Pages 12 and
    // 9 are both pulled back to 7, while 3 already leaves a full screen.
    EXPECT_EQ(ThumbnailStartPage(12, 12, 6), 7);
    EXPECT_EQ(ThumbnailStartPage(9, 12, 6), 7);
    EXPECT_EQ(ThumbnailStartPage(3, 12, 6), 3);
    EXPECT_EQ(ThumbnailStartPage(4, 5, 6), 1);  // all pages fit
    EXPECT_EQ(ThumbnailStartPage(1, 1, 6), 1);
}

TEST(PreviewStatusText, ShowsPageZoomAndThumbnailRange)
{
    // A zoom equal to the fit, here 60, is shown as a word; other zooms are shown as a percentage.
    EXPECT_EQ(PreviewStatusText(kViewOnePage, 3, 12, 1, 60, 60),
              QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 3 / 12 ﾍﾟｰｼﾞ      ｽﾞｰﾑ : 全体表示"));
    EXPECT_EQ(PreviewStatusText(kViewOnePage, 3, 12, 1, 150, 60),
              QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 3 / 12 ﾍﾟｰｼﾞ      ｽﾞｰﾑ : 150%"));
    EXPECT_EQ(PreviewStatusText(kViewTwoPage, 3, 12, 2, 150, 60), QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 3 / 12 ﾍﾟｰｼﾞ"));
    // From page 7 a screen of 8 would end at 14, so the shown range is cut to the last page, 12.
    EXPECT_EQ(PreviewStatusText(kViewThumbnail, 7, 12, 8, 20, 60),
              QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : 7 ～ 12　 (全12 ﾍﾟｰｼﾞ中)"));
}

TEST(Paging, NextStopsWhereTheLastPageIsShown)
{
    EXPECT_FALSE(CanGoPrevious(1));
    EXPECT_TRUE(CanGoPrevious(2));
    EXPECT_FALSE(CanGoNext(kViewOnePage, 1, 1, 1));
    EXPECT_TRUE(CanGoNext(kViewOnePage, 11, 12, 1));
    // Pages 11 and 12 are both on screen, so nothing is left to go to.
    EXPECT_FALSE(CanGoNext(kViewTwoPage, 11, 12, 2));
    EXPECT_FALSE(CanGoNext(kViewThumbnail, 7, 12, 6));
    EXPECT_TRUE(CanGoNext(kViewThumbnail, 1, 12, 6));
}

TEST(PageRangeJobName, JoinsTitleAndPagesWithoutFurtherSpaces)
{
    EXPECT_EQ(PageRangeJobName(QStringLiteral("A"), 2, 5), QStringLiteral("A P.2- P.5"));
}

}  // namespace
}  // namespace report
