/*
 * Tests or reports the entries of a dialog and moves the focus to the control at fault. The
 * results read differently: CheckFolderBoxes returns true when no box failed, ShowCheckErrorAt
 * when it has shown a message.
 */
#include "common/ui/dialog_checks.h"

#include "common/ui/user_dialogs.h"
#include "platform/widgets/error_tip_box.h"
#include "platform/widgets/file_dialogs.h"
#include "platform/widgets/number_box.h"

#include <QLineEdit>

namespace common {

bool CheckFolderBoxes(UserDialogs& dialogs, QWidget* dialog, const QList<QLineEdit*>& boxes,
                      const std::function<void()>& showPage)
{
    for (QLineEdit* box : boxes) {
        const QString folder = box->text().trimmed();
        const QString problem = folder.isEmpty() ? QString() : platform::FolderAccessProblem(folder);
        if (problem.isEmpty())
            continue;
        // The page must be up before the box takes the focus; showPage may be empty, for a dialog
        // without pages.
        if (showPage)
            showPage();
        dialogs.MsgBox(problem, kMsgCritical, QStringLiteral("ﾌｫﾙﾀﾞ ｱｸｾｽ ｴﾗｰ"), dialog);
        box->setFocus();
        return false;
    }
    return true;
}

bool ShowCheckErrorAt(platform::ErrorTipBox& tip, QWidget* control, QString message, const QString& rangeMessage)
{
    // The rewording comes before the enabled test, so for a disabled control it is simply dropped.
    if (message == rangeMessage) {
        if (auto* box = qobject_cast<platform::NumberBox*>(control))
            box->NumberRangeError(message);
        else
            message = QStringLiteral("種別が選択されていません。");
    }
    if (!control->isEnabled())
        return false;
    tip.DispErrorTipBox(message, control);
    control->setFocus();
    return true;
}

}  // namespace common
