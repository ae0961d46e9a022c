#include "platform/widgets/key_state.h"

#include <QGuiApplication>

namespace platform {

namespace {
std::optional<Qt::KeyboardModifiers> gTestModifiers;

Qt::KeyboardModifiers Modifiers()
{
    return gTestModifiers ? *gTestModifiers : QGuiApplication::queryKeyboardModifiers();
}
}  // namespace

bool IsShiftDown()
{
    return Modifiers().testFlag(Qt::ShiftModifier);
}
bool IsCtrlDown()
{
    return Modifiers().testFlag(Qt::ControlModifier);
}
void SetKeyStateForTest(std::optional<Qt::KeyboardModifiers> modifiers)
{
    gTestModifiers = modifiers;
}

}  // namespace platform
