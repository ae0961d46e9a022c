#pragma once

#include <Qt>

namespace platform {

// The modifier keys held now (read from the window system, not from the last event).
Qt::KeyboardModifiers HeldKeys();
bool IsShiftDown();
bool IsCtrlDown();

}  // namespace platform
