/*
 * Builds box rows and option groups for the input forms and turns stored options, counted from 1,
 * into button positions, counted from 0.
 */
#include "pelmarin/forms/form_controls.h"

#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace pelmarin {

QWidget* BoxRow(platform::NumberBox* box, platform::UpDown* spinner, const QString& unit)
{
    return common::BoxRow(box, spinner, unit);
}

// buttons needs room for one entry per caption, and captions must not be empty, since the first
// button is checked at the end.
QButtonGroup* NewOptionGroup(QWidget* parent, const QString& name, std::initializer_list<const char*> captions,
                             QRadioButton** buttons)
{
    auto* group = new QButtonGroup(parent);
    int i = 0;
    for (const char* caption : captions) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
        button->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        group->addButton(button, i);
        buttons[i++] = button;
    }
    buttons[0]->setChecked(true);
    return group;
}

int OptionIndex(int stored, int count)
{
    // With count 3, a stored 3 gives 2, while 0 and 4 give 0.
    return stored >= 1 && stored <= count ? stored - 1 : 0;
}

}  // namespace pelmarin
