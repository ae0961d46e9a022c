#pragma once

#include "platform/vb/bounded_array.h"

#include <QString>

namespace common {

// One paper of the catalogue; also the drawing paper of a project's options. Lengths in mm.
struct PaperSize {
    QString Name;
    double Width = 0;
    double Height = 0;
    double LeftMargin = 0;
    double RightMargin = 0;
    double TopMargin = 0;
    double BottomMargin = 0;

    bool operator==(const PaperSize&) const = default;
};

using PaperSizeList = platform::OneBasedList<PaperSize>;

}  // namespace common
