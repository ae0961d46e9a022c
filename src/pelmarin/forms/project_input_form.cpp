/*
 * Supplies what the project's input forms share, with the form's tag deciding which area of the
 * project it works on. The area selects the change flag in the project, and the project's range
 * table supplies both the bounds of the number boxes and the rows for the empty-box flags.
 * Sketches are redrawn through an event filter, and other forms are reached through the host by
 * tag.
 */
#include "pelmarin/forms/project_input_form.h"

#include "pelmarin/app/command_table.h"
#include "pelmarin/data/project.h"
#include "platform/widgets/sketch_canvas.h"

#include <QEvent>

namespace pelmarin {

namespace {

// The result indexes the project's flags. For a tag it does not know, -1 makes AreaChanged answer
// false and SetAreaChanged do nothing.
int AreaOf(const QString& tag)
{
    if (tag == kShokiTag)
        return kAreaInitialData;
    if (tag == kHeiHariTag)
        return kAreaPlanStruts;
    if (tag == kDanHariTag)
        return kAreaSectionLevels;
    if (tag == kHiuchiTag)
        return kAreaCornerStruts;
    if (tag == kBuzaiTag)
        return kAreaMembers;
    if (tag == kFukkoTag)
        return kAreaDeck;
    return -1;
}

// Runs a drawing when its canvas changed size.
class ResizeRedraw : public QObject {
public:
    ResizeRedraw(QObject* parent, std::function<void()> draw) : QObject(parent), draw_(std::move(draw)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt has already given the widget its new size when this event arrives, so the drawing can
        // measure the canvas.
        if (event->type() == QEvent::Resize)
            draw_();
        // The event is passed on, not consumed, so the canvas still handles its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> draw_;
};

}  // namespace

QString InputFormName(const QString& tag)
{
    // These two names cannot be built from the tag as the others are.
    if (tag == kHeiHariTag)
        return QStringLiteral("frmInpHeimenHari");
    if (tag == kDanHariTag)
        return QStringLiteral("frmInpDanmenHari");
    return QStringLiteral("frmInp") + tag;
}

std::vector<common::NumberRangeRow> RangeRows(const InputRanges& ranges)
{
    std::vector<common::NumberRangeRow> rows;
    // The range table counts from 1 and the vector from 0.
    for (int i = 1; i <= kRangeRows; ++i) {
        const NumberRange& r = ranges[i];
        rows.push_back({r.Name, r.Min, r.Max, r.PermissionEmpty});
    }
    return rows;
}

// The project is held by reference and must outlive the form.
ProjectInputForm::ProjectInputForm(common::InputFormHost& host, Project& project, const QString& tag)
    : common::InputFormBase(host, InputFormName(tag), tag), project_(project)
{}

bool ProjectInputForm::AreaChanged() const
{
    const int area = AreaOf(Tag());
    return area >= 0 && project_.flags[area];
}

void ProjectInputForm::SetAreaChanged(bool changed)
{
    const int area = AreaOf(Tag());
    if (area >= 0)
        project_.flags[area] = changed;
}

void ProjectInputForm::ShowCheckFailure(const CheckFailure& failure)
{
    (void)failure;
    // The failure's details are not used here; the form's own update finds the fault again. A form
    // that needs the details overrides this.
    cmdUpdate_Click();
}

void ProjectInputForm::ApplyRanges()
{
    common::ApplyNumberRanges(this, RangeRows(project_.Environment().ranges));
}

void ProjectInputForm::MarkEmptyBoxes(ShaftDrawingData& record)
{
    common::MarkEmptyNumberBoxes(this, RangeRows(project_.Environment().ranges), [&record](int row, bool empty) {
        // Range rows for which the record keeps no flag are skipped.
        if (record.EmptyFlags.InRange(row))
            record.EmptyFlags[row] = empty;
    });
}

CheckContext ProjectInputForm::Checks(const ShaftDrawingData& record) const
{
    return CheckContext{record, project_.values, project_.Environment().ranges, noCatalogue_};
}

void ProjectInputForm::InputStored()
{
    // Printing is left alone when no stored input is pending.
    if (IsPending())
        Host().EnablePrintCommands(false);
}

void ProjectInputForm::RedrawOnResize(platform::SketchCanvas* sketch, std::function<void()> draw)
{
    // The form owns the filter, which is deleted with it. Each call installs another filter, so a
    // second call for the same canvas would draw twice per resize. Resizes that arrive while the
    // form is not loaded draw nothing.
    sketch->installEventFilter(new ResizeRedraw(this, [this, draw = std::move(draw)] {
        if (Loaded())
            draw();
    }));
}

ProjectInputForm* ProjectInputForm::OpenProjectForm(const QString& tag) const
{
    // An open form of another class also gives null.
    return dynamic_cast<ProjectInputForm*>(Host().FindInputForm(tag));
}

}  // namespace pelmarin
