#pragma once

namespace platform {

// From now on a modal window that gets minimised is restored at once. Some window managers (openbox) draw a
// minimise box on every framed window whatever its type and hints; minimised, a modal dialog would leave its
// owner blocked behind nothing to press. Call once the application exists.
void KeepModalWindowsRestored();

}  // namespace platform
