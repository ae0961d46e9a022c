#include "halvren/forms/project_input_form.h"

#include "common/ui/input_form_host.h"
#include "halvren/data/project.h"

namespace halvren {

namespace {

bool* AreaFlag(ChangeFlags& flags, const QString& tag)
{
    if (tag == kShokiTag)
        return &flags.InitialDataModified;
    if (tag == kKajuTag)
        return &flags.LoadDataModified;
    if (tag == kPlateTag)
        return &flags.PlateDataModified;
    if (tag == kShihoTag)
        return &flags.BracingDataModified;
    if (tag == kFukkoTag)
        return &flags.DeckDataModified;
    return nullptr;
}

} // namespace

ProjectInputForm::ProjectInputForm(common::InputFormHost& host, Project& project, const QString& tag)
    : ShellInputForm(host, InputFormName(tag), tag), project_(project)
{
}

bool ProjectInputForm::AreaChanged() const
{
    const bool* flag = AreaFlag(project_.flags, Tag());
    return flag && *flag;
}

void ProjectInputForm::SetAreaChanged(bool changed)
{
    if (bool* flag = AreaFlag(project_.flags, Tag()))
        *flag = changed;
}

void ProjectInputForm::MarkEmptyBoxes(ShaftInputData& record)
{
    common::MarkEmptyNumberBoxes(this, RangeRows(project_.Environment().ranges),
                                 [&record](int row, bool empty) {
                                     if (record.EmptyFlags.InRange(row))
                                         record.EmptyFlags[row] = empty;
                                 });
}

void ProjectInputForm::InputStored()
{
    if (IsPending())
        Host().EnablePrintCommands(false);
}

} // namespace halvren
