#pragma once

#include <vector>

namespace drawing {

// One hidden-line window, normalised, in the caller's coordinates (before the segment shift).
struct ClipWindow {
    double XMin = 0.0;
    double YMin = 0.0;
    double XMax = 0.0;
    double YMax = 0.0;

    bool operator==(const ClipWindow&) const = default;
};

// A saved copy of the window table.
struct ClipWindowSet {
    int WindowCount = 0;
    int Id = 0;
    std::vector<ClipWindow> Windows;
};

// ClipSet operations.
constexpr int kClipDefine = 11;
constexpr int kClipRead = 12;
constexpr int kClipClear = 13;
constexpr int kClipSave = 21;
constexpr int kClipRestore = 22;

// ClipStat questions beside setting the mode 0, 1 or 2.
constexpr int kClipAskMode = 4;
constexpr int kClipAskCount = 5;

// ClipSet 11 with this number takes the next free window.
constexpr int kClipNextFree = -999;

// True when a and b differ by less than 1e-9.
bool NearlyEqual(double a, double b);

}  // namespace drawing
