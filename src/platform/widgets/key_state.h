#pragma once

#include <Qt>

#include <optional>

namespace platform {

// Whether Shift or Ctrl is held now (read from the window system, not from the last event).
bool IsShiftDown();
bool IsCtrlDown();

// Tests hold keys without a keyboard; std::nullopt returns to the real state.
void SetKeyStateForTest(std::optional<Qt::KeyboardModifiers> modifiers);

}  // namespace platform
