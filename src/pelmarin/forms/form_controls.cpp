#include "pelmarin/forms/form_controls.h"

#include "platform/widgets/number_box.h"
#include "platform/widgets/up_down.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace pelmarin {

platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name)
{
    auto* box = new platform::NumberBox(parent);
    box->setObjectName(name);
    box->SetFormat(QStringLiteral("0.000"));
    box->setFixedWidth(80);
    return box;
}

platform::UpDown* NewUpDown(QWidget* parent, const QString& name)
{
    auto* up = new platform::UpDown(parent);
    up->setObjectName(name);
    return up;
}

QWidget* BoxRow(platform::NumberBox* box, platform::UpDown* spinner, const QString& unit)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box);
    if (spinner)
        layout->addWidget(spinner);
    if (!unit.isEmpty()) {
        layout->addSpacing(4);
        layout->addWidget(new QLabel(unit));
    }
    layout->addStretch(1);
    return row;
}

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
    return stored >= 1 && stored <= count ? stored - 1 : 0;
}

}  // namespace pelmarin
