/*
 * Answers the windows' requests with dialogs on the screen. MsgBox is the fixed entry that takes
 * the splash down and then hands over to the replaceable AnswerMsgBox, so another implementation
 * keeps that step; the remaining calls go straight to the platform.
 */
#include "common/ui/user_dialogs.h"

#include "common/ui/frm_splash.h"
#include "common/ui/prg_msg_box.h"
#include "platform/widgets/key_state.h"

#include <QApplication>

namespace common {

int UserDialogs::MsgBox(const QString& prompt, int style, const QString& title, QWidget* owner)
{
    HideSplash();
    return AnswerMsgBox(prompt, style, title, owner);
}

int DesktopDialogs::AnswerMsgBox(const QString& prompt, int style, const QString& title, QWidget* owner)
{
    QApplication::beep();
    // exec() blocks until the box closes, so the answer is read afterwards.
    Prg_MsgBoxForm form(prompt, style, title, owner);
    form.exec();
    return form.MsgBoxRetunValue();
}

QString DesktopDialogs::FileDialog(QWidget* owner, const platform::FileDialogRequest& request)
{
    return platform::ShowFileDialog(owner, request);
}

QString DesktopDialogs::FolderDialog(QWidget* owner, const QString& start)
{
    return platform::ShowFolderDialog(owner, start);
}

Qt::KeyboardModifiers DesktopDialogs::HeldKeys()
{
    return platform::HeldKeys();
}

}  // namespace common
