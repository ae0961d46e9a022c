/*
 * Maps a form key to its window class and brings that window up through the main window. Opening
 * first asks the main window for a form already held under the key, and builds a new one when
 * there is none. A check failure takes the same lookup by key, but it never opens a form.
 */
#include "pelmarin/forms/input_forms.h"

#include "pelmarin/app/command_table.h"
#include "pelmarin/app/frm_main.h"
#include "pelmarin/data/project.h"
#include "pelmarin/forms/frm_inp_buzai.h"
#include "pelmarin/forms/frm_inp_danmen_hari.h"
#include "pelmarin/forms/frm_inp_fukko.h"
#include "pelmarin/forms/frm_inp_heimen_hari.h"
#include "pelmarin/forms/frm_inp_hiuchi.h"
#include "pelmarin/forms/frm_inp_shoki.h"
#include "pelmarin/forms/project_input_form.h"

namespace pelmarin {

ProjectInputForm* InputForms::Create(const QString& key, common::InputFormHost& host, Project& project)
{
    if (key == kShokiTag)
        return new frmInpShoki(host, project);
    if (key == kHeiHariTag)
        return new frmInpHeimenHari(host, project);
    if (key == kDanHariTag)
        return new frmInpDanmenHari(host, project);
    if (key == kHiuchiTag)
        return new frmInpHiuchi(host, project);
    if (key == kBuzaiTag)
        return new frmInpBuzai(host, project);
    if (key == kFukkoTag)
        return new frmInpFukko(host, project);
    return nullptr;
}

bool InputForms::Open(frmMain& main, const QString& key, int tab)
{
    // An object found under the key that is not a ProjectInputForm fails the cast and counts as
    // not open.
    if (auto* open = dynamic_cast<ProjectInputForm*>(main.FindInputForm(key))) {
        if (tab >= 0)
            open->SelectTab(tab);
        main.DataFormOpen(open);
        return true;
    }
    ProjectInputForm* form = Create(key, main, main.CurrentProject());
    if (!form)
        return false;
    // A negative tab leaves the form on the tab it has.
    if (tab >= 0)
        form->SelectTab(tab);
    main.DataFormOpen(form);
    return true;
}

void InputForms::ShowCheckFailure(frmMain& main, const CheckFailure& failure)
{
    // The failure's area number indexes this table, so the order is binding: area 2 looks up
    // kDanHariTag.
    static const QString* const kKeys[] = {&kShokiTag, &kHeiHariTag, &kDanHariTag, &kHiuchiTag, &kBuzaiTag, &kFukkoTag};
    const int area = static_cast<int>(failure.area);
    if (area < 0 || area >= static_cast<int>(std::size(kKeys)))
        return;
    if (auto* form = dynamic_cast<ProjectInputForm*>(main.FindInputForm(*kKeys[area])))
        form->ShowCheckFailure(failure);
}

}  // namespace pelmarin
