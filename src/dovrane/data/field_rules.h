#pragma once

// The number boxes of the input windows: how each shows its value and what it accepts. The windows build
// their boxes from these rules and the check before a calculation applies them to the stored values, so
// that a value the window refuses is refused without it too.

#include "dovrane/data/records.h"

#include <QString>

namespace dovrane {

struct NumberFieldRule {
    const char* control;
    const char* caption;  // the item as the window labels it
    const char* format;
    const char* min;  // "" no bound
    const char* max;
    bool mayBeEmpty = false;
};

// The rule of a box by its control name; nullptr for an unknown name.
const NumberFieldRule* NumberFieldRuleOf(const QString& control);

// A box's bounds as numbers, with the item it is labelled as.
struct NumberFieldBounds {
    QString caption;
    double min = 0;
    double max = 0;
};
// The bounds of a box that has both; a name without such a box is a fault of the caller and throws
// std::logic_error naming it.
NumberFieldBounds NumberFieldBoundsOf(const char* control);

// The window's message for a value as its box shows it (an empty box for Null); empty when it passes.
// minMessage replaces the range text when the value is below the minimum, as a box told so does.
QString NumberFieldMessage(const NumberFieldRule& rule, const OptNumber& value, const QString& min = {},
                           const QString& minMessage = {});

}  // namespace dovrane
