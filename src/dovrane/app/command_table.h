#pragma once

#include "common/ui/command_table.h"

namespace dovrane {

// Menus, pop-up and toolbars of the main window, with their start states.
common::CommandTable DovraneCommandTable();

// Input-toolbar keys, which are also the Tags of the input windows.
inline const QString kShokiTag = QStringLiteral("Shoki");
inline const QString kKouzoTag = QStringLiteral("Kouzo");
inline const QString kYaitaTag = QStringLiteral("Yaita");
inline const QString kAnteiTag = QStringLiteral("Antei");
inline const QString kShihoTag = QStringLiteral("Shiho");
inline const QString kKiribariTag = QStringLiteral("Kiribari");
inline const QString kDosouTag = QStringLiteral("Dosou");
inline const QString kBuzaiTag = QStringLiteral("Buzai");

// The input windows in the order of the pre-calculation check: Tag, window name and the caption of the
// check window's box.
struct InputWindowEntry {
    const QString& tag;
    const char* name;
    const char* title;      // the Data menu's wording
    const char* checkText;  // the check window's box
};
const InputWindowEntry& InputWindow(int position);
inline constexpr int kInputWindowCount = 8;

}  // namespace dovrane
