#pragma once

#include "dovrane/app/shell_services.h"

namespace dovrane {

// The input windows of this program, created by their toolbar keys.
class InputForms : public InputFormFactory {
public:
    common::InputFormBase* CreateInputForm(const QString& tag, FormHost& host, Project& project) override;
};

}  // namespace dovrane
