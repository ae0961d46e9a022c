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

// The longest side a drawing paper may have (mm): the largest sheet of the ISO series (4A0, 2378 mm)
// fits; a larger one is no paper that the catalogue offers and would make pictures no machine can hold.
inline constexpr double kLongestPaperSide = 2400;

// Why a drawing paper cannot carry a drawing (the program's "not chosen" message when it has no size,
// else one naming the range of sides and margins), or empty when it can: both sides within
// (0, kLongestPaperSide], no margin negative and room left inside the margins.
QString PaperRefusal(const PaperSize& paper);

}  // namespace common
