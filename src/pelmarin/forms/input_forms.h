#pragma once

#include "pelmarin/app/shell_services.h"

#include <QString>

namespace common {
class InputFormHost;
}

namespace pelmarin {

class Project;
class ProjectInputForm;

// The input forms of the Data menu and the input toolbar, registered with the main window at start.
class InputForms : public InputWindows {
public:
    bool Open(frmMain& main, const QString& key, int tab) override;
    void ShowCheckFailure(frmMain& main, const CheckFailure& failure) override;

    // A new form of a key, parented to nothing (the main window hosts it); null for an unknown key.
    static ProjectInputForm* Create(const QString& key, common::InputFormHost& host, Project& project);
};

}  // namespace pelmarin
