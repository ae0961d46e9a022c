#pragma once

namespace drawing {

// Where the user moved one part of a drawing sheet (frame, title, views, tables): flg set when moved, the
// part's origin in paper mm.
struct PlotPosition {
    bool flg = false;
    double XOgn = 0;
    double YOgn = 0;

    bool operator==(const PlotPosition&) const = default;
};

}  // namespace drawing
