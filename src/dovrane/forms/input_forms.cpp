/*
 * Turns a toolbar key into a newly built input window by comparing it with the known tags in turn.
 */
#include "dovrane/forms/input_forms.h"

#include "dovrane/app/command_table.h"
#include "dovrane/forms/frm_inp_antei.h"
#include "dovrane/forms/frm_inp_buzai.h"
#include "dovrane/forms/frm_inp_dosou.h"
#include "dovrane/forms/frm_inp_kiribari.h"
#include "dovrane/forms/frm_inp_kouzo.h"
#include "dovrane/forms/frm_inp_shiho.h"
#include "dovrane/forms/frm_inp_shoki.h"
#include "dovrane/forms/frm_inp_yaita.h"

namespace dovrane {

// Each matching call allocates another window and keeps no pointer to it, so the caller has to
// take charge of the result. A new window needs its own tag test here.
common::InputFormBase* InputForms::CreateInputForm(const QString& tag, FormHost& host, Project& project)
{
    if (tag == kShokiTag)
        return new frmInpShoki(host, project);
    if (tag == kKouzoTag)
        return new frmInpKouzo(host, project);
    if (tag == kYaitaTag)
        return new frmInpYaita(host, project);
    if (tag == kAnteiTag)
        return new frmInpAntei(host, project);
    if (tag == kShihoTag)
        return new frmInpShiho(host, project);
    if (tag == kKiribariTag)
        return new frmInpKiribari(host, project);
    if (tag == kDosouTag)
        return new frmInpDosou(host, project);
    if (tag == kBuzaiTag)
        return new frmInpBuzai(host, project);
    // An unknown tag gives null, which the caller must test for.
    return nullptr;
}

}  // namespace dovrane
