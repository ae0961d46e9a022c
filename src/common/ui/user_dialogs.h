#pragma once

#include "common/core/msg_box_style.h"
#include "platform/widgets/file_dialogs.h"

#include <QString>
#include <Qt>

class QWidget;

namespace common {

// What the windows ask of the person at the desk: the program's message box, the file and folder
// dialogs, and which keys are held. The program gives one of these to its main window and every window
// reaches it through its host (Host().Dialogs() in an input form, Dialogs() in a main window); a test
// gives its own, which answers without showing anything.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // The program's message box (common::MsgBoxStyle bits; "|" breaks lines); returns the pressed button.
    // A splash still up is taken down first so that it cannot hide the box.
    int MsgBox(const QString& prompt, int style, const QString& title, QWidget* owner);
    // The file dialog; "" when it was cancelled.
    virtual QString FileDialog(QWidget* owner, const platform::FileDialogRequest& request) = 0;
    // The folder dialog starting at start; "" when it was cancelled.
    virtual QString FolderDialog(QWidget* owner, const QString& start) = 0;
    // The modifier keys held now (from the window system, not from the last event).
    virtual Qt::KeyboardModifiers HeldKeys() = 0;

    bool ShiftDown() { return HeldKeys().testFlag(Qt::ShiftModifier); }
    // Shift and Ctrl together: the way past the input checks.
    bool ShiftCtrlDown() { return HeldKeys().testFlags(Qt::ShiftModifier | Qt::ControlModifier); }

protected:
    virtual int AnswerMsgBox(const QString& prompt, int style, const QString& title, QWidget* owner) = 0;
};

// The real dialogs on the screen.
class DesktopDialogs : public UserDialogs {
public:
    QString FileDialog(QWidget* owner, const platform::FileDialogRequest& request) override;
    QString FolderDialog(QWidget* owner, const QString& start) override;
    Qt::KeyboardModifiers HeldKeys() override;

protected:
    int AnswerMsgBox(const QString& prompt, int style, const QString& title, QWidget* owner) override;
};

}  // namespace common
