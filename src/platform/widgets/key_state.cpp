/*
 * Reads the modifier keys straight from the window system, with a fresh query on each call.
 */
#include "platform/widgets/key_state.h"

#include <QGuiApplication>

namespace platform {

Qt::KeyboardModifiers HeldKeys()
{
    return QGuiApplication::queryKeyboardModifiers();
}
bool IsShiftDown()
{
    return HeldKeys().testFlag(Qt::ShiftModifier);
}
bool IsCtrlDown()
{
    return HeldKeys().testFlag(Qt::ControlModifier);
}

}  // namespace platform
