/*
 * Carries an input window's edits into the project's working copy. StoreRows brackets the window's
 * own writes with a switch to SI and back, and InputStored drops the stale results only after
 * those writes succeed. The change flag is held in the project, one entry per area, not in the
 * window.
 */
#include "dovrane/forms/dovrane_input_form.h"

#include "common/core/msg_box_style.h"
#include "common/ui/input_form_host.h"
#include "common/ui/user_dialogs.h"
#include "dovrane/data/project.h"
#include "platform/vb/vb_error.h"

namespace dovrane {

DovraneInputForm::DovraneInputForm(FormHost& host, Project& project, const QString& tag, ChangeArea area)
    : common::InputFormBase(host, QStringLiteral("frmInp") + tag, tag), project_(project), host_(host), area_(area)
{}

bool DovraneInputForm::AreaChanged() const
{
    return project_.flags[area_];
}

void DovraneInputForm::SetAreaChanged(bool changed)
{
    project_.flags[area_] = changed;
}

bool DovraneInputForm::StoreRows(const std::function<void()>& write)
{
    // Taken before the switch, which may alter siShown_; both conversions depend on this one
    // answer.
    const bool oldShown = !siShown_;
    if (oldShown)
        SetUnitType(true, false);
    bool stored = true;
    try {
        write();
        // Inside the try, so a write that throws leaves the stored results alone.
        InputStored();
    } catch (const platform::VbError& e) {
        ShowFileError(e);
        stored = false;
    }
    if (oldShown)
        SetUnitType(false, false);
    return stored;
}

void DovraneInputForm::ShowFileError(const platform::VbError& e)
{
    Host().Dialogs().MsgBox(e.description(), common::kMsgCritical, Host().ProgramTitle(), this);
}

void DovraneInputForm::InputStored()
{
    // Without pending edits the results still match the data and are kept.
    if (!IsPending())
        return;
    Host().EnablePrintCommands(false);
    project_.ClearResultTables();
}

void DovraneInputForm::FinishLoadInShownUnits()
{
    FinishLoad();
    if (!host_.SiDisplay())
        SetUnitType(false);
}

void DovraneInputForm::ShowTip(int mode, QWidget* control, const QString& message)
{
    if (mode == 2)
        ShowCheckError(control, message);
    else
        Host().ShowErrorTip(mode, this, control, message);
}

void DovraneInputForm::ReshapeOpenForm(const QString& tag, Reshape what) const
{
    // A failed lookup and a form of another class both end as null, which drops the request.
    if (auto* form = dynamic_cast<DovraneInputForm*>(Host().FindInputForm(tag)))
        form->EstablishBy(what);
}

}  // namespace dovrane
