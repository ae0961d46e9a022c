#pragma once

// Controls of the input windows and their storage conventions: a number box writes its field only when
// it holds a number, and a Null field shows the window's default or nothing.

#include "dovrane/data/records.h"

#include <QString>

#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace platform {
class NumberBox;
}

namespace dovrane {

platform::NumberBox* NewNumberBox(QWidget* parent, const QString& name, const char* format, const char* min,
                                  const char* max, bool mayBeEmpty = false);
QLabel* NewLabel(QWidget* parent, const char* text, const char* name = nullptr);
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const char* text);
// One row of a grid: caption, box, unit.
void AddBoxRow(QGridLayout* grid, int row, QLabel* caption, platform::NumberBox* box, QLabel* unit);

void PutNumber(OptNumber& field, const platform::NumberBox* box);
void ShowNumber(platform::NumberBox* box, const OptNumber& value, std::optional<double> whenNull = std::nullopt);

} // namespace dovrane
