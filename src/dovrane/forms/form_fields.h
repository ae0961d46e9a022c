#pragma once

// Controls of the input windows and their storage conventions: a number box writes its field only when
// it holds a number, and a Null field shows the window's default or nothing.

#include "dovrane/data/records.h"

#include <QString>

#include <initializer_list>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace platform {
class NumberBox;
}

namespace dovrane {

// A number box with the format and range of its rule (dovrane/data/field_rules.h).
platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name);
QLabel* NewLabel(QWidget* parent, const char* text, const char* name = nullptr);
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const char* text);
// An option group: buttons name0, name1, … with their positions as ids.
QButtonGroup* NewOptionGroup(QWidget* parent, const char* name, std::initializer_list<const char*> captions);
// A stored option: the position plus 1; 0, Null or a value beyond the buttons select position 0.
int OptionPosition(const OptWhole& stored, int count, int whenNull = 1);
// One row of a grid: caption, box, unit.
void AddBoxRow(QGridLayout* grid, int row, QLabel* caption, platform::NumberBox* box, QLabel* unit);

void PutNumber(OptNumber& field, const platform::NumberBox* box);
void ShowNumber(platform::NumberBox* box, const OptNumber& value, std::optional<double> whenNull = std::nullopt);

}  // namespace dovrane
