#pragma once

#include <functional>

class QWidget;

namespace common {
class InputFormHost;
}

namespace halvren {

class Project;

// Before an automatic calculation: pending edits of the initial-data and load forms are stored when the
// user agrees, then their checks run, and `moreChecks` (when given) after them. True when everything
// passes; otherwise the failing form shows its error (`moreChecks` returns true when it failed and showed
// its own) and the calculation does not start.
bool AutoCalcInputsReady(common::InputFormHost& host, Project& project, QWidget* owner,
                         const std::function<bool()>& moreChecks = {});

}  // namespace halvren
