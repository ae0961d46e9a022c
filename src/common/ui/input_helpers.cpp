/*
 * Serves the controls of an input form from outside the form: gives number boxes their ranges from
 * a table, switches boxes with a unit between SI and old units, moves the focus on, changes the
 * look of disabled controls and finds the first value out of range. Table rows and boxes meet by
 * the object name without its first three characters. For unit boxes the UnitBox record carries
 * the state between calls: RememberUnitValues takes the loaded values, ConvertUnitBoxes then
 * switches them, and UnitBoxValue decides whether the exact value still stands behind the shown
 * text.
 */
#include "common/ui/input_helpers.h"

#include "common/core/unit_conversion.h"

#include "platform/vb/format.h"
#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QWidget>

namespace common {

namespace {

QString RowName(const platform::NumberBox* box)
{
    // A box named "txtSpan" gives "Span". A name of three characters or fewer gives an empty
    // string, which matches no row because the callers skip rows without a name.
    return box->objectName().mid(3);
}

QString BoundText(double bound)
{
    // The exact comparison holds because the mark is assigned as a constant and not calculated.
    // Empty text stands for no bound on that side.
    return bound == kNoRangeBound ? QString() : platform::CStr(bound);
}

}  // namespace

void ApplyNumberRanges(QWidget* form, const std::vector<NumberRangeRow>& rows)
{
    for (platform::NumberBox* box : form->findChildren<platform::NumberBox*>()) {
        const QString name = RowName(box);
        for (const NumberRangeRow& row : rows) {
            if (row.name.isEmpty() || row.name != name)
                continue;
            box->SetMinNumber(BoundText(row.min));
            box->SetMaxNumber(BoundText(row.max));
            box->SetPermissionEmpty(row.permissionEmpty);
            break;
        }
    }
}

void MarkEmptyNumberBoxes(QWidget* form, const std::vector<NumberRangeRow>& rows,
                          const std::function<void(int row, bool empty)>& setFlag)
{
    const QList<platform::NumberBox*> boxes = form->findChildren<platform::NumberBox*>();
    // All flags are lowered before one is raised. In a single pass a filled box would lower again
    // the flag that an empty box of the same name had just raised.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < rows.size(); ++i)
            for (const platform::NumberBox* box : boxes)
                if (!rows[i].name.isEmpty() && rows[i].name == RowName(box)) {
                    if (pass == 0)
                        setFlag(static_cast<int>(i) + 1, false);
                    else if (box->IsEmpty())
                        setFlag(static_cast<int>(i) + 1, true);
                }
}

void ConvertNumberBoxUnit(bool toSI, UnitBox& b, double siFactor)
{
    const UnitConversion unit{siFactor, b.decimals, b.shift};
    // A second call in the same direction must stop here: it would take the converted value and
    // bounds for the SI ones and overwrite b.si, b.siMin and b.siMax.
    if (!unit.Active() || b.oldShown != toSI)
        return;
    b.oldShown = !toSI;
    platform::NumberBox* box = b.box;
    const bool empty = box->IsEmpty();
    const QString format = box->Format();
    // Compared as text in the present format, so this must run before SetFormat. With two decimals
    // an exact 12.3456 and a shown 12.35 agree, and the switch back returns b.si instead of
    // converting the rounded number.
    const bool untouched = !empty && platform::Format(b.exact, format) == platform::Format(box->Value(), format);
    double v = 0;
    if (toSI) {
        v = untouched ? b.si : unit.Convert(true, box->Value(), box->Value(), format);
        box->SetMinNumber(b.siMin);
        box->SetMaxNumber(b.siMax);
    } else {
        // Read while the box still has its SI format and value, since UnitBoxValue compares in
        // that format.
        b.si = UnitBoxValue(b);
        b.siMin = box->MinNumber();
        b.siMax = box->MaxNumber();
        const QString min = unit.OldBound(b.siMin, false);
        const QString max = unit.OldBound(b.siMax, true);
        box->SetMinNumber(min);
        box->SetMaxNumber(max);
        v = ToOldUnits(b.si, siFactor, b.shift);
    }
    b.exact = v;
    box->SetProgramWriting(true);
    box->SetFormat(toSI ? unit.SiFormat() : unit.OldFormat());
    if (!empty)
        box->SetNumber(v);
    box->SetProgramWriting(false);
    // A value the SI bounds take is taken as it shows in old units, though its rounding may lie just outside
    // the old bounds (500 kN/m² shows as 50.99 tf/m² under a maximum of 50.98).
    const bool inSi = !empty && !toSI && (b.siMin.isEmpty() || b.si >= b.siMin.toDouble()) &&
                      (b.siMax.isEmpty() || b.si <= b.siMax.toDouble());
    box->SetInRangeText(inSi ? box->Number() : QString());
}

void RememberUnitValues(std::vector<UnitBox>& boxes)
{
    for (UnitBox& b : boxes)
        b.exact = b.box->Value();
}

void ConvertUnitBoxes(bool toSI, std::vector<UnitBox>& boxes, double siFactor)
{
    for (UnitBox& b : boxes)
        ConvertNumberBoxUnit(toSI, b, siFactor);
}

double UnitBoxValue(const UnitBox& b)
{
    if (b.box->IsEmpty())
        return 0;
    const QString format = b.box->Format();
    const double shown = b.box->Value();
    // Typing a number that rounds to the same text keeps the exact value; another number replaces
    // it.
    return platform::Format(b.exact, format) == platform::Format(shown, format) ? b.exact : shown;
}

void MoveFocusNext(QWidget* form)
{
    QWidget* start = form->focusWidget();
    if (!start || !form->isAncestorOf(start))
        start = form;
    // The walk follows the focus chain, which is a ring, and ends when it is back at its start.
    // Controls outside the form are stepped over.
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!form->isAncestorOf(w))
            continue;
        // An option group is one stop, its checked option, wherever Qt has moved the group's tab stop.
        auto* radio = qobject_cast<QRadioButton*>(w);
        const bool stop =
            radio ? radio->isChecked() && radio->focusPolicy() != Qt::NoFocus : (w->focusPolicy() & Qt::TabFocus) != 0;
        if (!stop || !w->isVisible() || !w->isEnabled())
            continue;
        // A check box is an abstract button too, but it takes input, so it stays a stop.
        if (!radio && qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QTabBar*>(w) ||
            qobject_cast<platform::UpDown*>(w))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

void SetControlsEnabled(bool enabled, const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        if (!control)
            continue;
        control->setEnabled(enabled);
        const bool textLike = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
                              qobject_cast<QListWidget*>(control);
        if (!textLike)
            continue;
        // The change starts from the control's own palette, so its other colour roles stay as they
        // are.
        QPalette palette = control->palette();
        const QPalette standard = QApplication::palette(control);
        palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base) : standard.color(QPalette::Window));
        palette.setColor(QPalette::Text,
                         enabled ? standard.color(QPalette::Text) : standard.color(QPalette::Disabled, QPalette::Text));
        control->setPalette(palette);
    }
}

platform::NumberBox* FirstNumberRangeError(QWidget* form, QString& message)
{
    // Visibility and enabling are judged relative to the form, so the check also works while the
    // form itself is hidden or disabled.
    for (platform::NumberBox* box : form->findChildren<platform::NumberBox*>())
        if (box->isVisibleTo(form) && box->isEnabledTo(form) && box->NumberRangeError(message))
            return box;
    return nullptr;
}

}  // namespace common
