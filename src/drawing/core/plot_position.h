#pragma once

#include <cmath>

namespace drawing {

// Where the user moved one part of a drawing sheet (frame, title, views, tables): flg set when moved, the
// part's origin in paper mm.
struct PlotPosition {
    bool flg = false;
    double XOgn = 0;
    double YOgn = 0;

    bool operator==(const PlotPosition&) const = default;
};

// How far from the paper's corner a part's origin may lie (mm): ten metres, four times the longest paper,
// keeps every place a part can be dragged to and keeps the sheet's coordinates in the range the display
// and the exports work in.
inline constexpr double kPartOriginLimit = 10000;

inline bool PartOriginInRange(const PlotPosition& p)
{
    return std::abs(p.XOgn) <= kPartOriginLimit && std::abs(p.YOgn) <= kPartOriginLimit;
}

}  // namespace drawing
