#include "platform/widgets/option_tab_stops.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

namespace platform {

namespace {

// The options that exclude each other with this one: its button group, else its exclusive siblings.
QList<QAbstractButton*> GroupOf(QRadioButton* option)
{
    if (QButtonGroup* group = option->group())
        return group->buttons();
    if (!option->autoExclusive() || !option->parentWidget())
        return {option};
    QList<QAbstractButton*> options;
    for (QRadioButton* sibling : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive())
            options << sibling;
    return options;
}

void PlaceTabStop(QRadioButton* option)
{
    const QList<QAbstractButton*> group = GroupOf(option);
    QAbstractButton* checked = nullptr;
    for (QAbstractButton* button : group)
        if (button->isChecked())
            checked = button;
    for (QAbstractButton* button : group) {
        const Qt::FocusPolicy policy = button->focusPolicy();
        if (!(policy & Qt::ClickFocus))
            continue;
        const bool stop = !checked || button == checked;
        button->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Qt moves the group's stop to the option that takes the focus: once the focus has left the group, the stop
// goes back to the checked option.
class TabStopKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto* option = qobject_cast<QRadioButton*>(watched))
                PlaceTabStop(option);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void KeepTabStopOnCheckedOptions(QWidget* window)
{
    auto* keeper = new TabStopKeeper(window);
    for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
        option->installEventFilter(keeper);
        QObject::connect(option, &QAbstractButton::toggled, keeper, [option] { PlaceTabStop(option); });
        PlaceTabStop(option);
    }
}

}  // namespace platform
