#pragma once

#include "common/ui/input_form.h"
#include "common/ui/input_form_host.h"
#include "dovrane/data/records.h"

namespace dovrane {

class Project;
class frmMain;

// An input window of this program: it edits one table of the working copy and keeps its area's change
// flag. A store of real edits makes the stored results stale: they are deleted and printing goes off.
class DovraneInputForm : public common::InputFormBase {
public:
    DovraneInputForm(common::InputFormHost& host, Project& project, const QString& tag, ChangeArea area);

    Project& CurrentProject() const { return project_; }

protected:
    bool AreaChanged() const override;
    void SetAreaChanged(bool changed) override;
    // Called by the store step after the row is written: only edits that were pending invalidate results.
    void InputStored();
    // The main window when the form is hosted by one (tests may host it otherwise).
    frmMain* Main() const;

    Project& project_;

private:
    ChangeArea area_;
};

// The form of a key, when it is open.
template <class Form>
Form* OpenForm(common::InputFormHost& host, const QString& tag)
{
    return dynamic_cast<Form*>(host.FindInputForm(tag));
}

} // namespace dovrane
