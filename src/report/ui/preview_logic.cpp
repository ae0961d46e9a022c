/*
 * Works out zoom steps, page positions and texts for the preview. The functions keep no state and
 * touch no window: the caller passes in what is shown and applies the result.
 */
#include "report/ui/preview_logic.h"

#include <algorithm>
#include <array>

namespace report {

int StepZoom(int zoom, int fitZoom, int direction)
{
    const std::array<int, 7> steps{fitZoom, 75, 100, 150, 200, 300, kMaxZoom};
    int index = 6;
    if (zoom <= fitZoom)
        index = 0;
    else
        for (int i = 1; i < 6; ++i)
            if (zoom <= steps[i]) {
                index = i;
                break;
            }
    const int last = static_cast<int>(steps.size()) - 1;
    if (direction > 0) {
        // Moves at least one step, then on past steps not larger than the zoom: with a fit zoom of
        // 90, zooming in from 90 skips 75 and gives 100.
        do {
            if (index == last)
                break;
            ++index;
        } while (steps[index] <= zoom && index != last);
    } else {
        do {
            if (index == 0)
                break;
            --index;
        } while (steps[index] >= zoom && index != 0);
    }
    // Zooming out from 100 with a fit zoom of 90 lands on 75 and is raised to 90 here. The max
    // keeps the limits in order when the fit zoom exceeds kMaxZoom.
    return std::clamp(steps[index], fitZoom, std::max(fitZoom, kMaxZoom));
}

int ThumbnailStartPage(int page, int pageCount, int pagesInView)
{
    if (pagesInView <= 0 || pageCount <= pagesInView)
        return 1;
    // Keeps the last screen full: with 10 pages and 4 in view it starts at 7, so page 9 gives 7
    // and page 3 stays 3.
    const int lastScreenStart = pageCount - pagesInView + 1;
    return std::max(1, page > lastScreenStart ? lastScreenStart : page);
}

QString PreviewStatusText(int viewMode, int page, int pageCount, int pagesInView, int zoom, int fitZoom)
{
    const QString head = QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ : ");
    if (viewMode == kViewThumbnail) {
        // Cut at the report's end: from page 9 of 10 with 4 in view the text reads 9 to 10.
        const int last = std::min(page + pagesInView - 1, pageCount);
        return head + QString::number(page) + QStringLiteral(" ～ ") + QString::number(last) +
               QStringLiteral("　 (全") + QString::number(pageCount) + QStringLiteral(" ﾍﾟｰｼﾞ中)");
    }
    QString text =
        head + QString::number(page) + QStringLiteral(" / ") + QString::number(pageCount) + QStringLiteral(" ﾍﾟｰｼﾞ");
    if (viewMode == kViewOnePage)
        text += QStringLiteral("      ｽﾞｰﾑ : ") +
                (zoom <= fitZoom ? QStringLiteral("全体表示") : QString::number(zoom) + QStringLiteral("%"));
    return text;
}

bool CanGoPrevious(int page)
{
    return page > 1;
}

bool CanGoNext(int viewMode, int page, int pageCount, int pagesInView)
{
    if (viewMode == kViewThumbnail)
        return page + pagesInView < pageCount;
    if (viewMode == kViewTwoPage)
        return page + 1 < pageCount;
    return page < pageCount;
}

QString PageRangeJobName(const QString& reportTitle, int firstPage, int lastPage)
{
    return reportTitle + QStringLiteral(" P.") + QString::number(firstPage) + QStringLiteral("- P.") +
           QString::number(lastPage);
}

}  // namespace report
