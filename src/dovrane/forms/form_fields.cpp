#include "dovrane/forms/form_fields.h"

#include "platform/widgets/number_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace dovrane {

platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name, const char* format, const char* min,
                                  const char* max, bool mayBeEmpty)
{
    auto* box = new platform::NumberBox(parent);
    box->setObjectName(name);
    box->SetFormat(QString::fromLatin1(format));
    box->SetMinNumber(QString::fromLatin1(min));
    box->SetMaxNumber(QString::fromLatin1(max));
    box->SetPermissionEmpty(mayBeEmpty);
    box->setMaxLength(7);
    return box;
}

QLabel* NewLabel(QWidget* parent, const char* text, const char* name)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const char* text)
{
    auto* check = new QCheckBox(QString::fromUtf8(text), parent);
    check->setObjectName(name);
    return check;
}

void AddBoxRow(QGridLayout* grid, int row, QLabel* caption, platform::NumberBox* box, QLabel* unit)
{
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    if (unit)
        grid->addWidget(unit, row, 2);
}

void PutNumber(OptNumber& field, const platform::NumberBox* box)
{
    if (!box->IsEmpty())
        field = box->Value();
}

void ShowNumber(platform::NumberBox* box, const OptNumber& value, std::optional<double> whenNull)
{
    const OptNumber shown = value ? value : whenNull;
    if (shown)
        box->SetNumber(*shown);
    else
        box->SetNumber(QString());
}

} // namespace dovrane
