#pragma once

#include <QString>

namespace report {

// View modes of the page view, as the preview control numbers them.
inline constexpr int kViewOnePage = 0;
inline constexpr int kViewThumbnail = 1;
inline constexpr int kViewTwoPage = 2;

inline constexpr int kMaxZoom = 400;

// One step along fit, 75, 100, 150, 200, 300, 400 percent from zoom (+1 in, -1 out); never below the
// fit zoom nor above 400.
int StepZoom(int zoom, int fitZoom, int direction);

// The first page the thumbnail view shows when it is chosen on page.
int ThumbnailStartPage(int page, int pageCount, int pagesInView);

// The preview's status-bar text.
QString PreviewStatusText(int viewMode, int page, int pageCount, int pagesInView, int zoom, int fitZoom);

// Whether "Previous" and "Next" can move from what is shown.
bool CanGoPrevious(int page);
bool CanGoNext(int viewMode, int page, int pageCount, int pagesInView);

// The print job of a page range: title + " P." + first + "- P." + last.
QString PageRangeJobName(const QString& reportTitle, int firstPage, int lastPage);

}  // namespace report
