#pragma once

#include "halvren/app/shell_services.h"

namespace halvren {

// The input forms of the Data menu and the input toolbar.
class InputForms : public InputFormFactory {
public:
    ShellInputForm* CreateInputForm(const QString& tag, common::InputFormHost& host, Project& project) override;
};

}  // namespace halvren
