/*
 * Ties each input form to one change flag of the project, found from the form's tag, and passes
 * the state of its number boxes to the record. A tag without a flag reads as unchanged, and
 * setting it has no effect.
 */
#include "halvren/forms/project_input_form.h"

#include "common/ui/input_form_host.h"
#include "halvren/data/project.h"

namespace halvren {

namespace {

// The pointer refers into the caller's flags, so writing through it changes the project's own
// flag.
bool* AreaFlag(ChangeFlags& flags, const QString& tag)
{
    if (tag == kShokiTag)
        return &flags[kAreaInitialData];
    if (tag == kKajuTag)
        return &flags[kAreaLoadData];
    if (tag == kPlateTag)
        return &flags[kAreaPlateData];
    if (tag == kShihoTag)
        return &flags[kAreaBracingData];
    if (tag == kFukkoTag)
        return &flags[kAreaDeckData];
    return nullptr;
}

}  // namespace

ProjectInputForm::ProjectInputForm(common::InputFormHost& host, Project& project, const QString& tag)
    : ShellInputForm(host, InputFormName(tag), tag), project_(project)
{}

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
    common::MarkEmptyNumberBoxes(this, RangeRows(project_.Environment().ranges), [&record](int row, bool empty) {
        // Rows outside the record's flag array are skipped rather than written.
        if (record.EmptyFlags.InRange(row))
            record.EmptyFlags[row] = empty;
    });
}

void ProjectInputForm::InputStored()
{
    if (IsPending())
        Host().EnablePrintCommands(false);
}

}  // namespace halvren
