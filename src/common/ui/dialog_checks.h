#pragma once

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace platform {
class ErrorTipBox;
}

namespace common {

class UserDialogs;

// The folder boxes of an options or settings dialog: the first filled box whose folder cannot be used is
// named in a message box (ﾌｫﾙﾀﾞ ｱｸｾｽ ｴﾗｰ) after showPage has brought its page up, and takes the focus.
// Empty boxes pass. False when a box failed.
bool CheckFolderBoxes(UserDialogs& dialogs, QWidget* dialog, const QList<QLineEdit*>& boxes,
                      const std::function<void()>& showPage);

// Shows a check's message at the failing control of a dialog: a range failure (rangeMessage) as the number
// box words its range, on any other control as a list with nothing chosen. False when the control is
// disabled: nothing is shown.
bool ShowCheckErrorAt(platform::ErrorTipBox& tip, QWidget* control, QString message, const QString& rangeMessage);

}  // namespace common
