#include "common/ui/input_form.h"

#include "common/ui/grid_cell_editor.h"
#include "common/ui/input_form_host.h"

#include <QApplication>
#include <QEvent>

namespace common {

void InputFormBase::ShowHintOf(const QWidget* control)
{
    if (!isVisible())
        return;
    if (const std::optional<QString> hint = FocusHint(control))
        host_.SetStatusText(*hint);
}

void InputFormBase::ShowHintOfFocusedControl()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    ShowHintOf(focused);
    for (GridCellEditor* editor : findChildren<GridCellEditor*>())
        if (editor->Grid() == focused)
            editor->ShowHint();
}

// Leaving a control with a hint clears the bar, unless the form keeps that control's hint or the focus is
// already on a control of the form with a hint of its own: a handler of the leave (a check that returns the
// focus) may have moved it there first.
void InputFormBase::FollowFocusHint(QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return;
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !isAncestorOf(control))
        return;
    if (event->type() == QEvent::FocusIn) {
        ShowHintOf(control);
        return;
    }
    if (!FocusHint(control) || hintsKeptOnLeave_.contains(control))
        return;
    const QWidget* now = QApplication::focusWidget();
    const std::optional<QString> next = now && isAncestorOf(now) ? FocusHint(now) : std::nullopt;
    host_.SetStatusText(next.value_or(QString()));
}

}  // namespace common
