/*
 * Turns an input form's tag into a new form object: five tags each have their own form class,
 * built with the same host and project, and for any other tag the caller gets a null pointer.
 */
#include "halvren/forms/input_forms.h"

#include "halvren/forms/frm_inp_fukko.h"
#include "halvren/forms/frm_inp_kaju.h"
#include "halvren/forms/frm_inp_plate.h"
#include "halvren/forms/frm_inp_shiho.h"
#include "halvren/forms/frm_inp_shoki.h"

namespace halvren {

ShellInputForm* InputForms::CreateInputForm(const QString& tag, common::InputFormHost& host, Project& project)
{
    if (tag == kShokiTag)
        return new frmInpShoki(host, project);
    if (tag == kKajuTag)
        return new frmInpKaju(host, project);
    if (tag == kPlateTag)
        return new frmInpPlate(host, project);
    if (tag == kShihoTag)
        return new frmInpShiho(host, project);
    if (tag == kFukkoTag)
        return new frmInpFukko(host, project);
    return nullptr;
}

}  // namespace halvren
