#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace platform {
class NumberBox;
}

namespace common {

// One row of a program's input range table: bounds (kNoRangeBound = none on that side), whether the box
// may stay empty, and the box it governs (the control name without its three-letter prefix).
inline constexpr double kNoRangeBound = -999999;
struct NumberRangeRow {
    QString name;
    double min = kNoRangeBound;
    double max = kNoRangeBound;
    bool permissionEmpty = true;
};

// Gives every number box of the form the bounds of the first row named like it; boxes without a row stay.
void ApplyNumberRanges(QWidget* form, const std::vector<NumberRangeRow>& rows);

// For the rows (numbered from 1) whose box is on the form: setFlag(row, false) for each, then
// setFlag(row, true) where the box is empty.
void MarkEmptyNumberBoxes(QWidget* form, const std::vector<NumberRangeRow>& rows,
                          const std::function<void(int row, bool empty)>& setFlag);

// A number box that carries a unit, with the unrounded value it was last loaded or converted with, so that
// switching back and forth never accumulates rounding.
struct UnitBox {
    platform::NumberBox* box = nullptr;
    int decimals = 0;  // SI decimals
    int shift = 0;     // the power between the units (ToOldUnits); old units have shift more decimals
    double exact = 0;
    double si = 0;  // the SI value it had when old units were shown, so that switching back returns it exactly
    // The SI bounds while old units are shown: they come back as they were.
    QString siMin;
    QString siMax;
    bool oldShown = false;
};
// Switches a box between SI and old units (ToOldUnits with the power `shift`): its value from the unrounded
// one while the box still shows that, its format (decimals, or decimals + shift places) and its bounds, which
// in old units are rounded inwards. A value within the SI bounds shows within the old ones. The bounds change
// before the format and the format before the value, so that a spinner beside the box follows all three.
// A box already in the units asked for stays as it is.
void ConvertNumberBoxUnit(bool toSI, UnitBox& box, double siFactor);
// Takes each box's shown value as its exact value (after loading).
void RememberUnitValues(std::vector<UnitBox>& boxes);
void ConvertUnitBoxes(bool toSI, std::vector<UnitBox>& boxes, double siFactor);
// The box's value: the exact one while the box still shows it, else the shown one; 0 when empty.
double UnitBoxValue(const UnitBox& box);

// The first number box of the form, in the order the form made them, whose value lies outside its range;
// message then holds the box's own text. Boxes the user can neither see nor edit are passed over.
platform::NumberBox* FirstNumberRangeError(QWidget* form, QString& message);

// Enter in an input form: the focus goes to the next control in tab order that takes input (buttons, labels,
// frames, up-downs, tab bars and unselected option buttons are passed over); with none the focus stays.
void MoveFocusNext(QWidget* form);

// Enables or disables controls with the matching look (text-like controls lose their window background).
void SetControlsEnabled(bool enabled, const QList<QWidget*>& controls);

}  // namespace common
