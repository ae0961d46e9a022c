#pragma once

#include "common/ui/input_form.h"
#include "dovrane/app/shell_services.h"
#include "dovrane/data/records.h"

#include <functional>

namespace platform {
class VbError;
}

namespace dovrane {

class Project;

// What another window's store asks an open window to re-apply.
enum class Reshape {
    InitialConditions,  // method, wall kind or standard changed
    Heaving,
    Boiling,
    WaterLevel,  // the structure window's water section follows the wall kind
    SoilGrid,    // the soil grids are built again
    Depth,       // the excavation depth changed
    Supports,    // the support flags changed
};

// An input window of this program: it edits one table of the working copy and keeps its area's change
// flag. A store of real edits makes the stored results stale: they are deleted and printing goes off.
class DovraneInputForm : public common::InputFormBase {
public:
    DovraneInputForm(FormHost& host, Project& project, const QString& tag, ChangeArea area);

    Project& CurrentProject() const { return project_; }
    // The main window with this program's calls.
    FormHost& Host() const { return host_; }
    void SetUnitType(bool si) override { SetUnitType(si, true); }
    // Converts the unit-bearing boxes; relabel false leaves the unit labels, for a switch the user never sees.
    virtual void SetUnitType(bool si, bool relabel) { (void)si, (void)relabel; }
    // Re-applies the rules that depend on another window's stored values; windows override what they have.
    virtual void EstablishBy(Reshape what) { (void)what; }

protected:
    bool AreaChanged() const override;
    void SetAreaChanged(bool changed) override;
    // The store step's writes, done with the boxes in SI units as the data file holds them: after them, edits
    // that were pending make the stored results stale. A failure of the data file is shown and returns false,
    // so that the window stays open with its edits.
    bool StoreRows(const std::function<void()>& write);
    // Shows a failure of a data file the window reads or writes.
    void ShowFileError(const platform::VbError& e);
    bool CheckRunning() const { return host_.CheckRunning(); }
    // Ends loading; a window with unit-bearing boxes then shows old units when the shell does.
    void FinishLoadInShownUnits();
    // Shows a check failure: mode 2 (OK, 更新) as the pattern does, 4 (a field left) without restoring.
    void ShowTip(int mode, QWidget* control, const QString& message);
    // Asks the open window of a key to re-apply its rules.
    void ReshapeOpenForm(const QString& tag, Reshape what) const;

    Project& project_;
    bool siShown_ = true;

private:
    void InputStored();

    FormHost& host_;
    ChangeArea area_;
};

// The form of a key, when it is open.
template <class Form>
Form* OpenForm(common::InputFormHost& host, const QString& tag)
{
    return dynamic_cast<Form*>(host.FindInputForm(tag));
}

}  // namespace dovrane
