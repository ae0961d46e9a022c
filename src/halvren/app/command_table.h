#pragma once

#include "common/ui/command_table.h"

namespace halvren {

// Menus, pop-ups and toolbars of the main window, with their start states.
common::CommandTable HalvrenCommandTable();

// Values of the zoom box entries, in the box's order.
struct ZoomEntry {
    const char* text;
    int value;
};
inline constexpr ZoomEntry kZoomEntries[] = {
    {"400%", 400}, {"200%", 200}, {"150%", 150},           {"100%", 100},        {"75%", 75},
    {"50%", 50},   {"25%", 25},   {"ﾍﾟｰｼﾞ幅基準", 888888}, {"全体表示", 999999},
};

}  // namespace halvren
