#pragma once

#include "common/ui/command_table.h"

namespace pelmarin {

// Menus, pop-ups and toolbars of the main window.
common::CommandTable PelmarinCommandTable();

// The entries of the zoom box and their values (888888 page width, 999999 whole drawing).
struct ZoomEntry {
    const char* text;
    int value;
};
inline constexpr ZoomEntry kZoomEntries[] = {
    {"400%", 400}, {"200%", 200}, {"150%", 150},           {"100%", 100},        {"75%", 75},
    {"50%", 50},   {"25%", 25},   {"ﾍﾟｰｼﾞ幅基準", 888888}, {"全体表示", 999999},
};

// The input-toolbar keys of the input forms.
inline const QString kShokiTag = QStringLiteral("Shoki");
inline const QString kHeiHariTag = QStringLiteral("HeiHari");
inline const QString kDanHariTag = QStringLiteral("DanHari");
inline const QString kHiuchiTag = QStringLiteral("Hiuchi");
inline const QString kBuzaiTag = QStringLiteral("Buzai");
inline const QString kFukkoTag = QStringLiteral("Fukko");

}  // namespace pelmarin
