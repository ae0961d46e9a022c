/*
 * Builds the input windows' controls and moves optional numbers between them and the stored
 * fields. A number box takes its format and limits from the rule found under its object name.
 * Option buttons have ids from 0 while stored options count from 1, and OptionPosition converts
 * the stored value to the id.
 */
#include "dovrane/forms/form_fields.h"

#include "dovrane/data/field_rules.h"

#include "platform/widgets/number_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace dovrane {

platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name)
{
    const NumberFieldRule* rule = NumberFieldRuleOf(name);
    // Each name passed in must have a rule, since the lines below read from it.
    Q_ASSERT(rule);
    auto* box = new platform::NumberBox(parent);
    box->setObjectName(name);
    box->SetFormat(QString::fromLatin1(rule->format));
    box->SetMinNumber(QString::fromLatin1(rule->min));
    box->SetMaxNumber(QString::fromLatin1(rule->max));
    box->SetPermissionEmpty(rule->mayBeEmpty);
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

QButtonGroup* NewOptionGroup(QWidget* parent, const char* name, std::initializer_list<const char*> captions)
{
    auto* group = new QButtonGroup(parent);
    int i = 0;
    for (const char* caption : captions) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
        button->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(i));
        group->addButton(button, i++);
    }
    return group;
}

int OptionPosition(const OptWhole& stored, int count, int whenNull)
{
    const int value = stored.value_or(static_cast<std::int16_t>(whenNull));
    // With three buttons a stored 3 gives position 2, while 0 and 4 both give 0.
    return value >= 1 && value <= count ? value - 1 : 0;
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
    // An earlier value survives an empty box, so a caller that wants Null must reset the field
    // beforehand.
    if (!box->IsEmpty())
        field = box->Value();
}

void ShowNumber(platform::NumberBox* box, const OptNumber& value, std::optional<double> whenNull)
{
    // A default shown this way is an ordinary number in the box, and a later PutNumber writes it
    // to the field.
    const OptNumber shown = value ? value : whenNull;
    if (shown)
        box->SetNumber(*shown);
    else
        box->SetNumber(QString());
}

}  // namespace dovrane
