#pragma once

#include "common/ui/input_form_host.h"
#include "halvren/data/project.h"
#include "halvren/app/shell_input_form.h"

class QWidget;

namespace halvren {

class Project;

// An input form of this program: it edits one area of the project record and keeps that area's change
// flag. The area follows from the form's key.
class ProjectInputForm : public ShellInputForm {
public:
    ProjectInputForm(common::InputFormHost& host, Project& project, const QString& tag);

    Project& CurrentProject() const { return project_; }

protected:
    bool AreaChanged() const override;
    void SetAreaChanged(bool changed) override;
    // Empty-box flags of the record from the form's number boxes.
    void MarkEmptyBoxes(ShaftInputData& record);
    // The stored input no longer matches the report (only when there were edits to store).
    void InputStored();

    Project& project_;
};

// The form of a key, when it is open.
template <class Form>
Form* OpenForm(common::InputFormHost& host, const QString& tag)
{
    return dynamic_cast<Form*>(host.FindInputForm(tag));
}

}  // namespace halvren
