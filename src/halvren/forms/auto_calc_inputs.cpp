/*
 * Decides whether an automatic calculation may start. One question covers the pending forms,
 * accepted edits are stored, and the checks then run in the order initial data, loads, extra
 * checks, stopping at the first failure.
 */
#include "halvren/forms/auto_calc_inputs.h"

#include "common/ui/input_form.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "halvren/data/project.h"
#include "halvren/data/validators.h"
#include "halvren/app/shell_input_form.h"
#include "platform/widgets/window_services.h"

#include <QList>

namespace halvren {

bool AutoCalcInputsReady(common::InputFormHost& host, Project& project, QWidget* owner,
                         const std::function<bool()>& moreChecks)
{
    QList<common::InputFormBase*> pending;
    for (const QString& tag : {kShokiTag, kKajuTag})
        if (common::InputFormBase* form = host.FindInputForm(tag); form && form->IsPending())
            pending << form;
    // Stays yes when nothing is pending, and the update loop then has no forms to visit. After a
    // no, the checks run on the values already stored.
    int answer = common::kMsgYes;
    if (!pending.isEmpty()) {
        answer = host.Dialogs().MsgBox(
            QStringLiteral("プレート計算に必要なデータが変更されています。 ||データを更新しますか？"),
            common::kMsgYesNoCancel | common::kMsgExclamation, host.ProgramTitle(), owner);
        if (answer == common::kMsgCancel)
            return false;
    }
    host.LeaveDrawingMode();
    // Cleared first so that the test after each update sees an error from that update and not an
    // older one.
    host.SetErrorShown(false);
    if (answer == common::kMsgYes)
        for (common::InputFormBase* form : pending) {
            form->cmdUpdate_Click();
            if (host.ErrorShown())
                return false;
        }
    QString message;
    QString target;
    if (CheckInitialData(project, project.shaft, message, true) != 0)
        target = kShokiTag;
    else if (CheckLoadData(project, project.shaft, message, true) != 0)
        target = kKajuTag;
    if (target.isEmpty())
        return !(moreChecks && moreChecks());
    host.OpenInputFormByTag(target);
    platform::YieldToEvents();
    if (common::InputFormBase* form = host.FindInputForm(target))
        form->cmdUpdate_Click();
    return false;
}

}  // namespace halvren
