#pragma once

#include "common/ui/input_form.h"
#include "common/ui/input_form_host.h"
#include "common/ui/input_helpers.h"
#include "pelmarin/data/input_ranges.h"
#include "pelmarin/data/records.h"
#include "pelmarin/data/table_database.h"
#include "pelmarin/data/validators.h"

#include <functional>
#include <vector>

namespace platform {
class SketchCanvas;
}

namespace pelmarin {

class Project;

// The window names of the input forms, by input-toolbar key.
QString InputFormName(const QString& tag);

// The range table as the number-box helpers read it (row i of the table is element i - 1).
std::vector<common::NumberRangeRow> RangeRows(const InputRanges& ranges);

// An input form of this program: it edits one area of the project record and keeps that area's change
// flag; the area follows from the form's key. The forms read the published values (Project::values) rather
// than the record's own fields while a form edits them.
class ProjectInputForm : public common::InputFormBase {
public:
    ProjectInputForm(common::InputFormHost& host, Project& project, const QString& tag);

    Project& CurrentProject() const { return project_; }
    // The windows have a fixed border; the deck covering's is sizable.
    bool Sizable() const override { return false; }

    // Called by the shell when a project-wide check failed in this form's area: the form shows the failure
    // at its control (by running its own check).
    virtual void ShowCheckFailure(const CheckFailure& failure);

    // What stored input of one form asks of the others that are open (each form overrides its own).
    // Plan struts: the shape or the wall kind changed.
    virtual void SetUpByKasetsuType() {}
    virtual void SetUpByYaitaKind() {}
    // Corner struts: the shape or the strut counts changed; then the kinds by their check boxes (-1 = all).
    virtual void SetUpByTypeAndHeiHari() {}
    virtual void SetUpByHiuchiCheckBox(int index) { (void)index; }
    // Members: the initial data changed; the stage rows follow the stored levels and struts.
    virtual void SetUpByShokiData() {}
    virtual void GridInitialize() {}
    // Deck covering: its plan follows the shape and the wall kind.
    virtual void DrawFukkou() {}
    // Initial data: the members form fitted the shaft to the sheet piles; the boxes show the new size.
    virtual void ShowShaftSize(double width, double length) { (void)width, (void)length; }

protected:
    bool AreaChanged() const override;
    void SetAreaChanged(bool changed) override;
    // Gives the form's number boxes their bounds from the range table (by the box name without "nmb").
    void ApplyRanges();
    // Empty-box flags of the record from the form's number boxes.
    void MarkEmptyBoxes(ShaftDrawingData& record);
    // What the checks of these forms read: a scratch record with the published values and the ranges.
    CheckContext Checks(const ShaftDrawingData& record) const;
    // Stored input changes the drawing: printing stops until it is drawn again.
    void InputStored();
    // A sketch drawn to its canvas's size is drawn again when the layout gives the canvas another size.
    void RedrawOnResize(platform::SketchCanvas* sketch, std::function<void()> draw);
    // The open form of a key as this program's form; null when it is not open.
    ProjectInputForm* OpenProjectForm(const QString& tag) const;

    Project& project_;

private:
    // The initial-data, strut and level checks read no catalogue list.
    CheckCatalogue noCatalogue_;
};

// The form of a key, when it is open.
template <class Form>
Form* OpenForm(common::InputFormHost& host, const QString& tag)
{
    return dynamic_cast<Form*>(host.FindInputForm(tag));
}

}  // namespace pelmarin
