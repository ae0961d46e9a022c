#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace platform {
class NumberBox;
class UpDown;
}  // namespace platform

namespace common {

class InputFormBase;

// A number box and the up-down beside it. The up-down counts in 1/scale of the box's unit, or, with a
// value list, is the index of the list entry that the box shows. The up-down follows every value the box
// shows, typed, loaded or converted to other units, and steps in the unit shown: a box that shows more or
// fewer decimals than when the pair was made (the box has its format by then) scales the count alike. The
// box follows the up-down's steps once the form has loaded; changed runs after either side changed then
// (the form's change routine and redraws).
class SpinPair : public QObject {
    Q_OBJECT
public:
    SpinPair(InputFormBase& form, platform::NumberBox* box, platform::UpDown* upDown, int scale, int increment,
             std::function<void()> changed);

    platform::NumberBox* Box() const { return box_; }
    platform::UpDown* Spinner() const { return upDown_; }
    // Values of a list-stepped pair; the up-down then runs over the list's indexes.
    void SetList(const QStringList& list);
    const QStringList& List() const { return list_; }
    // The up-down's range from the box's bounds times the scale (halves to even); set again whenever the
    // box shows another unit.
    void SetRangeFromBox();
    // Puts the up-down where the box value is.
    void SyncFromBox();
    // Runs before the box is written from a spinner step (clearing the form's error tips and the like).
    void SetBeforeSpin(std::function<void()> before) { beforeSpin_ = std::move(before); }

private:
    void OnBoxChanged();
    void OnSpinChanged();
    void OnUnitChanged();
    // The count per unit of what the box shows now.
    int ShownScale() const;

    InputFormBase& form_;
    platform::NumberBox* box_;
    platform::UpDown* upDown_;
    int scale_;
    int decimals_;
    bool rangeFromBox_ = false;
    bool stepping_ = false;
    QStringList list_;
    std::function<void()> changed_;
    std::function<void()> beforeSpin_;
};

}  // namespace common
