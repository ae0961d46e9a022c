#pragma once

#include "common/ui/command_table.h"

namespace pelmarin {

// Menus, pop-ups and toolbars of the main window.
common::CommandTable PelmarinCommandTable();

// The input-toolbar keys of the input forms.
inline const QString kShokiTag = QStringLiteral("Shoki");
inline const QString kHeiHariTag = QStringLiteral("HeiHari");
inline const QString kDanHariTag = QStringLiteral("DanHari");
inline const QString kHiuchiTag = QStringLiteral("Hiuchi");
inline const QString kBuzaiTag = QStringLiteral("Buzai");
inline const QString kFukkoTag = QStringLiteral("Fukko");

}  // namespace pelmarin
