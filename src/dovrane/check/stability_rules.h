#pragma once

#include <QString>

namespace dovrane {

// Boiling safety factor and 形状を考慮する of a row whose factor is Null: 1.2 and checked under the
// standards 2 and 6, else 1.5 and unchecked.
double DefaultBoilingFs(int standard);
bool DefaultShapeConsidered(int standard, bool fsIsNull, bool storedShape);

// The lower bound of k2 for the two-layer method: above k1 when k1 is given, else the box's own 0.00001.
struct K2Bound {
    double min = 0.00001;
    QString message;  // empty: the box's own range text
};
K2Bound K2BoundFor(bool twoLayer, bool k1Given, double k1);

// The rules after the range check, in their order; empty when none fails. target names the control.
struct StabilityFailure {
    QString target;
    QString message;
};
StabilityFailure StabilityRuleFailure(bool lengthsGiven, double breadth, double length, int calcMethod,
                                      bool sewageHeaving, bool stabilityNumberChecked);

}  // namespace dovrane
