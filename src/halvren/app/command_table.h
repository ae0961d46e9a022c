#pragma once

#include "common/ui/command_table.h"

namespace halvren {

// Menus, pop-ups and toolbars of the main window, with their start states.
common::CommandTable HalvrenCommandTable();

}  // namespace halvren
