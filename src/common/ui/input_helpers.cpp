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
    return box->objectName().mid(3);
}

QString BoundText(double bound)
{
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

void ConvertNumberBoxUnit(bool toSI, platform::NumberBox* box, double& value, int decimals, int shift, double siFactor)
{
    const UnitConversion unit{siFactor, decimals, shift};
    if (!unit.Active())
        return;
    // An empty box has no shown value to compare the stored one with.
    const double v = unit.Convert(toSI, box->Value(), box->IsEmpty() ? box->Value() : value, box->Format());
    box->SetMaxNumber(unit.ConvertBound(toSI, box->MaxNumber()));
    box->SetMinNumber(unit.ConvertBound(toSI, box->MinNumber()));
    box->SetProgramWriting(true);
    const bool empty = box->IsEmpty();
    box->SetFormat(toSI ? unit.SiFormat() : unit.OldFormat());
    value = v;
    if (!empty)
        box->SetNumber(v);
    box->SetProgramWriting(false);
}

void RememberUnitValues(std::vector<UnitBox>& boxes)
{
    for (UnitBox& b : boxes)
        b.exact = b.box->Value();
}

void ConvertUnitBoxes(bool toSI, std::vector<UnitBox>& boxes, double siFactor)
{
    for (UnitBox& b : boxes) {
        const QString format = b.box->Format();
        const bool untouched =
            !b.box->IsEmpty() && platform::Format(b.exact, format) == platform::Format(b.box->Value(), format);
        if (!toSI)
            b.si = UnitBoxValue(b);
        ConvertNumberBoxUnit(toSI, b.box, b.exact, b.decimals, b.shift, siFactor);
        if (toSI && untouched) {
            b.exact = b.si;
            b.box->SetProgramWriting(true);
            b.box->SetNumber(b.si);
            b.box->SetProgramWriting(false);
        }
    }
}

double UnitBoxValue(const UnitBox& b)
{
    if (b.box->IsEmpty())
        return 0;
    const QString format = b.box->Format();
    const double shown = b.box->Value();
    return platform::Format(b.exact, format) == platform::Format(shown, format) ? b.exact : shown;
}

void MoveFocusNext(QWidget* form)
{
    QWidget* start = form->focusWidget();
    if (!start || !form->isAncestorOf(start))
        start = form;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (!form->isAncestorOf(w))
            continue;
        // An option group is one stop, its checked option, wherever Qt has moved the group's tab stop.
        auto* radio = qobject_cast<QRadioButton*>(w);
        const bool stop =
            radio ? radio->isChecked() && radio->focusPolicy() != Qt::NoFocus : (w->focusPolicy() & Qt::TabFocus) != 0;
        if (!stop || !w->isVisible() || !w->isEnabled())
            continue;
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
    for (platform::NumberBox* box : form->findChildren<platform::NumberBox*>())
        if (box->isVisibleTo(form) && box->isEnabledTo(form) && box->NumberRangeError(message))
            return box;
    return nullptr;
}

}  // namespace common
