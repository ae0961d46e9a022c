#pragma once

class QWidget;

namespace platform {

// Gives each option group of a window one tab stop, on its checked option, as Windows dialogs do: Tab enters
// the group on the choice made, so Space there changes nothing. Qt leaves a stop on every option until one
// of them has had the focus, and then on the option that had it, checked or not. A group with no option
// checked keeps a stop on each. Covers the options of the window when it is called.
void KeepTabStopOnCheckedOptions(QWidget* window);

}  // namespace platform
