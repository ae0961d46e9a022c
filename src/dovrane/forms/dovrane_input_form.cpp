#include "dovrane/forms/dovrane_input_form.h"

#include "common/ui/input_form_host.h"
#include "dovrane/app/frm_main.h"
#include "dovrane/data/project.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace dovrane {

DovraneInputForm::DovraneInputForm(common::InputFormHost& host, Project& project, const QString& tag, ChangeArea area)
    : common::InputFormBase(host, QStringLiteral("frmInp") + tag, tag), project_(project), area_(area)
{
}

bool DovraneInputForm::AreaChanged() const { return project_.flags[area_]; }

void DovraneInputForm::SetAreaChanged(bool changed) { project_.flags[area_] = changed; }

void DovraneInputForm::InputStored()
{
    if (!IsPending())
        return;
    Host().EnablePrintCommands(false);
    project_.ClearResultTables();
}

void DovraneInputForm::FinishLoadInShownUnits()
{
    FinishLoad();
    if (frmMain* main = Main(); main && !main->State().siDisplay)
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
    if (auto* form = dynamic_cast<DovraneInputForm*>(Host().FindInputForm(tag)))
        form->EstablishBy(what);
}

bool DovraneInputForm::ActiveWindow() const
{
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    return window && window->mdiArea() && window->mdiArea()->activeSubWindow() == window && !window->isMinimized();
}

void DovraneInputForm::showEvent(QShowEvent* event)
{
    common::InputFormBase::showEvent(event);
    if (windowStateHooked_)
        return;
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        windowStateHooked_ = true;
        connect(window, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates, Qt::WindowStates now) {
            if (now & Qt::WindowMinimized)
                Host().SetStatusText(QString());
            else if (ActiveWindow())
                ShowFocusedHint();
        });
    }
}

void DovraneInputForm::resizeEvent(QResizeEvent* event)
{
    common::InputFormBase::resizeEvent(event);
    if (ActiveWindow())
        ShowFocusedHint();
}

frmMain* DovraneInputForm::Main() const { return dynamic_cast<frmMain*>(&Host()); }

} // namespace dovrane
